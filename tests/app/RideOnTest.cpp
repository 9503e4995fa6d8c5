// No run falls for ever or goes nowhere: the game program rides practice,
// each endless layer and three career spots for 120 s with the simplest
// players there are (a tap every 0.5 s, 1.0 s or 1.6 s, or no input at all).
// Every run either ends through its sheets or is still moving on; the skater
// never rides with nothing under it; and a run that stops moving on bails
// within 10 s.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "GameProcess.h"
#include "engine/Files.h"
#include "skater/CSkater.h"
#include "support/TestWorld.h"

namespace {

using zandrel::CSkater;
using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;

struct Place {
    const char* name;
    const char* start;  // the development start's arguments
};

// A new player (the privacy policy agreed, then a new save) who then taps
// the ollie every `period` seconds, or never (0).
std::string TapScript(double period) {
    std::string s =
        "0.50 press PrivacyToggle\n0.60 press PrivacyContinue\n1.00 press CreateNewSave\n";
    if (period > 0.0) {
        for (double t = 3.0; t < 125.0; t += period)
            s += fmt::format("{:.2f} key press Space\n", t);
    }
    return s;
}

bool Riding(int state) {
    switch (state) {
        case CSkater::SKATER_MENU:
        case CSkater::SKATER_START:
        case CSkater::SKATER_RUNSTART:
        case CSkater::SKATER_TELEPORT:
        case CSkater::SKATER_BAIL:
        case CSkater::SKATER_FINISH:
            return false;
        default:
            return true;
    }
}

class RideOn : public ::testing::TestWithParam<Place> {};

TEST_P(RideOn, EveryRunEndsOrMovesOnWithGroundOrAFailsafeUnderIt) {
    const Place& place = GetParam();
    const double periods[] = {0.5, 1.0, 1.6, 0.0};
    std::vector<TempDir> data(std::size(periods));
    std::vector<std::future<int>> runs;
    for (std::size_t i = 0; i < std::size(periods); ++i) {
        const std::string script = data[i].File("taps.txt");
        ASSERT_TRUE(engine::files::WriteAll(script, TapScript(periods[i])));
        runs.push_back(std::async(std::launch::async, [&, i, script] {
            return RunGame(
                fmt::format("--headless --seed 7 {} --seconds 120 --script {} "
                            "--report {} --data-dir {}",
                            place.start, script, data[i].File("r.json"), data[i].path()));
        }));
    }
    for (std::size_t i = 0; i < std::size(periods); ++i) {
        SCOPED_TRACE(fmt::format("{}, a tap every {} s", place.name, periods[i]));
        ASSERT_EQ(runs[i].get(), 0);
        const auto doc = ReadReport(data[i].File("r.json"));
        ASSERT_TRUE(doc.contains("ride")) << doc.dump();
        bool ended = false;
        for (const auto& page : doc["menuPages"])
            ended = ended || page.get<std::string>().starts_with("END_");
        const auto& ride = doc["ride"];
        ASSERT_FALSE(ride.empty());
        // Samples: game seconds, x, y, the skater's state, anything under it.
        float farthest = -1e9f;
        double movedOn = -1.0;
        double longestStill = 0.0;
        for (const auto& s : ride) {
            const double t = s[0].get<double>();
            const float x = s[1].get<float>();
            if (!Riding(s[3].get<int>())) continue;
            EXPECT_TRUE(s[4].get<bool>()) << "nothing under the skater at " << s;
            if (movedOn < 0.0 || x > farthest + 0.5f) {
                farthest = x;
                movedOn = t;
            }
            longestStill = std::max(longestStill, t - movedOn);
        }
        // Practice goes to and fro in its area until its clock ends it.
        if (std::string(place.name) == "practice") {
            EXPECT_TRUE(ended) << "practice ends by its clock";
            continue;
        }
        EXPECT_LE(longestStill, 10.5) << "a run that went nowhere rode on without a bail";
        const auto& last = ride.back();
        EXPECT_TRUE(ended || !Riding(last[3].get<int>()) || last[0].get<double>() - movedOn < 10.5)
            << "neither ended nor moving on: " << last;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, RideOn,
                         ::testing::Values(Place{"practice", "--practice"},
                                           Place{"streets", "--endless STREETS"},
                                           Place{"subways", "--endless SUBWAYS"},
                                           Place{"rooftops", "--endless ROOFTOPS"},
                                           Place{"a streets session", "--career 1 3"},
                                           Place{"a subways spot", "--career 2 0"},
                                           Place{"a rooftops spot", "--career 3 1"}),
                         [](const ::testing::TestParamInfo<Place>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
