#pragma once

#include <memory>

#include "engine/Component.h"

namespace zandrel {

class CGame;

// STAND-IN until the save record lands: only the fields the game root reads
// and writes, under the record's own names. The full CSave replaces it.
struct CSave {
    int BootTimes = 0;
    int OpenTime = 0;
    int MoreGamesTimesOpened = 0;
    bool MoreGamesClicked = false;
    int EarnedCommonCrates = 0;
    int EarnedRareCrates = 0;
    int EarnedEpicCrates = 0;
    int EndlessRuns = 0;
    int Quality = -1;
    bool PedsOn = true;
    bool PropsOn = true;
    bool VehiclesOn = true;
    bool ShadowsOn = true;
};

// The save record, its encrypted file and the cloud copy.
class CSaveManager : public engine::Component {
public:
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
