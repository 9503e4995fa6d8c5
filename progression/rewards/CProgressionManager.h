#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Achievement counters, platform achievements and leaderboards.
class CProgressionManager : public engine::Component {
public:
    // The start state of a crate-unlockable item such as a trick row: unlocked
    // from the start in EQUIPPED, PURCHASED and UNLOCKED, owned in EQUIPPED and
    // PURCHASED; NONE rows have no save entry.
    enum eUnlockGroup : int {
        NONE = 0,
        EQUIPPED = 1,
        PURCHASED = 2,
        UNLOCKED = 3,
        EARLY = 4,
        MASS = 5
    };

    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
