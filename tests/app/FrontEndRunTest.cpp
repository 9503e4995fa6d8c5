#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::RunGame;
using zandrel::testing::TempDir;

// The records script, as docs/scripting.md runs it: a new player's way from the
// first training run to the main menu, into the records and back.
TEST(FrontEndRun, TheScriptReachesTheMainMenuTheRecordsAndBack) {
    TempDir data;
    const std::string report = data.File("r.json");
    const std::string script = std::string(ZANDREL_SOURCE_DIR) + "/tests/app/scripts/records.txt";
    ASSERT_EQ(RunGame("--headless --seconds 18 --script " + script + " --report " + report +
                      " --data-dir " + data.path()),
              0);
    const auto doc = zandrel::testing::ReadReport(report);
    EXPECT_EQ(doc["gameState"], "GAME_MENU");
    EXPECT_EQ(doc["pages"], nlohmann::json({"main menu", "records", "main menu"}));
    const std::string log = engine::files::ReadAll(data.File("zandrel.log")).value_or("");
    EXPECT_EQ(log.find("to press"), std::string::npos) << "every press found its button";
}

}  // namespace
