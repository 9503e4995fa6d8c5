/*
 * Drives the shop as a whole: its tabs, the way back out, the turning skater, and the sale of perk
 * levels and tricks. The tests call the button handlers directly or click the buttons, then
 * compare coins, levels, badges and sounds. Purchases and the stance mark the shop as changed, and
 * the save is written on leaving only if that mark is set. The last test leaves the fixture behind
 * and runs two game worlds one after the other on the same data folder, to show that what was
 * bought comes back from the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/EconomyRig.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "screens/CMenuShop.h"
#include "screens/CMenuShopTricksItem.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuEntry;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CMenuShop;
using zandrel::CMenuShopTricksItem;
using zandrel::CSkaterAction;
using zandrel::CSoundManager;
using A = zandrel::CSkaterActionManager;
using P = zandrel::CPerksManager;

class ShopScreen : public zandrel::testing::EconomyRig {
protected:
    CMenuManager& menus() { return *game().MenuManager; }
    CMenuShop& shop() { return *menus().menuShop; }
    // The shop from the main menu, as its shop button opens it.
    void OpenFromMainMenu(CMenuShop::eShopCategory tab = CMenuShop::CAT_CONSUMABLES) {
        // Passes through the main page first and then moves on to the shop, so that the shop knows
        // it was opened from there. The tab is set just before the shop opens.
        menus().NextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
        menus().SetState(CMenuManager::MENU_FRONTEND);
        shop().ShopCategory = tab;
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_SHOP);
        ASSERT_EQ(shop().ShopState(), CMenuShop::SHOP_OPEN);
    }
    // The shop as the first front-end page after a run of that mode.
    void OpenAfterRun(CGame::eGameMode mode) {
        // The mode is set before the menus open, because the way out depends on it. Turning the
        // front end off and naming the shop as its next page makes the shop the first page shown,
        // with no main menu behind it.
        game().SetGameMode(mode);
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_OFF);
        menus().NextFrontEndState = CMenuFrontEnd::FRONTEND_SHOP;
        menus().SetState(CMenuManager::MENU_FRONTEND);
        ASSERT_EQ(shop().ShopState(), CMenuShop::SHOP_OPEN);
    }
    // Counts over the whole trace, which these tests don't clear. They either compare with an
    // earlier count or expect totals that grow in the course of a test.
    int Saves() { return Count("CSaveManager::SaveGame"); }
    // The first unlocked trick of a list, bought or not as asked.
    CMenuShopTricksItem* Trick(int list, bool purchased) {
        // Returns from the first pass, so it always yields the first trick of the list, and a null
        // pointer when the list is empty. It changes that trick's state without any payment, so
        // two calls for the same list give the same trick with the later state.
        for (auto& button : shop().tricksTypesItems[list]) {
            CSkaterAction& t = *button->SkaterAction;
            if (!t.Unlocked()) t.SetUnlocked(true);
            t.SetPurchased(purchased);
            return button.get();
        }
        return nullptr;
    }
    void Rich() { Bank(1000000, 0, 0); }
};

TEST_F(ShopScreen, AVisitThatChangesNothingWritesNothingAndAChangeIsSavedOnLeaving) {
    OpenFromMainMenu(CMenuShop::CAT_INFO);
    // Goes through the tabs by pointers to the handlers. Merely looking at them must not mark the
    // shop as changed.
    for (auto tab : {&CMenuShop::btnPerks, &CMenuShop::btnTricks, &CMenuShop::btnConsumables})
        (shop().*tab)();
    const int before = Saves();
    shop().BackFrontEnd();
    EXPECT_EQ(Saves(), before) << "nothing bought, worn or changed";
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    EXPECT_EQ(shop().ShopState(), CMenuShop::SHOP_OFF);

    OpenFromMainMenu(CMenuShop::CAT_INFO);
    // The mark has to be cleared on opening; left over from an earlier visit, it would cause a
    // save that nothing called for.
    EXPECT_FALSE(shop().SaveOnExit()) << "cleared at every opening";
    // The stance goes to the save and to the live skater together, and marks the shop as changed,
    // which leads to exactly one more save on leaving.
    shop().btnInfoStance(zandrel::CSkater::GOOFY);
    EXPECT_EQ(save().Stance, zandrel::CSkater::GOOFY);
    EXPECT_EQ(game().skater->Stance, zandrel::CSkater::GOOFY);
    shop().BackFrontEnd();
    EXPECT_EQ(Saves(), before + 1);
}

TEST_F(ShopScreen, LeavingGoesBackWhereTheShopWasOpenedFrom) {
    OpenAfterRun(CGame::MODE_CAREER);
    // Opening the shop plays no back sound, so the single one counted next comes from leaving it.
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(BTN_BACK)"), 0);
    shop().BackFrontEnd();
    EXPECT_EQ(Count(MenuSound(CSoundManager::BTN_BACK)), 1);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_ENTRY) << "back to spot selection";
    EXPECT_EQ(menus().menuEntry->EntryState(), CMenuEntry::ENTRY_SPOT);

    OpenAfterRun(CGame::MODE_ENDLESS);
    shop().BackFrontEnd();
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_FRONTEND);
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);

    // The mode alone doesn't decide the way back: it is career again, as in the first case, but
    // this time the shop was reached through the main page and has to return there.
    game().SetGameMode(CGame::MODE_CAREER);
    OpenFromMainMenu();
    shop().BackFrontEnd();
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN)
        << "a career player who came from the main menu";
}

TEST_F(ShopScreen, TheDragAreaTurnsTheSkaterFourTurnsOverItsWidthOneFrameInSix) {
    // Past the limit the offset is moved by 683 units towards zero: -700 becomes -17 and 700
    // becomes 17, while 600 stays as it is.
    EXPECT_FLOAT_EQ(CMenuShop::WrapDrag(-700.0f), -17.0f);
    // One unit turns the skater by -720 / 683 degrees, about -1.054, so -17 gives 17.92. The wrap
    // distance of 683 units is therefore exactly two turns: -700 gives 737.92, which is 17.92 +
    // 720, and the skater doesn't jump when the offset is wrapped.
    EXPECT_NEAR(CMenuShop::DragYaw(-17.0f), 17.92f, 0.01f);
    EXPECT_NEAR(CMenuShop::DragYaw(-700.0f), 737.92f, 0.01f) << "the same way round";
    EXPECT_NEAR(CMenuShop::DragYaw(90.0f), -94.88f, 0.01f);
    EXPECT_NEAR(CMenuShop::DragYaw(-20.0f), 21.08f, 0.01f);
    EXPECT_FLOAT_EQ(CMenuShop::WrapDrag(700.0f), 17.0f);
    EXPECT_FLOAT_EQ(CMenuShop::WrapDrag(600.0f), 600.0f);

    OpenFromMainMenu(CMenuShop::CAT_OUTFITS);
    auto* rect = shop().DragContent->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 90.0f) << "the outfits tab's start";
    rect->anchoredPosition.x = -700.0f;
    // Sets the frame counter to a known start, so that five updates do nothing and the sixth one
    // handles the drag.
    shop().currentInterval = 0;
    engine::Transform& node = *game().skateshop.SkateshopOutfitsNode;
    for (int frame = 0; frame < 5; ++frame)
        shop().Update();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -700.0f) << "five frames skipped";
    shop().Update();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -17.0f);
    // Turns the forward axis by the node's rotation and takes the angle from its x and z parts.
    // This measures the yaw that is really seen, whatever way the rotation is stored.
    const engine::Vector3 forward = node.rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f, 17.92f, 0.05f);

    shop().btnConsumables();
    EXPECT_FALSE(shop().DragScrollView->activeSelf());
    rect->anchoredPosition.x = 300.0f;
    // Twelve updates span two intervals of six, so at least one of them would handle the drag if
    // the view were still active.
    for (int frame = 0; frame < 12; ++frame)
        shop().Update();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 300.0f) << "no drag view on the shipments";
}

TEST_F(ShopScreen, PerkLevelsSellOnlyOnceUnlockedAndNeverPastTheTop) {
    // Plenty of coins, so that a refused purchase can only be due to the level.
    Rich();
    OpenFromMainMenu(CMenuShop::CAT_PERKS);
    zandrel::CPerk& score = perk(P::PERK_SCORE);
    shop().btnPerksSelectPerk(P::PERK_SCORE);
    EXPECT_FALSE(shop().PerksUpgradeButton->interactable) << "no level unlocked";
    EXPECT_TRUE(shop().PerksUpgradePanelLocked->activeSelf());
    // The panel shows levels counted from one: the perk is at index 0, so the next level is index
    // 1 and reads as 2.
    EXPECT_EQ(shop().PerksItemNextLevelText->text(), "2");
    EXPECT_EQ(shop().PerksItemCurrentBuffText->text(), "x 1.1");
    EXPECT_EQ(shop().PerksItemNextCostText->text(), "200");
    EXPECT_FALSE(shop().PerksNotification->activeSelf());
    const int coins = inventory().Coins();
    // Calls the handler directly, past the disabled button. The check has to exist in both places,
    // because the handler can be reached without the button.
    shop().btnPerksPurchaseUpgrade();
    EXPECT_EQ(inventory().Coins(), coins) << "refused in the handler too";
    EXPECT_EQ(Count(MenuSound(CSoundManager::BTN_DENY)), 1);

    perks().UnlockPerkUpgrade(P::PERK_SCORE, 1);
    // Tells the shop about the new level. The badges count unlocked levels not yet bought, here 1
    // - 0 = 1, and drop out again after the purchase.
    shop().PerksUnlockedPerk(score);
    EXPECT_EQ(shop().ShopCategory, CMenuShop::CAT_PERKS);
    shop().btnPerksSelectPerk(P::PERK_SCORE);
    EXPECT_TRUE(shop().PerksNotification->activeSelf());
    EXPECT_EQ(shop().PerksNotificationText->text(), "1");
    EXPECT_EQ(shop().PerksNotificationTexts[0]->text(), "1");
    EXPECT_TRUE(shop().PerksUpgradeButton->interactable);
    // A real click this time, now that the button is enabled. It takes the 200 shown before and
    // plays the sound numbered after the level reached, 02 for index 1.
    ASSERT_TRUE(shop().PerksUpgradeButton->Click());
    EXPECT_EQ(inventory().Coins(), coins - 200);
    EXPECT_EQ(score.UpgradePurchasedIndex(), 1);
    EXPECT_EQ(Count(MenuSound(CSoundManager::BUY_PERKUP02)), 1);
    EXPECT_EQ(shop().PerksLevelTexts[0]->text(), "2");
    EXPECT_FALSE(shop().PerksNotification->activeSelf());
    EXPECT_TRUE(shop().SaveOnExit());

    // The top level: nothing to buy, the button dead, no spend past index 9.
    score.SetUpgradeUnlockedIndex(9);
    // Unlocked and bought are equal at the last index, so nothing is left to sell. The handler is
    // called directly again, and neither the coins nor the index may move.
    score.SetUpgradePurchasedIndex(9);
    shop().btnPerksSelectPerk(P::PERK_SCORE);
    EXPECT_TRUE(shop().PerksItemMaxBuffObj->activeSelf());
    EXPECT_FALSE(shop().PerksUpgradeButton->interactable);
    const int top = inventory().Coins();
    shop().btnPerksPurchaseUpgrade();
    EXPECT_EQ(inventory().Coins(), top);
    EXPECT_EQ(score.UpgradePurchasedIndex(), 9);

    // The same kind of number is read differently for each perk. For the ollie it is the gain
    // itself, so 0.1 is + 10%; for the rotation it is a factor, so 1.5 is + 50%; the drink value
    // already is a percentage, and the crate value is shown as a multiplier.
    EXPECT_EQ(CMenuShop::getPerkBuffText(P::PERK_OLLIE, 0.1f), "+ 10%");
    EXPECT_EQ(CMenuShop::getPerkBuffText(P::PERK_ROTATION, 1.5f), "+ 50%");
    EXPECT_EQ(CMenuShop::getPerkBuffText(P::PERK_DRINK, 25.0f), "25%");
    EXPECT_EQ(CMenuShop::getPerkBuffText(P::PERK_CRATE, 2.75f), "x 2.75");
}

TEST_F(ShopScreen, ATrickIsSoldOnceAndUpgradedOnlyAsFarAsCratesUnlocked) {
    Rich();
    OpenFromMainMenu(CMenuShop::CAT_TRICKS);
    CMenuShopTricksItem* button = Trick(2, false);  // a grind
    ASSERT_NE(button, nullptr);
    CSkaterAction& trick = *button->SkaterAction;
    // The list is switched before one of its tricks is selected, so that the selected trick
    // belongs to the list on show.
    shop().btnTricksSwitchCategory(2);
    shop().TricksSelectTrick(*button);
    EXPECT_TRUE(shop().TricksPurchasePanel->activeSelf());
    const int coins = inventory().Coins();
    shop().btnTricksPurchaseTrick();
    EXPECT_TRUE(trick.Purchased());
    // The price is read after the sale, which works because buying a trick doesn't change its own
    // purchase cost.
    EXPECT_EQ(inventory().Coins(), coins - trick.PurchaseCost());
    EXPECT_EQ(Count(MenuSound(CSoundManager::BUY_TRICK)), 1);
    EXPECT_TRUE(shop().TricksUpgradesPanel->activeSelf()) << "level 1 shown";
    EXPECT_FALSE(shop().TricksUpgradesUpgradeButton->interactable) << "no level unlocked";

    // The trick is still selected after the sale, so the handler can be called again and has to
    // notice that it is already owned.
    shop().btnTricksPurchaseTrick();
    EXPECT_EQ(inventory().Coins(), coins - trick.PurchaseCost()) << "not sold twice";
    EXPECT_EQ(Count(MenuSound(CSoundManager::BTN_DENY)), 1);
    // Bought as a trick, but with no upgrade unlocked yet. The remembered index lets the test show
    // that the refusal left it alone.
    const int level = trick.UpgradePurchasedIndex();
    shop().btnTricksPurchaseUpgrade();
    EXPECT_EQ(trick.UpgradePurchasedIndex(), level);
    EXPECT_EQ(inventory().Coins(), coins - trick.PurchaseCost());
    EXPECT_EQ(Count(MenuSound(CSoundManager::BTN_DENY)), 2) << "no unlocked level to buy";

    // Every level unlocked, bought up to index 8: the last one plays the tenth sound.
    trick.SetUpgradeUnlockedIndex(9);
    trick.SetUpgradePurchasedIndex(8);
    shop().TricksSelectTrick(*button);
    const int before = inventory().Coins();
    // Has to be read before the purchase, since the price belongs to the next level and the index
    // moves on with the sale.
    const int price = trick.UpgradePurchaseCost();
    ASSERT_TRUE(shop().TricksUpgradesUpgradeButton->interactable);
    shop().btnTricksPurchaseUpgrade();
    EXPECT_EQ(trick.UpgradePurchasedIndex(), 9);
    EXPECT_EQ(inventory().Coins(), before - price);
    EXPECT_EQ(Count(MenuSound(CSoundManager::BUY_TRICKUP10)), 1);
    EXPECT_FALSE(shop().TricksUpgradesPanel->activeSelf()) << "nothing above the top";
    shop().btnTricksPurchaseUpgrade();
    EXPECT_EQ(inventory().Coins(), before - price) << "no spend past the top";
    // The third refusal in this test, after the second sale of the trick and the upgrade that was
    // not unlocked.
    EXPECT_EQ(Count(MenuSound(CSoundManager::BTN_DENY)), 3);
    EXPECT_TRUE(shop().SaveOnExit());
}

TEST_F(ShopScreen, BadgesShowWhatIsUnlockedButNotBought) {
    OpenFromMainMenu(CMenuShop::CAT_TRICKS);
    for (auto& list : shop().tricksTypesItems)
        for (auto& b : list) {
            // Clears the tricks in all lists first, so the badge numbers below come only from the
            // two tricks set up afterwards.
            b->SkaterAction->SetUnlocked(false);
            b->SkaterAction->SetPurchased(false);
        }
    shop().UpdateTricksProgress();
    EXPECT_FALSE(shop().TricksNotification->activeSelf());
    CMenuShopTricksItem* unbought = Trick(0, false);
    unbought->SkaterAction->SetUpgradeUnlockedIndex(1);  // two levels unlocked
    CMenuShopTricksItem* bought = Trick(1, true);
    bought->SkaterAction->SetUpgradeUnlockedIndex(2);
    // Unlocked up to index 2 and bought up to index 0 leaves two levels to buy, which is what its
    // list shows.
    bought->SkaterAction->SetUpgradePurchasedIndex(0);
    shop().UpdateTricksProgress();
    unbought->UpdateItem();
    // The trick's own badge counts the trick and its two levels, 1 + 2 = 3. The list badge counts
    // an unbought trick only once, because its levels can't be bought before the trick itself.
    EXPECT_EQ(unbought->TrickNotificationText->text(), "3") << "its own badge";
    EXPECT_EQ(shop().TricksCategoryNotificationTexts[0]->text(), "1") << "its list counts 1";
    EXPECT_EQ(shop().TricksCategoryNotificationTexts[1]->text(), "2");
    // The sum of the list badges, 1 + 2, and not of the badges on the tricks, which would give 5.
    EXPECT_EQ(shop().TricksNotificationText->text(), "3");
    EXPECT_EQ(shop().totalTricksUnlocked - shop().totalTricksPurchased, 3);
}

TEST_F(ShopScreen, AFlipTrickPreviewLandsAfter045sAndReplaysEvery14s) {
    OpenFromMainMenu(CMenuShop::CAT_TRICKS);
    CMenuShopTricksItem* flip = Trick(1, true);
    ASSERT_NE(flip, nullptr);
    // The landing time tested here belongs to flip tricks, so the test stops if the chosen list
    // holds something else.
    ASSERT_TRUE(A::IsFlipTrick(flip->SkaterAction->SkaterActionEnum));
    shop().btnTricksSwitchCategory(1);
    shop().TricksSelectTrick(*flip);
    const float t = g->clock().time();
    EXPECT_NEAR(shop().tricksLandTime, t + 0.45f, 1e-4f);
    EXPECT_NEAR(shop().tricksLoopTime, t + 1.4f, 1e-4f);
    // Half a second passes the landing at 0.45 s but not the replay at 1.4 s. The next landing is
    // therefore set within the coming replay, at 1.4 + 0.45 = 1.85 s after the selection.
    g.test().RunFor(0.5);
    EXPECT_NEAR(shop().tricksLandTime, t + 1.4f + 0.45f, 1e-3f) << "landed, the next landing set";
    g.test().RunFor(1.0);
    // After 1.5 s in total the replay has started once, and the next one is due near 2.8 s. The
    // margin of 0.1 s on each side leaves room for the replay starting on a frame a little after
    // its time.
    EXPECT_GT(shop().tricksLoopTime, t + 2.7f) << "replayed at 1.4 s";
    EXPECT_LT(shop().tricksLoopTime, t + 2.9f);
}

}  // namespace

namespace {

using zandrel::testing::GameWorld;
using zandrel::testing::TempDir;

// What the shop sold is in the save file it writes on leaving.
TEST(ShopSave, ATrickLevelAPerkLevelAndTheStanceBoughtInTheShopOutliveARelaunch) {
    // Declared first and therefore destroyed last, so the folder outlives both worlds. They share
    // one setup and with it the same save file.
    const TempDir data;
    GameWorld::Setup setup;
    setup.world.dataDir = data.path();
    std::string trickName;
    {
        // Lives only inside this block. It is gone before the second world starts, so what that
        // one knows must come from the file.
        GameWorld g(setup);
        ASSERT_TRUE(g.Boot());
        CGame& game = g.game();
        CMenuManager& menus = *game.MenuManager;
        CMenuShop& shop = *menus.menuShop;
        game.InventoryManager->AddCoins(100000);
        menus.NextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
        menus.SetState(CMenuManager::MENU_FRONTEND);
        shop.ShopCategory = CMenuShop::CAT_TRICKS;
        menus.menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_SHOP);
        CMenuShopTricksItem& button = *shop.tricksTypesItems[2].front();
        CSkaterAction& trick = *button.SkaterAction;
        trickName = trick.DisplayName;
        trick.SetUnlocked(true);
        // Unlocks one upgrade, index 0. The trick itself has to be bought first, then this level;
        // the assert below makes sure that the upgrade went through before the test relies on it.
        trick.SetUpgradeUnlockedIndex(0);
        shop.btnTricksSwitchCategory(2);
        shop.TricksSelectTrick(button);
        shop.btnTricksPurchaseTrick();
        shop.btnTricksPurchaseUpgrade();
        ASSERT_EQ(trick.UpgradePurchasedIndex(), 0);
        game.PerksManager->UnlockPerkUpgrade(P::PERK_COIN, 1);
        shop.btnPerks();
        shop.btnPerksSelectPerk(P::PERK_COIN);
        shop.btnPerksPurchaseUpgrade();
        shop.btnInfo();
        shop.btnInfoStance(zandrel::CSkater::GOOFY);
        // The step that writes the file. The purchases and the stance only change the save in
        // memory until the shop is left.
        shop.BackFrontEnd();
    }
    GameWorld g(setup);
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    const CMenuShopTricksItem& button = *game.MenuManager->menuShop->tricksTypesItems[2].front();
    // The trick is found again by its place in the list, so its name is compared first to make
    // sure that the levels below belong to the same trick.
    EXPECT_EQ(button.SkaterAction->DisplayName, trickName);
    EXPECT_TRUE(button.SkaterAction->Purchased());
    EXPECT_EQ(button.SkaterAction->UpgradePurchasedIndex(), 0);
    EXPECT_EQ(game.PerksManager->GetPerk(P::PERK_COIN)->UpgradePurchasedIndex(), 1);
    EXPECT_EQ(game.SaveManager->Save->Stance, zandrel::CSkater::GOOFY);
}

}  // namespace
