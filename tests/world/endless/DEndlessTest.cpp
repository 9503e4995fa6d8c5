/*
 * Checks the catalogue of endless level pieces: its tuning values, how its rows are spread over
 * layers, tiers and type pools, and how locked pieces become available. A catalogue starts with
 * empty pools; filling it sorts every row into a type pool or into its tier's locked list,
 * depending on which spot rewards have been bought. After that, GetPiece draws at random from one
 * pool, and UnlockSpotReward moves a name from the locked list into a pool. The exact counts here
 * are tied to the catalogue's table and must change along with it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/Random.h"
#include "progression/career/CCareerManager.h"
#include "support/GameWorld.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/DEndless.h"

namespace {

using zandrel::CEndlessManager;
using zandrel::DEndless;
using M = CEndlessManager;

// Counts the names that can be drawn, leaving out the locked lists.
int PooledCount(const DEndless& d) {
    int n = 0;
    for (const auto& layer : d.PiecePrefabLayers) {
        for (const auto& tier : layer.Tiers) {
            for (const auto& pool : tier.Types)
                n += static_cast<int>(pool.size());
        }
    }
    return n;
}

// Pooled and locked names together. Being a set, it shrinks if a name occurs twice, which the test
// of the catalogue's size relies on.
std::set<std::string> AllNames(const DEndless& d) {
    std::set<std::string> names;
    for (const auto& layer : d.PiecePrefabLayers) {
        for (const auto& tier : layer.Tiers) {
            for (const auto& pool : tier.Types)
                names.insert(pool.begin(), pool.end());
            names.insert(tier.LockedPieces.begin(), tier.LockedPieces.end());
        }
    }
    return names;
}

// The pools of a catalogue filled without a career, as a new player's are.
DEndless Filled(std::map<std::string, bool> purchased = {}) {
    DEndless d;
    // The catalogue only borrows this map through a pointer while it fills its pools.
    d.purchasedSpotRewards = &purchased;
    d.endlessPieces();
    // The map is a parameter and ends with this function, so the pointer is cleared before the
    // catalogue is handed back.
    d.purchasedSpotRewards = nullptr;
    return d;
}

TEST(DEndless, ConstructionSetsTheTuningAndEmptyPools) {
    const DEndless d;
    EXPECT_EQ(d.MaxTiers(), 3);
    EXPECT_EQ(d.MaxGoals(), 1850);
    EXPECT_EQ(d.BaseRegenGoalsCost(), 200);
    EXPECT_EQ(d.MaxRegenGoalsMultiplier(), 10);
    EXPECT_EQ(d.MaxPiecesPerTierLow(), 9);
    EXPECT_EQ(d.MaxPiecesPerTierHigh(), 9);
    // Tiers 0 and 1 both cost 2; from there each tier costs one more than the last, up to 10 for
    // tier 9.
    const int costs[] = {2, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int tier = 0; tier < 10; ++tier)
        EXPECT_EQ(d.GoalCosts(tier), costs[tier]) << tier;
    ASSERT_EQ(d.PiecePrefabLayers.size(), 6u);
    for (int layer = 0; layer < M::NUM_LAYERS; ++layer) {
        EXPECT_EQ(d.LayerTransitionChances(layer), 0.0f);
        EXPECT_EQ(d.LayerTransitionUpChances(layer), 0.0f);
        EXPECT_EQ(d.PiecePrefabLayers[layer].Tiers.size(), 3u);
    }
    EXPECT_EQ(PooledCount(d), 0);
    EXPECT_EQ(d.LimitPiecesList.size(), 72u);
    // The value records whether a limited piece has been drawn already, so a new catalogue has
    // them all false.
    for (const auto& [name, drawn] : d.LimitPiecesList)
        EXPECT_FALSE(drawn) << name;
}

TEST(DEndless, TheCatalogFills158PoolNamesAnd39LockedOnes) {
    const DEndless d = Filled();
    EXPECT_EQ(PooledCount(d), 158);
    // 158 pooled and 39 locked names make 197, so a set of that size proves that no name is
    // repeated.
    EXPECT_EQ(AllNames(d).size(), 197u) << "every row a name of its own";
    // Locked counts by layer and tier; a row is locked exactly when its name says so.
    const std::map<std::pair<int, int>, std::size_t> locked = {
        {{M::ROOFTOPS, 2}, 15}, {{M::STREETS, 0}, 6}, {{M::STREETS, 1}, 3},
        {{M::STREETS, 2}, 3},   {{M::SUBWAYS, 1}, 1}, {{M::SUBWAYS, 2}, 11}};
    for (int layer = 0; layer < M::NUM_LAYERS; ++layer) {
        for (int tier = 0; tier < 3; ++tier) {
            const auto& t = d.PiecePrefabLayers[layer].Tiers[tier];
            // A tier absent from the map must have no locked pieces. The listed ones add up to 15
            // + 6 + 3 + 3 + 1 + 11 = 39.
            const auto it = locked.find({layer, tier});
            EXPECT_EQ(t.LockedPieces.size(), it == locked.end() ? 0u : it->second)
                << layer << " " << tier;
            for (const std::string& name : t.LockedPieces)
                EXPECT_TRUE(name.ends_with("_Locked")) << name;
            for (const auto& pool : t.Types) {
                for (const std::string& name : pool)
                    EXPECT_FALSE(name.ends_with("_Locked")) << name;
            }
        }
    }
    // Rows by layer and kind, from the catalogue's table.
    struct Kinds {
        int layer;
        std::size_t shop, normal, up, down, transition;
    };
    // The rows add up to 45 for the rooftops, 72 for the streets and 41 for the subways, which
    // together are the 158 pooled names. Subways have no pieces leading down.
    for (const Kinds& k : {Kinds{M::ROOFTOPS, 1, 34, 3, 4, 3}, Kinds{M::STREETS, 1, 55, 6, 7, 3},
                           Kinds{M::SUBWAYS, 1, 34, 3, 0, 3}}) {
        std::size_t counts[M::NUM_POOLS] = {};
        for (const auto& tier : d.PiecePrefabLayers[k.layer].Tiers) {
            for (int type = 0; type < M::NUM_POOLS; ++type)
                counts[type] += tier.Types[type].size();
        }
        EXPECT_EQ(counts[M::SKATESHOP], k.shop) << k.layer;
        EXPECT_EQ(counts[M::NORMAL], k.normal) << k.layer;
        EXPECT_EQ(counts[M::LAYER_UP], k.up) << k.layer;
        EXPECT_EQ(counts[M::LAYER_DOWN], k.down) << k.layer;
        EXPECT_EQ(counts[M::TIER_TRANSITION], k.transition) << k.layer;
        // The layer's single shop has to be in its first tier, not just somewhere in the layer.
        EXPECT_EQ(d.PiecePrefabLayers[k.layer].Tiers[0].Types[M::SKATESHOP].size(), 1u);
    }
    for (int layer : {M::SPACE, M::CLOUDS, M::MINES}) {
        for (const auto& tier : d.PiecePrefabLayers[layer].Tiers) {
            for (const auto& pool : tier.Types)
                EXPECT_TRUE(pool.empty()) << layer;
        }
    }
    EXPECT_EQ(d.PiecePrefabLayers[M::STREETS].Tiers[0].Types[M::SKATESHOP].front(),
              "endless_Streets_T0_40Skateshop");
    EXPECT_EQ(d.PiecePrefabLayers[M::ROOFTOPS].Tiers[0].Types[M::SKATESHOP].front(),
              "endless_Rooftops_T0");
}

TEST(DEndless, EveryLimitedPieceIsACatalogName) {
    const DEndless d = Filled();
    const std::set<std::string> names = AllNames(d);
    int locked = 0;
    for (const auto& [name, drawn] : d.LimitPiecesList) {
        EXPECT_TRUE(names.contains(name)) << name;
        locked += name.ends_with("_Locked");
    }
    // 35 of the 72 limited names are locked ones, so 4 of the catalogue's 39 locked pieces carry
    // no limit.
    EXPECT_EQ(locked, 35);
}

TEST(DEndless, ABoughtSpotRewardJoinsItsPoolAheadOfTheOpenRowsAndTheCareerMapEmpties) {
    zandrel::testing::GameWorld g;
    ASSERT_TRUE(g.Boot());
    zandrel::CCareerManager& career = *g.game().CareerManager;
    // Must be set before the catalogue is filled, because that is when a purchase decides whether
    // a row goes to a pool or stays locked.
    career.PurchasedSpotRewards["endless_Streets_T1_1-1_Locked"] = true;
    DEndless d;
    d.SetEndlessPieces(g.game());
    // Filling uses up the career's map, and the borrowed pointer is dropped afterwards.
    EXPECT_TRUE(career.PurchasedSpotRewards.empty());
    EXPECT_EQ(d.purchasedSpotRewards, nullptr);
    const auto& tier = d.PiecePrefabLayers[M::STREETS].Tiers[0];
    // The T1 in the name is not the index: this piece sits in Tiers[0], just as the T3 rewards sit
    // in Tiers[2].
    EXPECT_EQ(tier.Types[M::NORMAL].front(), "endless_Streets_T1_1-1_Locked");
    EXPECT_EQ(tier.Types[M::NORMAL][1], "endless_Streets_T1_100");
    // One of the tier's six locked pieces has moved, leaving 5 and raising the pooled total from
    // 158 to 159.
    EXPECT_EQ(tier.LockedPieces.size(), 5u);
    EXPECT_EQ(PooledCount(d), 159);
}

TEST(DEndless, GetPieceDrawsOnlyFromNonEmptyPoolsOfItsType) {
    const DEndless d = Filled();
    // A fixed seed keeps the draws the same from run to run.
    engine::Random random(7);
    const auto& streets = d.PiecePrefabLayers[M::STREETS].Tiers;
    EXPECT_EQ(streets[0].GetPiece(M::LAYER, random), "");
    EXPECT_EQ(streets[1].GetPiece(M::SKATESHOP, random), "");
    EXPECT_EQ(streets[2].GetPiece(M::SKATESHOP, random), "");
    // A type outside the pools gives an empty name, the same answer as an empty pool, and must not
    // index past the end.
    EXPECT_EQ(streets[0].GetPiece(static_cast<M::ePieceType>(9), random), "");
    for (int tier = 0; tier < 3; ++tier)
        EXPECT_EQ(d.PiecePrefabLayers[M::SUBWAYS].Tiers[tier].GetPiece(M::LAYER_DOWN, random), "");
    for (int layer : {M::SPACE, M::CLOUDS, M::MINES}) {
        for (int type = 0; type < M::NUM_POOLS; ++type)
            EXPECT_EQ(d.PiecePrefabLayers[layer].Tiers[0].GetPiece(static_cast<M::ePieceType>(type),
                                                                   random),
                      "");
    }
    EXPECT_EQ(streets[0].GetPiece(M::SKATESHOP, random), "endless_Streets_T0_40Skateshop");
    // A draw covers the pool and never reaches the locked list.
    std::set<std::string> seen;
    // The streets have 55 normal pieces over all their tiers, so 2000 draws make it practically
    // certain that each one in this tier turns up.
    for (int i = 0; i < 2000; ++i)
        seen.insert(streets[0].GetPiece(M::NORMAL, random));
    EXPECT_EQ(seen.size(), streets[0].Types[M::NORMAL].size());
    EXPECT_FALSE(seen.contains("endless_Streets_T1_1-1_Locked"));
}

TEST(DEndless, UnlockingASpotRewardMovesItFromItsTiersLockedList) {
    DEndless d = Filled();
    // The layer must match as well as the name: this reward belongs to the rooftops. The next call
    // fails on the tier, since there are only three, and neither failure may change a pool.
    EXPECT_FALSE(d.UnlockSpotReward(M::STREETS, 0, "endless_Rooftops_T3_0-1_Locked"));
    EXPECT_FALSE(d.UnlockSpotReward(M::ROOFTOPS, 7, "endless_Rooftops_T3_0-1_Locked"));
    EXPECT_EQ(PooledCount(d), 158);
    EXPECT_TRUE(d.UnlockSpotReward(M::ROOFTOPS, 2, "endless_Rooftops_T3_0-1_Locked"));
    const auto& tier = d.PiecePrefabLayers[M::ROOFTOPS].Tiers[2];
    // Unlocking later appends to the pool, whereas a reward bought before filling ends up at the
    // front.
    EXPECT_EQ(tier.Types[M::NORMAL].back(), "endless_Rooftops_T3_0-1_Locked");
    // Down from 15. Since the name has left the list, the second attempt below finds nothing to
    // unlock.
    EXPECT_EQ(tier.LockedPieces.size(), 14u);
    EXPECT_FALSE(d.UnlockSpotReward(M::ROOFTOPS, 2, "endless_Rooftops_T3_0-1_Locked"))
        << "bought once";
}

}  // namespace
