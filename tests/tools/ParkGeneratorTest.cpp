/*
 * Holds the park generator to the committed template and to its line grammar. Each test hands a
 * description to GeneratePark and reads the two things that come back, the template text and the
 * list of problems. One takes its files from the source tree; the others write good and bad lines
 * side by side, so a bad line has to be reported by number while its neighbours still come out.
 */
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "tools/ParkGenerator.h"

namespace {
const std::string kDir = std::string(ZANDREL_SOURCE_DIR) + "/assets/Prefabs/Test/";
}

TEST(ParkGenerator, TheCommittedParkMatchesItsDescription) {
    const auto description = engine::files::ReadAll(kDir + "Park.park");
    const auto committed = engine::files::ReadAll(kDir + "Park.tpl");
    ASSERT_TRUE(description && committed);
    const auto result = zandrel::tools::GeneratePark(*description, "Park.park");
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    EXPECT_EQ(result.templateText, *committed)
        << "run build/dev/tools/park_gen after editing Park.park";
}

TEST(ParkGenerator, BadLinesAreReportedAndSkipped) {
    const auto result = zandrel::tools::GeneratePark(
        "ground Deck 0 10 0\n"
        "hill Bump 1 2\n"
        "wall Short 1 2\n"
        "wall Tall 1 x 0.2 3\n"
        "volume Zone boost 1 1 1 1\n"
        "line Course 9 ollie@2   # the ride check's, not a piece\n",
        "test.park");
    ASSERT_EQ(result.problems.size(), 3u);
    EXPECT_EQ(result.problems[0], "test.park:2: unknown piece kind \"hill\"");
    EXPECT_NE(result.problems[1].find("test.park:3:"), std::string::npos);
    EXPECT_NE(result.templateText.find("object Deck tag=ground layer=9"), std::string::npos);
    EXPECT_NE(result.templateText.find("object Zone tag=boost"), std::string::npos);
    EXPECT_EQ(result.templateText.find("Tall"), std::string::npos);
    EXPECT_EQ(result.templateText.find("Course"), std::string::npos);
}

TEST(ParkGenerator, FieldsAfterTheNumbersGoToThePiecesDataComponent) {
    const auto result = zandrel::tools::GeneratePark(
        "volume Zone boost 1 1 1 1 BoostAmount=80\n"
        "volume Net failsafe 1 1 1 1\n"
        "gap Jump 0 4 0 Name=\"BIG JUMP\" Score=300\n"
        "checkpoint Start 0 0\n"
        "wall Short 1 2 0.2 3 Extra=1\n"
        "volume Odd speed 1 1 1 1 junk\n",
        "test.park");
    const std::string& t = result.templateText;
    ASSERT_EQ(result.problems.size(), 2u);
    EXPECT_NE(result.problems[0].find("test.park:5:"), std::string::npos) << "a wall has no data";
    EXPECT_EQ(result.problems[1], "test.park:6: \"junk\" is not a field=value");
    EXPECT_NE(t.find("component CTriggerBoost BoostAmount=80\n"), std::string::npos);
    EXPECT_EQ(t.find("failsafe\n    component C"), std::string::npos) << "no data component";
    // One gap row becomes two triggers, JumpStart and JumpEnd, each naming the other as its far
    // side.
    EXPECT_NE(t.find("component CTriggerGap Side=0 OtherSide=@JumpEnd Name=\"BIG JUMP\" Score=300"),
              std::string::npos)
        << "a quoted text stays one word";
    EXPECT_NE(t.find("component CTriggerGap Side=1 OtherSide=@JumpStart"), std::string::npos);
    EXPECT_NE(t.find("component CCheckpoint Type=CAREER"), std::string::npos);
    // A bad field costs the whole piece, not just the field.
    EXPECT_EQ(t.find("Short"), std::string::npos);
    EXPECT_EQ(t.find("Odd"), std::string::npos);
}
