// Spot selection on the booted game: the spot buttons' states, buying a spot
// and its reward, the city tabs and the way on to the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "screens/CMenuEntrySpot.h"
#include "screens/CMenuEntrySpotItemButton.h"
#include "support/GameWorld.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/DEndless.h"

namespace {

using zandrel::CCareerManager;
using zandrel::CMenuEntry;
using zandrel::CMenuManager;
using zandrel::CSpot;
using zandrel::testing::GameWorld;
using Button = zandrel::CMenuEntrySpotItemButton;
using Page = zandrel::CMenuEntrySpot;

// Replaces the loaded career with small, predictable data, so costs and states can be worked out
// by hand. Cities, their spots and the goal lists are matched by index and have to be built in
// step.
class SpotSelection : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        // Two cities of five spots in place of the career read; the second still locked.
        career().Cities.clear();
        // Cleared together with the cities; old entries left at the front would pair the new
        // cities with the wrong goals.
        game().GoalManager->CareerGoals.clear();
        for (int c = 0; c < 2; ++c) {
            zandrel::CCity city;
            city.DisplayName = c == 0 ? "Harbour" : "Canyon";
            city.Unlocked = c == 0;
            zandrel::CCityGoals goals;
            for (int i = 0; i < 5; ++i) {
                CSpot spot;
                spot.DisplayName = "Spot " + std::to_string(i);
                spot.LevelName = city.DisplayName + std::to_string(i);
                spot.Index = i;
                // Costs rise by ten across both cities: 10 to 50 in the first and 60 to 100 in the
                // second.
                spot.UnlockCost = 10 * (5 * c + i + 1);
                spot.PurchaseCost = 1500;
                spot.Unlocked = spot.Purchased = c == 0;
                city.Spots.push_back(spot);
                zandrel::CSpotGoals spotGoals;
                // Nine goals make three tiers of three, the layout the tier images are checked
                // against.
                spotGoals.Goals.resize(9);
                goals.SpotGoals.push_back(spotGoals);
            }
            career().Cities.push_back(city);
            game().GoalManager->CareerGoals.push_back(goals);
        }
        career().CurrentCityIndex = 0;
        // The page was set up during the boot from the career data of that time, so it has to be
        // built again for these cities before a test touches a button.
        page().PostInitialize();
        ASSERT_EQ(page().citySpotButtons.size(), 2u);
        coins() = 5000;
    }
    zandrel::CGame& game() { return g.game(); }
    CCareerManager& career() { return *game().CareerManager; }
    zandrel::CSave& save() { return *game().SaveManager->Save; }
    // Returns a reference, so a test can set the purse as well as read it.
    int& coins() { return game().InventoryManager->coins; }
    CMenuManager& menus() { return *game().MenuManager; }
    Page& page() { return *menus().menuEntry->menuEntrySpot; }
    Button& button(int city, int i) {
        return *page()
                    .citySpotButtons[static_cast<std::size_t>(city)]
                    .Buttons[static_cast<std::size_t>(i)];
    }
    CSpot& spot(int city, int i) {
        return career().Cities[static_cast<std::size_t>(city)].Spots[static_cast<std::size_t>(i)];
    }
    // Completes the first goals of a spot in the first city and clears the rest, so a later call
    // with a smaller number also takes completions back. Buttons show it after their next update.
    void Done(int i, int goals) {
        auto& list =
            game().GoalManager->CareerGoals[0].SpotGoals[static_cast<std::size_t>(i)].Goals;
        for (int k = 0; k < 9; ++k)
            list[static_cast<std::size_t>(k)].Completed = k < goals;
    }
    // Clears the trace first, so call counts cover this visit alone. The entry state has to be set
    // before the menu switches, since the switch is what opens the page.
    void Open() {
        g.trace().Clear();
        menus().NextEntryState = CMenuEntry::ENTRY_SPOT;
        menus().SetState(CMenuManager::MENU_ENTRY);
    }
    // A null part reads as off. An EXPECT_FALSE therefore also passes when the part is not bound
    // at all.
    static bool On(const engine::Ref<engine::SceneObject>& part) {
        return part && part->activeSelf();
    }
    // Which of a tier's six images show, as a string of 0 and 1.
    static std::string Images(const std::vector<engine::Ref<engine::SceneObject>>& tier) {
        std::string out;
        for (const auto& image : tier)
            out += On(image) ? '1' : '0';
        return out;
    }
    // Joins the three tiers as groups of six digits, so one string comparison covers all eighteen
    // images and a failure shows which one differs.
    std::string Tiers(Button& b) {
        return Images(b.GoalTier01) + " " + Images(b.GoalTier02) + " " + Images(b.GoalTier03);
    }

    GameWorld g;
};

TEST_F(SpotSelection, EachSpotShowsItsStateAndGoalTiers) {
    spot(0, 3).Purchased = false;                        // opened, to buy
    spot(0, 4).Unlocked = spot(0, 4).Purchased = false;  // still locked
    Open();
    // The locked panel stays up for a spot that is opened but not bought; the purchase button is
    // what tells it apart from a locked one.
    EXPECT_TRUE(On(button(0, 3).LockedPanel));
    EXPECT_TRUE(On(button(0, 3).PurchaseButton));
    EXPECT_TRUE(On(button(0, 4).LockedPanel));
    EXPECT_FALSE(On(button(0, 4).PurchaseButton));
    EXPECT_FALSE(On(button(0, 4).SelectButton));
    // A training spot: its panel and check mark, no tiers or reward.
    Done(1, 1);
    button(0, 1).UpdateSpotItem();
    EXPECT_TRUE(button(0, 1).IsTrainingLevel());
    EXPECT_TRUE(On(button(0, 1).TrainingPanel));
    EXPECT_TRUE(On(button(0, 1).TrainingCheckMark));
    EXPECT_FALSE(On(button(0, 1).RewardPanel));

    // In each group the first image marks the current tier, the second a tier not reached yet, and
    // the last four show 0 to 3 goals done. With tier 1 and 4 done, three belong to the finished
    // tier, so its last image shows; the one left over lights the fourth image of the current
    // tier.
    const struct {
        int tier, done;
        bool beaten;
        const char* images;
    } rows[] = {
        {0, 0, false, "101000 010000 010000"},
        {0, 2, false, "100010 010000 010000"},
        {1, 4, false, "000001 100100 010000"},
        {2, 9, true, "000001 000001 100001"},
    };
    // Bought again, so the rows below test the goal tiers and not the purchase state.
    spot(0, 3).Purchased = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.images);
        spot(0, 3).GoalTier = row.tier;
        spot(0, 3).Beaten = row.beaten;
        Done(3, row.done);
        button(0, 3).UpdateSpotItem();
        EXPECT_EQ(Tiers(button(0, 3)), row.images);
        EXPECT_TRUE(On(button(0, 3).RewardPanel));
        // The reward button stays visible either way; being beaten decides whether it can be
        // pressed and whether the lock covers it.
        EXPECT_EQ(button(0, 3).RewardPurchaseButton->GetComponent<engine::UiButton>()->interactable,
                  row.beaten);
        EXPECT_EQ(On(button(0, 3).RewardLockedPanel), !row.beaten);
    }
    // Once the reward is bought, the beaten panel with the record score takes the reward panel's
    // place.
    spot(0, 3).RewardPurchased = true;
    spot(0, 3).HighScore = 12345;
    button(0, 3).UpdateSpotItem();
    EXPECT_TRUE(On(button(0, 3).BeatenPanel));
    EXPECT_EQ(button(0, 3).RecordScoreText->text(), "12,345");
    EXPECT_FALSE(On(button(0, 3).RewardPanel));
}

TEST_F(SpotSelection, ASessionTrainingSpotReadsTutorialWithoutTheLevelTypeIcon) {
    spot(0, 1).LevelType = CSpot::SESSION;
    spot(0, 3).LevelType = CSpot::SESSION;
    // The session labels and icons are filled during this setup, so it runs again after the level
    // types change.
    page().PostInitialize();
    EXPECT_EQ(button(0, 1).SessionText->text(), "Tutorial");
    EXPECT_FALSE(button(0, 1).LevelType->gameObject().activeSelf());
    EXPECT_EQ(button(0, 3).SessionText->text(), "Session");
    EXPECT_TRUE(button(0, 3).LevelType->gameObject().activeSelf());
    EXPECT_TRUE(On(button(0, 3).SessionPanel));
    EXPECT_FALSE(On(button(0, 4).SessionPanel)) << "a finish-line spot";
}

TEST_F(SpotSelection, BuyingASpotNeedsItOpenedAndUnboughtAndSavesOnceOnLeaving) {
    spot(0, 3).Purchased = false;
    spot(0, 4).Unlocked = spot(0, 4).Purchased = false;
    zandrel::CSaveSpot saved;
    // Links the spot to a save record, so the test can see that a purchase is written to both the
    // live spot and its saved copy.
    spot(0, 3).SaveSpot = &saved;
    Open();
    button(0, 4).btnPurchase();
    EXPECT_EQ(coins(), 5000) << "a locked spot cannot be bought";
    // Costs 1500, so 5000 coins become 3500. The second press below must leave that sum alone.
    button(0, 3).btnPurchase();
    EXPECT_EQ(coins(), 3500);
    EXPECT_TRUE(spot(0, 3).Purchased);
    EXPECT_TRUE(saved.Purchased);
    EXPECT_TRUE(On(button(0, 3).SelectButton));
    button(0, 3).btnPurchase();
    EXPECT_EQ(coins(), 3500) << "bought once";
    EXPECT_TRUE(g.trace().Matching("CSaveManager::SaveGame").empty()) << "not while open";
    // Leaving is what writes the save, so buying during a visit does not write it at each press.
    page().Back();
    EXPECT_EQ(g.trace().Matching("CSaveManager::SaveGame").size(), 1u);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_FRONTEND);
    // Opening again clears the trace, and the earlier purchase must not cause another save on this
    // visit.
    Open();
    page().Back();
    EXPECT_TRUE(g.trace().Matching("CSaveManager::SaveGame").empty()) << "nothing bought";
}

TEST_F(SpotSelection, BuyingABeatenSpotsRewardPutsItsPieceInTheEndlessPool) {
    // A locked catalogue piece to be the reward.
    auto& data = *game().EndlessManager->data;
    std::string piece;
    int tier = 0;
    // Takes the first locked piece found and its tier index. Once a piece is set, the inner loop's
    // condition stops the search in the remaining layers too.
    for (auto& layer : data.PiecePrefabLayers) {
        for (std::size_t t = 0; t < layer.Tiers.size() && piece.empty(); ++t) {
            if (layer.Tiers[t].LockedPieces.empty()) continue;
            piece = layer.Tiers[t].LockedPieces.front();
            tier = static_cast<int>(t);
        }
    }
    // Without a locked piece in the catalogue there is nothing to unlock, so the test stops here
    // instead of passing on an empty id.
    ASSERT_FALSE(piece.empty());
    zandrel::CUnlock reward(zandrel::CUnlock::UNLOCK_ENDLESSPIECE, "Big Gap");
    reward.Id = piece;
    reward.TierIndex = tier;
    reward.Cost = 2000;
    // A second unlock with a lower cost shows that costs are not added up: the button asks 2,000,
    // not 2,900, while both names are listed.
    zandrel::CUnlock other = reward;
    other.Cost = 900;
    spot(0, 3).Unlocks = {reward, other};
    // The reward's price and names are filled in here, so the unlocks have to be set first.
    page().PostInitialize();
    EXPECT_EQ(button(0, 3).RewardPurchaseCostText->text(), "2,000") << "the price charged";
    EXPECT_EQ(button(0, 3).RewardNameText->text(), "Big Gap\nBig Gap\n");
    Open();
    button(0, 3).btnPurchaseReward();
    EXPECT_EQ(coins(), 5000) << "not beaten yet";
    spot(0, 3).Beaten = true;
    // No button update comes between beating the spot and this press, so the handler has to check
    // the spot itself and not the state last drawn.
    button(0, 3).btnPurchaseReward();
    EXPECT_EQ(coins(), 3000);
    EXPECT_TRUE(spot(0, 3).RewardPurchased);
    bool pooled = false;
    // The layer the piece came from was not kept, so the normal pool of the same tier is searched
    // in each layer and one hit is enough.
    for (auto& layer : data.PiecePrefabLayers) {
        const auto& tierPools = layer.Tiers[static_cast<std::size_t>(tier)];
        const auto& normal = tierPools.Types[zandrel::CEndlessManager::NORMAL];
        pooled = pooled || std::find(normal.begin(), normal.end(), piece) != normal.end();
    }
    EXPECT_TRUE(pooled);
    button(0, 3).btnPurchaseReward();
    EXPECT_EQ(coins(), 3000) << "the second press does nothing";
    EXPECT_TRUE(On(button(0, 3).BeatenPanel));
}

TEST_F(SpotSelection, CityTabsShowTheirOwnFirstSpotsChecksAndRefuseWhileLocked) {
    save().CareerChecks = 15;
    Open();
    // From the cost formula in SetUp: 10 * (5 * 1 + 0 + 1) = 60.
    EXPECT_EQ(page().CityButtonChecksTexts[1]->text(), "60") << "city 1's first spot";
    EXPECT_EQ(page().CityButtonTexts[1]->text(), "Canyon");
    EXPECT_TRUE(page().CityButtonLocks[1]->activeSelf());
    // Moves the next spot to unlock into the second city; the checks panel has to move to that tab
    // and leave the first.
    career().NextSpotCityIndex = 1;
    career().NextSpotIndex = 0;
    page().UpdateCityTabChecks();
    EXPECT_TRUE(page().CityButtonChecksPanels[1]->activeSelf());
    EXPECT_FALSE(page().CityButtonChecksPanels[0]->activeSelf());
    // The second city is still locked, so the press must leave the current city as it was and play
    // the refusal sound once.
    page().btnSelectCity(1);
    EXPECT_EQ(career().CurrentCityIndex, 0);
    EXPECT_EQ(g.trace().Matching("CSoundManager::PlayMenuSound(BTN_DENY)").size(), 1u)
        << "BTN_DENY";
    // The next spot to unlock shows what is missing.
    career().NextSpotCityIndex = 0;
    career().NextSpotIndex = 4;
    spot(0, 4).Unlocked = spot(0, 4).Purchased = false;
    button(0, 4).UpdateSpotItem();
    EXPECT_TRUE(On(button(0, 4).ChecksRequiredPanel));
    // The fifth spot unlocks at 50 checks and the save holds 15, so 35 are missing.
    EXPECT_EQ(button(0, 4).ChecksRequiredText->text(), "35");
}

TEST_F(SpotSelection, SelectingASpotGoesOnToTheRunStatisticsAndIsMarkedNextTime) {
    // Set so that the test can see the selection clear it.
    game().BypassEntryMenus = true;
    Open();
    EXPECT_FALSE(On(button(0, 3).SelectedPanel)) << "nothing marked at first";
    button(0, 3).btnSelect();
    EXPECT_FALSE(game().BypassEntryMenus);
    EXPECT_EQ(career().CurrentSpotIndex, 3);
    // The page remembers the chosen spot per city, and the next visit has to mark that spot and
    // not its neighbour.
    EXPECT_EQ(page().cityButtonIndexes[0], 3);
    EXPECT_EQ(menus().menuEntry->EntryState(), CMenuEntry::ENTRY_RUNSTATS);
    Open();
    EXPECT_TRUE(On(button(0, 3).SelectedPanel));
    EXPECT_FALSE(On(button(0, 2).SelectedPanel));
}

}  // namespace
