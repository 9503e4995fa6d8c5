// An endless run on the build's pieces, ridden as the ride check rides it,
// that collects the daily letters, a drink and a crate, then ends as the
// end-of-run screens end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "RideLines.h"
#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "tools/content/PieceTable.h"
#include "tools/ride/EndlessRider.h"
#include "tools/ride/RideWorld.h"
#include "world/endless/CEndlessManager.h"

namespace {

using zandrel::testing::TableLines;

using zandrel::CRewardManager;
using zandrel::CUnlock;
using zandrel::tools::EndlessRider;
using zandrel::tools::RideWorld;

// Rides until a crate is picked up, ends the run, then compares the save with a copy taken before
// the ride. The counts are checked as differences, so what the save held at the start doesn't
// matter.
TEST(RewardsRide, ARunCollectsTheLettersADrinkAndACrateAndBanksThem) {
    RideWorld world({});
    ASSERT_TRUE(world.booted());
    ASSERT_TRUE(world.StartEndless("STREETS"));
    zandrel::CGame& game = world.game();
    CRewardManager& rewards = *game.RewardManager;
    zandrel::CSave& save = *game.SaveManager->Save;
    // A copy, while save above is a reference to the live one that the run goes on changing.
    const zandrel::CSave before = save;
    EndlessRider rider(game, TableLines());
    // The crate comes by chance on the rows the shared random numbers stream, which
    // the menus before the run draw from too: a generous ride.
    const int frames = static_cast<int>(900.0 / engine::Clock::kFixedStepSeconds);
    // Stops at the first crate, so exactly one is expected below, and the letters and the drink
    // have to be collected by then too. The rider acts on both sides of each frame, in this order.
    for (int frame = 0; frame < frames && rewards.CratesPickedUp() == 0; ++frame) {
        rider.BeforeFrame();
        world.Frame();
        rider.AfterFrame();
    }
    EXPECT_EQ(rewards.LetterIndex, 5);
    EXPECT_TRUE(rewards.GotAllLettersThisRun());
    EXPECT_EQ(save.DailyLetter, 5);
    EXPECT_TRUE(rewards.GotDrinkThisRun());
    // The type of this crate picks the unlock and the save counter looked at below, so the test
    // can't go on without it.
    ASSERT_EQ(rewards.CratesPickedUp(), 1) << "x " << game.skater->transform().position().x;
    const CRewardManager::eRewardType crate = rewards.BestCratePickup();

    game.SetContinueContext(zandrel::CGame::NONE);
    game.OnEndRun();
    const auto& queue = game.EndlessManager->SortedUnlocksUnlockedThisRun();
    std::vector<int> types;
    for (const auto& unlock : queue)
        types.push_back(unlock->UnlockType);
    EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
    const int found = crate == CRewardManager::REWARD_EPICCRATE ? CUnlock::UNLOCK_FOUNDEPICCRATE
                      : crate == CRewardManager::REWARD_RARECRATE
                          ? CUnlock::UNLOCK_FOUNDRARECRATE
                          : CUnlock::UNLOCK_FOUNDCOMMONCRATE;
    EXPECT_EQ(std::count(types.begin(), types.end(), found), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), CUnlock::UNLOCK_BEATDAILYCHALLENGE), 1);
    // Takes the save as a parameter, so the same counter is read from the copy and from the live
    // save.
    auto earned = [crate](const zandrel::CSave& s) {
        return crate == CRewardManager::REWARD_EPICCRATE   ? s.EarnedEpicCrates
               : crate == CRewardManager::REWARD_RARECRATE ? s.EarnedRareCrates
                                                           : s.EarnedCommonCrates;
    };
    EXPECT_EQ(earned(save), earned(before) + 1);
    // Summed over the gap names: with 3 in the save before and 2 in the run, the save must now
    // hold 5. Run gaps that were lost or banked twice would break the sum.
    int gaps = 0;
    for (const auto& [name, times] : save.Gaps)
        gaps += times;
    int runGaps = 0;
    for (const auto& [name, times] : rewards.GapsThisRun())
        runGaps += times;
    int gapsBefore = 0;
    for (const auto& [name, times] : before.Gaps)
        gapsBefore += times;
    EXPECT_EQ(gaps, gapsBefore + runGaps);
}

}  // namespace
