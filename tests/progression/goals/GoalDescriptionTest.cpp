/*
 * Checks the text a goal shows the player. Most tests set a goal's fields by hand, have the goal
 * manager write the description in the current language, and compare the whole string. One goes
 * through XML elements instead, from reading a career goal to rebuilding its text after a language
 * change. The language is state of the booted game and has to be set before a text is built; a
 * test that sets none expects English.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/Localization.h"
#include "engine/World.h"
#include "progression/goals/GoalRig.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"

namespace {

using zandrel::CGoal;
using zandrel::CGoalManager;

class GoalDescription : public zandrel::testing::GoalRig {
protected:
    // Takes the goal by value, so the description is written into a copy and the caller's goal,
    // often a const table row, stays as it was.
    std::string Text(CGoal goal, bool isCareer = false) {
        goals().SetGoalDescription(goal, isCareer);
        return goal.Description;
    }
    // Changes a copy and hands it back, so a table row can build its goal within one expression.
    // The plain function pointer only takes lambdas that capture nothing.
    static CGoal With(CGoal goal, void (*set)(CGoal&)) {
        set(goal);
        return goal;
    }
};

TEST_F(GoalDescription, EveryBodyInEnglishAndFrench) {
    struct Case {
        CGoal goal;
        std::string english, french;
    };
    // A count above 1 closes the text as "2x", but coins, bought goals and daily challenges carry
    // their number inside the sentence. The trick name "any" gives way to the name of its family.
    // The last row has no body at all, so only its count is left.
    const Case cases[] = {
        {Trick("KickFlip", K::TRICK_FLIPTRICK, 3), "KickFlip 3x", "KickFlip 3x"},
        {Trick("any", K::TRICK_GRINDORSLIDE), "Grind or Slide", "Grind or Slide"},
        {With(Trick("any", K::TRICK_MANUAL), [](CGoal& g) { g.Distance = 8; }),
         "Manual 8 meters total", "Manual 8 mètres au total"},
        {With(Trick("Smith Grind", K::TRICK_GRIND, 2),
              [](CGoal& g) {
                  // The distance alone would read "total", as in the manual row above; the flag
                  // turns it into "at once".
                  g.Distance = 5;
                  g.InOneBalance = true;
              }),
         "Smith Grind 5 meters at once 2x", "Smith Grind 5 mètres d'une traite 2x"},
        {With(Trick("any", K::TRICK_GRAB),
              [](CGoal& g) {
                  g.Time = 3;
                  g.InOneGrab = true;
              }),
         "Grab for 3 seconds in one grab", "Grab pendant 3 secondes en un seul grab"},
        {With(Trick("Indy Grab", K::TRICK_GRAB, 2), [](CGoal& g) { g.Time = 2; }),
         "Indy Grab for 2 seconds total 2x", "Indy Grab pendant 2 secondes au total 2x"},
        {Goal(K::GOAL_GAP, 4), "Gap 4x", "Gap 4x"},
        {With(Goal(K::GOAL_GAP),
              [](CGoal& g) {
                  // With a trick family set, a gap goal names the trick to do over the gap instead
                  // of the bare "Gap".
                  g.TrickName = "any";
                  g.TrickType = K::TRICK_SPIN;
              }),
         "Spin over Gap", "Spin sur un gap"},
        {Goal(K::GOAL_BAIL, 2), "Bail 2x", "Chute 2x"},
        {Goal(K::GOAL_USEDRINK), "Use Drink to Continue", "Utilise une boisson pour continuer"},
        {Goal(K::GOAL_FINDCOINS, 15), "Collect 15 Coins", "Ramasse 15 pièces"},
        {Goal(K::GOAL_BUYGOAL), "Buy 1 Goal with Drinks", "Achète 1 objectif avec des boissons"},
        {Goal(K::GOAL_BUYGOAL, 2), "Buy 2 Goals with Drinks",
         "Achète 2 objectifs avec des boissons"},
        {Goal(K::GOAL_USEPERK), "Use Perk at Start", "Utilise un atout au départ"},
        {Goal(K::GOAL_DODAILYCHALLENGE, 2), "Complete 2 Daily Challenges",
         "Réussis 2 Défi quotidiens"},
        {Goal(K::GOAL_FINISH), "Get to the end!", "Va jusqu'au bout\u00a0!"},
        {With(Goal(K::GOAL_SCORE), [](CGoal& g) { g.Amount = 12000; }), "Score 12,000 Points",
         "Marque 12,000 points"},
        {With(Goal(K::GOAL_COMBO, 2), [](CGoal& g) { g.Amount = 1500; }),
         "Get 1,500 point Combo 2x", "Fais un combo de 1,500 points 2x"},
        {With(Goal(K::GOAL_JUMP), [](CGoal& g) { g.Height = 3; }), "Jump up 3 meters",
         "Saute à une hauteur de 3 mètres"},
        {With(Goal(K::GOAL_JUMP, 2), [](CGoal& g) { g.Distance = 10; }), "Jump across 10 meters 2x",
         "Saute une distance de 10 mètres 2x"},
        {With(Goal(K::GOAL_FINDCAREERPICKUP), [](CGoal& g) { g.AndFinish = true; }),
         "Collect all 3 Stokens and reach the Finish Line",
         "Ramasse les 3 Stokens et atteins la ligne d'arrivée"},
        {Goal(K::GOAL_NONE, 2), "2x", "2x"},
    };
    for (const char* language : {"English", "French"}) {
        // The texts are built in the language current at that moment, so it is switched before the
        // rows run; a failed switch would make the whole pass meaningless.
        ASSERT_TRUE(g->localization().SetCurrentLanguage(language));
        for (const Case& c : cases) {
            const std::string& expected = std::string(language) == "English" ? c.english : c.french;
            EXPECT_EQ(Text(c.goal), expected) << language;
        }
    }
}

TEST_F(GoalDescription, OneClosingPhrase) {
    // The goal keeps its flags from step to step, so the later checks see both the combo and the
    // run flag set.
    CGoal goal = Trick("KickFlip", K::TRICK_FLIPTRICK, 3);
    goal.InOneCombo = true;
    EXPECT_EQ(Text(goal, true), "KickFlip 3x in one combo");
    goal.InOneRun = true;
    // With both flags set, the run phrase wins for an endless goal and the combo phrase is
    // dropped.
    EXPECT_EQ(Text(goal, false), "KickFlip 3x this session");
    EXPECT_EQ(Text(goal, true), "KickFlip 3x in one combo") << "a career goal is always one run";
    CGoal jump = Goal(K::GOAL_JUMP);
    jump.Height = 2;
    jump.InOneJump = true;
    EXPECT_EQ(Text(jump), "Jump up 2 meters in one jump");
}

TEST_F(GoalDescription, RandomTrickNamesAreNeverEmpty) {
    struct Case {
        K::eTrickType type;
        // Both bounds are exclusive: 63 and 80 let in the action rows 64 to 79.
        int before, after;
    };
    // The grind-or-slide range covers the grind rows 33 to 45 and the slide rows 47 to 62 in one
    // stretch.
    const Case cases[] = {
        {K::TRICK_FLIPTRICK, 63, 80},    {K::TRICK_GRIND, 32, 46},  {K::TRICK_SLIDE, 46, 63},
        {K::TRICK_GRINDORSLIDE, 32, 63}, {K::TRICK_MANUAL, 27, 32}, {K::TRICK_GRAB, 80, 89},
        {K::TRICK_SPIN, 107, 114},       {K::TRICK_FLIP, 113, 116}, {K::TRICK_ROLL, 115, 118}};
    const zandrel::CSkaterActionManager& tricks = *game().SkaterActionManager;
    for (const Case& c : cases) {
        std::set<std::string> names;
        for (int row = c.before + 1; row < c.after; ++row) {
            const auto& name =
                tricks.GetAction(static_cast<zandrel::CSkaterActionManager::eSkaterAction>(row))
                    .DisplayName;
            // Rows without a display name stay out of the set, so an empty draw is not found below
            // and fails the check.
            if (!name.empty()) names.insert(name);
        }
        // The draw is random, so each family is tried many times to give a bad row a fair chance
        // to show.
        for (int draw = 0; draw < 100; ++draw) {
            const std::string name = goals().getRandomTrickNameForType(c.type);
            EXPECT_TRUE(names.count(name)) << c.type << ": \"" << name << "\"";
        }
    }
    // A family without names to draw from gives a placeholder, while no family at all gives an
    // empty name and a log line.
    EXPECT_EQ(goals().getRandomTrickNameForType(K::TRICK_SPECIALGRAB), "none defined yet");
    EXPECT_EQ(goals().getRandomTrickNameForType(K::TRICK_NONE), "");
    EXPECT_TRUE(Logged("Goal has trickType none"));
}

TEST_F(GoalDescription, CareerGoalsFromTheirElements) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<goals>
        <goal type="trick" trick="RANDOM" trick_type="grind" times="2"/>
        <goal type="trick" trick="Random" times="2"/>
        <goal type="bail" description="Fall Over TWICE"/>
    </goals>)"));
    std::vector<CGoal> made;
    // The goals are made in document order, so the indexes below match the elements above.
    for (const pugi::xml_node& element : doc.first_child().children())
        made.push_back(goals().MakeCareerGoal(element));
    // The name is drawn at random, so it is read back and the expected text is built from it.
    const std::string grind = made[0].TrickName;
    EXPECT_NE(grind, "RANDOM");
    EXPECT_EQ(made[0].Description, grind + " 2x") << "a generated text when none is written";
    EXPECT_EQ(made[1].TrickName, "Random") << "no family: the name stays as written";
    EXPECT_EQ(made[2].Description, "Fall Over TWICE");

    // An unknown type is kept, in its place, as a goal nothing counts; one log line says so.
    pugi::xml_document unknown;
    ASSERT_TRUE(unknown.load_string(R"(<goal type="Flying" times="2"/>)"));
    // Cleared so that the line found below can only come from this element. The log shows the type
    // in lower case.
    logged.clear();
    const CGoal kept = goals().MakeCareerGoal(unknown.first_child());
    EXPECT_EQ(kept.GoalType, K::GOAL_NONE);
    EXPECT_EQ(kept.Times, 2);
    EXPECT_TRUE(Logged("Incorrect type in Goals.xml: flying"));

    // A language change rebuilds every text, a written one too.
    goals().CareerGoals.assign(1, {});
    goals().CareerGoals[0].SpotGoals.assign(1, {});
    goals().CareerGoals[0].SpotGoals[0].Goals = made;
    goals().EndlessGoals = {Goal(K::GOAL_BAIL, 2)};
    ASSERT_TRUE(g->localization().SetCurrentLanguage("French"));
    // Has to follow the language switch, because it builds the texts in the language current at
    // the call.
    goals().UpdateGoalDescriptions();
    // The written text is gone: the element gave no times, so the count is 1 and no "x" part
    // follows.
    EXPECT_EQ(goals().CareerGoals[0].SpotGoals[0].Goals[2].Description, "Chute");
    EXPECT_EQ(goals().EndlessGoals[0].Description, "Chute 2x");
    // Counts the three career goals just made; the endless goal is not among them.
    EXPECT_EQ(goals().GetNumCareerGoals(), 3);
}

TEST_F(GoalDescription, NumericHelpers) {
    // A tie goes up, so 125 becomes 130, and a step of 15 is refused with an exception.
    EXPECT_EQ(CGoalManager::round(125, 10), 130);
    EXPECT_EQ(CGoalManager::round(124, 10), 120);
    EXPECT_THROW(CGoalManager::round(124, 15), std::out_of_range);
    // A number already on a step still moves up a whole step: 80 becomes 90, not 80.
    EXPECT_EQ(CGoalManager::roundUp(80, 10), 90);
    EXPECT_EQ(CGoalManager::roundDown(87, 10), 80);
    // 5 lies halfway between 0 and 10, so the result lies halfway between 100 and 200.
    EXPECT_FLOAT_EQ(CGoalManager::interpolate(5, 0, 10, 100, 200), 150.0f);
}

}  // namespace
