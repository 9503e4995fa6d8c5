// Economy: one spend through the purse on a booted game, with the banked
// balance mirrored into the save record and the header's text refreshed.
#include <benchmark/benchmark.h>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/Log.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CInventoryManager;
using zandrel::testing::GameWorld;

// Spends the way `spend` does on a booted game with a rich purse; `mirrored`
// tells whether the save record holds the balance afterwards.
template <class Spend, class Mirrored>
void SpendOnABootedGame(benchmark::State& state, Spend spend, Mirrored mirrored) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    CInventoryManager& inventory = *g.game().InventoryManager;
    inventory.OnBeginRun();
    inventory.coins = inventory.drinks = 1 << 30;
    for (auto _ : state)
        benchmark::DoNotOptimize(spend(inventory));
    if (!mirrored(inventory, *g.game().SaveManager->Save))
        state.SkipWithError("the save does not mirror the balance");
}

// A coin spend that folds the run's coins into the bank, the path that writes the save record.
void BM_CoinSpendWithItsSaveMirror(benchmark::State& state) {
    SpendOnABootedGame(
        state,
        [](CInventoryManager& inventory) {
            inventory.runCoins = 0.5f;
            return inventory.TryBuy(3);
        },
        [](const CInventoryManager& i, const zandrel::CSave& s) { return s.Coins == i.Coins(); });
}
BENCHMARK(BM_CoinSpendWithItsSaveMirror);

// A drink spend past the run's drinks.
void BM_DrinkSpendWithItsSaveMirror(benchmark::State& state) {
    SpendOnABootedGame(
        state,
        [](CInventoryManager& inventory) {
            inventory.runDrinks = 1;
            return inventory.TryBuyWithDrinks(2);
        },
        [](const CInventoryManager& i, const zandrel::CSave& s) { return s.Drinks == i.Drinks(); });
}
BENCHMARK(BM_DrinkSpendWithItsSaveMirror);

}  // namespace

BENCHMARK_MAIN();
