#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The career of cities and spots with their goal tiers and unlocks.
class CCareerManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
