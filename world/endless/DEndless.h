#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "world/endless/CEndlessManager.h"

namespace zandrel {

class CGame;

// The endless catalogue and tuning: which pieces exist in which layer, tier
// and kind, the name pools drawn from, the pieces limited to one draw per
// tier load, and the goal prices. The catalogue is code, never a file.
class DEndless {
public:
    using eLayer = CEndlessManager::eLayer;
    using ePieceTier = CEndlessManager::ePieceTier;
    using ePieceType = CEndlessManager::ePieceType;
    using CPiecePrefabLayer = CEndlessManager::CPiecePrefabLayer;

    static constexpr int kCatalogRows = 197;
    static constexpr int kMaxTiers = 3;

    // --- tuning ---
    int maxTiers = kMaxTiers;          // piece tiers per layer
    int maxGoals = 1850;               // endless goals behind the progression percentage
    int baseRegenGoalsCost = 200;      // coins for drawing new endless goals
    int maxRegenGoalsMultiplier = 10;  // cap of the multiplier on that price
    // Coins for buying one active goal, by progress tier 0 to 9.
    std::array<int, 10> goalCosts = {2, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int maxPiecesPerTierLow = 9;   // pieces in a tier, at least
    int maxPiecesPerTierHigh = 9;  // pieces in a tier, at most (inclusive)
    // Chance (0 to 1, against a uniform value) that a tier's open piece asks
    // for a layer transition, and that such a request goes up; by eLayer.
    std::array<float, CEndlessManager::NUM_LAYERS> layerTransitionChances{};
    std::array<float, CEndlessManager::NUM_LAYERS> layerTransitionUpChances{};

    // Piece name to whether it was drawn since the last tier load.
    std::map<std::string, bool> LimitPiecesList;
    // The pools, by eLayer.
    std::vector<CPiecePrefabLayer> PiecePrefabLayers;
    // The career's bought spot rewards, only while SetEndlessPieces runs.
    std::map<std::string, bool>* purchasedSpotRewards = nullptr;

    // Tuning and limited pieces set, six layers of empty tiers.
    DEndless();

    // Fills the pools from the catalogue, the bought spot rewards in their
    // pools and the others locked. Once per game: a second call adds every row again.
    void SetEndlessPieces(CGame& game);
    // The catalogue's rows, in order.
    void endlessPieces();
    void add(eLayer layer, ePieceTier tier, ePieceType type, bool locked, const char* name);
    // Moves a bought spot reward from its tier's locked list into the tier's
    // NORMAL pool; false when that tier does not hold it locked.
    bool UnlockSpotReward(eLayer layer, int tier, const std::string& name);

    int MaxTiers() const { return maxTiers; }
    int MaxGoals() const { return maxGoals; }
    int BaseRegenGoalsCost() const { return baseRegenGoalsCost; }
    int MaxRegenGoalsMultiplier() const { return maxRegenGoalsMultiplier; }
    int MaxPiecesPerTierLow() const { return maxPiecesPerTierLow; }
    int MaxPiecesPerTierHigh() const { return maxPiecesPerTierHigh; }
    // Callers pass 0 to 9; other tiers read as 0.
    int GoalCosts(int tier) const;
    // Other layers read as 0.
    float LayerTransitionChances(int layer) const;
    float LayerTransitionUpChances(int layer) const;
};

}  // namespace zandrel
