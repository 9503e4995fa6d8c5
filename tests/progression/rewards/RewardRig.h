/*
 * Boots a complete game for each reward test and gives short access to the managers and save
 * record under test, while collecting what the engine logs.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progression/rewards/CProgressionManager.h"
#include "progression/rewards/CRewardManager.h"
#include "support/GameWorld.h"

namespace zandrel::testing {

// The booted game with its reward manager and a log of what was written.
class RewardRig : public ::testing::Test {
protected:
    using R = CRewardManager;

    void SetUp() override { ASSERT_TRUE(g.Boot()); }
    void TearDown() override { engine::Log::RemoveListener(listener); }

    CGame& game() { return g.game(); }
    CRewardManager& rewards() { return *g.game().RewardManager; }
    CProgressionManager& pools() { return *g.game().ProgressionManager; }
    CSave& save() { return *g.game().SaveManager->Save; }
    void Seed(std::uint32_t seed) { g->random().Seed(seed); }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logged) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    GameWorld g;
    std::vector<std::string> logged;
    // Registered while the fixture is constructed, before SetUp boots, so boot messages are caught
    // too. It stands after `logged`, which must exist before a line arrives, and is removed in
    // TearDown because the callback holds `this`.
    int listener = engine::Log::AddListener(
        [this](engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
};

}  // namespace zandrel::testing
