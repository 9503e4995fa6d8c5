/*
 * Checks the shipments the shop sells for gems, first as catalogue data and then through the
 * detail popup. The first test compares the catalogue entries with a fixed table, looks them up by
 * crate type and renames them by switching the language. The second shows an entry in the popup,
 * clicks its real buttons and follows a purchase from the gem check to the stock, the save and the
 * closing popup. The order of a purchase is read from the call trace, which is cleared before each
 * click so that only that click's calls are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CConsumableItem.h"
#include "economy/DShop.h"
#include "economy/EconomyRig.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "screens/CMenuIapDetail.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CConsumableItem;
using zandrel::CMenuIapDetail;
using zandrel::CRewardManager;
using zandrel::CShopManager;
using zandrel::CSoundManager;
using R = CRewardManager;

class ShopCatalogue : public zandrel::testing::EconomyRig {
protected:
    // The popup belongs to the menu manager and is reused for each shipment, so a later Show has
    // to replace what an earlier one left on it.
    CMenuIapDetail& popup() { return *game().MenuManager->menuIapDetail; }
    // The calls of the purchase that tell its order.
    std::vector<std::string> PurchaseCalls() {
        std::vector<std::string> order;
        // Keeps the calls in the order they were traced and drops the rest, so unrelated calls in
        // between don't break the comparison. Calls with arguments are matched by their beginning
        // and stay in the list whole, which lets the test check the pack type and amount too.
        for (const std::string& call : g.trace().calls()) {
            if (call == MenuSound(CSoundManager::BTN_ACCEPT) ||
                call == MenuSound(CSoundManager::BTN_DENY) ||
                call.starts_with("CMenuShop::PurchasedCratepack") ||
                call.starts_with("CInventoryManager::AddCratesOrPacks") ||
                call == "CSaveManager::SaveGame")
                order.push_back(call);
        }
        return order;
    }
};

TEST_F(ShopCatalogue, TheThreeShipmentsAndTheirLookupByCrateType) {
    struct Row {
        R::eCrateType type;
        const char* id;
        int gems, crates, epic;
        float chances[3];
        const char* name;
    };
    // clang-format off
    const Row rows[] = {
        {R::CRATEPACK_EPIC,   "crate_pack_epic",   120, 65, 20, {30, 30, 40}, "Epic Shipment"},
        {R::CRATEPACK_RARE,   "crate_pack_rare",    80, 25, 10, {20, 30, 50}, "Rare Shipment"},
        {R::CRATEPACK_COMMON, "crate_pack_common",  20,  6,  2, {10, 30, 60}, "Common Shipment"},
    };
    // clang-format on
    const auto& items = shop().data->CratePackItems;
    // Fatal, because the loop indexes three items. The rows are in catalogue order, epic first, so
    // a reordered catalogue fails here even if its values are right.
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        const CConsumableItem& item = items[i];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(item.Type, CShopManager::SHOP_CRATEPACK);
        EXPECT_EQ(item.Id, r.id);
        EXPECT_EQ(item.CratePackType, r.type);
        EXPECT_EQ(item.Cost, r.gems);
        // The price is held twice, as a number for the payment and as text for display, and the
        // two must agree.
        EXPECT_EQ(item.DisplayCost, std::to_string(r.gems));
        EXPECT_EQ(item.Amount, r.crates);
        EXPECT_EQ(item.NumEpic, r.epic);
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(item.CrateChances[k], r.chances[k]);
        // The three chances are percentages that share one draw, so they have to add up to 100, as
        // in 30 + 30 + 40.
        EXPECT_FLOAT_EQ(item.CrateChances[0] + item.CrateChances[1] + item.CrateChances[2], 100);
        EXPECT_EQ(item.DisplayName, r.name);
        EXPECT_TRUE(item.Description.empty());
        // Compares addresses: the lookup returns the catalogue entry itself and not a copy, so a
        // later rename is seen through it as well.
        EXPECT_EQ(&shop().GetCratePackItem(r.type), &item);
    }
    // Types that are not shipments, and the end marker TOTAL, get the epic shipment. A caller
    // can't tell from the result that its type was not found.
    for (const R::eCrateType other : {R::CRATE_EPIC, R::CRATE_RARE, R::CRATE_COMMON, R::TOTAL})
        EXPECT_EQ(shop().GetCratePackItem(other).Id, "crate_pack_epic") << other;
    EXPECT_EQ(shop().data->OutfitRandomizeCost, 5);

    ASSERT_TRUE(g->localization().SetCurrentLanguage("French"));
    // Only the texts are rewritten. The reference taken at the top of the test still points at the
    // same entries, and their ids and prices stay as they were.
    shop().UpdateInventoryNamesAndDescriptions();
    EXPECT_EQ(items[0].DisplayName, "Cargaison épique") << "renamed in place";
    EXPECT_EQ(items[0].Id, "crate_pack_epic");
    EXPECT_EQ(items[0].Cost, 120);
}

TEST_F(ShopCatalogue, ThePopupShowsTheShipmentAndSellsItForItsGems) {
    popup().Show(shop().GetCratePackItem(R::CRATEPACK_EPIC), 0);
    ASSERT_TRUE(popup().Showing());
    EXPECT_EQ(popup().TitleText->text(), "Epic Shipment");
    EXPECT_EQ(popup().GemCostText->text(), "120");
    EXPECT_EQ(popup().AmountText->text(), "65 Crates!");
    EXPECT_EQ(popup().DescriptionText01->text(), "* 20 Epic Crates!");
    EXPECT_EQ(popup().DescriptionText02->text(), "* 30% chance of Epic Crates");
    EXPECT_TRUE(popup().CratePackEpicIcon->activeSelf());
    EXPECT_FALSE(popup().CratePackRareIcon->activeSelf());
    EXPECT_FALSE(popup().GemIcon->activeSelf());
    EXPECT_TRUE(popup().CratesIcon->activeSelf());
    // The text component is reached through its scene object, since it is the whole line that is
    // hidden when there is nothing to say in it.
    EXPECT_FALSE(popup().DescriptionText03->gameObject().activeSelf());

    // Too few gems: the deny sound, nothing changed, the popup stays.
    Bank(0, 0, 119);
    // Both counters start from zero, so the checks after the paid click can use absolute numbers:
    // one pack and its 65 crates.
    save().CratepacksEpic = 0;
    save().PurchasedCrates = 0;
    g.trace().Clear();
    // Clicks the button component instead of calling a handler, which also tests that the popup is
    // wired to it.
    ASSERT_TRUE(popup().PurchaseButton->GetComponent<engine::UiButton>()->Click());
    // One gem short of 120. The deny sound has to be the only entry, so neither the stock nor the
    // save was touched.
    EXPECT_EQ(PurchaseCalls(), std::vector<std::string>{MenuSound(CSoundManager::BTN_DENY)});
    EXPECT_EQ(save().Gems, 119);
    EXPECT_EQ(save().CratepacksEpic, 0);
    EXPECT_TRUE(popup().Showing());

    // Exactly the price: paid, the shop's arrival, the stock, the save, then the popup goes.
    Bank(0, 0, 120);
    zandrel::CMenuHeader& header = *game().MenuManager->menuHeader;
    // Forces the indicator off first, so that the SAVING state found after the click must come
    // from this purchase.
    header.UpdateCloudActivity(zandrel::CMenuHeader::OFF);
    g.trace().Clear();
    ASSERT_TRUE(popup().PurchaseButton->GetComponent<engine::UiButton>()->Click());
    // The order matters as much as the calls: the stock is added before the save is written, so
    // the saved data already holds the new pack.
    EXPECT_EQ(PurchaseCalls(), (std::vector<std::string>{
                                   MenuSound(CSoundManager::BTN_ACCEPT),
                                   "CMenuShop::PurchasedCratepack(CRATEPACK_EPIC)",
                                   "CInventoryManager::AddCratesOrPacks(CRATEPACK_EPIC, 1)",
                                   "CSaveManager::SaveGame",
                               }));
    EXPECT_EQ(header.CloudActivity(), zandrel::CMenuHeader::SAVING) << "the cloud copy follows";
    EXPECT_EQ(save().Gems, 0);
    EXPECT_EQ(save().CratepacksEpic, 1);
    EXPECT_EQ(save().PurchasedCrates, 65);
    EXPECT_FALSE(popup().Showing());

    // The common one, closed without buying.
    popup().Show(shop().GetCratePackItem(R::CRATEPACK_COMMON), 2);
    // The same popup now shows another shipment, so the icon of the previous one has to be
    // switched off as well as the new one on.
    EXPECT_TRUE(popup().CratePackCommonIcon->activeSelf());
    EXPECT_FALSE(popup().CratePackEpicIcon->activeSelf());
    EXPECT_EQ(popup().AmountText->text(), "6 Crates!");
    g.trace().Clear();
    ASSERT_TRUE(popup().HideButton->GetComponent<engine::UiButton>()->Click());
    EXPECT_EQ(Count(MenuSound(CSoundManager::BTN_BACK)), 1);
    EXPECT_FALSE(popup().Showing());
}

}  // namespace
