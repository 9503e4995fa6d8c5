#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Achievement counters, platform achievements and leaderboards.
class CProgressionManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
