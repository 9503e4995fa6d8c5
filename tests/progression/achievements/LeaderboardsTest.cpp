/*
 * Runs the reward manager's leaderboards and social achievements against the local game services.
 * A load puts placeholders into the rows at once and the answer arrives some frames later, so the
 * tests step the world with Answers before they look at results. The rows are plain text objects
 * made by the fixture, which lets a test read exactly what was written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/services/GameServices.h"
#include "engine/ui/UiText.h"
#include "progression/rewards/CRewardManager.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CRewardManager;

class Leaderboards : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        services = g->GetSystem<engine::LocalGameServices>();
        ASSERT_TRUE(services);
        services->SetSignedIn(true);
        // Five rows, more than the scores any test adds, so some always show what an unused row
        // looks like. The indicator is a bare object because only its active state is read.
        for (int i = 0; i < 5; ++i) {
            auto& name = g->CreateObject("Name" + std::to_string(i));
            auto& score = g->CreateObject("Score" + std::to_string(i));
            auto& mark = g->CreateObject("Mark" + std::to_string(i));
            rows.nameTexts.push_back(&name.AddComponent<engine::UiText>());
            rows.scoreTexts.push_back(&score.AddComponent<engine::UiText>());
            rows.playerIndicators.push_back(&mark);
        }
        rows.playerName = &g->CreateObject("Me").AddComponent<engine::UiText>();
        rows.playerScore = &g->CreateObject("MyScore").AddComponent<engine::UiText>();
    }
    CRewardManager& rewards() { return *g.game().RewardManager; }
    // Scores added under this id are the ones the manager loads for its combo board, since both
    // sides use the same table entry.
    std::string board() { return rewards().socialLeaderboardsAndroid[CRewardManager::COMBO]; }
    // Three frames are enough for the requests made here to be answered.
    void Answers() { g.test().Frames(3); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const engine::UiText* t : rows.nameTexts)
            out.push_back(t->text());
        return out;
    }

    zandrel::testing::GameWorld g;
    engine::LocalGameServices* services = nullptr;
    CRewardManager::LeaderboardRows rows;
};

TEST_F(Leaderboards, APageOfThreeScoresFillsThreeRowsAndMarksThePlayer) {
    // The scores 12345, 900 and 7 put the player in the middle, so a mark on the first or last row
    // would show a wrong match. The first name carries markup on purpose.
    services->AddRemoteScore(board(), {"u1", 12345, 0}, "<#FF0000>Red</color>");
    services->AddRemoteScore(board(), {"u2", 7, 0}, "Seven");
    rewards().ReportSocialLeaderboard(CRewardManager::COMBO, 900);
    // The reported score has to arrive before the load below asks for the page.
    Answers();
    EXPECT_EQ(services->BestScore(board()), 900);
    rewards().LoadSocialLeaderboard(engine::LeaderboardStart::TopScores,
                                    engine::LeaderboardSpan::Weekly, CRewardManager::COMBO, 5,
                                    rows);
    // Checked before any frame runs: the load itself resets every row.
    EXPECT_EQ(Names(), std::vector<std::string>(5, "---"));
    Answers();
    // A filled row is rank, name and colon. Each "<" in a name is replaced by U+2039 while ">"
    // stays, so a player's name cannot put tags into the text.
    EXPECT_EQ(Names(), (std::vector<std::string>{"(1) \u2039#FF0000>Red\u2039/color>:", "(2) Me:",
                                                 "(3) Seven:", "---", "---"}));
    EXPECT_EQ(rows.scoreTexts[0]->text(), "12,345");
    EXPECT_EQ(rows.scoreTexts[2]->text(), "7");
    EXPECT_EQ(rows.scoreTexts[4]->text(), "0");
    EXPECT_TRUE(rows.playerIndicators[1]->activeSelf());
    EXPECT_FALSE(rows.playerIndicators[0]->activeSelf());
    // The player's own line repeats the rank and score found in the page.
    EXPECT_EQ(rows.playerName->text(), "(2) Me:");
    EXPECT_EQ(rows.playerScore->text(), "900");
}

TEST_F(Leaderboards, AnAnswerForAReplacedOrClosedLoadWritesNothing) {
    services->AddRemoteScore(board(), {"u1", 50, 0}, "Fifty");
    rewards().LoadSocialLeaderboard(engine::LeaderboardStart::TopScores,
                                    engine::LeaderboardSpan::Daily, CRewardManager::COMBO, 5, rows);
    // Cancelled while the answer is still on its way, so "Fifty" must not appear afterwards.
    rewards().CancelSocialLeaderboard();
    Answers();
    EXPECT_EQ(Names(), std::vector<std::string>(5, "---"));
    // The goals board loaded after the combo board: only its answer counts.
    rewards().LoadSocialLeaderboard(engine::LeaderboardStart::TopScores,
                                    engine::LeaderboardSpan::Daily, CRewardManager::COMBO, 5, rows);
    // Replaces the combo load before its answer comes. No score was added to the goals board, so
    // any name in the rows could only come from the stale combo answer.
    rewards().LoadSocialLeaderboard(engine::LeaderboardStart::TopScores,
                                    engine::LeaderboardSpan::Daily, CRewardManager::GOALS, 5, rows);
    Answers();
    EXPECT_EQ(Names(), std::vector<std::string>(5, "---"));
}

TEST_F(Leaderboards, AchievementsStepOrUnlockAndAnEmptyIdReportsNothing) {
    rewards().UpdateSocialAchievement(CRewardManager::CRATEMASTER);
    rewards().UpdateSocialAchievement(CRewardManager::CAREERSUBWAYS);
    // The id is emptied before the update, which must then send no report.
    rewards().socialAchievementsAndroid[CRewardManager::COMMONER].clear();
    rewards().UpdateSocialAchievement(CRewardManager::COMMONER);
    // The capture starts after the calls and still sees both successes, because they are logged
    // when the answers arrive.
    engine::LogCapture log;
    Answers();
    EXPECT_EQ(log.Count("Achievement Increment SUCCEEDED: CRATEMASTER: 100"), 1);
    EXPECT_EQ(log.Count("Achievement Report SUCCEEDED: CAREERSUBWAYS: 100"), 1);
    EXPECT_EQ(log.Count("COMMONER"), 0);
}

}  // namespace
