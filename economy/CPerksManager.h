#pragma once

#include <memory>

#include "engine/Component.h"

namespace zandrel {

class CGame;
class DPerks;

// Perks with levels and run slots.
class CPerksManager : public engine::Component {
public:
    enum ePerkType : int {
        PERK_SCORE = 0,
        PERK_MULTIPLIER = 1,
        PERK_OLLIE = 2,
        PERK_ROTATION = 3,
        PERK_COIN = 4,
        PERK_DRINK = 5,
        PERK_CRATE = 6,
        PERK_CONTINUE = 7,
        PERK_MAX = 8
    };
    enum eMaxUpgrades : int { MAX = 10 };

    CGame* game = nullptr;
    std::unique_ptr<DPerks> data;

    CPerksManager();
    ~CPerksManager() override;
    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
