#pragma once

#include <memory>

#include "core/CSave.h"
#include "engine/Component.h"

namespace zandrel {

class CGame;

// The save record, its encrypted file and the cloud copy.
class CSaveManager : public engine::Component {
public:
    // Whether the owners of save entries read them or create them.
    enum eDataState { IN_SAVEFILE = 0, NEW_SAVEFILE = 1 };

    CGame* game = nullptr;
    eDataState DataState = NEW_SAVEFILE;
    std::unique_ptr<CSave> Save;

    // Stand-in: a new record at once, then the loading chain goes on.
    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Stand-in: the record is written by the save file code when it lands.
    void SaveGame();
    // The answer of a sign-in started for the cloud load.
    void LoginResponse(bool success);
};

}  // namespace zandrel
