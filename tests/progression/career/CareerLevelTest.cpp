/*
 * Loads career spots in a game and checks what a level does to the run: where it starts and
 * finishes, which crates and drinks it places, how a continue restores time and how the layer
 * changes. A test picks the mode, city and spot with At, and LoadLevel or BeginRunNow then acts on
 * that choice. Results are read back from the career, the game and the reward manager, which share
 * the state of the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CGame.h"
#include "progression/career/CareerRig.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuManager.h"
#include "world/level/CTriggerLayerTransition.h"

namespace {

using zandrel::CCheckpoint;
using zandrel::CGame;
using zandrel::CSkater;
using zandrel::CTriggerPickup;

class CareerLevel : public zandrel::testing::CareerRig {
protected:
    // Only selects; the level loaded before stays until the next load. Indices of -1 select no
    // spot, which the continue test uses for practice.
    void At(int c, int s) {
        game().SetGameMode(CGame::MODE_CAREER);
        career().CurrentCityIndex = c;
        career().CurrentSpotIndex = s;
    }
    zandrel::CLevel& level() { return *career().currentCLevel; }
    zandrel::CRewardManager& rewards() { return *game().RewardManager; }
    // Gives the crates a load places when no random draw can succeed, so the result is the
    // guaranteed minimum alone. Each call begins a new run first, so that the buffs of one call do
    // not add to those of the next.
    int CratesPlaced(int most) {
        rewards().OnBeginRun();
        rewards().BuffChanceOfDrink(0.0f);
        // Seven levels below none take the run's 17 % crate chance under 0 %.
        rewards().BuffMaxCratesAndCrateCoins(static_cast<float>(most), -7);
        // Guards the premise: a chance at or above 0 could let a lucky draw into the count.
        EXPECT_LT(rewards().ChanceOfCratePickupThisRun(), 0.0f);
        EXPECT_TRUE(career().LoadLevel());
        return rewards().NumCratesSpawned;
    }
};

TEST_F(CareerLevel, ASpotsLevelStartsAtItsFirstCheckpointAndFinishesAtItsLast) {
    At(1, 0);
    ASSERT_TRUE(career().LoadLevel());
    ASSERT_TRUE(career().currentLevel);
    ASSERT_EQ(level().checkpoints.size(), 4u);  // the spawn, two segments, the finish
    CCheckpoint& first = *level().checkpoints.front();
    CCheckpoint& last = *level().checkpoints.back();
    EXPECT_EQ(game().RespawnPoint.get(), &first);
    EXPECT_EQ(level().pedGroups.size(), 4u);
    EXPECT_FALSE(level().IsFinalCheckpoint(first));
    // A checkpoint in the middle is entered first, to show that only the last one ends the run.
    career().OnEnterCheckpoint(*level().checkpoints[1]);
    EXPECT_FALSE(career().HitFinishLine());
    career().OnEnterCheckpoint(last);
    EXPECT_TRUE(career().HitFinishLine());
    EXPECT_EQ(game().skater->SkaterState, CSkater::SKATER_FINISH);
    career().UnloadLevel();
    EXPECT_FALSE(career().currentLevel);
    // The respawn point is one of the level's own checkpoints, so it has to go when the level
    // does.
    EXPECT_FALSE(game().RespawnPoint);
}

TEST_F(CareerLevel, ASessionNeverFinishesAtACheckpointNorDoesALevelOfOne) {
    At(1, 3);
    // Checks the career data first; with another level type the last checkpoint would finish the
    // run and the test would prove nothing.
    ASSERT_EQ(spot(1, 3).LevelType, zandrel::CSpot::SESSION);
    ASSERT_TRUE(career().LoadLevel());
    for (auto& checkpoint : level().checkpoints)
        career().OnEnterCheckpoint(*checkpoint);
    EXPECT_FALSE(career().HitFinishLine());
    // One checkpoint alone is a start, never a finish.
    At(1, 0);
    ASSERT_TRUE(career().LoadLevel());
    // With one checkpoint left, front and back are the same object, so being the last cannot be
    // enough to finish.
    level().checkpoints.resize(1);
    career().OnEnterCheckpoint(*level().checkpoints[0]);
    EXPECT_FALSE(career().HitFinishLine());
}

TEST_F(CareerLevel, TheFirstBasicsRunIsTheOnlyFirstTrainingRun) {
    save().FirstBasic = true;
    At(0, 0);
    ASSERT_TRUE(career().LoadLevel());
    EXPECT_TRUE(career().InFirstTrainingRun());
    // Loading uses the flag up, which is why the second load of the same spot is no longer a first
    // run.
    EXPECT_FALSE(save().FirstBasic);
    ASSERT_TRUE(career().LoadLevel());
    EXPECT_FALSE(career().InFirstTrainingRun());
}

TEST_F(CareerLevel, AMissingLevelSendsTheRunBackToTheFrontEnd) {
    At(1, 0);
    spot(1, 0).LevelName = "NoSuchLevel";
    // Goes through the game and not LoadLevel, because the return to the front end is part of
    // beginning a run.
    game().BeginRunNow({});
    EXPECT_TRUE(Logged("# # # CAN'T FIND: CareerLevels/NoSuchLevel !!!"));
    EXPECT_FALSE(game().RespawnPoint);
    EXPECT_EQ(game().MenuManager->MenuState(), zandrel::CMenuManager::MENU_FRONTEND);
    // A resource that is no career level loads nothing either.
    spot(1, 0).LevelName = "../Prefabs/Test/Park";
    // The level name is joined to CareerLevels/, so the "../" reaches an ordinary prefab that
    // exists but is no level.
    EXPECT_FALSE(career().LoadLevel());
    EXPECT_FALSE(career().currentLevel);
}

TEST_F(CareerLevel, ARunAllowedFiveCratesThatDrewNoneGetsTwoAndThreeGetOne) {
    At(1, 0);
    // The minimum follows the allowed maximum: five allowed give two, three give one, and one
    // gives none.
    EXPECT_EQ(CratesPlaced(5), 2);
    EXPECT_EQ(CratesPlaced(3), 1);
    EXPECT_EQ(CratesPlaced(1), 0);
    EXPECT_EQ(rewards().NumDrinksSpawned, 0);
    // Drinks and crates come wherever a chance says so, one spot each.
    rewards().OnBeginRun();
    rewards().BuffChanceOfDrink(100.0f);
    rewards().BuffMaxCratesAndCrateCoins(2.0f, 100);  // crate chance far above 100 %
    ASSERT_TRUE(career().LoadLevel());
    EXPECT_EQ(rewards().NumDrinksSpawned, 1);
    EXPECT_EQ(rewards().NumCratesSpawned, 2);
    // With no free spot left the counts still start again at 0.
    level().specialPickups.clear();
    // The load above left one drink and two crates, so zeros here show that the counts are reset
    // before a spot is looked for.
    level().OnLevelLoad();
    EXPECT_EQ(rewards().NumCratesSpawned, 0);
    EXPECT_EQ(rewards().NumDrinksSpawned, 0);
}

TEST_F(CareerLevel, ACareerContinueAddsTheRestoreTimeAndAPracticeOneDoesNot) {
    At(1, 0);
    game().SetTimeRemaining(5.0f);
    game().SetContinueContext(CGame::DRINK);
    game().OnContinue();
    // The drink context decides which restore time is added to the 5 seconds left.
    EXPECT_FLOAT_EQ(game().TimeRemaining(), 5.0f + career().drinkRestoreTime);
    At(-1, -1);
    game().SetTimeRemaining(5.0f);
    // Made huge so that a wrong path shows: adding it would give at least 1005 seconds, far over
    // the limit of 100 below.
    career().drinkRestoreTime = 1000.0f;
    game().OnContinue();
    EXPECT_LT(game().TimeRemaining(), 100.0f);
}

TEST_F(CareerLevel, CrossingALayerBoundaryFollowsTheSkatersWay) {
    At(1, 0);
    zandrel::CTriggerLayerTransition trigger;
    trigger.layerDivision = zandrel::CTriggerLayerTransition::STREETS_SUBWAYS;
    CSkater& skater = *game().skater;
    struct Case {
        float verticalSpeed;
        zandrel::CEndlessManager::eLayer layer;
    };
    // The sign of the vertical speed decides: falling at -0.1 leads to the subways, rising at 0.1
    // to the streets. Both managers keep a current layer and must agree.
    for (const Case& c : {Case{-0.1f, zandrel::CEndlessManager::SUBWAYS},
                          Case{0.1f, zandrel::CEndlessManager::STREETS}}) {
        skater.verticalSpeed = c.verticalSpeed;
        career().SwitchLayer(trigger);
        EXPECT_EQ(game().EndlessManager->CurrentLayer, c.layer);
        EXPECT_EQ(career().currentLayer, c.layer);
    }
    // A division outside the enum changes nothing, so the layer stays at the streets of the last
    // case.
    trigger.layerDivision = static_cast<zandrel::CTriggerLayerTransition::eLayerTransition>(9);
    career().SwitchLayer(trigger);
    EXPECT_EQ(career().currentLayer, zandrel::CEndlessManager::STREETS);
}

}  // namespace
