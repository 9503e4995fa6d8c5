// The end-of-run unlock reveal on the game's own template: a card or a silent
// pass per kind, the crate and daily detours, the card's timing and the finish
// by continue context and mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CUnlock.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateReveal.h"
#include "screens/CMenuDailyChallenge.h"
#include "support/GameWorld.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CTriggerPickup.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuEnd;
using zandrel::CMenuEndUnlock;
using zandrel::CMenuManager;
using zandrel::CUnlock;
using zandrel::testing::GameWorld;
using Part = engine::Ref<engine::SceneObject>;
using E = CMenuEndUnlock;

class EndUnlock : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.Boot()); }

    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    CMenuEndUnlock& reveal() { return *menus().menuEnd->menuEndUnlock; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }
    std::size_t Count(const std::string& call) { return g.trace().Matching(call).size(); }
    static bool Shown(const Part& p) { return p && p->activeInHierarchy(); }

    void Endless() {
        game().SetGameMode(CGame::MODE_ENDLESS);
        game().EndlessManager->ResetUnlocksUnlockedThisRun();
    }
    void Queue(CUnlock::eUnlockType kind, int tierNumber = 0, int tierIndex = 0) {
        auto line = std::make_shared<CUnlock>(kind, "+5!");
        line->TierNumber = tierNumber;
        line->TierIndex = tierIndex;
        game().EndlessManager->AddUnlockUnlockedThisRun(line);
    }
    // The end switcher's reveal, as the advert page opens it after the run's
    // end has sorted the queue.
    void Open(CGame::eContinueContext context = CGame::NONE) {
        game().SetContinueContext(context);
        if (game().GameMode() == CGame::MODE_ENDLESS) game().EndlessManager->OnEndRun();
        menus().NextEndState = CMenuEnd::END_UNLOCK;
        menus().SetState(CMenuManager::MENU_END);
    }

    GameWorld g;
};

// Each kind: a card with its title and picture, or a silent pass (the queue then
// runs dry and the page finishes), or a detour to the crate or daily pages.
TEST_F(EndUnlock, EachKindShowsItsCardOrPassesSilentlyOrDetours) {
    struct Case {
        CUnlock::eUnlockType kind;
        const char* title;  // none: no card
        Part E::*picture;
        CMenuEnd::eEndState detour;  // END_UNLOCK: none
    };
    using U = CUnlock;
    const Case cases[] = {
        {U::UNLOCK_ADCOINSMALL, "Ad Reward!", &E::coinsButton, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_ADCOINXXXLARGE, "Ad Reward!", &E::adCoinsXXXLargeButton, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_ADDRINKMEDIUM, "Ad Reward!", &E::adDrinksMediumButton, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_ADCRATERARE, "Ad Reward!", &E::rareCrateButton, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_ADCRATEEPIC, "Ad Reward!", &E::earnedEpicCrateButton, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_COIN, "Found Coins", &E::coinsButton, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_CAREERSPOT, "Unlocked New Career Level", &E::unlockedCareerSpotButton,
         CMenuEnd::END_UNLOCK},
        {U::UNLOCK_ENDLESSLAYER, "Unlocked New Area", &E::unlockedEndlessLayerButton,
         CMenuEnd::END_UNLOCK},
        {U::UNLOCK_ENDLESSPIECE, "New Endless Skate Spot", &E::unlockedEndlessPieceButton,
         CMenuEnd::END_UNLOCK},
        {U::UNLOCK_GOTNEWGOALS, "New Goals", &E::gotNewGoalsButton, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_HIGHSCORE, nullptr, nullptr, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_HIGHDISTANCE, nullptr, nullptr, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_DRINK, nullptr, nullptr, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_BEATCAREERGOALS, nullptr, nullptr, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_BEATENDLESSGOALS, nullptr, nullptr, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_ENDLESSTIERREACHED, nullptr, nullptr, CMenuEnd::END_UNLOCK},
        {U::UNLOCK_FOUNDCOMMONCRATE, nullptr, nullptr, CMenuEnd::END_CRATE},
        {U::UNLOCK_FOUNDEPICCRATE, nullptr, nullptr, CMenuEnd::END_CRATE},
        {U::UNLOCK_BEATCAREERGOALTIER, nullptr, nullptr, CMenuEnd::END_CRATE},
        {U::UNLOCK_EARNEDEPICCRATE, nullptr, nullptr, CMenuEnd::END_CRATE},
        {U::UNLOCK_BEATDAILYCHALLENGE, nullptr, nullptr, CMenuEnd::END_DAILYCHALLENGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Endless();
        Queue(c.kind, 2);
        g.trace().Clear();
        Open();
        EXPECT_EQ(Count("CSoundManager::PlayMenuSound(SHOW_UNLOCK)"), 1u)
            << "one reveal sound per line";
        if (c.title) {
            EXPECT_EQ(reveal().UnlockState(), CMenuEndUnlock::UNLOCK_OPEN);
            EXPECT_FALSE(reveal().Finished());
            EXPECT_EQ(reveal().UnlockTypeName->text(), c.title);
            EXPECT_EQ(reveal().UnlockItemName->text(), "+5!");
            EXPECT_TRUE(Shown(reveal().*c.picture));
            EXPECT_TRUE(Shown(reveal().UnlockPanel));
        } else if (c.detour != CMenuEnd::END_UNLOCK) {
            EXPECT_EQ(menus().menuEnd->EndState(), c.detour);
        } else {
            EXPECT_TRUE(reveal().Finished()) << "the next pass found the queue empty";
            EXPECT_FALSE(Shown(reveal().UnlockPanel));
        }
        menus().SetState(CMenuManager::MENU_OFF);
    }
}

// An advert crate's card adds the crate only when its button is pressed, and
// through the inventory; the card hides 0.2 s before the page closes at 0.4 s.
TEST_F(EndUnlock, AnAdvertCrateIsAddedByItsCardsButtonAndTheCardCloses) {
    Endless();
    Queue(CUnlock::UNLOCK_ADCRATERARE);
    const int rare = save().CratesRare;
    Open();
    ASSERT_TRUE(Shown(reveal().UnlockPanel));
    EXPECT_EQ(save().CratesRare, rare) << "not before the button";
    ASSERT_TRUE(reveal().UnlockButton->Click());
    EXPECT_FALSE(reveal().UnlockButton->Click()) << "one press per card";
    EXPECT_EQ(save().CratesRare, rare + 1);
    EXPECT_EQ(Count("CInventoryManager::AddCratesOrPacks(CRATE_RARE, 1)"), 1u)
        << "the badge is redrawn";
    EXPECT_EQ(menus().menuCrate->CrateType, zandrel::CRewardManager::CRATE_RARE);
    g.test().RunFor(0.15, 0.01);
    EXPECT_TRUE(Shown(reveal().UnlockPanel));
    g.test().RunFor(0.1, 0.01);
    EXPECT_FALSE(Shown(reveal().UnlockPanel)) << "hidden in the last 0.2 s";
    EXPECT_EQ(menus().menuEnd->EndState(), CMenuEnd::END_UNLOCK);
    g.test().RunFor(0.2, 0.01);
    EXPECT_EQ(menus().menuEnd->EndState(), CMenuEnd::END_CRATE);
}

// The coins found are shown doubled at the end of a run, not after a continue.
TEST_F(EndUnlock, TheFoundCoinsShowOnlyWhenTheRunIsOver) {
    Endless();
    Queue(CUnlock::UNLOCK_COIN);
    Open(CGame::NONE);
    EXPECT_TRUE(Shown(reveal().coinsButton));
    EXPECT_TRUE(Shown(reveal().doubledCoinsPanel));
    menus().SetState(CMenuManager::MENU_OFF);
    for (const auto context : {CGame::DRINK, CGame::AD}) {
        Endless();
        Queue(CUnlock::UNLOCK_COIN);
        Open(context);
        EXPECT_TRUE(reveal().Finished()) << "no card: " << context;
        menus().SetState(CMenuManager::MENU_OFF);
    }
}

// The endless tier record keeps the best tier reached.
TEST_F(EndUnlock, TheTierRecordNeverGoesDown) {
    save().RecordTier = 4;
    for (const int tier : {3, 6, 1}) {
        Endless();
        Queue(CUnlock::UNLOCK_ENDLESSTIERREACHED, tier);
        Open();
        menus().SetState(CMenuManager::MENU_OFF);
    }
    EXPECT_EQ(save().RecordTier, 6);
}

// An earned epic crate with too few checks still gives the crate.
TEST_F(EndUnlock, AnEarnedEpicCrateSpendsTheChecksOnlyWhenThereAreEnough) {
    for (const auto& [checks, left] : {std::pair{3, 3}, std::pair{7, 2}}) {
        SCOPED_TRACE(checks);
        save().EndlessChecks = checks;
        const int epic = save().CratesEpic;
        Endless();
        Queue(CUnlock::UNLOCK_EARNEDEPICCRATE);
        Open();
        EXPECT_EQ(save().EndlessChecks, left);
        EXPECT_EQ(save().CratesEpic, epic + 1);
        menus().SetState(CMenuManager::MENU_OFF);
    }
}

// A crate won in a run (found, from an advert, earned, the day's) joins the
// stock on its way to the crate pages and leaves it when they open it: its
// cards are paid once and the player's own crates stay as they were.
TEST_F(EndUnlock, ACrateWonInARunIsOpenedOnceAndLeavesTheStockAsItWas) {
    using R = zandrel::CRewardManager;
    struct Case {
        CUnlock::eUnlockType kind;
        R::eCrateType crate;
        int opened;  // crates the pages reveal
    };
    const Case cases[] = {
        {CUnlock::UNLOCK_FOUNDCOMMONCRATE, R::CRATE_COMMON, 1},
        {CUnlock::UNLOCK_FOUNDRARECRATE, R::CRATE_RARE, 1},
        {CUnlock::UNLOCK_ADCRATERARE, R::CRATE_RARE, 1},
        {CUnlock::UNLOCK_EARNEDEPICCRATE, R::CRATE_EPIC, 1},
        {CUnlock::UNLOCK_BEATDAILYCHALLENGE, R::CRATE_COMMON, 2},  // day 1: two common crates
    };
    zandrel::CInventoryManager& inventory = *game().InventoryManager;
    R& rewards = *game().RewardManager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        inventory.AddCratesOrPacks(c.crate, 2);  // the player's own
        const int stock = inventory.GetNumCratesOrPacks(c.crate);
        rewards.LetterIndex = 4;
        rewards.GotPickup(zandrel::CTriggerPickup::LETTER_E);  // the run's fifth letter
        rewards.TodayIndex = 0;
        save().DailyChallengeTaken = false;
        rewards.DailyChallengeRewards[0].Acquired = false;
        Endless();
        Queue(c.kind);
        Open();
        g.trace().Clear();
        // A player's taps: the card's button, today's panel, the take button.
        zandrel::CMenuCrate& crates = *menus().menuCrate;
        for (int frame = 0; frame < 60 * 30 && !reveal().Finished(); ++frame) {
            reveal().UnlockButton->Click();
            if (menus().menuEnd->EndState() == CMenuEnd::END_DAILYCHALLENGE)
                menus().menuEnd->menuDailyChallenge->btnToday(0);
            if (crates.State() == zandrel::CMenuCrate::REVEAL)
                crates.menuCrateReveal->btnTakeRewards();
            g.test().Frames(1);
        }
        EXPECT_TRUE(reveal().Finished());
        EXPECT_EQ(Count("CRewardManager::SetCrateRewards"), static_cast<std::size_t>(c.opened));
        EXPECT_EQ(inventory.GetNumCratesOrPacks(c.crate), stock);
        EXPECT_TRUE(save().CrateRewards.empty()) << "every card paid";
        menus().SetState(CMenuManager::MENU_OFF);
    }
}

// The finish by continue context and mode: where the game goes, after how
// long, and the save with its cloud copy every time.
TEST_F(EndUnlock, TheFinishRoutesByContextAndModeAndSavesWithTheCloudCopy) {
    struct Case {
        const char* what;
        CGame::eGameMode mode;
        int city;
        CGame::eContinueContext context;
        CMenuEndUnlock::eAllUnlocksDoneAction action;
        CMenuManager::eMenuState menu;
        double wait;  // s before the route
    };
    const Case cases[] = {
        {"endless end", CGame::MODE_ENDLESS, 1, CGame::NONE, E::SHOP, CMenuManager::MENU_FRONTEND,
         1.0},
        {"career end", CGame::MODE_CAREER, 1, CGame::NONE, E::SPOT, CMenuManager::MENU_ENTRY, 1.0},
        {"practice end", CGame::MODE_CAREER, -1, CGame::NONE, E::MAIN, CMenuManager::MENU_FRONTEND,
         0.0},
        {"drink", CGame::MODE_ENDLESS, 1, CGame::DRINK, E::CONTINUE, CMenuManager::MENU_HUD, 1.0},
        {"rewards", CGame::MODE_ENDLESS, 1, CGame::GETREWARDS, E::CONTINUE, CMenuManager::MENU_HUD,
         1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game().SetGameMode(c.mode);
        game().CareerManager->CurrentCityIndex = c.city;
        game().CareerManager->CurrentSpotIndex = c.city < 0 ? -1 : 0;
        game().EndlessManager->ResetUnlocksUnlockedThisRun();
        game().CareerManager->ResetUnlocksUnlockedThisRun();
        g.trace().Clear();
        Open(c.context);
        ASSERT_TRUE(reveal().Finished());
        EXPECT_EQ(reveal().AllUnlocksDoneAction(), c.action);
        EXPECT_TRUE(Shown(reveal().unlocksDoneContinuingPanel));
        EXPECT_EQ(Count("CSaveManager::DoCloudAction(SAVE)"), 1u);
        EXPECT_EQ(Count("CSaveManager::SaveGame"), 1u);
        g.test().RunFor(c.wait * 0.9 + 0.01, 0.01);
        if (c.wait > 0.0) {
            EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_END) << "waits";
        }
        g.test().RunFor(c.wait * 0.2 + 0.03, 0.01);
        EXPECT_EQ(menus().MenuState(), c.menu);
        menus().SetState(CMenuManager::MENU_OFF);
    }
}

// A retry goes from the finishing pass straight to the get-ready sheet.
TEST_F(EndUnlock, ARetryGoesStraightToTheGetReadySheet) {
    Endless();
    g.trace().Clear();
    Open(CGame::RETRY);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_ENTRY);
    EXPECT_FALSE(reveal().Finished());
    EXPECT_EQ(Count("CMenuRunStats::SetState(RUNSTATS_OPENING)"), 1u) << "the sheet opened";
    EXPECT_EQ(Count("CSaveManager::DoCloudAction(SAVE)"), 1u);
}

}  // namespace
