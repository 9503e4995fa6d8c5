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

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
