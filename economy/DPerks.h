#pragma once

#include <array>
#include <memory>
#include <vector>

#include "economy/CPerk.h"

namespace zandrel {

class CGame;

// The perk table: the eight perks in ePerkType order and the upsell's prices.
class DPerks {
public:
    int buffCrateChanceIncrement = 3;      // crate pickup chance (%) per bought crate level
    int respinPerksCost = 100;             // coins for a respin with no goals done
    int respinPerksCostMaxMultiplier = 5;  // the respin price at 100 % goal progress, in respins
    // Coins of the upsell's start layers (Streets, Subways, Rooftops) and its two head starts.
    std::array<int, 5> permanentPerkUseCosts = {0, 0, 0, 300, 500};
    std::vector<std::unique_ptr<CPerk>> Perks;

    explicit DPerks(CGame& game);
    // The localised names and descriptions; at start-up and on a language change.
    void UpdatePerkTexts();

    int RespinPerksCost() const { return respinPerksCost; }
    int RespinPerksCostMaxMultiplier() const { return respinPerksCostMaxMultiplier; }
    int BuffCrateChanceIncrement() const { return buffCrateChanceIncrement; }
    // 0 for an index outside the five.
    int PermanentPerkUseCost(int index) const;

private:
    void perks(CGame& game);
    CGame* game = nullptr;
};

}  // namespace zandrel
