/*
 * Runs the built game headless as a separate process on the test park and judges the run solely by
 * its exit code and the JSON report it leaves in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TempDir;

TEST(TestPiece, StartsARunOnTheTemplateAndReportsTheSkater) {
    TempDir data;
    // Consent must be on disk before the launch, in the folder passed as --data-dir, so the script
    // needs no presses for the privacy policy.
    ASSERT_TRUE(engine::files::WriteAll(data.File("prefs.json"), R"({"AgreedPrivacy": {"int": 1}})"));
    // A new save first, then the run rolls along the start deck.
    const std::string script = data.File("roll.txt");
    ASSERT_TRUE(engine::files::WriteAll(script, "1.0 press CreateNewSave\n"));
    const std::string report = data.File("r.json");
    const std::string command = std::string(ZANDREL_BINARY_DIR) +
                                "/app/zandrel --headless --seconds 8 --test-piece Prefabs/Test/Park --script " + script +
                                " --report " + report + " --data-dir " + data.path() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // A report that can't be read becomes an empty object, so the check for "skater" fails instead
    // of the parser throwing.
    const auto doc = nlohmann::json::parse(engine::files::ReadAll(report).value_or("{}"));
    ASSERT_TRUE(doc.contains("skater"));
    EXPECT_EQ(doc["skater"]["state"], 7) << "rolling";
    EXPECT_GT(doc["skater"]["position"][0].get<double>(), 1.0) << "along the start deck";
    // Height stays within 0.001 of zero, so the skater is still on the flat deck.
    EXPECT_NEAR(doc["skater"]["position"][1].get<double>(), 0.0, 1e-3);
    EXPECT_GT(doc["skater"]["speed"].get<double>(), 0.0);
}

}  // namespace
