// The pages show what the managers know: each event played through the game
// (pickups taken by the skater's collider, a goal bought on the pause sheet,
// a gap scored and the run ended, a career level loaded and its run ended
// through the reveal, a crate card paid, crates added to the stock), then the
// page's own widgets read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CInventoryManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuShop.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuGoalsItem.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"
#include "ui/CMenuRunStats.h"
#include "world/level/CTriggerPickup.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuManager;
using zandrel::CMenuShop;
using zandrel::CRewardManager;
using zandrel::CTriggerPickup;
using zandrel::testing::GameWorld;

// An unbound label reads as "(none)", so a missing part shows up as a plain mismatch in the
// failure text instead of a null access.
std::string Text(const engine::Ref<engine::UiText>& label) {
    return label ? label->text() : "(none)";
}

// Switched on itself: the endless HUD stays hidden until the run's first
// checkpoint, its parts set all the same.
bool Shown(const engine::Ref<engine::SceneObject>& part) {
    return part && part->activeSelf();
}

// The same test for a reference to a component: it looks at the object the component sits on, and
// an unbound reference counts as not shown.
template <class T>
bool ShownOf(const engine::Ref<T>& part) {
    return part && part->gameObject().activeSelf();
}

// The booted game, driven as a player drives it.
struct Play {
    GameWorld g;

    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    zandrel::CMenuHud& hud() { return *zandrel::HudOf(&g.game()); }
    CRewardManager& rewards() { return *g.game().RewardManager; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }
    CMenuShop& shop() { return *menus().menuShop; }
    zandrel::CMenuRecords& records() { return *zandrel::RecordsOf(&g.game()); }
    // Counts the sound's calls in the trace by their written form, such as
    // CSoundManager::PlayMenuSound(BTN_ACCEPT). The count runs from the last Clear, so clear the
    // trace just before the action under test.
    std::size_t MenuSounds(zandrel::CSoundManager::eMenuSound sound) {
        return g.trace()
            .Matching("CSoundManager::PlayMenuSound(" +
                      std::string(zandrel::CSoundManager::NameOf(sound)) + ")")
            .size();
    }

    // The HUD's S K A T E as drawn: a lit letter by its text, an unlit one as '-'.
    std::string Letters() {
        // Gives one entry per label in order. With S alone lit, the five labels read "S----".
        std::string out;
        for (const auto& label : hud().DailyChallengeLetters())
            out += label->color == CRewardManager::kLetterLit ? label->text() : "-";
        return out;
    }
    // Ends the run and sends the menus straight to the unlock page. NextEndState has to be set
    // before MENU_END is entered, since that is where the end menu starts. Then the game runs for
    // up to 10 seconds until it leaves the end menu by itself; the result of the wait is not
    // checked here, so callers read the outcome.
    void EndRunThroughTheReveal() {
        game().SetContinueContext(CGame::NONE);
        game().OnEndRun();
        menus().NextEndState = zandrel::CMenuEnd::END_UNLOCK;
        menus().SetState(CMenuManager::MENU_END);
        g.RunUntil([&] { return menus().MenuState() != CMenuManager::MENU_END; }, 10.0);
    }
};

// The rows share one game and run in order, each building on what the last left: the goal is
// bought during the run begun in the first row, and that run is ended by the gap row. Moving or
// removing a row can change what later rows see.
TEST(PagesFollowTheGame, EachEventShowsOnItsPage) {
    Play p;
    ASSERT_TRUE(p.g.Boot());
    // Stock for the goal bought further down, which is paid for with drinks.
    p.game().InventoryManager->AddDrinks(50);
    struct Row {
        const char* event;
        std::function<void()> play;
        std::function<void()> read;
    };
    // clang-format off
    const Row rows[] = {
        {"an endless run starts: the crate icon is off and the count is out of its one crate",
         [&] {
             p.game().SetGameMode(CGame::MODE_ENDLESS);
             p.game().BeginRunNow({});
         },
         [&] {
             EXPECT_EQ(Text(p.hud().CratePickupAmount), "0/1");
             EXPECT_TRUE(Shown(p.hud().CratePickupOff));
             EXPECT_EQ(p.Letters(), "-----");
         }},
        {"a letter picked up lights its letter",
         [&] { p.g.PickUp(CTriggerPickup::LETTER_S); },
         [&] { EXPECT_EQ(p.Letters(), "S----"); }},
        {"a crate picked up counts and shows its kind",
         [&] { p.g.PickUp(CTriggerPickup::CRATE_RARE); },
         [&] {
             EXPECT_EQ(Text(p.hud().CratePickupAmount), "1/1");
             EXPECT_TRUE(Shown(p.hud().CratePickupRare));
             EXPECT_FALSE(Shown(p.hud().CratePickupOff));
         }},
        {"a goal bought on the pause sheet sounds the purchase and adds a token to the texts",
         [&] {
             p.menus().SetState(CMenuManager::MENU_PAUSE);
             // Cleared after the pause sheet has opened, so the sounds counted below come from the
             // click alone.
             p.g.trace().Clear();
             auto& row = *p.menus().menuRunStats->goalItems[0];
             ASSERT_TRUE(ShownOf(row.BuyButton));
             ASSERT_TRUE(row.BuyButton->Click());
         },
         [&] {
             EXPECT_EQ(p.MenuSounds(zandrel::CSoundManager::BUY_WITHDRINKS), 1u);
             // The purchase sound takes the place of the usual accept sound; hearing both would be
             // a failure.
             EXPECT_EQ(p.MenuSounds(zandrel::CSoundManager::BTN_ACCEPT), 0u);
             // The same token count appears on three pages, and the HUD's text adds a " >" to it.
             EXPECT_EQ(Text(p.menus().menuMain->EndlessButtonProgressText), "1/5");
             EXPECT_EQ(Text(p.menus().menuRunStats->TokensToNextEpicCrateText), "1/5");
             EXPECT_EQ(Text(p.hud().GotGoalText), "1/5 >");
             EXPECT_FALSE(ShownOf(p.menus().menuRunStats->goalItems[0]->BuyButton))
                 << "the sheet redrew the bought row";
         }},
        {"a run with a new gap adds its row to the records and counts it",
         [&] {
             // The endless run from the first row is still the current one, so the gap is scored
             // there and reaches the records when that run ends.
             p.game().ScoreManager->AddGap("Bus Stop Gap", 100, false);
             p.EndRunThroughTheReveal();
         },
         [&] {
             const auto& gaps = p.records().GapItems();
             // A failed ASSERT in a lambda leaves just the lambda; the loop at the end looks for
             // fatal failures to stop the test.
             ASSERT_FALSE(gaps.empty());
             EXPECT_EQ(Text(gaps[0]->GapText), "Bus Stop Gap");
             EXPECT_EQ(Text(gaps[0]->TimesText), "1");
             // Just the end of the text is compared, so the wording before the number does not
             // matter.
             EXPECT_TRUE(Text(p.records().achievementTexts[zandrel::CAchievement::GAPS])
                             .ends_with(": 1"));
         }},
        {"a shop visit on the perks tab",
         [&] {
             p.menus().NextFrontEndState = zandrel::CMenuFrontEnd::FRONTEND_SHOP;
             p.menus().SetState(CMenuManager::MENU_FRONTEND);
             // Picks the perks tab and leaves again. The category is expected to outlast the
             // visit, and a later row opens the shop on another one.
             p.shop().btnPerks();
             p.shop().BackFrontEnd();
         },
         [&] { EXPECT_EQ(p.shop().ShopCategory, CMenuShop::CAT_PERKS); }},
        {"a career level load shows its crate count",
         [&] {
             // A marker text is written first, so the check below proves that the level load
             // rewrote the label and did not merely leave a fitting old value.
             zandrel::CMenuPage::SetText(p.hud().CratePickupAmount, "stale");
             p.game().SetGameMode(CGame::MODE_CAREER);
             // City and spot are chosen before the run begins, because the load that follows
             // depends on them.
             p.game().CareerManager->CurrentCityIndex = 1;
             p.game().CareerManager->CurrentSpotIndex = 0;
             p.game().BeginRunNow({});
         },
         [&] {
             // The crate total is taken from the reward manager after the load, so the test does
             // not fix how many crates the level places.
             EXPECT_EQ(Text(p.hud().CratePickupAmount),
                       "0/" + std::to_string(p.rewards().NumCratesSpawned));
             EXPECT_TRUE(Shown(p.hud().CratePickupOff));
         }},
        {"the career run ends at spot selection after the shop visit",
         [&] { p.EndRunThroughTheReveal(); },
         [&] {
             // The earlier shop visit must not pull the player back to the front end: a career run
             // ends in the entry menu, on spot selection.
             EXPECT_EQ(p.menus().MenuState(), CMenuManager::MENU_ENTRY);
             EXPECT_EQ(p.menus().menuEntry->EntryState(), zandrel::CMenuEntry::ENTRY_SPOT);
         }},
        {"a crate card that unlocks a shirt opens the shop on it",
         [&] {
             p.menus().NextFrontEndState = zandrel::CMenuFrontEnd::FRONTEND_MAIN;
             p.menus().SetState(CMenuManager::MENU_FRONTEND);
             zandrel::CCasItem* shirt = nullptr;
             // Without a break the loop keeps the last locked torso item; if each one is unlocked,
             // the pointer stays null and the assertion below stops the row.
             for (auto& item : *p.game().CasManager->Items(zandrel::CCasManager::CAS_TORSO))
                 if (!item->Unlocked()) shirt = item.get();
             ASSERT_NE(shirt, nullptr);
             zandrel::CReward card;
             card.Type = CRewardManager::REWARD_SPECIAL;
             card.Unlock = zandrel::CCrateUnlock{zandrel::CCrateUnlock::CAS, shirt};
             // The list is replaced by this one handmade card, so index 0 is sure to be the shirt
             // and no random draw is involved.
             p.rewards().CrateRewards = {card};
             p.rewards().OpenCrateReward(0);
             p.menus().menuMain->btnShop();
         },
         [&] {
             // The shop was last left on the perks tab, so finding outfits and the torso list open
             // shows that the unlocked item decides where it opens.
             EXPECT_EQ(p.shop().ShopState(), CMenuShop::SHOP_OPEN);
             EXPECT_TRUE(Shown(p.shop().tabPanels[CMenuShop::CAT_OUTFITS]));
             EXPECT_TRUE(Shown(p.shop().outfitsPartsMenus[zandrel::CCasManager::CAS_TORSO]));
         }},
        {"crates added to the stock show on the crate panel",
         [&] { p.game().InventoryManager->AddCratesOrPacks(CRewardManager::CRATE_RARE, 2); },
         [&] {
             const auto& main = *p.menus().menuCrate->menuCrateMain;
             // Goes through each crate type, not just the one added, so an icon left on for a type
             // with no stock is caught too. The amount is compared for owned types alone, as the
             // icon is off for the others.
             for (int type = 0; type < CRewardManager::TOTAL; ++type) {
                 SCOPED_TRACE(type);
                 const int owned = p.game().InventoryManager->GetNumCratesOrPacks(type);
                 EXPECT_EQ(main.CrateTypeIcons[type]->activeSelf(), owned > 0);
                 if (owned > 0) {
                     EXPECT_EQ(Text(main.CrateTypeAmountTexts[type]), std::to_string(owned));
                 }
             }
             // A lower bound, because the rows before may have put crates of this kind into the
             // stock as well.
             EXPECT_GE(p.game().InventoryManager->GetNumCratesOrPacks(CRewardManager::CRATE_RARE), 2);
         }},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Puts the row's event into the failure messages raised while it runs.
        SCOPED_TRACE(row.event);
        row.play();
        row.read();
        // Later rows rest on the state of earlier ones, so after a fatal failure their results
        // would mean little.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
