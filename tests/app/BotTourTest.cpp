// The bot's tour of the whole game from a fresh data folder, and the save it
// leaves read back by the next launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;

// The pages each of the tour's tasks passes through. A task that needs a run
// may be given up while no page of the program starts one; the others never.
struct TaskPages {
    const char* task;
    bool needsRun;
    std::vector<const char*> pages;
};

// clang-format off
const TaskPages kTasks[] = {
    {"launch",           false, {"LAUNCH", "LOADING", "ENTRY_RUNSTATS"}},
    {"first training",   true,  {"HUD", "END_RUNSTATS", "END_AD", "END_UNLOCK", "FRONTEND_MAIN"}},
    {"training",         true,  {"ENTRY_SPOT", "ENTRY_RUNSTATS", "ENTRY_LOADING", "HUD", "END_RUNSTATS"}},
    {"career run",       true,  {"ENTRY_SPOT", "ENTRY_UPSELL", "ENTRY_LOADING", "ENTRY_CAREERCAMERAS",
                                 "HUD", "END_RUNSTATS", "END_AD", "END_UNLOCK"}},
    {"open a crate",     false, {"FRONTEND_MAIN", "FRONTEND_CRATES/MAIN", "FRONTEND_CRATES/REVEAL"}},
    {"shop",             false, {"FRONTEND_SHOP"}},
    {"endless run",      true,  {"HUD", "PAUSE_RUNSTATS", "END_UNLOCK"}},
    {"change a setting", false, {"FRONTEND_SETTINGS"}},
};
// clang-format on

constexpr int kTorso = 5;  // the outfit's shirt slot

// Each case its own folder: the cases run side by side in separate processes.
class BotTour : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir_.File(name); }

    zandrel::testing::TempDir dir_;
};

bool Contains(const nlohmann::json& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The task a "<task>: given up on <page>" note names.
bool GivenUp(const nlohmann::json& skipped, const std::string& task) {
    return std::any_of(skipped.begin(), skipped.end(), [&](const nlohmann::json& note) {
        return note.get<std::string>().starts_with(task + ":");
    });
}

TEST_F(BotTour, EveryTaskReachesItsPagesWithoutAnErrorAndTheNextLaunchKeepsTheProgress) {
    const std::string data = Path("data");
    ASSERT_EQ(RunGame("--headless --bot tour --seed 7 --seconds 1200 --data-dir " + data +
                      " --report " + Path("tour.json")),
              0);
    const auto tour = ReadReport(Path("tour.json"));
    ASSERT_TRUE(tour.contains("bot"));
    const auto& bot = tour["bot"];
    EXPECT_TRUE(bot["finished"].get<bool>()) << "stopped at: " << bot["task"];
    for (const auto& line : bot["warnings"])
        EXPECT_FALSE(line.get<std::string>().starts_with("error:")) << line;
    EXPECT_TRUE(bot["faults"].empty()) << bot["faults"].dump(1);
    EXPECT_TRUE(bot["notes"].empty()) << "a step the pages did not offer: " << bot["notes"].dump(1);
    const auto& pages = bot["pages"];
    for (const TaskPages& task : kTasks) {
        if (GivenUp(bot["skipped"], task.task)) {
            EXPECT_TRUE(task.needsRun) << task.task << " given up: " << bot["skipped"].dump(1);
            continue;
        }
        for (const char* page : task.pages)
            EXPECT_TRUE(Contains(pages, page)) << task.task << ": " << page << " never opened in\n"
                                               << pages.dump(1);
    }
    for (const auto& run : bot["runs"])
        EXPECT_TRUE(run["ended"].get<bool>()) << run.dump(1);
    const auto ran = [&](const char* mode, int tier) {
        const auto& runs = bot["runs"];
        return std::any_of(runs.begin(), runs.end(), [&](const nlohmann::json& r) {
            return r["mode"] == mode && r["tier"].get<int>() >= tier;
        });
    };
    if (!GivenUp(bot["skipped"], "career run")) {
        EXPECT_TRUE(ran("career", 0)) << bot["runs"];
    }
    // Each training spot ends as its tutorial means to, not by the clock, with
    // the goals its end completes listed.
    std::vector<int> trained;
    for (const auto& run : bot["runs"]) {
        if (run["mode"] != "training") continue;
        trained.push_back(run["spot"].get<int>());
        EXPECT_EQ(run["end"], "finished") << run.dump(1);
        EXPECT_EQ(run["goals"].size(), 3u) << run.dump(1);
        EXPECT_EQ(run["goalsCompleted"].get<int>(), static_cast<int>(run["goals"].size()));
    }
    EXPECT_EQ(trained, (std::vector<int>{0, 1, 2})) << bot["runs"].dump(1);
    // The rider's lines land tricks, grinds and manuals somewhere in the tour, and bails.
    for (const char* move : {"tricks", "grinds", "manuals", "bails"}) {
        int total = 0;
        for (const auto& run : bot["runs"])
            total += run[move].get<int>();
        EXPECT_GT(total, 0) << move << " in " << bot["runs"].dump(1);
    }
    // The bail sheet speaks for itself while the music is paused under it.
    if (Contains(pages, "END_RUNSTATS")) {
        int voiceLines = 0;
        for (const auto& [clip, count] : tour["sounds"].items())
            voiceLines += clip.starts_with("bailPostVO") ? count.get<int>() : 0;
        EXPECT_GT(voiceLines, 0) << tour["sounds"].dump(1);
    }
    if (!GivenUp(bot["skipped"], "endless run")) {
        EXPECT_TRUE(ran("endless", 3)) << bot["runs"];
        EXPECT_GE(tour["progress"]["recordTier"].get<int>(), 3);
        // The HUD lit the day's letters the run took, in order; all five when
        // the run beat the daily challenge.
        const std::string letters = tour["hud"]["letters"];
        const std::size_t lit = letters.find('-') == std::string::npos ? 5 : letters.find('-');
        EXPECT_GE(lit, 1u) << letters;
        EXPECT_EQ(letters, std::string("SKATE").substr(0, lit) + std::string(5 - lit, '-'));
        if (Contains(pages, "END_DAILYCHALLENGE")) {
            EXPECT_EQ(letters, "SKATE");
        }
    }

    // What the tour bought and changed is in the save.
    const auto& progress = tour["progress"];
    const std::string shirt = progress["outfit"][kTorso];
    EXPECT_FALSE(shirt.empty()) << progress["outfit"].dump();
    EXPECT_TRUE(Contains(progress["outfitsOwned"], shirt)) << shirt;
    const auto& tricks = progress["tricks"];
    EXPECT_TRUE(std::any_of(tricks.begin(), tricks.end(),
                            [](const nlohmann::json& t) { return t["upgrade"].get<int>() >= 0; }))
        << "no trick level bought: " << tricks.dump();
    EXPECT_EQ(progress["quality"], 1) << "the setting the tour chose";

    // The next launch loads all of it.
    ASSERT_EQ(
        RunGame("--headless --seconds 8 --data-dir " + data + " --report " + Path("relaunch.json")),
        0);
    const auto relaunch = ReadReport(Path("relaunch.json"));
    for (const char* key : {"coins", "drinks", "gems", "outfit", "outfitsOwned", "tricks", "perks",
                            "spots", "recordTier", "endlessRuns", "quality"})
        EXPECT_EQ(relaunch["progress"][key], progress[key]) << key;
}

// A returning player's launch opens the front end on the advert page's tip;
// the endless loop takes it and rides on.
TEST_F(BotTour, TheEndlessLoopGetsPastTheTipOnAReturningPlayersFolder) {
    const std::string data = Path("data");
    ASSERT_EQ(RunGame("--headless --bot endless --seed 7 --seconds 60 --data-dir " + data), 0);
    ASSERT_EQ(RunGame("--headless --bot endless --seed 7 --seconds 240 --data-dir " + data +
                      " --report " + Path("again.json")),
              0);
    const auto bot = ReadReport(Path("again.json"))["bot"];
    const auto& pages = bot["pages"];
    ASSERT_TRUE(Contains(pages, "FRONTEND_AD")) << pages.dump(1);
    EXPECT_TRUE(zandrel::testing::InOrder(pages, {"FRONTEND_AD", "FRONTEND_MAIN", "HUD"}))
        << pages.dump(1);
    EXPECT_TRUE(bot["skipped"].empty()) << bot["skipped"].dump(1);
    EXPECT_TRUE(bot["faults"].empty()) << bot["faults"].dump(1);
    EXPECT_FALSE(bot["runs"].empty());
}

// A player who chose German before the tour: every page, button and run in
// German, and not one line logged at warning level or above (a term the
// table lacks, a text without its German, a template fault would each log one).
TEST_F(BotTour, InGermanTheTourPlaysThroughWithoutAWarningLine) {
    const std::string data = Path("data");
    std::filesystem::create_directories(data);
    std::ofstream(data + "/prefs.json") << R"({"CurrentLanguage": {"string": "German"}})";
    ASSERT_EQ(RunGame("--headless --bot tour --seed 7 --seconds 900 --data-dir " + data +
                      " --report " + Path("tour.json")),
              0);
    const auto tour = ReadReport(Path("tour.json"));
    EXPECT_EQ(tour["settings"]["language"], "German");
    const auto& bot = tour["bot"];
    EXPECT_TRUE(bot["finished"].get<bool>()) << "stopped at: " << bot["task"];
    EXPECT_TRUE(bot["warnings"].empty()) << bot["warnings"].dump(1);
    EXPECT_TRUE(bot["faults"].empty()) << bot["faults"].dump(1);
}

}  // namespace
