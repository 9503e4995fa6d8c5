// The in-run HUD on the game's own HUD template: the career clock, the goal
// rows and the get-rewards button, the floating texts, the pause refusals,
// the tier-loading hold, the bail panel's offers and its roulette.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuAd.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "ui/CMenuGoalsItem.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuHud;
using zandrel::CMenuManager;
using zandrel::CRewardManager;
using zandrel::CSkater;
using zandrel::CTriggerPickup;
using zandrel::testing::GameWorld;

// gtest builds a new fixture for each test, so each test boots its own GameWorld and no menu
// state, trace or save carries over from the one before. The helpers below reach the managers
// through the booted game and dereference their pointers, so they may be used only once SetUp has
// succeeded.
class Hud : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, which keeps the accessors below from
    // dereferencing a game that didn't come up.
    void SetUp() override { ASSERT_TRUE(g.Boot()); }

    CGame& game() { return g.game(); }
    CSkater& skater() { return *g.game().skater; }
    CMenuManager& menus() { return *g.game().MenuManager; }
    CMenuHud& hud() { return *menus().menuHud; }
    CRewardManager& rewards() { return *g.game().RewardManager; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }
    // The number covers the whole trace since the last Clear, so a test that wants the effect of
    // one step alone clears the trace just before it.
    int Count(const std::string& call) { return static_cast<int>(g.trace().Matching(call).size()); }
    // Uses activeInHierarchy, so an active object under an inactive parent reads as not shown, and
    // so does a null reference. Tests that care about the object's own flag alone call activeSelf
    // instead.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) {
        return o && o->activeInHierarchy();
    }
    // The same rule for a component: its object and that object's parents must be active.
    template <class T>
    static bool ShownOf(const engine::Ref<T>& c) {
        return c && c->gameObject().activeInHierarchy();
    }

    // The HUD opened for a new run; the skater rolls on a floor.
    void Open(CGame::eGameMode mode, int city, int spot) {
        // Mode, city and spot go in before OnBeginRun, because the run is begun from them. Setting
        // them later would leave the HUD opened for the previous choice.
        game().SetGameMode(mode);
        game().CareerManager->CurrentCityIndex = city;
        game().CareerManager->CurrentSpotIndex = spot;
        g.AddFloor("Floor", 0.0f, 0.0f, {400.0f, 1.0f, 20.0f});
        menus().SetState(CMenuManager::MENU_ENTRY);
        game().OnBeginRun();
        // Only a career run loads its level here. The skater is placed after that, so the load
        // can't move it off the position the test relies on.
        if (mode == CGame::MODE_CAREER) game().LoadLevel();
        skater().transform().SetPosition({10.0f, 0.0f, 0.0f});
        menus().SetState(CMenuManager::MENU_HUD);
        // A thousand seconds leaves the clock far from its last ten, so neither the beeps nor the
        // end of the run disturb a test that isn't about time.
        game().SetTimeRemaining(1000.0f);
        // One second in steps of 0.02 s, about fifty frames, lets the opening settle. The trace is
        // cleared after it, so the counts in a test start from zero.
        g.test().RunFor(1.0, 0.02);
        g.trace().Clear();
    }
    // City 1, spot 0 is an ordinary career spot. City 0 is training and -1, -1 is practice, as the
    // bail offers' table below shows.
    void OpenSpot() { Open(CGame::MODE_CAREER, 1, 0); }
    // The game's career clock runs only in play, so the test alone sets the time.
    void HoldClock() { game().gameState = CGame::GAME_MENU; }
    void OpenEndless() {
        // Unlike Open, this neither begins a run nor loads a level nor clears the trace. A test
        // that needs fresh reward counts calls the reward manager's OnBeginRun itself.
        game().SetGameMode(CGame::MODE_ENDLESS);
        menus().SetState(CMenuManager::MENU_ENTRY);
        menus().SetState(CMenuManager::MENU_HUD);
        // As the run's first checkpoint crossing brings it up after the roll-in.
        hud().gameObject().SetActive(true);
    }

    // Owned by the fixture, so the world and everything the accessors refer to last until the test
    // ends.
    GameWorld g;
};

// --- the career clock ---

TEST_F(Hud, TheClockReadsMinutesAndSecondsAndTurnsFromYellowToRed) {
    OpenSpot();
    HoldClock();
    ASSERT_TRUE(Shown(hud().TimeRemainingPanel));
    // Whole seconds are cut, not rounded: 65.4 reads 1:05 and 9.99 reads 0:09. Below ten seconds
    // green is a tenth of the time left, so 5.0 gives 0.5 and 0.5 gives 0.05.
    struct Row {
        float left;
        const char* text;
        float green;
    };
    // clang-format off
    const Row rows[] = {
        {65.4f, "1:05", 1.0f},
        {20.0f, "0:20", 1.0f},
        {9.99f, "0:09", 0.999f},
        {5.0f,  "0:05", 0.5f},
        {0.5f,  "0:00", 0.05f},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        game().SetTimeRemaining(r.left);
        // The label and its colour are redrawn in the frame update, so at least one frame has to
        // pass after the time is set.
        g.test().Frames(1);
        EXPECT_EQ(hud().TimeRemaining->text(), r.text);
        EXPECT_NEAR(hud().TimeRemaining->color.y, r.green, 0.01f);
        EXPECT_FLOAT_EQ(hud().TimeRemaining->color.x, 1.0f);
        // Blue doesn't fade with green but drops at once: 1 at 20 s and 0 at 9.99 s. That is what
        // makes the colour jump from white to yellow before it slides to red.
        EXPECT_FLOAT_EQ(hud().TimeRemaining->color.z, r.left < 10.0f ? 0.0f : 1.0f);
    }
}

TEST_F(Hud, BeepsStartUnderTenSecondsAndComeFasterTowardsZeroAndTheAlarmSoundsOnce) {
    OpenSpot();
    HoldClock();
    // The clock as the game counts it, frame by frame.
    auto countDown = [&](float from, float to) {
        // The time falls by 0.02 s in a frame that also lasts 0.02 s, so the clock shown and the
        // time the beeps are spaced by advance together.
        for (float left = from; left > to; left -= 0.02f) {
            game().SetTimeRemaining(left);
            g.test().Frames(1, 0.02);
        }
    };
    auto beeps = [&] { return Count("CSoundManager::PlayMenuSound(TIMER_BEEP)"); };
    countDown(10.2f, 10.01f);
    EXPECT_EQ(beeps(), 0) << "above the threshold";
    countDown(9.99f, 9.97f);
    EXPECT_EQ(beeps(), 1) << "the first frame under 10 s";
    // This stretch lasts 0.87 s, less than the spacing of about a second at this point, so the one
    // beep already heard must stay the only one.
    countDown(9.97f, 9.1f);
    EXPECT_EQ(beeps(), 1) << "about a second apart at 10 s";
    // Drops the beep from ten seconds, so the count below belongs to the last second alone.
    g.trace().Clear();
    // The 0.9 s counted here, at an average spacing of about 0.15 s, hold about six beeps. The
    // bounds of five and seven allow for beeps landing on whole frames.
    countDown(1.0f, 0.1f);
    // From 1 s left to 0.1 s left the spacing shrinks from 0.19 s to 0.11 s.
    EXPECT_GE(beeps(), 5);
    EXPECT_LE(beeps(), 7);

    // Time up: red, one alarm; more time and time up again: red, no second alarm.
    game().SetTimeRemaining(0.0f);
    // HoldClock keeps the game from counting, so the test raises the flag by hand along with the
    // zero time.
    game().timeEnded = true;
    // Three frames rather than one, so an alarm triggered in each frame of the ended state would
    // show up as a count of three.
    g.test().Frames(3);
    EXPECT_EQ(hud().TimeRemaining->color, (engine::Vector4{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Count("CSoundManager::DoSoundTrigger(GAPALARM)"), 1);
    // Takes back the end of time and gives 30 s, which must bring the label back to white before
    // the second time-up.
    game().timeEnded = false;
    game().SetTimeRemaining(30.0f);
    g.test().Frames(2);
    EXPECT_EQ(hud().TimeRemaining->color, (engine::Vector4{1.0f, 1.0f, 1.0f, 1.0f}));
    game().SetTimeRemaining(0.0f);
    game().timeEnded = true;
    g.test().Frames(3);
    EXPECT_EQ(hud().TimeRemaining->color.y, 0.0f);
    // The trace hasn't been cleared since the first alarm, so a count of one here means that the
    // second time-up added none.
    EXPECT_EQ(Count("CSoundManager::DoSoundTrigger(GAPALARM)"), 1) << "once per run";
}

TEST_F(Hud, AddedTimeShowsItsLabelAndPopsOnlyWhileOpen) {
    OpenSpot();
    HoldClock();
    hud().TimeAdded(2.5f);
    // The label drops a fraction of zero: 2.5 reads +2.5, while 5.0 further down reads +5.
    EXPECT_EQ(hud().PlusTimeRemaining->text(), "+2.5");
    EXPECT_TRUE(ShownOf(hud().PlusTimeRemaining));
    EXPECT_EQ(Count("UIPopScale::Pop"), 1);
    // Runs 3.2 s, just past the label's three seconds, so the label must have hidden itself
    // without another call.
    g.test().RunFor(3.2, 0.05);
    EXPECT_FALSE(hud().PlusTimeRemaining->gameObject().activeSelf()) << "gone after 3 s";

    // HoldClock left the game in its menu state. Play is put back and the skater set rolling so
    // that Pause is accepted, since it refuses a skater who is at the start, finishing, bailing or
    // in the menu.
    game().gameState = CGame::GAME_PLAY;
    skater().SkaterState = CSkater::SKATER_ROLLING;
    ASSERT_TRUE(hud().Pause());
    ASSERT_EQ(menus().MenuState(), CMenuManager::MENU_PAUSE);
    g.trace().Clear();
    // While paused the label still takes its text, but the pop is put off until the HUD opens
    // again.
    hud().TimeAdded(5.0f);
    EXPECT_EQ(hud().PlusTimeRemaining->text(), "+5");
    EXPECT_EQ(Count("UIPopScale::Pop"), 0) << "the HUD is not open";
    menus().SetState(CMenuManager::MENU_HUD);
    // The pattern names no element, so pops of other elements on resume count as well. That is why
    // this asks for at least one and not exactly one.
    EXPECT_GE(Count("UIPopScale::Pop"), 1) << "the resume pops it";
}

// --- goals, letters, tokens, crates ---

TEST_F(Hud, GoalRowsShowTheRunsGoalsAndTickOffWithSoundAndMessage) {
    OpenSpot();
    auto& goals = game().GoalManager->activeGoals;
    // Replaces the goals the run drew with three blank ones, so the row texts and targets are
    // known: target 1 for row 0, 2 for row 1 and 3 for row 2.
    goals.assign(3, zandrel::CGoal{});
    for (int i = 0; i < 3; ++i) {
        goals[i].GoalType = zandrel::CGoalKeywords::GOAL_TRICK;
        goals[i].Times = i + 1;
        goals[i].Description = "goal " + std::to_string(i);
    }
    // The goals were swapped behind the HUD's back. Leaving for the pause page and coming back
    // makes it fill its rows from the new list.
    menus().SetState(CMenuManager::MENU_PAUSE);
    menus().SetState(CMenuManager::MENU_HUD);
    ASSERT_EQ(hud().GoalItems.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ShownOf(hud().GoalItems[i]));
        EXPECT_EQ(hud().GoalItems[i]->Progress->text(), "0/" + std::to_string(i + 1));
    }
    // The HUD only draws progress, it doesn't count it, so the goal is changed first and then
    // reported: 1 of 2 reads 1/2.
    goals[1].CurrentTimes = 1;
    hud().GotGoalObjective(goals[1], 1);
    EXPECT_EQ(hud().GoalItems[1]->Progress->text(), "1/2");
    EXPECT_EQ(Count("CSoundManager::SoundEvent(GOALPROGRESS)"), 1);

    // Completed out of row order on purpose. The sounds must be numbered by how many goals are
    // done, so row 2 plays 01 and row 0 plays 02. Numbering by row would never play 02 here.
    for (int i : {2, 0}) {
        goals[i].Completed = true;
        hud().GotGoal(goals[i], i);
    }
    EXPECT_TRUE(Shown(hud().GoalItems[2]->CareerCheckMark));
    EXPECT_FALSE(ShownOf(hud().GoalItems[2]->Progress));
    EXPECT_EQ(hud().GotGoalText->text(), "2/3 >");
    EXPECT_EQ(Count("CSoundManager::SoundEvent(GOALCOMPLETE01)"), 1);
    EXPECT_EQ(Count("CSoundManager::SoundEvent(GOALCOMPLETE02)"), 1);
    EXPECT_TRUE(Shown(hud().GotObjectivePanel));
    // Goes 0.1 s past the two seconds of the message that the second goal started.
    g.test().RunFor(2.1, 0.05);
    EXPECT_FALSE(Shown(hud().GotObjectivePanel)) << "a goal message lasts 2 s";

    // At the finish: the tick and the pop, no message and no sound.
    g.trace().Clear();
    // The same call in the finish state takes another path. It still updates the row, but brings
    // up no message over the end of the run.
    skater().SkaterState = CSkater::SKATER_FINISH;
    goals[1].Completed = true;
    hud().GotGoal(goals[1], 1);
    EXPECT_TRUE(Shown(hud().GoalItems[1]->CareerCheckMark));
    EXPECT_FALSE(Shown(hud().GotObjectivePanel));
    // The name is cut before its number, so one count covers the completion sounds of all three
    // goals.
    EXPECT_EQ(Count("CSoundManager::SoundEvent(GOALCOMPLETE"), 0);
    EXPECT_EQ(Count("UIPopScale::Pop"), 1);
}

TEST_F(Hud, ALetterMessageReplacesAGoalMessageAndLastsOneSecond) {
    OpenEndless();
    // A goal message is already up, so the letter has something to replace.
    hud().ShowGotGoal();
    // LetterIndex counts the letters collected, not the position of the last one: with 2, labels 0
    // and 1 are lit and label 2 stays grey. The checks compare the labels with each other and so
    // hold for other tints too.
    rewards().LetterIndex = 2;
    hud().GotLetter();
    EXPECT_TRUE(Shown(hud().GotLetterPanel));
    EXPECT_FALSE(Shown(hud().GotGoalPanel));
    EXPECT_EQ(hud().GotLetterLetters[1]->color.y, hud().GotLetterLetters[0]->color.y);
    EXPECT_NE(hud().GotLetterLetters[2]->color, hud().GotLetterLetters[1]->color)
        << "collected letters yellow, the rest grey";
    // 1.1 s is past a letter's one second but well inside a goal's two, so this also shows that
    // the replaced message's longer time no longer applies.
    g.test().RunFor(1.1, 0.05);
    EXPECT_FALSE(Shown(hud().GotObjectivePanel));
}

// A letter index that names no label shows nothing rather than reaching past the row.
TEST_F(Hud, ALetterIndexOfNoneOrPastTheLabelsIsIgnored) {
    OpenEndless();
    // Zero means no letter yet, 6 is one more than the five letters of the word, and -1 is below
    // the range. The label to light is found from the index, so each of these would point outside
    // the row.
    for (const int index : {0, 6, -1}) {
        rewards().LetterIndex = index;
        hud().GotLetter();
        EXPECT_FALSE(Shown(hud().GotObjectivePanel)) << index;
    }
}

// The crate pickup that the reward manager counts as that kind.
CTriggerPickup::ePickupType CrateOf(CRewardManager::eRewardType kind) {
    // Common crates take the default branch. REWARD_NONE would land there too, but the table's
    // rows with that kind have no crates, so it isn't passed in.
    switch (kind) {
        case CRewardManager::REWARD_EPICCRATE:
            return CTriggerPickup::CRATE_EPIC;
        case CRewardManager::REWARD_RARECRATE:
            return CTriggerPickup::CRATE_RARE;
        default:
            return CTriggerPickup::CRATE_COMMON;
    }
}

TEST_F(Hud, TheGetRewardsButtonFollowsTokensGoalsLettersAndCrates) {
    OpenEndless();
    // Saved checks and goals ticked in this run add up to one token count, and five make an epic
    // crate. In "letters and tokens", 4 saved and 1 ticked reach five, so the epic face wins over
    // the rare one that day 3 gives for the letters.
    struct Row {
        const char* name;
        int checks, ticked;
        bool letters;
        int day, crates;
        CRewardManager::eRewardType best;
        bool shown, sparkles;
        const char* face;
    };
    using R = CRewardManager;
    // clang-format off
    const Row rows[] = {
        {"nothing",            0, 0, false, 0, 0, R::REWARD_NONE,        false, false, ""},
        {"five tokens",        5, 0, false, 0, 0, R::REWARD_NONE,        true,  true,  "epic"},
        {"one goal",           0, 1, false, 0, 0, R::REWARD_NONE,        true,  false, ""},
        {"three goals",        0, 3, false, 0, 0, R::REWARD_NONE,        true,  true,  ""},
        {"letters day 1",      0, 0, true,  1, 0, R::REWARD_NONE,        true,  true,  "common"},
        {"letters day 3",      0, 0, true,  3, 0, R::REWARD_NONE,        true,  true,  "rare"},
        {"letters day 4",      0, 0, true,  4, 0, R::REWARD_NONE,        true,  true,  "epic"},
        {"letters and tokens", 4, 1, true,  3, 0, R::REWARD_NONE,        true,  true,  "epic"},
        {"a rare crate",       0, 0, false, 0, 1, R::REWARD_RARECRATE,   true,  true,  "rare"},
        {"a common crate",     0, 0, false, 0, 1, R::REWARD_COMMONCRATE, true,  true,  "common"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // All rows share one world, so each sets every input again, including those it leaves at
        // zero. Otherwise the tokens or ticks of the row above would leak into it.
        save().EndlessChecks = r.checks;
        for (int i = 0; i < 3; ++i)
            hud().GoalItems[i]->EndlessCheckMark->SetActive(i < r.ticked);
        // Starts the run's rewards afresh, dropping the letters and crates of the row before. It
        // has to come before this row's own pickups, or it would drop those as well.
        rewards().OnBeginRun();
        if (r.letters) {
            // Puts the word one letter short and then collects the E through the manager, so the
            // word is completed by the real pickup path and not by setting a flag.
            rewards().LetterIndex = CRewardManager::kLetters - 1;
            rewards().GotPickup(CTriggerPickup::LETTER_E);
        }
        rewards().TodayIndex = r.day;
        for (int i = 0; i < r.crates; ++i)
            rewards().GotPickup(CrateOf(r.best));
        hud().GotCrate(R::REWARD_NONE);  // changes no icon, redraws the button
        // One goal is enough to show the button, but without sparkles or a crate face. Sparkles
        // need something complete: all three goals, five tokens, the whole word or a crate.
        EXPECT_EQ(hud().GetRewardsButton->gameObject().activeSelf(), r.shown);
        EXPECT_EQ(hud().GetRewardsSparkles->activeSelf(), r.sparkles);
        // Looks at the best crate first, so if two faces were left on, the better one would be
        // reported. An empty string means that no face is on.
        const std::string face = hud().GetRewardsCrateEpic->activeSelf()     ? "epic"
                                 : hud().GetRewardsCrateRare->activeSelf()   ? "rare"
                                 : hud().GetRewardsCrateCommon->activeSelf() ? "common"
                                                                             : "";
        EXPECT_EQ(face, r.face);
    }
}

TEST_F(Hud, CrateIconsAndTheCountFollowThePickups) {
    OpenEndless();
    // Raises the run's crate limit to three. The count's second number comes from the limit, which
    // is why it reads 0/3 here.
    rewards().BuffMaxCratesAndCrateCoins(3.0f, 0);
    hud().ClearCrate();
    EXPECT_TRUE(hud().CratePickupOff->activeSelf());
    EXPECT_EQ(hud().CratePickupAmount->text(), "0/3");
    // The manager counts the pickup before the HUD is told. GotCrate takes its total from the
    // manager, so the other order would draw a count that is one behind.
    rewards().GotPickup(CTriggerPickup::CRATE_RARE);
    hud().GotCrate(CRewardManager::REWARD_RARECRATE);
    rewards().GotPickup(CTriggerPickup::CRATE_COMMON);
    hud().GotCrate(CRewardManager::REWARD_COMMONCRATE);
    EXPECT_FALSE(hud().CratePickupOff->activeSelf());
    EXPECT_TRUE(hud().CratePickupRare->activeSelf()) << "earlier crates stay shown";
    EXPECT_TRUE(hud().CratePickupCommon->activeSelf());
    EXPECT_FALSE(hud().CratePickupEpic->activeSelf());
    EXPECT_EQ(hud().CratePickupAmount->text(), "2/3");
}

// More perks than icons, or a negative perk, shows no further icon.
TEST_F(Hud, PerksBeyondTheIconsAreIgnored) {
    OpenEndless();
    hud().ClearPerks();
    // Five perks for three icons: 0, 1 and 2 light theirs, while 3 and 4 must neither fail nor
    // light another.
    for (int perk = 0; perk < 5; ++perk)
        hud().SetPerk(perk);
    int shown = 0;
    for (const auto& icon : hud().UsedPerks)
        shown += icon->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    hud().ClearPerks();
    for (const auto& icon : hud().UsedPerks)
        EXPECT_FALSE(icon->gameObject().activeSelf());
}

// --- floating texts ---

TEST_F(Hud, FloatingTextsRiseFadeAndTheOldestSlotIsTakenOver) {
    OpenSpot();
    const std::size_t slots = hud().HudActions.size();
    ASSERT_GE(slots, 3u);
    zandrel::CMenuHudAction* first = hud().GetHudAction();
    // Taken before Play, because the text moves its own anchor as it rises and must later be put
    // back exactly here.
    const float restY = first->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    first->LandedScoreText->SetText("100");
    first->Landed->SetActive(true);
    first->Play();
    g.test().RunFor(0.5, 0.05);
    // Half a second lifts the text by 75, so it climbs 150 a second, and its alpha is down to
    // about half. One frame of 0.05 s is worth 7.5 in height and 0.05 in alpha, which is what the
    // tolerances allow for.
    EXPECT_NEAR(first->GetComponent<engine::RectTransform>()->anchoredPosition.y, restY + 75.0f,
                8.0f);
    EXPECT_NEAR(first->LandedScoreText->color.w, 0.5f, 0.06f);
    // Takes each of the other slots once. No frame runs in between, so the first text is still
    // rising when its turn comes round again.
    for (std::size_t i = 1; i < slots; ++i)
        hud().GetHudAction()->Play();
    zandrel::CMenuHudAction* again = hud().GetHudAction();
    EXPECT_EQ(again, first) << "round robin";
    EXPECT_FALSE(again->Playing()) << "taken over and cleared";
    EXPECT_FALSE(again->Landed->activeSelf());
    // Taking a slot over also resets its height. Without that the new text would start where the
    // old one had got to.
    EXPECT_FLOAT_EQ(again->GetComponent<engine::RectTransform>()->anchoredPosition.y, restY);
    again->Play();
    // The reused slot must run its full course too: after 1.1 s at 150 a second it has passed its
    // end and stopped by itself.
    g.test().RunFor(1.1, 0.05);
    EXPECT_FALSE(again->Playing()) << "cleared past its ceiling";
}

// --- pause and the stream hand-off ---

TEST_F(Hud, APauseIsRefusedOutsideOpenPlayAndInTheSkatersStillStates) {
    OpenSpot();
    // The accepted row has to be the last. It leaves the HUD for the pause page, while the refused
    // rows expect the menu to be still on the HUD.
    struct Row {
        CMenuHud::eHudState hudState;
        CSkater::eSkaterState skaterState;
        bool accepted;
    };
    // clang-format off
    const Row rows[] = {
        {CMenuHud::HUD_BAIL,                 CSkater::SKATER_ROLLING,  false},
        {CMenuHud::HUD_TIERLOADING_LOADING,  CSkater::SKATER_ROLLING,  false},
        {CMenuHud::HUD_TIERLOADING_BEGINING, CSkater::SKATER_ROLLING,  false},
        {CMenuHud::HUD_OPEN,                 CSkater::SKATER_RUNSTART, false},
        {CMenuHud::HUD_OPEN,                 CSkater::SKATER_FINISH,   false},
        {CMenuHud::HUD_OPEN,                 CSkater::SKATER_BAIL,     false},
        {CMenuHud::HUD_OPEN,                 CSkater::SKATER_MENU,     false},
        {CMenuHud::HUD_OPEN,                 CSkater::SKATER_AIR,      true},
    };
    // clang-format on
    for (const Row& r : rows) {
        // Packs both states into one number for the failure message: HUD state 3 with skater state
        // 12 would read 312.
        SCOPED_TRACE(static_cast<int>(r.hudState) * 100 + static_cast<int>(r.skaterState));
        // Both states are written directly, so each pair is tested as it stands, without the
        // effects of entering it.
        hud().HudState = r.hudState;
        skater().SkaterState = r.skaterState;
        EXPECT_EQ(hud().Pause(), r.accepted);
        EXPECT_EQ(menus().MenuState(),
                  r.accepted ? CMenuManager::MENU_PAUSE : CMenuManager::MENU_HUD);
    }
}

TEST_F(Hud, ATierLoadHoldsTheSkaterUntilTheLoadIsIn) {
    OpenEndless();
    hud().gameObject().SetActive(true);
    // The two loading states do different work: the first hides the gameplay panel, the second
    // stops the skater through loadPause.
    hud().SetState(CMenuHud::HUD_TIERLOADING_BEGINING);
    EXPECT_FALSE(Shown(hud().GameplayPanel));
    hud().SetState(CMenuHud::HUD_TIERLOADING_LOADING);
    EXPECT_TRUE(skater().loadPause);
    // Ten frames without the flag show that the hold ends on the load alone and not after some
    // time.
    g.test().Frames(10);
    EXPECT_EQ(hud().HudState, CMenuHud::HUD_TIERLOADING_LOADING) << "held";
    // The HUD looks at this flag in its frame update, so one frame later it opens, lets the skater
    // go and shows the panel again.
    hud().TierLoadComplete = true;
    g.test().Frames(1);
    EXPECT_EQ(hud().HudState, CMenuHud::HUD_OPEN);
    EXPECT_EQ(hud().HudStatePrevious, CMenuHud::HUD_TIERLOADING_BEGINING)
        << "straight back, no opening: the previous state is the loading's";
    EXPECT_FALSE(skater().loadPause);
    EXPECT_TRUE(Shown(hud().GameplayPanel));
}

// --- the bail panel ---

class HudBail : public Hud {
protected:
    void Bail(int base = 0) {
        // A base score gets a multiplier of 1, so Bail(1234) leaves a combo worth 1234, and the
        // default leaves none. The score is set first because the bail is what ends the combo.
        game().ScoreManager->SetMultiplier(base > 0 ? 1 : 0);
        game().ScoreManager->SetBaseScore(base);
        game().Bail(CGame::BAIL_CRASHED, {0.0f, 1.0f, 0.0f});
        // One frame lets the HUD act on the bail. It also moves the advert roulette one step,
        // which the roulette tests count on.
        g.test().Frames(1);
    }
    engine::LocalAdMediation* ads() { return g->GetSystem<engine::LocalAdMediation>(); }
};

TEST_F(HudBail, TheOfferFollowsWhereTheRunIs) {
    // A price of zero or less means free continues still to come: 1 minus the price gives the
    // number shown, so -1 reads 2 and 0 reads 1. From 1 upwards the drink panel shows the price
    // itself.
    struct Row {
        const char* name;
        int city, spot, price;
        bool training, perk, drink, plusTime, advert;
        const char* perkAmount;
    };
    // clang-format off
    const Row rows[] = {
        {"training",   0,  0,  1, true,  false, false, false, true,  ""},
        {"practice",  -1, -1,  1, false, false, false, false, false, ""},
        {"free twice", 1,  0, -1, false, true,  false, false, true,  "2"},
        {"free once",  1,  0,  0, false, true,  false, false, true,  "1"},
        {"drinks",     1,  0,  1, false, false, true,  true,  true,  ""},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row opens a run of its own and sets the price after that, just before the bail that
        // reads it.
        Open(CGame::MODE_CAREER, r.city, r.spot);
        game().InventoryManager->runDrinkCost = r.price;
        Bail(1234);
        ASSERT_EQ(hud().HudState, CMenuHud::HUD_BAIL);
        EXPECT_EQ(Shown(hud().BailContinueFreeTrainingPanel), r.training);
        EXPECT_EQ(Shown(hud().BailContinueFreePerkPanel), r.perk);
        EXPECT_EQ(Shown(hud().BailContinuePanel), r.drink);
        EXPECT_EQ(Shown(hud().BailContinueCareerPlusTimePanel), r.plusTime);
        EXPECT_EQ(Shown(hud().BailContinueAdRewardPanel), r.advert);
        // Training is the one row without the combo panel. Practice shows it, although it offers
        // no way to continue.
        EXPECT_EQ(Shown(hud().BailComboPanel), !r.training);
        if (r.perk) {
            EXPECT_EQ(hud().BailContinuePerkAmount->text(), r.perkAmount);
        }
        if (r.drink) {
            EXPECT_EQ(hud().BailContinueCostText->text(), "1");
        }
        // Closes the panel through the same button a player would press, so the next row doesn't
        // open its run on top of a bail.
        hud().btnBailSkip();
        g.test().Frames(2);
    }
}

TEST_F(HudBail, WithoutAVideoTheAdvertButtonIsOffAndTheRouletteStillTurns) {
    OpenSpot();
    // Switched off before the bail, so the panel already finds no video when it comes up.
    ads()->SetVideosAvailable(false);
    Bail();
    EXPECT_TRUE(Shown(hud().BailContinueNoInternetPanel));
    EXPECT_FALSE(hud().BailContinueAdButton->interactable);
    const int before = hud().bailContinueAdRewardIndex;
    g.test().RunFor(0.5, 0.02);
    // A step takes no longer than 0.12 s, as the roulette's wrap below shows, so half a second
    // holds at least four.
    EXPECT_GE(hud().bailContinueAdRewardIndex, before + 4);
}

TEST_F(HudBail, TheRouletteHoldsItsOddsWrapsAndCarriesOverToTheNextBail) {
    std::map<int, int> counts;
    // Counts how often each reward stands in the table. Every position gets the same time, so
    // these counts are the odds. They add up to 98, which makes 97 the last position, and reward 0
    // fills 34 of them.
    for (const int v : CMenuHud::bailContinueAdRewardIndexes)
        ++counts[v];
    const std::map<int, int> odds = {{0, 34}, {1, 21}, {2, 4}, {3, 3},  {4, 2},  {5, 1},
                                     {6, 9},  {7, 2},  {8, 3}, {9, 12}, {10, 5}, {11, 2}};
    EXPECT_EQ(counts, odds);

    OpenSpot();
    // Two before the wrap: the bail's first frame steps to 97 and the next step must come back to
    // 0 and not read past the table.
    hud().bailContinueAdRewardIndex = 96;
    Bail();
    EXPECT_EQ(hud().bailContinueAdRewardIndex, 97) << "the first frame of a bail steps";
    g.test().RunFor(0.12, 0.02);
    EXPECT_EQ(hud().bailContinueAdRewardIndex, 0) << "wraps";
    EXPECT_TRUE(hud().BailContinuAdRewardIcons[0]->activeSelf());
    const int stopped = hud().bailContinueAdRewardIndex;
    hud().btnBailSkip();
    g.test().Frames(2);
    menus().SetState(CMenuManager::MENU_HUD);
    game().RespawnPoint = nullptr;
    // A second of play outside a bail must leave the position alone, since the roulette turns only
    // while the panel is up.
    g.test().RunFor(1.0, 0.02);
    ASSERT_EQ(hud().bailContinueAdRewardIndex, stopped);
    Bail();
    ASSERT_EQ(hud().HudState, CMenuHud::HUD_BAIL);
    // The next bail goes on from where the last one stopped, here from 0 to 1, and doesn't start
    // over.
    EXPECT_EQ(hud().bailContinueAdRewardIndex, stopped + 1);
}

TEST_F(HudBail, TheAdvertButtonHandsOverTheRewardOnShow) {
    OpenSpot();
    hud().bailContinueAdRewardIndex = 1;  // the next step shows position 2, an epic crate
    Bail();
    // Ties the position to its reward before the press, so a change to the table fails here and
    // not in the checks on what was handed over.
    ASSERT_EQ(CMenuHud::bailContinueAdRewardIndexes[hud().bailContinueAdRewardIndex], 11);
    ASSERT_TRUE(hud().BailContinueAdButton->Click());
    // The press passes the reward to the advert menu, marks the run's end as an advert's and
    // leaves the HUD, all before any further frame runs.
    EXPECT_EQ(menus().menuAd->RecievedContinueRewardIndex(), 11);
    EXPECT_EQ(menus().menuRunStats->BailSkipContext, zandrel::CMenuRunStats::AD);
    EXPECT_EQ(menus().MenuState(), CMenuManager::MENU_END);
}

// The countdown stays empty while the bail slide plays, and the skip and
// the bail's end do nothing once the panel has gone.
TEST_F(HudBail, TheCountdownWaitsForTheTimerAndLatePressesDoNothing) {
    OpenSpot();
    game().InventoryManager->runDrinkCost = 1;
    Bail();
    // Holds the bail in its slide by hand. The panel is already open, but its countdown must stay
    // blank until the flag turns true, and then it starts at 10.
    skater().completedBailSlideAnimResetDelay = false;
    g.test().Frames(1);
    EXPECT_EQ(hud().BailCountdownText->text(), "") << "the timer is not armed";
    skater().completedBailSlideAnimResetDelay = true;
    g.test().Frames(1);
    EXPECT_EQ(hud().BailCountdownText->text(), "10");

    hud().btnBailSkip();
    ASSERT_EQ(menus().MenuState(), CMenuManager::MENU_END);
    // Taken after the first skip, which ended the run once. The late calls below must leave this
    // number as it is.
    const auto ended = g.trace().Matching("CMenuManager::SetState(MENU_END)").size();
    hud().btnBailSkip();
    hud().Bail();
    hud().btnBailContinue();
    hud().btnBailContinueAd();
    EXPECT_EQ(g.trace().Matching("CMenuManager::SetState(MENU_END)").size(), ended);
    // The plain skip left the context at NONE. Had the late advert press got through, it would
    // read AD.
    EXPECT_EQ(menus().menuRunStats->BailSkipContext, zandrel::CMenuRunStats::NONE);
}

}  // namespace
