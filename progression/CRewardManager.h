#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Pickups, crates and crate packs, daily challenges and return rewards.
class CRewardManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
