/*
 * Checks how goal XML is read into templates, endless pools and career goals, without booting a
 * game. Each test parses a short string, hands an element or the document to a reader, and looks
 * at both the result and the list of faults the reader fills. A value that cannot be used leaves
 * its default in place and adds a fault, so reading goes on. Tests that count faults start from an
 * empty list.
 */
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "core/CXmlCodec.h"
#include "progression/goals/CGoalDocument.h"
#include "progression/goals/GoalRig.h"

namespace {

using zandrel::CGoalDocument;
using zandrel::CGoalType;
using zandrel::CGoalTypePool;
using K = zandrel::CGoalKeywords;

// Uses EXPECT because a fatal ASSERT can only stand in a function that returns void; on bad XML
// the test goes on with what was parsed and the text is printed.
pugi::xml_document Parse(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
    return doc;
}

// The element is only a handle into the document, so the document has to live until the read is
// done. The template is used after the document is gone and must hold its own strings.
CGoalType Template(const std::string& attributes, CGoalDocument::Faults& faults) {
    const pugi::xml_document doc = Parse("<goal " + attributes + "/>");
    return CGoalDocument::ReadTemplate(doc.first_child(), faults);
}

TEST(GoalDocument, KeywordsAndFlagsInAnyLetterCase) {
    struct Case {
        std::string attributes;
        K::eGoalType type;
        K::eTrickType trick;
        bool oneRun, oneCombo;
    };
    // Only the word "true", in any letter case, sets a flag; "yes" and "1" read as false and are
    // not reported. A trick family is read for other goal types too, as the gap row shows.
    const Case cases[] = {
        {R"(type="trick" trick_type="grind")", K::GOAL_TRICK, K::TRICK_GRIND, false, false},
        {R"(type="Trick" trick_type="GrindOrSlide" one_run="TRUE")", K::GOAL_TRICK,
         K::TRICK_GRINDORSLIDE, true, false},
        {R"(type="FINDCOINS" one_run="True" one_combo="true")", K::GOAL_FINDCOINS, K::TRICK_NONE,
         true, true},
        {R"(type="doDailyChallenge" one_run="yes" one_combo="1")", K::GOAL_DODAILYCHALLENGE,
         K::TRICK_NONE, false, false},
        {R"(type="gap" trick_type="SpecialGrab" one_run="false")", K::GOAL_GAP,
         K::TRICK_SPECIALGRAB, false, false},
    };
    for (const Case& c : cases) {
        // A new list for each row, so a fault is blamed on the row that caused it.
        CGoalDocument::Faults faults;
        const CGoalType t = Template(c.attributes, faults);
        EXPECT_TRUE(faults.empty()) << c.attributes;
        EXPECT_EQ(t.GoalType, c.type) << c.attributes;
        EXPECT_EQ(t.TrickType, c.trick) << c.attributes;
        EXPECT_EQ(t.InOneRun, c.oneRun) << c.attributes;
        EXPECT_EQ(t.InOneCombo, c.oneCombo) << c.attributes;
    }
    for (const auto& row : K::GoalRows()) {
        // Starts as a valid type, so a lookup that reports success without writing its result
        // fails on the rows of other types.
        K::eGoalType type = K::GOAL_TRICK;
        // Derives the XML keyword from the enum member: lower case, then without the first five
        // characters, so GOAL_FINDCOINS gives "findcoins".
        ASSERT_TRUE(K::FindGoalType(K::Lower(row.member).substr(5), type)) << row.member;
        EXPECT_EQ(type, row.type);
    }
    EXPECT_EQ(K::convertTrickTypeEnumToString(K::TRICK_GRINDORSLIDE), "Grind or Slide");
    EXPECT_EQ(K::convertTrickTypeEnumToString(K::TRICK_NONE), "");
    EXPECT_EQ(K::convertTrickTypeEnumToString(static_cast<K::eTrickType>(15)), "");
}

TEST(GoalDocument, RangesAndTheirDefaults) {
    CGoalDocument::Faults faults;
    // A range needs both ends. With only times_min given, the 4 is ignored without a fault and the
    // range stays 1 to 1.
    const CGoalType half = Template(R"(type="trick" times_min="4" trick="KickFlip")", faults);
    EXPECT_EQ(half.TimesRange, engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(half.TrickName, "KickFlip");
    // The defaults differ: an amount that is not written is 0, while height, distance and time use
    // -1.
    EXPECT_EQ(half.AmountRange.x, 0.0f);
    EXPECT_EQ(half.HeightRange.x, -1.0f);
    EXPECT_EQ(half.DistanceRange.y, -1.0f);
    EXPECT_EQ(half.TimeRange.x, -1.0f);
    const CGoalType full = Template(
        R"(type="jump" times_min="2" times_max="3.5" amount_min="100" amount_max="200" height_min="2" height_max="4" distance_min="5" distance_max="6" time_min="1" time_max="2")",
        faults);
    EXPECT_TRUE(faults.empty());
    // The fraction survives the read; nothing is cut to a whole number at this stage.
    EXPECT_EQ(full.TimesRange.y, 3.5f);
    EXPECT_EQ(full.AmountRange.y, 200.0f);
    EXPECT_EQ(full.HeightRange.x, 2.0f);
    EXPECT_EQ(full.DistanceRange.y, 6.0f);
    EXPECT_EQ(full.TimeRange.x, 1.0f);
}

// Whatever does not fit keeps its default and is named once; the build's
// check fails on any of these, the game logs them and goes on.
TEST(GoalDocument, FaultsKeepTheElementAndNameWhatIsWrong) {
    struct Case {
        std::string attributes, fault;
        K::eGoalType type;
    };
    // A bad type leaves GOAL_NONE, while a bad family or range leaves the type standing. "nan" and
    // "inf" are spellings that number parsers commonly accept, and 1e99 is too large for a float,
    // yet each is refused like a word.
    const Case cases[] = {
        {R"(type="tricks")", "Incorrect type in Goals.xml: tricks", K::GOAL_NONE},
        {R"(type="trick" trick_type="Grinds")", "Incorrect trick_type in Goals.xml: grinds",
         K::GOAL_TRICK},
        {R"(trick="KickFlip")", "a goal without a type", K::GOAL_NONE},
        {R"(type="trick" times_min="two" times_max="3")", "times_min/_max is not a pair",
         K::GOAL_TRICK},
        {R"(type="trick" height_min="nan" height_max="3")", "height_min/_max", K::GOAL_TRICK},
        {R"(type="trick" time_min="1" time_max="inf")", "time_min/_max", K::GOAL_TRICK},
        {R"(type="trick" distance_min="1e99" distance_max="2")", "distance_min/_max",
         K::GOAL_TRICK},
    };
    for (const Case& c : cases) {
        CGoalDocument::Faults faults;
        const CGoalType t = Template(c.attributes, faults);
        // Fatal because the next line reads the first fault.
        ASSERT_EQ(faults.size(), 1u) << c.attributes;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        EXPECT_EQ(t.GoalType, c.type);
        EXPECT_EQ(t.TimesRange.x, 1.0f) << "a bad range keeps its default";
        EXPECT_EQ(t.HeightRange.x, -1.0f);
    }

    CGoalDocument::Faults faults;
    const auto pools = CGoalDocument::ReadEndlessPools(
        Parse(
            R"(<endless><goals><a min="0"><g type="bail"/></a><b min="x" max="5"/><c min="0" max="100"/></goals></endless>)"),
        faults);
    // Pool a has no max and pool b a min that is no number: two faults, but both stay in the list,
    // so the positions of later pools do not shift.
    ASSERT_EQ(pools.size(), 3u) << "pools are kept";
    EXPECT_EQ(faults.size(), 2u);
    EXPECT_EQ(pools[0].GoalTypes.size(), 1u);
    // With its lower end above its upper end the range holds no value, so a faulty pool can stay
    // without being picked.
    EXPECT_GT(pools[0].LevelRange.x, pools[0].LevelRange.y) << "no progression falls in it";
    EXPECT_TRUE(pools[2].GoalTypes.empty());

    // Emptied first, because the next checks are about the presence of faults: an empty list of
    // pools is allowed, a wrong root is a fault.
    faults.clear();
    EXPECT_TRUE(
        CGoalDocument::ReadEndlessPools(Parse("<endless><goals/></endless>"), faults).empty());
    EXPECT_TRUE(faults.empty());
    EXPECT_TRUE(CGoalDocument::ReadEndlessPools(Parse("<other/>"), faults).empty());
    EXPECT_EQ(faults.size(), 1u);
}

TEST(GoalDocument, CareerGoalsAsWritten) {
    CGoalDocument::Faults faults;
    const pugi::xml_document doc = Parse(
        R"(<goal type="trick" trick="KickFlip" trick_type="fliptrick" times="3" distance="x" one_combo="True" and_finish="true" description="Do The KICKFLIP"/>)");
    const zandrel::CGoal goal = CGoalDocument::ReadCareerGoal(doc.first_child(), faults);
    // Only the distance is reported; it falls back to 0 and the rest of the element is still read.
    // The run flag is not written in the XML at all.
    EXPECT_EQ(faults.size(), 1u) << "distance is not a whole number";
    EXPECT_EQ(goal.Times, 3);
    EXPECT_EQ(goal.Distance, 0);
    EXPECT_TRUE(goal.InOneRun) << "a career goal is always in one run";
    EXPECT_TRUE(goal.InOneCombo);
    EXPECT_TRUE(goal.AndFinish);
    EXPECT_EQ(goal.Description, "Do The KICKFLIP");

    const pugi::xml_document bare = Parse(R"(<goal type="finish"/>)");
    const zandrel::CGoal finish = CGoalDocument::ReadCareerGoal(bare.first_child(), faults);
    // An element with nothing but a type counts once and asks for no amount.
    EXPECT_EQ(finish.Times, 1);
    EXPECT_EQ(finish.Amount, 0);
}

// A root with one element child is plain; only one text child is the stored form.
TEST(GoalDocument, TheEndlessDocumentIsToldPlainByItsContent) {
    // Both roots have exactly one child, so counting children could not tell the two forms apart;
    // the kind of child has to decide.
    const pugi::xml_document plain =
        Parse("<endless><goals><p min='0' max='1'/></goals></endless>");
    EXPECT_FALSE(zandrel::CXmlCodec::IsStoredForm(plain.document_element()));
    const pugi::xml_document stored = Parse("<endless>QUJD</endless>");
    EXPECT_TRUE(zandrel::CXmlCodec::IsStoredForm(stored.document_element()));
}

}  // namespace
