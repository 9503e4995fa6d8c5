/*
 * Checks the records page of a booted game: its percentage, pip and step label arithmetic, the
 * overall tab, achievement rows, the sorted gap list, the leaderboards and the way back to the
 * front end. The tests change the save, the reward data or the page itself, then trigger a refresh
 * through a menu state, a button handler or a direct update call. Results are read back from label
 * texts, image colours, active flags and the call trace. A label or pip shows a data change after
 * such a refresh, so the change has to come first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/services/GameServices.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "support/GameWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CAchievement;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CMenuRecords;
using zandrel::CRewardManager;
using zandrel::testing::GameWorld;

// GoogleTest builds a new fixture for each test, so each one boots its own GameWorld and no save,
// gap list or board choice carries over. If the boot assertion fails in SetUp, the test body is
// skipped.
class Records : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        save().FirstBasic = false;
        menus().SetState(CMenuManager::MENU_FRONTEND);
    }
    // Goes through the front end's state instead of calling the page. Calling it again while the
    // records are already showing must still refresh them; the gap cases below rely on that.
    void Open() { menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_RECORDS); }
    CMenuManager& menus() { return *g.game().MenuManager; }
    CMenuRecords& records() { return *menus().menuFrontEnd->menuRecords; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }
    // Counts pips whose colour equals the page's own PipFull, so restyling the page does not break
    // the tests. A null pip counts as not full.
    int FullPips(const CMenuRecords::Pips& pips) {
        int full = 0;
        for (const auto& pip : pips)
            full += pip && pip->color == records().PipFull ? 1 : 0;
        return full;
    }
    // A missing label yields a text that no expectation uses, so the comparison fails with a
    // readable message instead of dereferencing null.
    static std::string Text(const CMenuRecords::Label& l) { return l ? l->text() : "(none)"; }
    // Counts highlighted buttons, so that expecting 1 catches both a missing highlight and an old
    // one left on after a switch.
    int Selected(const std::vector<CMenuRecords::Image>& images) {
        int selected = 0;
        for (const auto& image : images)
            selected += image && image->color == records().LeaderboardButtonSelectedColor ? 1 : 0;
        return selected;
    }

    GameWorld g;
};

TEST(RecordsNumbers, PercentagesPipsAndStepLabels) {
    EXPECT_EQ(CMenuRecords::Percent(64, 128), 50);
    EXPECT_EQ(CMenuRecords::Percent(200, 200), 100);
    EXPECT_EQ(CMenuRecords::Percent(2, 3), 66) << "cut toward zero";
    EXPECT_EQ(CMenuRecords::Percent(0, 0), 0) << "no total: 0 %";
    EXPECT_EQ(CMenuRecords::Percent(5, 0), 0);
    // The thresholds are inclusive and the division drops the remainder: 1000 is already "1K", 999
    // stays plain, and 1500000 / 1000000 gives "1M", not "2M".
    const struct {
        int step;
        const char* label;
    } steps[] = {{2000000, "2M"}, {1500000, "1M"}, {500000, "500K"}, {1000, "1K"},
                 {999, "999"},    {750, "750"},    {0, "0"}};
    for (const auto& s : steps)
        EXPECT_EQ(CMenuRecords::StepLabel(s.step), s.label) << s.step;
}

TEST_F(Records, ThePipsFillByTensOfPercent) {
    // One pip stands for a full ten percent, so 99 fills nine. The order matters too: 0 comes
    // after 100 and shows that pips filled earlier are emptied again.
    for (const auto& [percent, full] :
         std::vector<std::pair<int, int>>{{9, 0}, {10, 1}, {50, 5}, {99, 9}, {100, 10}, {0, 0}}) {
        records().SetPercentPips(records().CareerPipImages, percent);
        EXPECT_EQ(FullPips(records().CareerPipImages), full) << percent;
    }
}

TEST_F(Records, TheOverallTabCountsGapsAgainstAtLeast128) {
    // The total is the larger of 128 and the number found. With 64 found that is 64/128, 50% and
    // five pips; with 200 the total grows to 200, so the share stays at 100%.
    const struct {
        int found;
        const char* text;
        const char* progress;
        int pips;
    } cases[] = {{0, "Gaps Found: 0%", "0/128", 0},
                 {64, "Gaps Found: 50%", "64/128", 5},
                 {128, "Gaps Found: 100%", "128/128", 10},
                 {200, "Gaps Found: 100%", "200/200", 10}};
    for (const auto& c : cases) {
        // Emptied for each case, and the names below differ by index, so the number of recorded
        // gaps is exactly the case's count.
        save().Gaps = {};
        for (int i = 0; i < c.found; ++i)
            save().Gaps.Set("Gap" + std::to_string(i), 1);
        Open();
        EXPECT_EQ(Text(records().GapsText), c.text);
        EXPECT_EQ(Text(records().GapsProgressText), c.progress);
        EXPECT_EQ(FullPips(records().GapsPipImages), c.pips) << c.found;
    }
    // Nothing bought yet.
    EXPECT_EQ(Text(records().PerksText), "Perk Upgrades: 0%");
    // Just the bought count is compared, so the test does not depend on how many perk upgrades
    // exist.
    EXPECT_EQ(Text(records().PerksProgressText).substr(0, 2), "0/");
    EXPECT_EQ(Text(records().CareerScoreText), "00") << "bests always group thousands";
    EXPECT_EQ(Text(records().EndlessComboText), "00");
}

TEST_F(Records, AchievementRowsShowNameCountAndTheStepsReached) {
    auto& rewards = *g.game().RewardManager;
    const auto type = CAchievement::OLLIES;
    // Steps of 1 to 10 make the expected pips easy to count: four increments reach the steps 1, 2,
    // 3 and 4, and the fifth pip stays empty.
    rewards.data.Achievements[type].Steps = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 4; ++i)
        rewards.IncrementAchievement(type);
    records().UpdateAchievements();
    EXPECT_EQ(FullPips(records().AchievementPips(type)), 4) << "a count equal to a step fills it";
    EXPECT_EQ(Text(records().achievementTexts[type]),
              rewards.data.Achievements[type].DisplayName + ": 4");
    EXPECT_EQ(rewards.data.Achievements[type].DisplayName, "Ollies");
    EXPECT_EQ(records().AchievementPips(type).size(), 10u);
}

TEST_F(Records, StepLabelsFillWhatTheTemplateHasAndSayWhenItIsShort) {
    auto& rewards = *g.game().RewardManager;
    // Ten steps against a template with three labels and two pips. The first three values each
    // take a different label form: plain, thousands and millions.
    rewards.data.Achievements[CAchievement::GOALS].Steps = {10, 1000, 2000000, 4, 5,
                                                            6,  7,    8,       9, 10};
    // Binds the goals row alone and leaves the page's other references unset, so Initialize also
    // has to cope with rows that have no objects.
    const char* text =
        "object Records\n"
        "  component CMenuRecords GoalsProgress=@Steps GoalsText=@Name\n"
        "  object Name\n"
        "    component UiText\n"
        "  object Steps\n"
        "    object Pip0\n      component UiImage\n"
        "    object Pip1\n      component UiImage\n"
        "    object Label0\n      component UiText\n"
        "    object Label1\n      component UiText\n"
        "    object Label2\n      component UiText\n";
    auto tpl = engine::Template::Parse(text, "ShortRecords.tpl", g->resources().registry());
    ASSERT_NE(tpl, nullptr);
    engine::SceneObject* object = g->resources().Instantiate(*tpl);
    ASSERT_NE(object, nullptr);
    auto* page = object->GetComponent<CMenuRecords>();
    // Has to exist before Initialize runs, because the mismatch is reported during that call.
    engine::LogCapture log;
    page->Initialize(g.game(), *menus().menuFrontEnd, nullptr, nullptr);
    EXPECT_TRUE(log.Contains("achievement 0 has 10 steps but 3 labels and 2 pips"));
    const auto labels = object->GetComponentsInChildren<engine::UiText>(true);
    // The name text comes first and the three step labels follow, so step n is at index n + 1
    // below.
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[1]->text(), "10");
    EXPECT_EQ(labels[2]->text(), "1K");
    EXPECT_EQ(labels[3]->text(), "2M");
    EXPECT_EQ(page->AchievementPips(CAchievement::GOALS).size(), 2u);
}

TEST_F(Records, GapsAreListedLargestFirstAndFollowTheirSort) {
    // Added in neither rising nor falling order (3, 12, 7), so the sort has to move rows to pass.
    records().MakeGapItem("Kicker Gap", 3);
    records().MakeGapItem("Roof Gap", 12);
    records().MakeGapItem("Rail Gap", 7);
    records().SortGaps(true);
    // Reads the list again on each call, so the same lambda serves before and after a re-sort.
    auto names = [this] {
        std::vector<std::string> out;
        for (const auto& item : records().GapItems())
            out.push_back(item->GapText->text());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Roof Gap", "Rail Gap", "Kicker Gap"}));
    EXPECT_EQ(records().GapItems()[0]->TimesText->text(), "12");
    EXPECT_EQ(records().GapItems()[2]->TimesText->text(), "3") << "below 10: plain";
    // The display follows the list: the rows are re-attached in its order.
    const auto& children = records().GapsContent->gameObject().children();
    // Still three children after sorting: re-attaching moves the rows and does not duplicate them.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].get(), &records().GapItems()[0]->gameObject());
    records().UpdateGapItem("Kicker Gap", 20);
    // False sorts smallest first. Kicker Gap now has 20 and comes last after 7 and 12; with its
    // old count of 3 it would have come first.
    records().btnSortGaps(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Rail Gap", "Roof Gap", "Kicker Gap"}));
    EXPECT_EQ(records().GapItems()[2]->TimesText->text(), "20");
    records().MakeGapItem("Kicker Gap", 21);
    EXPECT_EQ(records().GapItems().size(), 3u) << "a known gap is updated, not repeated";
}

TEST_F(Records, TheLeaderboardsOpenOnTheComboBoardOverTheDay) {
    // A one-time request: opening the page uses it to choose the tab and clears it, so a later
    // ordinary visit is not redirected.
    records().RecordsSkipToLeaderboards = true;
    Open();
    EXPECT_FALSE(records().RecordsSkipToLeaderboards);
    EXPECT_TRUE(records().panelLeaderboards->activeSelf());
    EXPECT_FALSE(records().panelOverall->activeSelf());
    EXPECT_EQ(records().LeaderboardId(), CRewardManager::COMBO);
    EXPECT_EQ(records().LeaderboardTimeSpan(), engine::LeaderboardSpan::Daily);
    EXPECT_EQ(Selected(records().LeaderboardIdButtonImages), 1);
    EXPECT_EQ(Selected(records().LeaderboardTimespanButtonImages), 1);
    EXPECT_EQ(Text(records().SocialLeaderboardNameTexts[9]), "---");
    EXPECT_EQ(Text(records().SocialLeaderboardPlayerNameText), "(-) Me:");
    // Daily challenges and crates count over all time, without the span buttons.
    records().btnLeaderboardTimeSpan(1);
    // Weekly was picked just before on the combo board. This board shows all time without
    // overwriting that choice, which is why the goals board below can return to it.
    records().btnLeaderboardId(CRewardManager::CRATES);
    EXPECT_EQ(records().LeaderboardTimeSpan(), engine::LeaderboardSpan::AllTime);
    EXPECT_FALSE(records().LeaderboardTimespanButtons->activeSelf());
    // The highlight follows the forced span even while the button group is hidden.
    EXPECT_EQ(records().LeaderboardTimespanButtonImages[2]->color,
              records().LeaderboardButtonSelectedColor);
    // Back on the goals board the span last chosen for it returns.
    g.trace().Clear();
    records().btnLeaderboardId(CRewardManager::GOALS);
    EXPECT_EQ(records().LeaderboardTimeSpan(), engine::LeaderboardSpan::Weekly);
    EXPECT_TRUE(records().LeaderboardTimespanButtons->activeSelf());
    EXPECT_EQ(Selected(records().LeaderboardIdButtonImages), 1);
    // The trace was cleared before the switch, so this counts its loads alone: one request with
    // the restored span, not one for the board and another for the span.
    EXPECT_EQ(g.trace()
                  .Matching("CRewardManager::LoadSocialLeaderboard(TopScores, Weekly, GOALS, 10)")
                  .size(),
              1u);
    records().btnLeaderboardId(7);  // no such board: nothing changes
    EXPECT_EQ(records().LeaderboardId(), CRewardManager::GOALS);
    // The next visit from the leaderboards button starts over on combo and the day.
    records().Back();
    // Enters from the main menu, so the page must be left first. Weekly was still chosen at that
    // point, which shows that this route resets the span as well as the board.
    menus().menuMain->btnLeaderboards();
    EXPECT_EQ(records().LeaderboardId(), CRewardManager::COMBO);
    EXPECT_EQ(records().LeaderboardTimeSpan(), engine::LeaderboardSpan::Daily);
    EXPECT_EQ(Selected(records().LeaderboardTimespanButtonImages), 1);
}

TEST_F(Records, TheServiceScreensAndTheWayBack) {
    Open();
    EXPECT_TRUE(records().panelOverall->activeSelf());
    records().btnSocialLeaderboards();
    records().btnSocialAchievements();
    // The local service records the screens in the order they were requested, so this checks both
    // the targets and their order.
    EXPECT_EQ(g.Service<engine::LocalGameServices>().screensShown(),
              (std::vector<std::string>{"leaderboards", "achievements"}));
    records().btnGaps();
    EXPECT_TRUE(records().panelGaps->activeSelf());
    EXPECT_FALSE(records().panelOverall->activeSelf());
    records().Back();
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    // Leaving also switches the page's own state off, not just the front end's.
    EXPECT_EQ(records().RecordsState(), CMenuRecords::RECORDS_OFF);
}

}  // namespace
