// What the soak counts against its limits: the frames ridden once the run
// has settled, not the loading before it, and the live objects after it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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
