// Rewards: filling the epic shipment (65 crates drawn into three counts), with
// and without the save write that keeps a filled crate until it is paid, and
// the daily challenge's update as the main menu's timer runs it.
#include <benchmark/benchmark.h>

#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "progression/rewards/CRewardManager.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CRewardManager;
using zandrel::testing::GameWorld;

void FillShipment(benchmark::State& state, bool withSave) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    CRewardManager& rewards = *g.game().RewardManager;
    // Without the save manager the records stay in memory only.
    auto saves = g.game().SaveManager;
    if (!withSave) g.game().SaveManager = nullptr;
    for (auto _ : state) {
        rewards.SetCrateRewards(3, CRewardManager::CRATEPACK_EPIC);
        for (zandrel::CReward& reward : rewards.CrateRewards)
            reward.Acquired = true;
        benchmark::DoNotOptimize(rewards.CrateRewards.data());
    }
    g.game().SaveManager = saves;
    if (rewards.CrateRewards.size() != 3) state.SkipWithError("no shipment filled");
}

void BM_FillEpicShipment(benchmark::State& state) {
    FillShipment(state, false);
}
BENCHMARK(BM_FillEpicShipment)->Unit(benchmark::kMicrosecond);

void BM_FillEpicShipmentAndSave(benchmark::State& state) {
    FillShipment(state, true);
}
BENCHMARK(BM_FillEpicShipmentAndSave)->Unit(benchmark::kMicrosecond);

void BM_DailyChallengeUpdate(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    CRewardManager& rewards = *g.game().RewardManager;
    for (auto _ : state) {
        rewards.UpdateDailyChallenge();
        benchmark::DoNotOptimize(rewards.TodayIndex);
    }
}
BENCHMARK(BM_DailyChallengeUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
