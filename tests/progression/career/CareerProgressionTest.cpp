/*
 * Drives the career manager through small hand-built career documents and checks which spots open,
 * which reward lines a run tells, and what ends up in the save. A test usually fills a CareerText,
 * passes it to Read, sets save counters or marks goals completed, then calls Update or
 * RunCompleting and inspects the result. Read has to come first in those tests, because the spots
 * and goals they touch are the ones it loads. The last two tests skip Read and use the career of
 * the booted game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CGame.h"
#include "progression/career/CareerRig.h"
#include "world/endless/CEndlessManager.h"

namespace {

using zandrel::CGame;
using zandrel::CUnlock;
using zandrel::testing::CareerText;

class CareerProgression : public zandrel::testing::CareerRig {
protected:
    // The run list's lines as type:text.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& u : g.game().CareerManager->UnlocksUnlockedThisRun())
            out.push_back(std::to_string(u->UnlockType) + ":" + u->Text);
        return out;
    }
    // Clearing the list first means Lines afterwards shows just what this one update told. Passing
    // false stands for the start-up pass, which opens spots without a line.
    void Update(bool log) {
        career().ResetUnlocksUnlockedThisRun();
        career().UpdateProgression(log);
    }
    // A run at (c, s) that completed goals `from` to `to` - 1 of the spot.
    void RunCompleting(int c, int s, int from, int to) {
        // Mode and indexes are set before OnEndRun, which takes no arguments and has to find the
        // spot through them. Equal `from` and `to` give a run that completed nothing.
        game().SetGameMode(CGame::MODE_CAREER);
        career().CurrentCityIndex = c;
        career().CurrentSpotIndex = s;
        career().ResetUnlocksUnlockedThisRun();
        // One test calls this helper repeatedly on the same game, so indexes left by the previous
        // call must go.
        goals().GoalIndexesCompletedThisRun.clear();
        for (int i = from; i < to; ++i)
            goals().GoalIndexesCompletedThisRun.push_back(i);
        // The count is stored apart from the index list, so both must describe the same goals: 5
        // to 6 pushes index 5 and sets the count to 1.
        goals().goalsCompletedThisRun = to - from;
        career().OnEndRun();
    }
};

// Ten checks pay 5 for the first spot and leave 5. The second costs 20 and stays shut, and the
// third stays shut behind it although its cost of 3 could be paid. The 5 left over remain in the
// save.
TEST_F(CareerProgression, SpotsOpenStrictlyInOrderAndLeftOverChecksWait) {
    CareerText t;
    t.cities = {{"A", {{"Five", 5}, {"Twenty", 20}, {"Three", 3}}}};
    Read(t.Xml());
    save().CareerChecks = 10;
    Update(false);
    EXPECT_TRUE(spot(0, 0).Unlocked);
    EXPECT_TRUE(spot(0, 0).SaveSpot->Unlocked);
    EXPECT_FALSE(spot(0, 1).Unlocked);
    EXPECT_FALSE(spot(0, 2).Unlocked);
    EXPECT_EQ(save().CareerChecks, 5);
    // The next-spot indexes name the first spot still locked, here the one costing 20.
    EXPECT_EQ(career().NextSpotCityIndex, 0);
    EXPECT_EQ(career().NextSpotIndex, 1);
    // At start-up nothing is told.
    EXPECT_TRUE(Lines().empty());
}

// Two checks pay exactly for Two and Uno, which cost 1 each, while Basics and One are free. An
// area's line comes before the lines of its spots; neither Streets nor its free first spot gets
// one.
TEST_F(CareerProgression, OpeningTellsOfNewAreasAndSpotsButNotOfTheFirstStreet) {
    CareerText t;
    t.cities = {
        {"Training", {{"Basics"}}}, {"Streets", {{"One"}, {"Two", 1}}}, {"Subways", {{"Uno", 1}}}};
    Read(t.Xml());
    save().CareerChecks = 2;
    Update(true);
    const std::vector<std::string> expected = {
        std::to_string(CUnlock::UNLOCK_ENDLESSLAYER) + ":Training",
        std::to_string(CUnlock::UNLOCK_CAREERSPOT) + ":Two",
        std::to_string(CUnlock::UNLOCK_ENDLESSLAYER) + ":Subways",
        std::to_string(CUnlock::UNLOCK_CAREERSPOT) + ":Uno"};
    EXPECT_EQ(Lines(), expected);
    const auto& area = career().UnlocksUnlockedThisRun()[2];
    EXPECT_EQ(area->LayerIndex, zandrel::CEndlessManager::SUBWAYS);
    EXPECT_EQ(area->TierIndex, 2);
    // One has a purchase cost of 0, so it counts as purchased without any buying step.
    EXPECT_TRUE(spot(1, 0).Purchased);
}

TEST_F(CareerProgression, TierCratesComeAtThreeSixAndNineGoalsByCity) {
    struct Case {
        // `before` goals are marked as done by earlier runs, and the run then completes the
        // indexes from `before` up to `after` - 1. The rates of 2, 3 and 4 come from the settings
        // element CareerText writes.
        int city, before, after;
        int crates;
    };
    // clang-format off
    const Case cases[] = {
        {1, 2, 3, 2},   // streets: 2 a tier
        {1, 2, 4, 0},
        {1, 3, 3, 0},   // no goal in this run
        {2, 5, 6, 3},
        {3, 8, 9, 4},
        {4, 2, 3, 0},   // no crates past the roofs
        {0, 0, 3, 2},   // training pays as the streets do
    };
    // clang-format on
    CareerText t;
    t.numCities = 5;
    for (const char* c : {"T", "S", "U", "R", "X"})
        t.cities.push_back({c, {{"Spot"}}});
    for (const Case& c : cases) {
        // Each row loads the document again and zeroes the crate counter below, so its figures are
        // compared with that row's run alone.
        Read(t.Xml());
        Complete(c.city, 0, c.before);
        save().EarnedEpicCrates = 0;
        RunCompleting(c.city, 0, c.before, c.after);
        int crates = 0;
        // Ending a run moves the lines into the sorted queue, so they are counted there. Each
        // crate has its own line, which is why the line count and the saved counter must both
        // equal the row's figure.
        for (const auto& u : career().SortedUnlocksUnlockedThisRun())
            crates += u->UnlockType == CUnlock::UNLOCK_BEATCAREERGOALTIER ? 1 : 0;
        EXPECT_EQ(crates, c.crates) << c.city << " " << c.before << "->" << c.after;
        EXPECT_EQ(save().EarnedEpicCrates, c.crates);
        if (c.after > c.before) {
            // The tier runs from 0 to 2: 4 goals give 1, 6 give 2, and 9 still give 2. The row
            // whose run adds no goal is left out.
            EXPECT_EQ(spot(c.city, 0).GoalTier, c.after >= 6 ? 2 : c.after >= 3 ? 1 : 0);
        }
    }
}

// Eight goals are marked beforehand and the run supplies index 8. The empty city T only puts S at
// index 1, whose rate is 2 crates a tier, hence two crate lines followed by the spot's own piece.
TEST_F(CareerProgression, TheNinthGoalBeatsTheSpotWithItsRewardAndTheRecordFollows) {
    CareerText t;
    t.cities = {{"T", {}},
                {"S",
                 {{"Spot", 0, 0, 9,
                   "<unlocks purchase_cost=\"1\"><p id=\"a_T1_b\" text=\"Piece\"/></unlocks>"}}}};
    Read(t.Xml());
    Complete(1, 0, 8);
    RunCompleting(1, 0, 8, 9);
    EXPECT_TRUE(spot(1, 0).Beaten);
    EXPECT_TRUE(spot(1, 0).SaveSpot->Beaten);
    // RunCompleting merely lists the index, so the marks in the save record and in the goal
    // manager both come from the end of the run.
    EXPECT_TRUE(spot(1, 0).SaveSpot->Goals[8]);
    EXPECT_TRUE(spotGoals(1, 0).Goals[8].Completed);
    std::vector<int> types;
    for (const auto& u : career().SortedUnlocksUnlockedThisRun())
        types.push_back(u->UnlockType);
    EXPECT_EQ(types,
              (std::vector<int>{CUnlock::UNLOCK_BEATCAREERGOALTIER,
                                CUnlock::UNLOCK_BEATCAREERGOALTIER, CUnlock::UNLOCK_ENDLESSPIECE}));
}

// With no goals, none are left undone, yet that must not count as beaten. The ten checks in the
// save must not raise the percentage either, as there is no goal total to divide them by.
TEST_F(CareerProgression, ASpotWithoutGoalsIsNeverBeatenAndProgressionNeedsGoals) {
    CareerText t;
    t.cities = {{"T", {{"Empty", 0, 0, 0}}}};
    Read(t.Xml());
    save().TotalCareerChecks = 10;
    Update(true);
    EXPECT_FALSE(spot(0, 0).Beaten);
    EXPECT_EQ(career().GetCareerProgression(), 0);
}

// Three spots of nine goals make 27, so 10 checks give 1000 / 27, about 37. A total beyond the
// goals, such as 500, is held at 100.
TEST_F(CareerProgression, ProgressionIsTheShareOfGoalsEverCompleted) {
    CareerText t;
    t.cities = {{"T", {{"A"}, {"B"}, {"C"}}}};
    Read(t.Xml());
    for (const auto& [checks, percent] : {std::pair{10, 37}, {0, 0}, {27, 100}, {500, 100}}) {
        save().TotalCareerChecks = checks;
        EXPECT_EQ(career().GetCareerProgression(), percent) << checks;
    }
}

// The settings claim 9 cities while two are listed. Walking by the claimed number would run past
// the end of the city list.
TEST_F(CareerProgression, TheUpdateWalksTheCitiesReadWhateverTheCountSays) {
    CareerText t;
    t.numCities = 9;
    t.cities = {{"T", {{"A"}}}, {"S", {{"B", 1}}}};
    Read(t.Xml());
    save().CareerChecks = 1;
    Update(false);
    EXPECT_TRUE(spot(1, 0).Unlocked);
}

// Indexes of -1 in career mode mean practice. The career records start at 0 so that 5000 and 700
// beat them, and no spot's high score or reward line may result.
TEST_F(CareerProgression, PracticeRaisesItsOwnAndTheCareersRecordsButNoSpots) {
    game().SetGameMode(CGame::MODE_CAREER);
    career().CurrentCityIndex = career().CurrentSpotIndex = -1;
    career().recordScore = career().recordCombo = 0;
    career().ResetUnlocksUnlockedThisRun();
    career().UpdateSpotRecords(5000, 700);
    EXPECT_EQ(save().RecordPracticeScore, 5000);
    EXPECT_EQ(save().RecordPracticeCombo, 700);
    EXPECT_EQ(career().RecordScore(), 5000);
    EXPECT_EQ(career().RecordCombo(), 700);
    EXPECT_EQ(spot(1, 0).HighScore, 0);
    EXPECT_TRUE(Lines().empty());
}

// City 0 is training, and its spots 0, 1 and 2 are basics, street and airs. The endless rows
// repeat indexes from the career rows and expect false throughout, so the mode has to be checked
// as well as the indexes.
TEST_F(CareerProgression, TheRunQueriesFollowTheModeAndTheSpot) {
    struct Case {
        CGame::eGameMode mode;
        int c, s;
        bool practice, training, basics, street, airs;
    };
    // clang-format off
    const Case cases[] = {
        {CGame::MODE_CAREER,  -1, -1, true,  false, false, false, false},
        {CGame::MODE_CAREER,   0,  0, false, true,  true,  false, false},
        {CGame::MODE_CAREER,   0,  1, false, true,  false, true,  false},
        {CGame::MODE_CAREER,   0,  2, false, true,  false, false, true },
        {CGame::MODE_CAREER,   1,  0, false, false, false, false, false},
        {CGame::MODE_ENDLESS, -1, -1, false, false, false, false, false},
        {CGame::MODE_ENDLESS,  0,  0, false, false, false, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        game().SetGameMode(c.mode);
        career().CurrentCityIndex = c.c;
        career().CurrentSpotIndex = c.s;
        EXPECT_EQ(career().InPractice(), c.practice);
        EXPECT_EQ(career().InTrainingLevel(), c.training);
        EXPECT_EQ(career().InTrainingBasics(), c.basics);
        EXPECT_EQ(career().InTrainingStreet(), c.street);
        EXPECT_EQ(career().InTrainingAirs(), c.airs);
    }
    EXPECT_FALSE(career().IsTesting());
}

}  // namespace
