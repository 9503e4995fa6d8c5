/*
 * Covers trying on clothes in the shop without paying and what happens when the player then tries
 * to leave the tab or the shop. Selecting an item wears it at once, while the item last paid for
 * is remembered per body part. Leaving is held back by a panel that lists the unpaid parts; buying
 * or discarding there settles the outfit and then carries out the move that was held. The fixture
 * opens the shop on its outfits tab with plenty of coins, so each test starts by picking an
 * unowned item and trying it on. The last test checks how trick actions are sorted into lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/EconomyRig.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "screens/CMenuShop.h"
#include "screens/CMenuShopOutfitsItem.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CCasItem;
using zandrel::CCasManager;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CMenuShop;
using zandrel::CMenuShopOutfitsItem;
using zandrel::CSoundManager;
using M = zandrel::CCasManager;

class ShopOutfits : public zandrel::testing::EconomyRig {
protected:
    // The category is chosen before the shop opens, so that it opens on the outfits tab. The
    // assert stands in SetUp, where a fatal failure also keeps the test body from running against
    // a closed shop.
    void SetUp() override {
        EconomyRig::SetUp();
        Bank(100000, 0, 0);
        CMenuManager& menus = *game().MenuManager;
        menus.NextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
        menus.SetState(CMenuManager::MENU_FRONTEND);
        shop().ShopCategory = CMenuShop::CAT_OUTFITS;
        menus.menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_SHOP);
        ASSERT_EQ(shop().ShopState(), CMenuShop::SHOP_OPEN);
    }
    CMenuShop& shop() { return *game().MenuManager->menuShop; }
    CCasManager& cas() { return *game().CasManager; }
    // The n-th button of the part whose item is a real, unowned one, unlocked and priced.
    CMenuShopOutfitsItem& Unowned(M::eCasParts part, int n = 0, int cost = -1) {
        // Walks the buttons in shop order and passes over entries without a model and items
        // already bought, so the result depends on what is owned at the time of the call. A test
        // that wants two items of one part fetches both before it buys either.
        for (auto& button : shop().outfitsPartsItems[part]) {
            CCasItem& item = *button->CasItem;
            if (item.model.empty() || item.Purchased()) continue;
            // Counts only suitable items. With n = 1 the first one lowers n to 0 and is skipped,
            // and the second one is taken.
            if (n-- > 0) continue;
            // The default of -1 keeps the item's own price, while 0 is a real price, so the test
            // is for zero or more. The unlock and the button refresh come afterwards, so that the
            // button shows the item in its final state.
            if (cost >= 0) item.Initialize(game(), cost);  // priced as the test asks
            item.SetUnlocked(true);
            button->UpdateItem();
            return *button;
        }
        // The helper returns a reference, so it can't stop the test with a fatal assert. It
        // records the failure and hands back the first button to let the test run to its end.
        ADD_FAILURE() << "no unowned item of part " << part;
        return *shop().outfitsPartsItems[part].front();
    }
    // Goes through the button's own handler, which wears the item without paying for it.
    void TryOn(CMenuShopOutfitsItem& button) {
        cas().doCasIdle = false;
        button.btnSelect();
    }
    bool Ticked(int part) { return shop().UnpurchasedItemsCheckedBoxes[part]->activeSelf(); }
    bool RowShown(int part) { return shop().UnpurchasedItems[part]->activeSelf(); }
};

TEST_F(ShopOutfits, BackWhileWearingAnUnpaidHatOpensThePanelAndBuyingItLeavesWithASave) {
    CMenuShopOutfitsItem& hat = Unowned(M::CAS_HAT);
    TryOn(hat);
    EXPECT_EQ(cas().CurrentEquippedItems[M::CAS_HAT], hat.CasItem) << "worn at once";
    // Serves only the message at the end. The trace is cleared before the purchase, so the final
    // count of 1 covers just the purchase and the leaving.
    const int saves = Count("CSaveManager::SaveGame");
    shop().BackFrontEnd();
    EXPECT_EQ(shop().ShopState(), CMenuShop::SHOP_OPEN) << "held by the guard";
    EXPECT_EQ(Count(MenuSound(CSoundManager::BTN_BACK)), 0);
    EXPECT_EQ(Count(MenuSound(CSoundManager::MALLCOP_ENTER)), 1);
    ASSERT_TRUE(shop().UnpurchasedItemsPanel->activeSelf());
    // One row for each body part, and just the hat's may show, since nothing else unpaid is worn.
    for (int part = 0; part < M::MAX_CAS_PARTS; ++part)
        EXPECT_EQ(RowShown(part), part == M::CAS_HAT) << part;
    EXPECT_TRUE(Ticked(M::CAS_HAT));
    // Read before the purchase and used twice: for the total on the panel, with its thousands
    // separators, and for the coins taken.
    const int cost = hat.CasItem->PurchaseCost();
    EXPECT_EQ(shop().UnpurchasedItemsTotalCost->text(), engine::format::Thousands(cost));
    // Hats have four icons instead of one, so the row must show the one that belongs to this hat's
    // sub-category.
    const int sub = hat.CasItem->hatSubCategory;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(shop().UnpurchasedItemsHats[k]->activeSelf(), k == sub)
            << "its sub-category's icon";

    const int coins = inventory().Coins();
    g.trace().Clear();
    shop().btnOutfitsPurchaseUnpurchased();
    EXPECT_TRUE(hat.CasItem->Purchased());
    EXPECT_EQ(save().CasEquipped[M::CAS_HAT], hat.CasItem->id);
    EXPECT_EQ(inventory().Coins(), coins - cost);
    // Compares the whole list of menu sounds, so a back sound or a second purchase sound would
    // fail the test as well.
    const auto sounds = g.trace().Matching("CSoundManager::PlayMenuSound");
    EXPECT_EQ(sounds, (std::vector<std::string>{MenuSound(CSoundManager::BUY_CLOTHES),
                                                MenuSound(CSoundManager::MALLCOP_PURCHASE)}));
    EXPECT_EQ(shop().ShopState(), CMenuShop::SHOP_OFF) << "the shop closed";
    EXPECT_EQ(Count("CSaveManager::SaveGame"), 1) << "with a save (saves before: " << saves << ")";
}

TEST_F(ShopOutfits, AnUntickedRowGoesBackToItsLastPaidItemAndOnlyTheTickedOnesArePaid) {
    CMenuShopOutfitsItem& torso = Unowned(M::CAS_TORSO);
    CMenuShopOutfitsItem& shoes = Unowned(M::CAS_SHOES);
    // Remembered before anything is tried on, because this is the item that has to come back when
    // the shoes are left unpaid.
    CCasItem* paidShoes = cas().LastEquippedPurchasedItems[M::CAS_SHOES];
    TryOn(torso);
    TryOn(shoes);
    // Returns true when the panel has to ask, and keeps the requested move. That is why the
    // purchase below ends on the perks tab without another call.
    ASSERT_TRUE(shop().isLeavingWithUnpurchasedItems(CMenuShop::CHANGE_PERKS));
    EXPECT_EQ(shop().unpurchasedItemButtonImages[M::CAS_TORSO]->color,
              shop().UnpurchasedItemsAlternateColor01);
    EXPECT_EQ(shop().unpurchasedItemButtonImages[M::CAS_SHOES]->color,
              shop().UnpurchasedItemsAlternateColor02)
        << "the colours alternate over the shown rows";
    shop().btnOutfitsToggleUnpurchasedItem(M::CAS_SHOES);
    EXPECT_FALSE(Ticked(M::CAS_SHOES));
    // Clearing a tick takes the price out of the total at once, so the sum to be paid is that of
    // the torso item alone.
    EXPECT_EQ(shop().outfitsHandleUnpurchasedTotalCost, torso.CasItem->PurchaseCost());
    const int coins = inventory().Coins();
    shop().btnOutfitsPurchaseUnpurchased();
    EXPECT_EQ(inventory().Coins(), coins - torso.CasItem->PurchaseCost());
    EXPECT_TRUE(torso.CasItem->Purchased());
    EXPECT_FALSE(shoes.CasItem->Purchased());
    EXPECT_EQ(cas().CurrentEquippedItems[M::CAS_SHOES], paidShoes) << "put back";
    EXPECT_EQ(shop().ShopCategory, CMenuShop::CAT_PERKS) << "the tab switch goes on";
}

TEST_F(ShopOutfits, AFreeUnpaidItemStillAsksSoNothingIsWornUnowned) {
    // The last argument makes the item free. A check based on the total cost would see nothing to
    // pay here, so the guard has to look at ownership.
    CMenuShopOutfitsItem& pants = Unowned(M::CAS_PANTS, 0, 0);
    TryOn(pants);
    shop().btnTricks();
    EXPECT_TRUE(shop().UnpurchasedItemsPanel->activeSelf()) << "a total of 0 asks too";
    EXPECT_EQ(shop().ShopCategory, CMenuShop::CAT_OUTFITS) << "the switch waits";
    const int coins = inventory().Coins();
    shop().btnOutfitsPurchaseUnpurchased();
    EXPECT_TRUE(pants.CasItem->Purchased()) << "bought for nothing";
    EXPECT_EQ(inventory().Coins(), coins);
    EXPECT_EQ(shop().ShopCategory, CMenuShop::CAT_TRICKS);
}

TEST_F(ShopOutfits, ABuyOnTheTabBecomesWhatADiscardPutsBack) {
    CMenuShopOutfitsItem& first = Unowned(M::CAS_TORSO, 0);
    // Taken while the first item is still unowned, so the 1 skips that one. After the purchase it
    // would skip one item too many.
    CMenuShopOutfitsItem& second = Unowned(M::CAS_TORSO, 1);
    TryOn(first);
    const int coins = inventory().Coins();
    shop().btnOutfitsPurchase();
    EXPECT_TRUE(first.CasItem->Purchased());
    EXPECT_EQ(inventory().Coins(), coins - first.CasItem->PurchaseCost());
    EXPECT_EQ(Count(MenuSound(CSoundManager::BUY_CLOTHES)), 1);
    // Buying on the tab moves the fallback for this part to the new item and stores its id in the
    // save. The discard below relies on the first of these.
    EXPECT_EQ(cas().LastEquippedPurchasedItems[M::CAS_TORSO], first.CasItem);
    EXPECT_EQ(save().CasEquipped[M::CAS_TORSO], first.CasItem->id);
    TryOn(second);
    ASSERT_TRUE(shop().isLeavingWithUnpurchasedItems(CMenuShop::CHANGE_INFO));
    // Takes off the second item, puts the first back and then goes on to the info tab that was
    // asked for above.
    shop().btnOutfitsDiscardUnpurchased();
    EXPECT_EQ(cas().CurrentEquippedItems[M::CAS_TORSO], first.CasItem)
        << "the item just bought, not an older one";
    EXPECT_EQ(Count(MenuSound(CSoundManager::MALLCOP_DISCARD)), 1);
    EXPECT_EQ(shop().ShopCategory, CMenuShop::CAT_INFO);
    EXPECT_TRUE(shop().SaveOnExit());
}

TEST_F(ShopOutfits, TricksFallIntoTheirListsByKind) {
    using A = zandrel::CSkaterActionManager;
    struct Case {
        // The index of the list, or -1 for an action that belongs in none. A caller must check for
        // -1 before it uses the result as an index.
        A::eSkaterAction action;
        int list;
    };
    const Case cases[] = {
        {A::ACTION_NOSEMANUAL, 0}, {A::ACTION_INDY, 4},      {A::ACTION_BSBOARDSLIDE, 3},
        {A::ACTION_TRANSFER, 5},   {A::ACTION_WALLPLANT, 5}, {A::ACTION_FRONTFLIP, 5},
        {A::ACTION_FRONTROLL, 5},  {A::ACTION_LAND, -1},     {A::ACTION_SHOPIDLE, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CMenuShop::TrickListType(c.action), c.list) << c.action;
    // Values cast from plain numbers, used to reach the two lists that the table above leaves out.
    EXPECT_EQ(CMenuShop::TrickListType(static_cast<A::eSkaterAction>(64)), 1) << "a flip trick";
    EXPECT_EQ(CMenuShop::TrickListType(static_cast<A::eSkaterAction>(33)), 2) << "a grind";
}

}  // namespace
