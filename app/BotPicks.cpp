/*
 * Finds the scene object the bot should click by searching the live shop, spot selection and daily
 * challenge data. Resolve maps a name to one of these searches or to a lookup in the world, and
 * Click presses what came back. Nothing is cached: each pick searches afresh, so its answer
 * follows the coins, purchases and visible rows of that moment. A missing manager, menu or entry
 * ends in a null pointer, which Click accepts and answers with false.
 */
#include "app/BotPicks.h"

#include <utility>

#include "core/CGame.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CInventoryManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiToggle.h"
#include "progression/career/CSpot.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuDailyChallenge.h"
#include "screens/CMenuEntrySpot.h"
#include "screens/CMenuEntrySpotItemButton.h"
#include "screens/CMenuShop.h"
#include "screens/CMenuShopOutfitsItem.h"
#include "screens/CMenuShopTricksItem.h"
#include "skater/CSkaterAction.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuManager.h"

namespace zandrel {

namespace {

const CMenuShop* Shop(const CGame& game) {
    return game.MenuManager ? game.MenuManager->menuShop.get() : nullptr;
}

int Coins(const CGame& game) {
    // Without an inventory the balance counts as 0, so nothing with a price passes the cost
    // checks.
    return game.InventoryManager ? game.InventoryManager->Coins() : 0;
}

bool Upgradable(const CSkaterAction& trick, int coins) {
    // The highest unlocked level must lie above the highest bought one. Unlocked 2, bought 1 and a
    // cost of 500 pass with exactly 500 coins; unlocked 1 and bought 1 fail at any balance.
    return trick.Purchased() && trick.UpgradeUnlockedIndex() > trick.UpgradePurchasedIndex() &&
           trick.UpgradePurchaseCost() <= coins;
}

// The first list holding an upgradable trick, and that trick's row; {-1, none} when none.
std::pair<int, engine::SceneObject*> UpgradableTrick(const CGame& game) {
    const CMenuShop* shop = Shop(game);
    if (!shop) return {-1, nullptr};
    const int coins = Coins(game);
    // The position found here also indexes TricksCategoryButtons in TrickList, so both containers
    // must keep the same order.
    for (std::size_t list = 0; list < shop->tricksTypesItems.size(); ++list) {
        for (const auto& row : shop->tricksTypesItems[list]) {
            if (row && row->SkaterAction && Upgradable(*row->SkaterAction, coins))
                return {static_cast<int>(list), &row->gameObject()};
        }
    }
    return {-1, nullptr};
}

// The first city past training, the one a new player's career goes on in.
constexpr std::size_t kCareerCity = 1;
constexpr std::size_t kTrainingCity = 0;

const CMenuEntrySpot* SpotSelection(const CGame& game) {
    const CMenuManager* menus = game.MenuManager.get();
    const CMenuEntry* entry = menus ? menus->menuEntry.get() : nullptr;
    return entry ? entry->menuEntrySpot.get() : nullptr;
}

engine::SceneObject* CityTab(const CGame& game, std::size_t city) {
    const CMenuEntrySpot* spots = SpotSelection(game);
    // The size check comes before the index: city 1 needs at least two tabs.
    if (!spots || spots->CityButtonImages.size() <= city) return nullptr;
    const auto& tab = spots->CityButtonImages[city];
    return tab ? &tab->gameObject() : nullptr;
}

// The city's first spot on show that is bought and, when `fresh`, has no
// goal tier done yet.
engine::SceneObject* CitySpot(const CGame& game, std::size_t city, bool fresh) {
    const CMenuEntrySpot* spots = SpotSelection(game);
    if (!spots || spots->citySpotButtons.size() <= city) return nullptr;
    for (const auto& button : spots->citySpotButtons[city].Buttons) {
        const CSpot* spot = button ? button->spot() : nullptr;
        engine::SceneObject* select = button ? button->SelectButton.get() : nullptr;
        // GoalTier matters only for a fresh pick: of two bought spots at tiers 2 and 0, a fresh
        // pick passes over the first, while a career pick takes it.
        if (!spot || !spot->Purchased || (fresh && spot->GoalTier > 0)) continue;
        // A spot that fits but whose button is hidden does not end the search; the next one gets
        // its chance.
        if (select && select->activeInHierarchy()) return select;
    }
    return nullptr;
}

}  // namespace

engine::SceneObject* BotPicks::CareerCity(const CGame& game) {
    return CityTab(game, kCareerCity);
}

engine::SceneObject* BotPicks::CareerSpot(const CGame& game) {
    return CitySpot(game, kCareerCity, false);
}

engine::SceneObject* BotPicks::TrainingCity(const CGame& game) {
    return CityTab(game, kTrainingCity);
}

engine::SceneObject* BotPicks::TrainingSpot(const CGame& game) {
    return CitySpot(game, kTrainingCity, true);
}

engine::SceneObject* BotPicks::Shirt(const CGame& game) {
    const CMenuShop* shop = Shop(game);
    if (!shop) return nullptr;
    const int coins = Coins(game);
    for (const auto& row : shop->outfitsPartsItems[CCasManager::CAS_TORSO]) {
        const CCasItem* item = row ? row->CasItem : nullptr;
        // Rows without an item, items with an empty model name and rows not on show are passed
        // over before the price is looked at.
        if (!item || item->model.empty() || !row->gameObject().activeInHierarchy()) continue;
        // A cost equal to the balance is still affordable.
        if (item->Unlocked() && !item->Purchased() && item->PurchaseCost() <= coins)
            return &row->gameObject();
    }
    return nullptr;
}

engine::SceneObject* BotPicks::TrickList(const CGame& game) {
    const CMenuShop* shop = Shop(game);
    // The row itself may still be hidden here, as its list need not be open; only Trick asks for a
    // visible row. Both run the same search, so the button opened here belongs to the list Trick
    // then picks from.
    const int list = UpgradableTrick(game).first;
    // The first list without an upgradable trick is -1, which must be ruled out before the cast to
    // an unsigned index.
    if (!shop || list < 0 || list >= static_cast<int>(shop->TricksCategoryButtons.size()))
        return nullptr;
    const auto& button = shop->TricksCategoryButtons[static_cast<std::size_t>(list)];
    return button ? &button->gameObject() : nullptr;
}

engine::SceneObject* BotPicks::Trick(const CGame& game) {
    engine::SceneObject* row = UpgradableTrick(game).second;
    // Null until the row is on show, so a caller clicks the TrickList button first and asks again
    // afterwards.
    return row && row->activeInHierarchy() ? row : nullptr;
}

engine::SceneObject* BotPicks::DailyToday(const CGame& game) {
    const CMenuManager* menus = game.MenuManager.get();
    const CMenuDailyChallenge* daily = menus ? menus->menuDailyChallenge.get() : nullptr;
    if (!daily || !game.RewardManager) return nullptr;
    const int today = game.RewardManager->TodayIndex;
    // With 7 panels, an index of 6 picks the last one and 7 gives null.
    if (today < 0 || today >= static_cast<int>(daily->DayPanels.size())) return nullptr;
    const auto& day = daily->DayPanels[static_cast<std::size_t>(today)];
    return day ? &day->gameObject() : nullptr;
}

engine::SceneObject* BotPicks::Resolve(const engine::World& world, const CGame& game,
                                       std::string_view name) {
    // The names must match exactly. An "@" name not listed here falls through to World::Find like
    // a path.
    if (name == "@city") return CareerCity(game);
    if (name == "@spot") return CareerSpot(game);
    if (name == "@trainingCity") return TrainingCity(game);
    if (name == "@trainingSpot") return TrainingSpot(game);
    if (name == "@shirt") return Shirt(game);
    if (name == "@trickList") return TrickList(game);
    if (name == "@trick") return Trick(game);
    if (name == "@today") return DailyToday(game);
    return world.Find(name);
}

bool BotPicks::Click(engine::SceneObject* object) {
    if (!object) return false;
    // The button goes first, and the toggle is tried only when there is no button or it refuses
    // the click, so one call lands at most one accepted click.
    if (auto* b = object->GetComponent<engine::UiButton>(); b && b->Click()) return true;
    auto* t = object->GetComponent<engine::UiToggle>();
    return t && t->Click();
}

}  // namespace zandrel
