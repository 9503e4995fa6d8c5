/*
 * Starts the built game as a separate process on the test park with scripted input, then judges
 * the run by the JSON report it leaves: a single combo of three named tricks, whose points became
 * the score.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TempDir;

// The scripted headless run on the test park: taps, keys and a swipe do an
// ollie with a kickflip into a grind and a manual, and the landing banks it.
TEST(ComboRun, AScriptedRunBanksAKickflipGrindAndManual) {
    TempDir data;
    // Written before the launch, because the game shares nothing with the test but its command
    // line and the files in this folder.
    ASSERT_TRUE(engine::files::WriteAll(data.File("prefs.json"), R"({"AgreedPrivacy": {"int": 1}})"));
    const std::string report = data.File("r.json");
    const std::string command = std::string(ZANDREL_BINARY_DIR) +
                                "/app/zandrel --headless --seconds 13 --test-piece Prefabs/Test/Park --script " +
                                ZANDREL_SOURCE_DIR + "/tests/app/scripts/combo.txt --report " + report +
                                " --data-dir " + data.path() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // A missing report parses as an empty object, so the next check fails cleanly instead of the
    // parse throwing.
    const auto doc = nlohmann::json::parse(engine::files::ReadAll(report).value_or("{}"));
    ASSERT_TRUE(doc.contains("combos"));
    ASSERT_EQ(doc["combos"].size(), 1u) << doc.dump();
    const auto& combo = doc["combos"][0];
    const auto tricks = combo["tricks"].get<std::vector<std::string>>();
    for (const std::string trick : {"KickFlip", "FS 50-50", "Manual"}) {
        EXPECT_NE(std::find(tricks.begin(), tricks.end(), trick), tricks.end()) << trick << " in " << combo.dump();
    }
    // With the three names found above, a size of three rules out an extra or repeated trick.
    EXPECT_EQ(tricks.size(), 3u);
    EXPECT_GT(combo["points"].get<int>(), 0);
    EXPECT_EQ(doc["score"], combo["points"]) << "the banked combo is the run's score";
    EXPECT_EQ(doc["skater"]["state"], 7) << "rolling on after the landing";
}

}  // namespace
