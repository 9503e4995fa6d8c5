/*
 * Checks two separate duties of the wardrobe manager: computing the push a ragdoll gets when the
 * skater bails, and lending pedestrians and birds from its pools. The impulse is a static
 * calculation, tested from a table without a world. The pool test runs one manager through
 * lending, running out, switching off and switching on again, so each step depends on the lists
 * left by the one before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CasRig.h"
#include "world/ambient/CPedestrian.h"

namespace {

using zandrel::CCasManager;
using zandrel::CGame;
using zandrel::CPedestrian;
using zandrel::testing::CasRig;
using V = engine::Vector3;

bool Near(const V& a, const V& b) {
    return glm::length(a - b) < 1e-3f;
}

// Each row gives a bail and the impulse expected from it. The direction is reduced to unit length,
// so the speed tier (0 slowest, 2 fastest) and the bail reason set the strength, not the length of
// the vector.
TEST(CasRagdoll, TheBailImpulseFollowsReasonSpeedAndVolume) {
    struct Row {
        const char* what;
        CCasManager::BailThrow bail;
        V impulse;
    };
    using T = CCasManager::BailThrow;
    // Worked row, the crash without a target: {3, 4, 0} becomes (0.6, 0.8), times 300 gives (180,
    // 240), and reflecting at the normal (-1, 0, 0) turns x to -180. The factors 1.3 on x and 0.7
    // on y come last. The sideways row is reflected too, even though it names a target.
    const V right(10.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
    // clang-format off
    const Row rows[] = {
        {"balance, fastest",        T{CGame::BAIL_BALANCE,  {5, 0, 0},  2, up, false, {}, {}},       {800 * 1.3f, 0, 0}},
        {"balance, slowest",        T{CGame::BAIL_BALANCE,  {0, -3, 0}, 0, up, false, {}, {}},       {0, -400 * 0.7f, 0}},
        {"balance at rest",         T{CGame::BAIL_BALANCE,  {0, 0, 0},  1, up, false, {}, {}},       {0, 0, 0}},
        {"crash toward a target",   T{CGame::BAIL_CRASHED,  {5, 0, 0},  1, up, true, right, {0, 0, 0}}, {300 * 1.15f, 0, 0}},
        {"stairs toward a target",  T{CGame::BAIL_STAIRS,   {5, 0, 0},  0, up, true, {0, 4, 0}, {}}, {0, 300, 0}},
        {"sideways: reflected",     T{CGame::BAIL_SIDEWAYS, {0, -2, 0}, 2, up, true, right, {}},     {0, 400 * 0.7f, 0}},
        {"crash without a target",  T{CGame::BAIL_CRASHED,  {3, 4, 0},  1, {-1, 0, 0}, false, {}, {}}, {-180 * 1.3f, 240 * 0.7f, 0}},
        {"crash at rest",           T{CGame::BAIL_CRASHED,  {0, 0, 0},  2, up, false, {}, {}},       {0, 0, 0}},
        {"no z ever",               T{CGame::BAIL_BALANCE,  {0, 0, 7},  2, up, false, {}, {}},       {0, 0, 0}},
        {"target on the ragdoll",   T{CGame::BAIL_CRASHED,  {5, 0, 0},  2, up, true, {1, 1, 0}, {1, 1, 0}}, {0, 0, 0}},
    };
    // clang-format on
    for (const Row& r : rows) {
        const V got = CCasManager::RagdollImpulse(r.bail);
        EXPECT_TRUE(Near(got, r.impulse))
            << r.what << ": " << got.x << "," << got.y << "," << got.z;
        // The rows at rest and the one with the target on the ragdoll have a zero-length
        // direction. Normalising that would divide by zero and give NaN, so the result has to be a
        // finite zero. The z part must be exactly 0.
        EXPECT_TRUE(std::isfinite(got.x) && std::isfinite(got.y) && got.z == 0.0f) << r.what;
    }
}

// The pools list what exists and the available lists what can be lent now; the two are filled at
// different times.
TEST(CasPools, LendingStopsAtEachPoolAndWhileSwitchedOff) {
    CasRig rig;
    CCasManager& pool = *rig.cas;
    for (int i = 0; i < 2; ++i)
        pool.pedestrians.emplace_back(&rig.w->CreateObject("Person").AddComponent<CPedestrian>());
    pool.birds.emplace_back(&rig.w->CreateObject("Bird").AddComponent<CPedestrian>());
    pool.GetPedestrian(CCasManager::HUMAN);
    EXPECT_FALSE(pool.GetPedestrian(CCasManager::HUMAN)) << "nothing available before a clear";
    // Clearing is what fills the available lists from the pools, which is why the request before
    // it came back empty.
    pool.ClearPedestrians();
    EXPECT_TRUE(pool.GetPedestrian(CCasManager::BIRD));
    EXPECT_FALSE(pool.GetPedestrian(CCasManager::BIRD)) << "every bird lent";
    CPedestrian* a = pool.GetPedestrian(CCasManager::HUMAN);
    CPedestrian* b = pool.GetPedestrian(CCasManager::HUMAN);
    EXPECT_TRUE(a && b && a != b);
    EXPECT_FALSE(pool.GetPedestrian(CCasManager::HUMAN));
    // A type outside the enum gets null and does not fall through to one of the pools.
    EXPECT_FALSE(pool.GetPedestrian(static_cast<CCasManager::ePedestrianType>(7)));
    pool.TogglePedestrians(false);
    EXPECT_TRUE(pool.availablePedestrians.empty() && pool.availableBirds.empty());
    EXPECT_FALSE(pool.GetPedestrian(CCasManager::HUMAN));
    EXPECT_FALSE(pool.GetPedestrian(CCasManager::BIRD));
    for (const auto& actor : pool.pedestrians)
        EXPECT_EQ(actor->State, CPedestrian::NONE);
    // All three actors were lent before the switch-off, yet switching on offers all of them again:
    // the lists are rebuilt from the pools and do not wait for returns.
    pool.TogglePedestrians(true);
    EXPECT_EQ(pool.availablePedestrians.size(), 2u);
    EXPECT_EQ(pool.availableBirds.size(), 1u);
    pool.HidePedestriansForHighEndlessTiers();
    EXPECT_EQ(pool.availablePedestrians.size(), 2u) << "hiding leaves the lists";
}

}  // namespace
