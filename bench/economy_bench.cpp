// Economy: one spend through the purse on a booted game, with the banked
// balance mirrored into the save record and the header's text refreshed; and
// the skateshop's opening.
#include <benchmark/benchmark.h>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/Log.h"
#include "screens/CMenuShop.h"
#include "support/GameWorld.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"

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

// The skateshop opened from the main menu with every row built: the header,
// the tab's refresh of its buttons, the shop skater's pose and camera.
void BM_OpenTheShop(benchmark::State& state) {
    engine::Log::SetConsole(false);
    GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    zandrel::CMenuManager& menus = *g.game().MenuManager;
    zandrel::CMenuShop& shop = *menus.menuShop;
    menus.NextFrontEndState = zandrel::CMenuFrontEnd::FRONTEND_MAIN;
    menus.SetState(zandrel::CMenuManager::MENU_FRONTEND);
    std::size_t rows = 0;
    for (const auto& list : shop.tricksTypesItems)
        rows += list.size();
    for (const auto& list : shop.outfitsPartsItems)
        rows += list.size();
    if (rows == 0) state.SkipWithError("no rows");
    for (auto _ : state) {
        state.PauseTiming();
        shop.SetState(zandrel::CMenuShop::SHOP_OFF);
        shop.ShopCategory = static_cast<zandrel::CMenuShop::eShopCategory>(state.range(0));
        state.ResumeTiming();
        menus.menuFrontEnd->SetState(zandrel::CMenuFrontEnd::FRONTEND_SHOP);
    }
    if (shop.ShopState() != zandrel::CMenuShop::SHOP_OPEN) state.SkipWithError("not open");
    state.counters["rows"] = static_cast<double>(rows);
}
// On the outfits tab (every outfit button refreshed) and on the tricks tab.
BENCHMARK(BM_OpenTheShop)
    ->Arg(zandrel::CMenuShop::CAT_OUTFITS)
    ->Arg(zandrel::CMenuShop::CAT_TRICKS)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
