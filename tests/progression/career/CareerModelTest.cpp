/*
 * Checks how the career XML becomes cities, spots, camera shots and goals, and how the model joins
 * them with the save. The CareerDocument tests parse text without a game and look at the values
 * and the list of faults; some read the project's own Career.xml and hold its content to rules.
 * The CareerModel tests read documents into a game, where a spot finds its save record under the
 * key City_Spot. CareerText fills in what a test does not set, so each test writes only the fields
 * it is about.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "engine/Files.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/career/CCareerDocument.h"
#include "progression/career/CareerRig.h"
#include "progression/goals/CGoalDocument.h"

namespace {

using zandrel::CCareerDocument;
using zandrel::CSaveSpot;
using zandrel::CSpot;
using zandrel::testing::CareerText;

// Goals are read through a callback, so the document reader and the goal reader add to the one
// fault list the caller owns. Text that is not well-formed XML fails the test at once, whereas bad
// values inside it only become faults.
CCareerDocument ReadDoc(const std::string& text, CCareerDocument::Faults& faults) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    auto makeGoal = [&](const pugi::xml_node& e) {
        return zandrel::CGoalDocument::ReadCareerGoal(e, faults);
    };
    return CCareerDocument::Read(doc, makeGoal, faults);
}

TEST(CareerDocument, PlaceHoldersAndCitiesBeyondTheCountAreLeftOut) {
    CareerText t;
    // The placeholder name has capitals and other words around it, so it must be recognised inside
    // a longer name and in any case. Five cities are given and four are kept.
    t.cities = {{"A", {{"One"}, {"a PLACE holder spot"}, {"Two"}}},
                {"B", {{"x"}}},
                {"C", {{"x"}}},
                {"D", {{"x"}}},
                {"E", {{"x"}}}};
    CCareerDocument::Faults faults;
    const CCareerDocument doc = ReadDoc(t.Xml(), faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    ASSERT_EQ(doc.cities.size(), 4u);
    ASSERT_EQ(doc.cities[0].spots.size(), 2u);
    EXPECT_EQ(doc.cities[0].spots[1].spot.DisplayName, "Two");
    // The index counts the spots that are kept: "Two" is third in the text but gets 1, so indices
    // stay usable for the list.
    EXPECT_EQ(doc.cities[0].spots[1].spot.Index, 1);
    EXPECT_EQ(doc.settings.drinkRestoreTime, 12.5f);
    EXPECT_EQ(doc.cities[0].spots[0].goals.TimeLimit, (std::vector<float>{30.0f, 45.5f, 60.0f}));
}

TEST(CareerDocument, TheRewardTierComesFromTheId) {
    struct Case {
        const char* id;
        int tier;
    };
    // The marker counts from 1 and the index from 0, so T2 gives 1. An id with both T2 and T3
    // takes T2, and one without a marker falls back to 0.
    const Case cases[] = {{"endless_Rooftops_T2_100KickerToRail", 1},
                          {"endless_Streets_T1_1-1_Locked", 0},
                          {"endless_Subways_T3_2-1_Locked", 2},
                          {"endless_T2_T3_both", 1},
                          {"no_marker", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CCareerDocument::TierIndexOf(c.id), c.tier) << c.id;
}

TEST(CareerDocument, ShotsKeepTheirTierAndEasingAndBadOnesAreSkippedWithAFault) {
    CareerText t;
    t.cities = {{"A",
                 {{"One", 0, 0, 1,
                   "<cameras>"
                   "<s tier=\"2\" transitionTime=\"1.5\" delayTime=\"2\" position=\"1,2.5,-3\" "
                   "rotation=\"0,0,0,1\" easing=\"easeOut\" text=\"Look\"/>"
                   "<s tier=\"4\" transitionTime=\"1\" delayTime=\"1\" position=\"0,0,0\" "
                   "rotation=\"0,0,0,1\"/>"
                   "<s tier=\"1\" transitionTime=\"nan\" delayTime=\"1,5\" position=\"1,2\" "
                   "rotation=\"0,0,0,1\"/>"
                   "</cameras>"}}}};
    CCareerDocument::Faults faults;
    const CCareerDocument doc = ReadDoc(t.Xml(), faults);
    const CSpot& spot = doc.cities[0].spots[0].spot;
    // The tier attribute counts from 1 and the array from 0, so the shot with tier 2 is found at
    // index 1.
    ASSERT_EQ(spot.TierCameras[1].size(), 1u);
    const auto& shot = spot.TierCameras[1][0];
    EXPECT_EQ(shot.Function, zandrel::CCameraManager::F_EASEOUT);
    EXPECT_EQ(shot.Position, engine::Vector3(1.0f, 2.5f, -3.0f));
    EXPECT_EQ(shot.TransitionTime, 1.5f);
    EXPECT_EQ(shot.Text, "Look");
    // The shot of tier 4 is gone; the broken one of tier 1 keeps its defaults.
    EXPECT_TRUE(spot.TierCameras[2].empty());
    // A tier out of range costs the whole shot, as there is no list to put it in, while an
    // unreadable number costs only its own field.
    ASSERT_EQ(spot.TierCameras[0].size(), 1u);
    EXPECT_EQ(spot.TierCameras[0][0].TransitionTime, 0.0f);
    EXPECT_EQ(spot.TierCameras[0][0].Function, zandrel::CCameraManager::F_SMOOTHSTEP);
    EXPECT_EQ(faults.size(), 4u);  // the tier, the nan, the "1,5" and the two-part position
}

TEST(CareerDocument, DecimalsReadTheSameInAnyLocale) {
    // A null locale only asks for the current one. The answer is copied because a later setlocale
    // call may overwrite the string it points to.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    // In German the decimal mark is a comma, so a reader that follows the locale would stop at the
    // point in "12.5" and give 12. A null result means the locale is not installed and nothing was
    // changed.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    CareerText t;
    t.cities = {{"A", {{"One"}}}};
    CCareerDocument::Faults faults;
    const CCareerDocument doc = ReadDoc(t.Xml(), faults);
    // The locale belongs to the whole process, so it is put back before the check and before other
    // tests run.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(doc.settings.drinkRestoreTime, 12.5f);
}

TEST(CareerDocument, TheSpotRewardsAreExactlyTheCataloguesLockedPieces) {
    const auto text =
        engine::files::ReadAll(std::string(ZANDREL_SOURCE_DIR) + "/assets/Data/Career.xml");
    const auto table =
        engine::files::ReadAll(std::string(ZANDREL_SOURCE_DIR) + "/assets/Endless/Pieces.txt");
    // Both files are dereferenced below, so the test has to end here if either cannot be read.
    ASSERT_TRUE(text && table);
    CCareerDocument::Faults faults;
    const CCareerDocument doc = ReadDoc(*text, faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    // Multisets keep duplicates, so a piece given by two spots does not match a catalogue that
    // lists it once.
    std::multiset<std::string> rewards;
    int spots = 0;
    for (const auto& city : doc.cities) {
        for (const auto& s : city.spots) {
            ++spots;
            EXPECT_EQ(s.goals.Goals.size(), 9u) << s.spot.DisplayName;
            for (const auto& u : s.spot.Unlocks)
                rewards.insert(u.Id);
        }
    }
    std::multiset<std::string> locked;
    std::istringstream lines(*table);
    for (std::string line; std::getline(lines, line);) {
        // The name is the first word of a line. Without a space, find gives npos and substr takes
        // the whole line.
        const std::string name = line.substr(0, line.find(' '));
        if (name.ends_with("_Locked")) locked.insert(name);
    }
    EXPECT_EQ(doc.cities.size(), 4u);
    EXPECT_EQ(spots, 39);
    // The sizes are pinned as well, because two empty sets would also compare equal.
    EXPECT_EQ(locked.size(), 39u);
    EXPECT_EQ(rewards, locked);
}

// What a goal asks for, without its number: its type, and for a trick goal
// the trick (or "any" and the family) and whether it counts, holds metres or
// seconds; a jump goal is high or long.
std::string KindOf(const zandrel::CGoal& g) {
    using K = zandrel::CGoalKeywords;
    // The type indexes the table directly, so it must be a valid row.
    std::string kind = K::GoalRows()[g.GoalType].keyword;
    if (g.GoalType == K::GOAL_TRICK) {
        // Lower case makes "Any" and "any" one kind. For these and "random" the family is added,
        // since the name alone does not say which tricks count.
        const std::string trick = K::Lower(g.TrickName);
        kind += ":" + trick +
                (trick == "any" || trick == "random"
                     ? std::string(":") + K::TrickRows()[g.TrickType].keyword
                     : "");
        // Metres, seconds and counts become separate kinds, so that their numbers never share one
        // list of targets. Distance is asked before time, in the same order as in TargetOf.
        kind += g.IsDistanceGoal() ? ":metres" : g.IsTimeGoal() ? ":seconds" : ":count";
    }
    // A height above 0 makes the jump a high one; TargetOf picks its number by the same test, and
    // the two must stay in step.
    if (g.GoalType == K::GOAL_JUMP) kind += g.Height > 0 ? ":high" : ":long";
    return kind;
}

// The number a goal asks for; none for the finish and the career pickups.
std::optional<int> TargetOf(const zandrel::CGoal& g) {
    using K = zandrel::CGoalKeywords;
    // Goals without a number give nullopt, which keeps them out of the rising check while their
    // kind still counts in the city's mix.
    switch (g.GoalType) {
        case K::GOAL_FINISH:
        case K::GOAL_FINDCAREERPICKUP:
            return std::nullopt;
        case K::GOAL_SCORE:
        case K::GOAL_COMBO:
            return g.Amount;
        case K::GOAL_JUMP:
            return g.Height > 0 ? g.Height : g.Distance;
        case K::GOAL_TRICK:
            return g.IsDistanceGoal() ? g.Distance : g.IsTimeGoal() ? g.Time : g.Times;
        default:
            return g.Times;
    }
}

// Walks the whole career once, collecting types, trick families and flags over all cities, but the
// mix and the targets afresh for each city. A target may therefore start lower again in the next
// city.
TEST(CareerDocument, EachCityTeachesItsOwnMixWithRisingTargetsAndTheCareerUsesEveryGoalType) {
    using K = zandrel::CGoalKeywords;
    const auto text =
        engine::files::ReadAll(std::string(ZANDREL_SOURCE_DIR) + "/assets/Data/Career.xml");
    ASSERT_TRUE(text);
    CCareerDocument::Faults faults;
    const CCareerDocument doc = ReadDoc(*text, faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    std::set<K::eGoalType> types;
    std::set<K::eTrickType> tricks;
    std::set<std::string> flags;
    std::vector<std::set<std::string>> mixes;
    for (const auto& city : doc.cities) {
        std::set<std::string> mix;
        // Each kind's numbers in the order a player meets them: spot by spot, tier by tier.
        std::map<std::string, std::vector<int>> targets;
        for (const auto& spot : city.spots) {
            for (const zandrel::CGoal& g : spot.goals.Goals) {
                types.insert(g.GoalType);
                // Goals that name no trick family carry TRICK_NONE, which is no family to count.
                if (g.TrickType != K::TRICK_NONE) tricks.insert(g.TrickType);
                for (const auto& [on, name] :
                     {std::pair{g.InOneCombo, "one_combo"}, std::pair{g.InOneJump, "one_jump"},
                      std::pair{g.InOneBalance, "one_balance"}, std::pair{g.InOneGrab, "one_grab"},
                      std::pair{g.AndFinish, "and_finish"}}) {
                    if (on) flags.insert(name);
                }
                mix.insert(KindOf(g));
                if (const auto target = TargetOf(g)) targets[KindOf(g)].push_back(*target);
            }
        }
        for (const auto& [kind, numbers] : targets) {
            SCOPED_TRACE(city.DisplayName + ": " + kind);
            // Equal neighbours pass: 10, 10, 20 is in order, while 20, 10 is not.
            EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()))
                << "a target falls further on";
            // Short lists may stay level. From four numbers on the last must exceed the first, so
            // 10, 10, 10, 10 fails.
            if (numbers.size() >= 4) {
                EXPECT_LT(numbers.front(), numbers.back()) << "never rises";
            }
        }
        // Compares with the earlier cities only, which still covers every pair once. The mix is
        // moved away afterwards, so this has to come first.
        for (std::size_t other = 0; other < mixes.size(); ++other)
            EXPECT_NE(mix, mixes[other])
                << city.DisplayName << " asks what city " << other << " asks";
        mixes.push_back(std::move(mix));
    }
    for (int t = 0; t < K::kGoalTypes; ++t) {
        const auto type = static_cast<K::eGoalType>(t);
        // Works in both directions: a career type that no goal uses fails, and so does a type in
        // use that is not meant for the career.
        EXPECT_EQ(types.contains(type), K::IsCareerGoalType(type)) << K::GoalMemberName(type);
    }
    // Starts at 1 because value 0 is not a family that the loop above collects.
    for (int t = 1; t < K::kTrickTypes; ++t) {
        const auto type = static_cast<K::eTrickType>(t);
        EXPECT_EQ(tricks.contains(type), !K::IsSpecialTrickType(type)) << K::TrickMemberName(type);
    }
    EXPECT_EQ(flags, (std::set<std::string>{"and_finish", "one_balance", "one_combo", "one_grab",
                                            "one_jump"}));
}

class CareerModel : public zandrel::testing::CareerRig {};

TEST_F(CareerModel, ANewSaveGetsARecordPerSpotBoughtExactlyWhenFree) {
    CareerText t;
    // "One" costs nothing and must come out as bought; "Two" asks 250 and must not.
    t.cities = {{"Training", {{"Basics"}, {"Street"}}},
                {"Streets", {{"One", 0, 0}, {"Two", 3, 250}}}};
    // With no records left, the four found below can only have been made by the read.
    save().Spots.Clear();
    save().FirstBasic = false;  // no repair runs for a new save either way
    Read(t.Xml());
    ASSERT_EQ(career().Cities.size(), 2u);
    EXPECT_EQ(save().Spots.size(), 4u);
    EXPECT_TRUE(spot(1, 0).Purchased);
    EXPECT_FALSE(spot(1, 1).Purchased);
    // The spot points at the record inside the save, so a change made through SaveSpot is a change
    // to the save.
    EXPECT_EQ(spot(1, 1).SaveSpot, save().Spots.Find("Streets_Two"));
    // The document asks for the usual nine goals, and the new record gets an entry for each, all
    // false.
    EXPECT_EQ(spot(1, 1).SaveSpot->Goals, std::vector<bool>(9, false));
    EXPECT_FALSE(Logged("CAREER PATCH"));
    EXPECT_EQ(goals().CareerGoals.size(), 2u);
    // Every spot lacks a reward: only the city past training says so.
    EXPECT_FALSE(Logged("Training: Basics has no unlocks"));
    EXPECT_TRUE(Logged("!!! Streets: One has no unlocks"));
    EXPECT_EQ(career().RecordScore(), 0);
}

TEST_F(CareerModel, ASavedSpotKeepsItsStateAndShortListsArePaddedWithFalse) {
    CareerText t;
    t.cities = {{"Streets",
                 {{"One", 0, 0, 9,
                   "<unlocks purchase_cost=\"5\"><p id=\"piece_T2_x\" text=\"P\"/></unlocks>"}}}};
    ExistingSave();
    CSaveSpot record;
    record.Unlocked = record.Purchased = record.RewardPurchased = true;
    record.GoalTier = 1;
    // Four and two entries for nine goals: goal 3 is the last one saved and stays completed, goal
    // 4 lies past the end and must read as false.
    record.Goals = {true, false, true, true};
    record.PurchasedGoals = {false, true};
    record.RecordScore = 1200;
    record.RecordCombo = 300;
    save().Spots.Set("Streets_One", record);
    Read(t.Xml());
    const CSpot& s = spot(0, 0);
    EXPECT_TRUE(s.Unlocked && s.Purchased && s.RewardPurchased);
    EXPECT_EQ(s.GoalTier, 1);
    EXPECT_EQ(s.SaveSpot->Goals.size(), 9u);
    EXPECT_EQ(s.SaveSpot->PurchasedGoals.size(), 9u);
    EXPECT_TRUE(spotGoals(0, 0).Goals[3].Completed);
    EXPECT_FALSE(spotGoals(0, 0).Goals[4].Completed);
    EXPECT_TRUE(spotGoals(0, 0).Goals[1].Purchased);
    EXPECT_EQ(s.HighScore, 1200);
    // With a single spot the career's records are simply that spot's, 1200 and 300.
    EXPECT_EQ(career().RecordScore(), 1200);
    EXPECT_EQ(career().RecordCombo(), 300);
    // Rewards are looked up by piece id; at() throws when the id was not entered, which also fails
    // the test.
    EXPECT_TRUE(career().PurchasedSpotRewards.at("piece_T2_x"));
    ASSERT_EQ(s.Unlocks.size(), 1u);
    EXPECT_EQ(s.Unlocks[0].Cost, 5);
    // The index comes from the "_T2_" in the piece id.
    EXPECT_EQ(s.Unlocks[0].TierIndex, 1);
}

TEST_F(CareerModel, TiersComeFromTheGoalOrderAndASingleGoalIsTierZero) {
    CareerText t;
    // The last number is the count of goals, nine where it is left out.
    t.cities = {{"A", {{"Nine"}, {"One", 0, 0, 1}, {"Four", 0, 0, 4}, {"None", 0, 0, 0}}}};
    Read(t.Xml());
    const auto& nine = spotGoals(0, 0).GoalTiers;
    EXPECT_EQ(nine[0].size(), 3u);
    // Nine goals make three tiers of three, so the last tier begins with goal 6.
    EXPECT_EQ(nine[2][0].Index, 6);
    const auto& one = spotGoals(0, 1).GoalTiers;
    EXPECT_EQ(one[0].size(), 1u);
    EXPECT_TRUE(one[1].empty() && one[2].empty());
    EXPECT_TRUE(Logged("A: Four doesn't have 9 goals: 4"));
    // Of four goals, 0 to 2 fill the first tier and goal 3 is alone in the second.
    EXPECT_EQ(spotGoals(0, 2).GoalTiers[1].size(), 1u);  // what there is, never past the list
    EXPECT_TRUE(spotGoals(0, 3).GoalTiers[0].empty());
}

TEST_F(CareerModel, ADocumentWithoutSpotsLeavesTheRecordsUnset) {
    CareerText t;
    t.cities = {{"A", {}}};
    // No read produces -1 from spots, so a value still there afterwards shows that the records
    // were not touched.
    career().recordScore = career().recordCombo = -1;
    Read(t.Xml());
    EXPECT_EQ(career().RecordScore(), -1);
    Read("<nothing/>");
    // The city of the first document is gone too: a failed read does not leave the old career
    // standing.
    EXPECT_TRUE(career().Cities.empty());
    EXPECT_TRUE(Logged("# # # CAREER DOCUMENT: the career document has no <career>"));
}

// Saves made before the subway's ninth and the roofs' seventh spot were added.
TEST_F(CareerModel, OlderSavesFindTheSpotsAddedAfterTheirPlayerHadReachedThem) {
    // Spots are named by city letter and number, so their records are saved under keys such as
    // "U_U8".
    auto twelve = [](const std::string& city) {
        std::vector<CareerText::Spot> spots;
        for (int i = 0; i < 12; ++i)
            spots.push_back({city + std::to_string(i), 1});
        return std::pair{city, spots};
    };
    CareerText t;
    t.cities = {twelve("T"), twelve("S"), twelve("U"), twelve("R")};
    // Two players: one who had not reached the roofs and one who had opened their first six spots.
    for (const bool roofsOpen : {false, true}) {
        ExistingSave();
        // Drops the records of the first pass, which by then hold the newly opened spots and would
        // hide what the second pass does.
        save().Spots.Clear();
        for (int c = 0; c < 4; ++c) {
            for (int s = 0; s < 12; ++s) {
                // Takes one letter by index: city 2 is "U".
                const std::string city = std::string("TSUR").substr(c, 1);
                if ((c == 2 && s >= 8) || (c == 3 && s == 6)) continue;  // added later
                CSaveSpot record;
                record.Unlocked = c < 2 || (c == 2 && s <= 7) || (c == 3 && roofsOpen && s <= 5);
                save().Spots.Set(city + "_" + city + std::to_string(s), record);
            }
        }
        Read(t.Xml());
        // The subway was open up to spot 7, so the next one opens for both players.
        EXPECT_TRUE(spot(2, 8).Unlocked);
        EXPECT_TRUE(spot(2, 8).SaveSpot->Unlocked);
        // Spots 9 to 11 open only for the player already on the roofs, who had the whole subway
        // behind them.
        EXPECT_EQ(spot(2, 9).Unlocked, roofsOpen);
        EXPECT_EQ(spot(2, 11).SaveSpot->Unlocked, roofsOpen);
        // Roof spot 6 opens when the six before it were open, while spot 7 has its own locked
        // record and stays shut.
        EXPECT_EQ(spot(3, 6).Unlocked, roofsOpen);
        EXPECT_FALSE(spot(3, 7).Unlocked);
    }
}

TEST_F(CareerModel, AReloadReadsTheGoalsOnceMore) {
    const std::size_t cities = career().Cities.size();
    ASSERT_EQ(cities, 4u);
    career().ReloadCareer();
    // A reload that appended would double these: the goals stay at one entry per city, and 39
    // spots of nine goals make 351.
    EXPECT_EQ(goals().CareerGoals.size(), cities);
    EXPECT_EQ(goals().GetNumCareerGoals(), 351);
    EXPECT_TRUE(career().PostInitialized);
}

}  // namespace
