#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Goal tracking for career and endless runs.
class CGoalManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
