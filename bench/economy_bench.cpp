// Economy: one spend through the purse on a booted game, with the banked
// balance mirrored into the save record and the header's text refreshed.
#include <benchmark/benchmark.h>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/Log.h"
#include "support/GameWorld.h"

namespace {

using zandrel::testing::GameWorld;

// A coin spend that folds the run's coins into the bank, the path that writes the save record.
void BM_CoinSpendWithItsSaveMirror(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    zandrel::CInventoryManager& inventory = *g.game().InventoryManager;
    const zandrel::CSave& save = *g.game().SaveManager->Save;
    inventory.OnBeginRun();
    inventory.coins = 1 << 30;
    for (auto _ : state) {
        inventory.runCoins = 0.5f;
        benchmark::DoNotOptimize(inventory.TryBuy(3));
    }
    if (save.Coins != inventory.Coins()) state.SkipWithError("the save does not mirror the coins");
}
BENCHMARK(BM_CoinSpendWithItsSaveMirror);

// A drink spend past the run's drinks.
void BM_DrinkSpendWithItsSaveMirror(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    zandrel::CInventoryManager& inventory = *g.game().InventoryManager;
    const zandrel::CSave& save = *g.game().SaveManager->Save;
    inventory.OnBeginRun();
    inventory.drinks = 1 << 30;
    for (auto _ : state) {
        inventory.runDrinks = 1;
        benchmark::DoNotOptimize(inventory.TryBuyWithDrinks(2));
    }
    if (save.Drinks != inventory.Drinks())
        state.SkipWithError("the save does not mirror the drinks");
}
BENCHMARK(BM_DrinkSpendWithItsSaveMirror);

}  // namespace

BENCHMARK_MAIN();
