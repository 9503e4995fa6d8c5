/*
 * Checks by worked numbers how tricks, spins, gaps and held grinds or grabs build a combo, and how
 * a landing or the end of a run banks it. Points gather in the base score, a landing adds base
 * times multiplier to the score, and the end of a run compares the totals with the records. Tests
 * mostly enter through the action manager's DoAction or call the scorer directly, then read back
 * the scorer, the HUD texts and a trace of calls, which is cleared just before the step under
 * test. Combo tests begin inside an endless run; CareerCombo tests set up their own career state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TrickGame.h"
#include "core/CSave.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/achievements/CAchievement.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CLevel.h"
#include "progression/rewards/CRewardManager.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CCheckpoint.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuManager;
using zandrel::CUnlock;
using Score = zandrel::testing::TrickGame;
using A = zandrel::CSkaterActionManager;
using Strings = std::vector<std::string>;

class Combo : public Score {
protected:
    void SetUp() override {
        // The base set-up has to come first: the run and the skater used below are reached through
        // it.
        Score::SetUp();
        StartRun(CGame::MODE_ENDLESS);
        // These tests drive the scorer by hand: the run's skater stays where it
        // starts instead of riding into the streamed pieces and banking combos.
        skater().loadPause = true;
    }
    // Shifts the skater along x with no physics step, which gives held slides and grinds an exact
    // distance to score.
    void MoveSkater(float dx) {
        engine::Transform& t = skater().transform();
        t.SetPosition(t.position() + engine::Vector3(dx, 0.0f, 0.0f));
    }
    // Banks a combo of `base` points at multiplier `n` with the given latest text.
    void LandCombo(int base, int n, const std::string& text = "Trick") {
        // Writes the combo's state directly instead of adding tricks, so no loss for repeats
        // enters the sum. The text matters at multiplier 1, where the landing shows it as the
        // grade.
        scorer().SetActiveTrick(text);
        scorer().SetMultiplier(n);
        scorer().SetBaseScore(base);
        scorer().Land();
    }
};

// KickFlip 100 and 50-50 100 make 200 at multiplier 2. Three scored metres of grind add 10 each,
// so the landing banks 230 x 2 = 460.
TEST_F(Combo, ATrickAndAHeldGrindBankTheWorkedCombo) {
    tricks().DoAction(A::ACTION_KICKFLIP);
    tricks().DoAction(A::ACTION_5050);
    EXPECT_EQ(scorer().BaseScore(), 200);
    EXPECT_EQ(scorer().NumGrinds(), 1);
    for (int metre = 0; metre < 3; ++metre) {
        // Two moves of 0.6 m make 1.2 m, which passes one metre and pays once; the first alone
        // pays nothing.
        MoveSkater(0.6f);
        tricks().UpdateActionScore(tricks().currentSkaterActionEnum);  // 0.6 m: not yet
        MoveSkater(0.6f);
        tricks().UpdateActionScore(tricks().currentSkaterActionEnum);
    }
    EXPECT_EQ(scorer().BaseScore(), 230);
    EXPECT_EQ(multiplierText->text(), "2");
    EXPECT_TRUE(multiplierSign->activeSelf());
    EXPECT_EQ(baseText->text(), "230");
    EXPECT_EQ(activeText->text(), "BS 50-50");
    EXPECT_EQ(logText->text(), " + KickFlip");

    // Empties the trace so that the checks below see the landing's sounds and effects and not
    // those of the tricks.
    g.trace().Clear();
    tricks().DoAction(A::ACTION_LAND);
    EXPECT_EQ(scorer().Score(), 460);
    EXPECT_EQ(scoreText->text(), "460");
    EXPECT_EQ(scorer().HighRunCombo(), 460);
    EXPECT_EQ(floating[0]->LandedScoreText->text(), "460");
    EXPECT_EQ(floating[0]->LandedGradeText->text(), "2x Combo!");
    EXPECT_TRUE(floating[0]->Landed->activeSelf());
    // LAND comes from the landing action and the combo sound from the scorer; a direct Land()
    // gives the combo sound alone, as in the grades test.
    EXPECT_EQ(
        Calls("CSoundManager::SoundEvent"),
        (Strings{"CSoundManager::SoundEvent(LAND)", "CSoundManager::SoundEvent(LANDCOMBO02)"}));
    EXPECT_EQ(Calls("CFxManager::DoSkaterEffect"),
              (Strings{"CFxManager::DoSkaterEffect(LAND_COMBO)"}));
    // The combo is over.
    EXPECT_EQ(scorer().Multiplier(), 1);
    EXPECT_EQ(scorer().BaseScore(), 0);
    EXPECT_EQ(scorer().NumGrinds(), 0);
    EXPECT_EQ(multiplierText->text(), "");
    EXPECT_FALSE(multiplierSign->activeSelf());
    EXPECT_EQ(baseText->text(), "");
    EXPECT_EQ(activeText->text(), "");
    EXPECT_EQ(logText->text(), "");
}

// The rows sit on the edges of the bands: 2 to 13 has no word, 14 to 23 is Good, 24 to 98 is Great
// and 99 up is Epic. Multiplier 1 shows the latest trick's text and plays no effect.
TEST_F(Combo, GradesByMultiplierBand) {
    struct Band {
        int multiplier;
        const char* grade;
        const char* sound;
        const char* effect;  // none: no effect
    };
    const Band bands[] = {
        {1, "Trick", "LANDCOMBO01", nullptr},
        {2, "2x Combo!", "LANDCOMBO02", "LAND_COMBO"},
        {13, "13x Combo!", "LANDCOMBO02", "LAND_COMBO"},
        {14, "Good 14x Combo!", "LANDCOMBO03", "LAND_COMBO"},
        {23, "Good 23x Combo!", "LANDCOMBO03", "LAND_COMBO"},
        {24, "Great 24x Combo!", "LANDCOMBO04", "LAND_BIGCOMBO"},
        {98, "Great 98x Combo!", "LANDCOMBO04", "LAND_BIGCOMBO"},
        {99, "Epic 99x Combo!", "LANDCOMBO05", "LAND_BIGCOMBO"},
        {250, "Epic 250x Combo!", "LANDCOMBO05", "LAND_BIGCOMBO"},
    };
    // The score is never reset between rows, so the expected total grows with each landing.
    int banked = 0;
    // The floating texts are used in turn, one per landing, and wrap round at the end of the
    // array.
    std::size_t landing = 0;
    for (const Band& b : bands) {
        SCOPED_TRACE(b.multiplier);
        g.trace().Clear();
        LandCombo(1001, b.multiplier);
        banked += 1001 * b.multiplier;
        const zandrel::CMenuHudAction& slot = *floating[landing++ % floating.size()];
        EXPECT_EQ(slot.LandedGradeText->text(), b.grade);
        EXPECT_EQ(slot.LandedScoreText->text(), engine::format::Thousands(1001 * b.multiplier));
        EXPECT_EQ(scorer().Score(), banked);
        EXPECT_EQ(Calls("CSoundManager::SoundEvent"),
                  (Strings{std::string("CSoundManager::SoundEvent(") + b.sound + ")"}));
        const Strings effects = Calls("CFxManager::DoSkaterEffect");
        EXPECT_EQ(effects,
                  !b.effect ? Strings{}
                            : Strings{std::string("CFxManager::DoSkaterEffect(") + b.effect + ")"});
    }
    // The last row is the largest single combo, 1001 x 250; the record holds one combo, not the
    // sum.
    EXPECT_EQ(scorer().HighRunCombo(), 250250);
}

// A start multiplier of 3 waits for the first combo that a trick opens. The 180 opens at 1 and
// leaves the bonus unused, the manual then takes it, and the wallplant after that is back at 1.
TEST_F(Combo, StartMultiplierSpinsAndTheTrickLog) {
    scorer().SetStartMultiplierBuff(3);
    tricks().DoAction(A::ACTION_180);
    EXPECT_EQ(scorer().Multiplier(), 1) << "a spin opens a combo without the start multiplier";
    tricks().DoAction(A::ACTION_INDY);
    EXPECT_EQ(scorer().Multiplier(), 2);
    scorer().AddTrick(tricks().GetSpinAction(360));
    EXPECT_EQ(scorer().Multiplier(), 2) << "spins never raise it";
    EXPECT_EQ(activeText->text(), "360");
    // The log lists the earlier tricks newest first; the latest, the 360, is in the active text
    // instead.
    EXPECT_EQ(logText->text(), " + Indy Grab + 180");
    scorer().Land();
    EXPECT_EQ(scorer().Score(), (180 + 100 + 360) * 2);

    tricks().DoAction(A::ACTION_MANUAL);
    EXPECT_EQ(scorer().Multiplier(), 3) << "the first combo opened by a trick gets it";
    EXPECT_EQ(scorer().NumManuals(), 1);
    scorer().Land();
    tricks().DoAction(A::ACTION_WALLPLANT);
    EXPECT_EQ(scorer().Multiplier(), 1) << "once per run";
    scorer().AddTrick(tricks().GetSpinAction(540));
    scorer().Land();
    // This is the test's third landing, and the floating slots are reused in turn, so it shows in
    // slot 0 again.
    EXPECT_EQ(floating[0]->LandedGradeText->text(), "540")
        << "a trick then a spin: multiplier 1, the latest text";

    game().OnBeginRun();
    scorer().AddGap("Gap", 100, false);
    EXPECT_EQ(scorer().Multiplier(), 1) << "the perk was not taken again for this run";
}

TEST_F(Combo, RepeatsLoseValueAndHealOnTheGameClock) {
    const Strings none;
    std::vector<int> points;
    for (int i = 0; i < 6; ++i)
        points.push_back(PointsOf(A::ACTION_KICKFLIP));
    // The shares paid are 100, 75, 50, 25 and then 10 percent, where the fall stops.
    EXPECT_EQ(points, (std::vector<int>{100, 75, 50, 25, 10, 10}));
    EXPECT_EQ(PointsOf(A::ACTION_KICKFLIP_AIR), 10) << "the air flip shares its ground row's slot";
    EXPECT_EQ(PointsOf(A::ACTION_BSSMITH), 200);
    EXPECT_EQ(PointsOf(A::ACTION_FSSMITH), 200) << "backside and frontside are two slots";

    // After four (25 %), each pause of a little more than 5 s gives one step back.
    struct Pause {
        double seconds;
        int next;
    };
    // A repeat takes its step down before it pays. The slot stands at 25 percent, so one healed
    // step lifts it to 50 and the next trick pays 25; two lift it to 75 and pay 50. Three bring it
    // to full, where the slot is forgotten and the trick pays 100 rather than 75.
    for (const Pause& p : {Pause{5.2, 25}, Pause{10.3, 50}, Pause{15.4, 100}}) {
        SCOPED_TRACE(p.seconds);
        // Also resets the repeat slots, so every pause starts from a fresh trick.
        scorer().ClearAll();
        for (int i = 0; i < 4; ++i)
            PointsOf(A::ACTION_HEELFLIP);
        Seconds(p.seconds);
        EXPECT_EQ(PointsOf(A::ACTION_HEELFLIP), p.next);
    }
    scorer().ClearAll();
    PointsOf(A::ACTION_IMPOSSIBLE);
    Seconds(5.2);
    EXPECT_EQ(PointsOf(A::ACTION_IMPOSSIBLE), 100) << "a trick done once is forgotten after 5 s";

    // Out of play the slots wait; back in play a late slot heals one step at once, the next 5 s on.
    scorer().ClearAll();
    for (int i = 0; i < 4; ++i)
        PointsOf(A::ACTION_HARDFLIP);
    // If the 12 s in the menu counted, two steps would heal and the next hardflip would pay 75 of
    // its 150.
    game().MenuManager->SetState(CMenuManager::MENU_PAUSE);
    Seconds(12.0);
    game().MenuManager->SetState(CMenuManager::MENU_HUD);
    // Gives the overdue slot its one step before the trick is repeated.
    g.test().Frames(2);
    // Integer division: a quarter of 150 is 37.5 and pays 37.
    EXPECT_EQ(PointsOf(A::ACTION_HARDFLIP), 150 / 4) << "one step healed, then repeated again";
    Seconds(4.5);
    EXPECT_EQ(PointsOf(A::ACTION_HARDFLIP), 150 / 10) << "its next step is 5 s away";
}

// There are 32 slots. When a new trick finds none free, it takes the healthiest one, and among
// equals the one with the highest index.
TEST_F(Combo, WithEverySlotBusyTheLeastRepeatedLatestSlotGivesWay) {
    std::vector<A::eSkaterAction> keys;
    // This range has to supply 29 actions, which the three below bring to 32; the assertion stops
    // the test if the enum changes that count.
    for (int a = A::ACTION_5050; a <= A::ACTION_FSCASPERSLIDE && keys.size() < 32; ++a) {
        if (a != A::ACTION_SLIDETRICKS) keys.push_back(static_cast<A::eSkaterAction>(a));
    }
    for (int a : {A::ACTION_TRANSFER, A::ACTION_WALLPLANT, A::ACTION_WALLPUSH})
        keys.push_back(static_cast<A::eSkaterAction>(a));
    ASSERT_EQ(keys.size(), 32u);
    for (A::eSkaterAction k : keys)
        PointsOf(k);
    PointsOf(keys[31]);  // slot 31 repeated once: slot 30 is the latest at full health
    // Slots 0 to 30 are all at full health and 31 is worn, so the kickflip replaces slot 30 and
    // pays in full.
    EXPECT_EQ(PointsOf(A::ACTION_KICKFLIP), 100);
    EXPECT_EQ(scorer().TrickScores()[30].SkaterActionEnum, A::ACTION_KICKFLIP);
    EXPECT_EQ(scorer().TrickScores()[31].SkaterActionEnum, keys[31]);
    // The 50 points are this trick's full value: its history went with the slot, and it now pushes
    // out the kickflip in turn.
    EXPECT_EQ(PointsOf(keys[30]), 50)
        << "its old trick starts again at full value, in the same slot";
    EXPECT_EQ(scorer().TrickScores()[30].SkaterActionEnum, keys[30]);
}

TEST_F(Combo, PointsNeverFallBelowOneExceptForGaps) {
    // Makes a 100 point kickflip worth 0.1, far below the floor of 1.
    scorer().SetScoreBuffMultiplier(0.001f);
    EXPECT_EQ(PointsOf(A::ACTION_KICKFLIP), 1);
    tricks().DoAction(A::ACTION_BSNOSESLIDE);
    // Read after the slide's own points are in, so the difference is what holding it paid.
    const int before = scorer().BaseScore();
    MoveSkater(2.0f);
    tricks().UpdateActionScore(tricks().currentSkaterActionEnum);
    EXPECT_EQ(scorer().BaseScore() - before, 1);
    // Back to normal, so that the zero below comes from the gap itself and not from the tiny
    // factor.
    scorer().SetScoreBuffMultiplier(1.0f);
    const int beforeGap = scorer().BaseScore();
    scorer().AddGap("Nothing", 0, false);
    EXPECT_EQ(scorer().BaseScore(), beforeGap);
}

// Holds the current trick from the physics step, as the skater does, for a number of steps.
class Holder : public engine::Component {
public:
    // Set by the test before steps becomes positive; until then FixedUpdate returns without using
    // it.
    A* tricks = nullptr;
    int steps = 0;
    void FixedUpdate() override {
        if (steps <= 0) return;
        --steps;
        tricks->UpdateActionScore(tricks->currentSkaterActionEnum);
    }
};

TEST_F(Combo, HeldGrabsScoreEveryEightyMilliseconds) {
    tricks().DoAction(A::ACTION_JAPAN);
    // Moves from the grab to its idle action, the one that Holder then keeps scoring.
    tricks().SetAction(tricks().GetGrabIdle(A::ACTION_JAPAN));
    const int before = scorer().BaseScore();
    auto& holder = g->CreateObject("Holder").AddComponent<Holder>();
    holder.tricks = &tricks();
    // 0.2 s holds two full periods of 0.08 s, hence 2 x 200 points; the 0.04 s left over pays
    // nothing.
    holder.steps = 10;  // 0.2 s of 0.02 s steps
    // Longer than the ten steps need; once the count is 0 the holder does nothing, so the extra
    // time adds no points.
    Seconds(0.5);
    ASSERT_EQ(holder.steps, 0);
    EXPECT_EQ(scorer().BaseScore() - before, 2 * 200)
        << "200 points per 0.08 s held, counted from the grab";
}

// A gap rounds to the nearest 50, halves upwards: 1024 gives 1000 and 1025 gives 1050. Before that
// it is scaled, and the rows fit a factor of the average level plus 2: 1 at level -1, 2 at level 0
// (333 becomes 666, then 650) and 11 at level 9 (100 becomes 1100).
TEST_F(Combo, GapsRoundToFiftyByTheAverageUpgrade) {
    struct Gap {
        int score;
        int allAtLevel;  // every unlockable row at this level
        int points;
    };
    for (const Gap& c : {Gap{1024, -1, 1000}, Gap{1025, -1, 1050}, Gap{24, -1, 0}, Gap{25, -1, 50},
                         Gap{100, 9, 1100}, Gap{333, 0, 650}}) {
        SCOPED_TRACE(c.score);
        // Every unlockable row gets the same level, so the average equals that level.
        for (auto& r : tricks().Data().Rows()) {
            if (r.IsUnlockable()) r.SetUpgradePurchasedIndex(c.allAtLevel);
        }
        tricks().UpdateAverageTrickUpgrade();
        // Leaves the base score holding this one gap.
        scorer().ClearAll();
        scorer().AddGap("Gap", c.score, false);
        EXPECT_EQ(scorer().BaseScore(), c.points);
    }
    // Returns the upgrade factor to 1, so the part below shows the score buff alone: 1000 x 1.5
    // for each entry.
    for (auto& r : tricks().Data().Rows()) {
        if (r.IsUnlockable()) r.SetUpgradePurchasedIndex(-1);
    }
    tricks().UpdateAverageTrickUpgrade();
    scorer().ClearAll();
    scorer().SetScoreBuffMultiplier(1.5f);
    scorer().AddGap("Over The Rail", 1000, false);
    // The last argument marks an interaction: it scores and raises the multiplier like a gap, but
    // has its own colour and stays out of the run's gap count.
    scorer().AddGap(A::GetInteractionText(zandrel::CAchievement::CAMERASSMASHED), 1000, true);
    EXPECT_EQ(scorer().BaseScore(), 2 * 1500);
    EXPECT_EQ(scorer().Multiplier(), 2);
    EXPECT_EQ(activeText->text(), "<#DC00FF>CAMERA SMASHED!<#FFFFFF>");
    EXPECT_EQ(logText->text(), " + <#00FFFFFF>Over The Rail<#FFFFFF>");
    EXPECT_EQ(floating[0]->GapSmashText->text(), "<#00FFFFFF>Over The Rail<#FFFFFF>");
    EXPECT_TRUE(floating[1]->GapSmash->activeSelf());
    // The six "Gap" entries come from the loop above: clearing the scorer does not clear the
    // reward manager's count.
    EXPECT_EQ(game().RewardManager->GapsThisRun(),
              (std::map<std::string, int>{{"Gap", 6}, {"Over The Rail", 1}}))
        << "interactions are not gaps";
}

// Score and distance show a plain "0", while a base of 0 and a multiplier of 1 show nothing.
// Values from 1 to 9 are padded to two digits, and thousands are separated by commas.
TEST_F(Combo, HeaderAndHudTexts) {
    struct Text {
        int value;
        const char* score;
        const char* distance;
        const char* base;
    };
    for (const Text& t :
         {Text{0, "0", "0 m", ""}, Text{5, "05", "05 m", "05"}, Text{10, "10", "10 m", "10"},
          Text{1234567, "1,234,567", "1,234,567 m", "1,234,567"}}) {
        scorer().SetScore(t.value);
        scorer().SetDistance(t.value);
        scorer().SetBaseScore(t.value);
        EXPECT_EQ(scoreText->text(), t.score);
        EXPECT_EQ(distanceText->text(), t.distance);
        EXPECT_EQ(baseText->text(), t.base);
    }
    scorer().SetMultiplier(12);
    EXPECT_EQ(multiplierText->text(), "12");
    EXPECT_TRUE(multiplierSign->activeSelf());
    scorer().SetMultiplier(1);
    EXPECT_EQ(multiplierText->text(), "");
    EXPECT_FALSE(multiplierSign->activeSelf());
}

TEST_F(Combo, EndlessDistanceIsTheFurthestX) {
    EXPECT_TRUE(distanceText->gameObject().activeSelf());
    // Fractions are cut off, and falling back to 8 m leaves the 12 m already reached.
    for (auto [x, shown] : {std::pair{3.7f, 3}, {12.2f, 12}, {8.0f, 12}, {1500.9f, 1500}}) {
        scorer().UpdateDistance(x);
        EXPECT_EQ(scorer().Distance(), shown) << x;
    }
    EXPECT_EQ(distanceText->text(), "1,500 m");
}

TEST_F(Combo, OnEndRunBanksThePendingComboOnceAndKeepsRecordsStrict) {
    zandrel::CSave& save = *game().SaveManager->Save;
    save.RecordScore = 400;
    save.RecordCombo = 1000;
    save.RecordDistance = 50;
    save.RecordOverallCombo = 300;
    // Runs after the save is filled in, so that the scorer works against these records.
    scorer().PostInitialize();

    tricks().DoAction(A::ACTION_KICKFLIP);
    tricks().DoAction(A::ACTION_HEELFLIP);
    // Cut to 50 m, the same as the record, so it must not count as a new one.
    scorer().UpdateDistance(50.5f);  // equals the record
    // A continue pending: the run goes on and nothing is banked.
    for (auto context : {CGame::GETREWARDS, CGame::AD, CGame::DRINK}) {
        game().SetContinueContext(context);
        game().OnEndRun();
        EXPECT_EQ(scorer().Score(), 0) << context;
        EXPECT_EQ(scorer().BaseScore(), 200);
    }
    // With no continue pending, the combo is banked: (100 + 100) x 2 = 400. That equals the score
    // record and stays below the run combo record of 1000, so neither changes, while the overall
    // combo record rises from 300.
    game().SetContinueContext(CGame::NONE);
    scorer().OnEndRun();
    EXPECT_EQ(scorer().Score(), 400);
    EXPECT_EQ(scorer().HighRunCombo(), 400);
    EXPECT_EQ(scorer().RecordScore(), 400) << "equal is no record";
    EXPECT_EQ(scorer().RecordCombo(), 1000);
    EXPECT_EQ(save.RecordOverallCombo, 400);
    EXPECT_EQ(scorer().RecordDistance(), 50);
    EXPECT_TRUE(game().EndlessManager->UnlocksUnlockedThisRun().empty());
    // The goal manager posts the run's goals (board 1) at every run end; the combo goes once.
    EXPECT_EQ(Calls("CRewardManager::ReportSocialLeaderboard(COMBO"),
              (Strings{"CRewardManager::ReportSocialLeaderboard(COMBO, 400)"}));

    // A run that starts without the screens that clear the scorer cannot bank it again.
    game().OnBeginRun();
    // The combo was used up when the last run ended, so this landing adds nothing; the score of
    // 400 itself carries over.
    scorer().Land();
    EXPECT_EQ(scorer().Score(), 400);
    scorer().OnEndRun();
    EXPECT_EQ(scorer().Score(), 400);

    // Strictly greater values replace the records, each with its unlock.
    tricks().DoAction(A::ACTION_1080);
    // The kickflip still counts as a repeat because the slots outlive the new run. The spin opens
    // at multiplier 1 and the flip raises it to 2, so 2310 joins the 400 already banked and makes
    // 2710.
    tricks().DoAction(A::ACTION_KICKFLIP);  // (1080 + 75 for a repeat) x 2
    scorer().UpdateDistance(51.0f);
    scorer().OnEndRun();
    EXPECT_EQ(scorer().Score(), 2710);
    EXPECT_EQ(save.RecordScore, 2710);
    EXPECT_EQ(save.RecordCombo, 2310);
    EXPECT_EQ(save.RecordDistance, 51);
    Strings unlocks;
    for (const auto& u : game().EndlessManager->UnlocksUnlockedThisRun())
        unlocks.push_back(std::to_string(u->UnlockType) + " " + u->Text);
    EXPECT_EQ(unlocks, (Strings{std::to_string(CUnlock::UNLOCK_HIGHSCORE) + " 2,710",
                                std::to_string(CUnlock::UNLOCK_HIGHCOMBO) + " 2,310",
                                std::to_string(CUnlock::UNLOCK_HIGHDISTANCE) + " 51"}));
}

// The second Method is a repeat at 75 percent, so 200 + 150 are at stake at multiplier 2. With a
// continue pending, the run's end leaves them open, and the landing after OnContinue banks 700.
TEST_F(Combo, ABailedComboIsBankedByTheContinuesLanding) {
    tricks().DoAction(A::ACTION_METHOD);
    tricks().DoAction(A::ACTION_METHOD);
    game().SetContinueContext(CGame::DRINK);
    scorer().OnEndRun();
    game().OnContinue();
    scorer().Land();
    EXPECT_EQ(scorer().Score(), (200 + 150) * 2);
}

// Adds no set-up of its own, so no run is started for these tests; each chooses its mode and spot.
class CareerCombo : public Score {};

// From (10, 2, 0) to the finish at (100, 0, 30) is the root of 90² + 2² + 30², about 94.9, cut to
// 94. From the first update on, height and z no longer count: at x 10.5 the distance is 89.5,
// shown as 89.
TEST_F(CareerCombo, DistanceStartsAsTheStraightLineThenCountsDownAlongX) {
    engine::World& w = g.world();
    zandrel::CCareerManager& career = *game().CareerManager;
    career.Cities.assign(1, zandrel::CCity{});
    career.Cities[0].Spots.resize(5);
    career.CurrentCityIndex = 0;
    career.CurrentSpotIndex = 4;
    engine::SceneObject& level = w.CreateObject("Level");
    auto& clevel = level.AddComponent<zandrel::CLevel>();
    // The last checkpoint, at x 100, is the finish that the distance is measured to; the one at 40
    // must not be used.
    for (float x : {40.0f, 100.0f}) {
        engine::SceneObject& cp = w.CreateObject("Checkpoint", &level.transform());
        cp.transform().SetPosition({x, 0.0f, 30.0f});
        clevel.checkpoints.emplace_back(&cp.AddComponent<zandrel::CCheckpoint>());
    }
    career.currentCLevel = &clevel;
    game().SetGameMode(CGame::MODE_CAREER);
    game().MenuManager->SetState(CMenuManager::MENU_ENTRY);
    game().MenuManager->SetState(CMenuManager::MENU_HUD);
    skater().transform().SetPosition({10.0f, 2.0f, 0.0f});
    // Clearing sets the starting distance from where the skater stands, so the position has to be
    // set before it.
    scorer().ClearAll();

    EXPECT_EQ(scorer().Distance(), 94) << "the straight line to the finish (94.9), not x (90)";
    EXPECT_TRUE(distanceText->gameObject().activeSelf());
    for (auto [x, shown] : {std::pair{10.5f, 89}, {60.0f, 40}, {99.5f, 0}, {103.0f, -3}}) {
        scorer().UpdateDistance(x);
        EXPECT_EQ(scorer().Distance(), shown) << x;
    }
    // Past the finish the number turns negative, with the sign placed before the two padded
    // digits.
    EXPECT_EQ(distanceText->text(), "-03 m");

    // On a session spot, clearing hides the distance text and leaves the old value, and later
    // updates are ignored.
    career.Cities[0].Spots[4].LevelType = zandrel::CSpot::SESSION;
    scorer().ClearAll();
    EXPECT_FALSE(distanceText->gameObject().activeSelf());
    scorer().UpdateDistance(0.0f);
    EXPECT_EQ(scorer().Distance(), -3) << "a session spot keeps no distance";
}

TEST_F(CareerCombo, ALandingAfterTheTimeIsUpEndsTheRunAndRecordsGoToTheSpot) {
    StartRun(CGame::MODE_CAREER);
    zandrel::CCareerManager& career = *game().CareerManager;
    career.Cities.assign(1, zandrel::CCity{});
    career.Cities[0].Spots.resize(5);
    career.CurrentCityIndex = 0;
    career.CurrentSpotIndex = 4;
    // Starts from another state, so that the change to SKATER_FINISH can be seen.
    skater().SkaterState = zandrel::CSkater::SKATER_ROLLING;
    game().timeEnded = true;
    scorer().Land();
    EXPECT_EQ(skater().SkaterState, zandrel::CSkater::SKATER_FINISH)
        << "even an empty landing ends it";

    tricks().DoAction(A::ACTION_BACKFLIP);
    scorer().OnEndRun();
    // One backflip at multiplier 1 banks 100, which becomes both the best score and the best combo
    // of the current spot.
    EXPECT_EQ(career.Cities[0].Spots[4].HighScore, 100);
    EXPECT_EQ(career.Cities[0].Spots[4].HighCombo, 100);
    EXPECT_EQ(scorer().RecordScore(), 0) << "endless records stay";
}

}  // namespace
