// What the soak counts against its limits: the frames ridden once the run
// has settled, not the loading before it, and the live objects after it.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "app/FrameReport.h"
#include "app/FrameTimes.h"
#include "app/SoakMeter.h"

namespace {

using zandrel::SoakMeter;

TEST(SoakMeter, OnlyFramesRiddenAfterSettlingCountAsSlowAndObjectsAreTakenFromThere) {
    SoakMeter meter;
    meter.Frame(0.050, 9000, 0.0, false);  // loading the run
    meter.Frame(0.006, 8000, 1.0, true);   // riding the first tier
    meter.Settle(2.0);
    meter.Frame(0.003, 8100, 3.0, true);
    meter.Frame(0.020, 8300, 4.0, false);  // the end screens, the next run's loading
    meter.Frame(0.005, 8200, 5.0, true);
    const auto doc = meter.ToJson();
    EXPECT_EQ(doc["frames"], 5);
    EXPECT_EQ(doc["slowFrames"], 1) << "the 5 ms frame ridden after settling";
    EXPECT_NEAR(doc["ridingFrameCpuMaxMs"].get<double>(), 5.0, 1e-9);
    EXPECT_NEAR(doc["frameCpuMaxMs"].get<double>(), 50.0, 1e-9);
    EXPECT_EQ(doc["objectsMax"], 9000);
    EXPECT_EQ(doc["objectsSettled"], 8000);
    EXPECT_EQ(doc["objectsMaxAfterSettled"], 8300);
    EXPECT_GT(doc["residentSettledMB"].get<double>(), 0.0);
}

// The window soak's wall times: only frames ridden after settling, with
// their 95th percentile by nearest rank.
TEST(SoakMeter, TheWallTimeOfRiddenFramesGivesTheirSlowestAndNinetyFifthPercentile) {
    SoakMeter meter;
    meter.Settle(0.0);
    meter.Frame(0.001, 100, 0.0, false);
    meter.Shown(0.500);  // loading: not ridden
    for (int i = 1; i <= 100; ++i) {
        meter.Frame(0.001, 100, i * 0.02, true);
        meter.Shown(i <= 95 ? 0.010 : 0.030 + 0.001 * i);
    }
    const auto doc = meter.ToJson();
    EXPECT_NEAR(doc["ridingFrameWallP95Ms"].get<double>(), 10.1, 1e-6) << "its 0.1 ms bin";
    EXPECT_NEAR(doc["ridingFrameWallMaxMs"].get<double>(), 130.0, 1e-6);
}

TEST(FrameTimes, PercentilesByNearestRankToTheBinsUpperEdgeAndNothingWithoutFrames) {
    zandrel::FrameTimes none;
    EXPECT_EQ(none.PercentileMs(0.95), 0.0);
    EXPECT_EQ(none.meanMs(), 0.0);
    zandrel::FrameTimes times;
    for (const double ms : {4.02, 1.0, 3.0, 2.0, 16.66})
        times.Add(ms / 1000.0);
    times.Add(std::numeric_limits<double>::quiet_NaN());  // a broken clock reading is no frame
    EXPECT_EQ(times.count(), 5);
    EXPECT_NEAR(times.PercentileMs(0.95), 16.66, 1e-9) << "never past the slowest";
    EXPECT_NEAR(times.PercentileMs(0.8), 4.1, 1e-9);
    EXPECT_NEAR(times.PercentileMs(0.0), 1.1, 1e-9);
    EXPECT_NEAR(times.meanMs(), 5.336, 1e-9);
    EXPECT_NEAR(times.slowestMs(), 16.66, 1e-9);
}

// A page's opening is the slower of its first two frames: the frame that
// opened it and the first drawn with it; a slow frame later is not.
TEST(FrameReport, EachVisitsOpeningIsTheSlowerOfItsFirstTwoFrames) {
    zandrel::FrameReport report;
    const struct {
        std::size_t visit;
        double wall, cpu;  // s
    } frames[] = {{0, 0.010, 0.002}, {0, 0.030, 0.001}, {0, 0.200, 0.150},
                  {1, 0.090, 0.060}, {1, 0.005, 0.003}, {2, 0.004, 0.004}};
    for (const auto& f : frames)
        report.Add(f.visit, f.wall, f.cpu);
    const auto json = report.ToJson();
    const double opening[][2] = {{30.0, 2.0}, {90.0, 60.0}, {4.0, 4.0}};
    ASSERT_EQ(json.size(), 3u);
    for (std::size_t v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        EXPECT_NEAR(json[v]["openingMs"].get<double>(), opening[v][0], 1e-9);
        EXPECT_NEAR(json[v]["cpuOpeningMs"].get<double>(), opening[v][1], 1e-9);
    }
    EXPECT_NEAR(json[0]["slowestMs"].get<double>(), 200.0, 1e-9);
}

// Memory held on to after the first quarter of the samples is drift; the
// peak alone would also count a run's own swing.
TEST(SoakMeter, MemoryKeptAfterTheFirstQuarterOfTheSamplesShowsAsDrift) {
    SoakMeter meter;
    meter.Frame(0.001, 100, 0.0, true);
    meter.Settle(0.0);
    double t = 0.0;
    const auto sample = [&](int times) {
        for (int i = 0; i < times; ++i)
            meter.Frame(0.001, 100, t += 10.0, true);
    };
    sample(4);
    std::vector<char> kept(64u << 20);
    std::memset(kept.data(), 1, kept.size());
    sample(4);
    const auto doc = meter.ToJson();
    EXPECT_GT(doc["residentLastQuarterMB"].get<double>(),
              doc["residentFirstQuarterMB"].get<double>() + 50.0);
    EXPECT_GT(doc["residentDriftPercent"].get<double>(), 5.0);
    EXPECT_EQ(kept[kept.size() / 2], 1);
}

}  // namespace
