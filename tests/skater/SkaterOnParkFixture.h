#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"

namespace zandrel::testing {

// A booted game with the test park loaded; the skater is moved by the real
// fixed step.
class SkaterOnParkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        // The tests ride in the default endless mode: a brand-new save's
        // first front end has chosen the career's first training spot.
        game().SetGameMode(CGame::MODE_ENDLESS);
        game().BypassEntryMenus = false;
        park = g->resources().Instantiate("Prefabs/Test/Park");
        ASSERT_NE(park, nullptr);
        g->GetSystem<engine::PhysicsSystem>()->SyncTransforms();
        g.trace().Clear();
    }

    CGame& game() { return g.game(); }
    CSkater& skater() { return *g.game().skater; }
    // Exactly n fixed steps: short frames never hold two.
    void Steps(int n) {
        const auto target = g->clock().fixedStepCount() + n;
        while (g->clock().fixedStepCount() < target)
            g.test().Frames(1, 0.004);
    }
    // Placed as a teleport does, rolling right from `p`.
    void RollFrom(const engine::Vector3& p) {
        skater().transform().SetPosition(p);
        skater().SetState(CSkater::SKATER_TELEPORT);
        ASSERT_EQ(skater().SkaterState, CSkater::SKATER_ROLLING);
    }
    std::size_t Count(const std::string& call) { return g.trace().Matching(call).size(); }

    GameWorld g;
    engine::SceneObject* park = nullptr;
};

}  // namespace zandrel::testing
