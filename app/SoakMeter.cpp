/*
 * Follows a long run's memory, live objects and frame costs, and sums them up as JSON. Frame
 * gathers maxima from the start, and Settle marks the point after which a second set is kept for
 * comparison. Shown belongs to the Frame call just before it, since it relies on the flag that
 * call left.
 */
#include "app/SoakMeter.h"

#include <algorithm>

#include "engine/platform/ProcessStats.h"

namespace zandrel {

namespace {
double Megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The mean of a quarter of the samples, from the front or from the back.
double QuarterMeanMB(const std::vector<std::size_t>& samples, bool last) {
    // Ten samples give quarters of two: the first two or the last two. With fewer than four the
    // quarter is empty and the mean is 0.
    const std::size_t n = samples.size() / 4;
    if (n == 0) return 0.0;
    const auto from = last ? samples.end() - static_cast<std::ptrdiff_t>(n) : samples.begin();
    double sum = 0.0;
    for (auto it = from; it != from + static_cast<std::ptrdiff_t>(n); ++it)
        sum += Megabytes(*it);
    return sum / static_cast<double>(n);
}
}  // namespace

void SoakMeter::Frame(double cpuSeconds, std::size_t liveObjects, double seconds, bool riding) {
    ++frames_;
    // Kept for Shown, which gets the wall time but not whether the frame was ridden.
    lastRidden_ = riding && settled_;
    frameCpuMax_ = std::max(frameCpuMax_, cpuSeconds);
    if (riding && settled_) {
        ridingCpuMax_ = std::max(ridingCpuMax_, cpuSeconds);
        if (cpuSeconds * 1000.0 > tuning_.slowFrameMs) ++slowFrames_;
    }
    objectsNow_ = liveObjects;
    objectsMax_ = std::max(objectsMax_, liveObjects);
    if (settled_) objectsMaxSettled_ = std::max(objectsMaxSettled_, liveObjects);
    if (seconds >= nextSample_) sampleMemory(seconds);
}

void SoakMeter::Shown(double wallSeconds) {
    if (lastRidden_) riddenWall_.Add(wallSeconds);
}

void SoakMeter::sampleMemory(double seconds) {
    nextSample_ = seconds + tuning_.sampleSeconds;
    residentNow_ = engine::process::ResidentBytes();
    // Zero means no reading yet, so the first non-zero one becomes the start.
    if (residentStart_ == 0) residentStart_ = residentNow_;
    if (!settled_) return;
    residentMaxSettled_ = std::max(residentMaxSettled_, residentNow_);
    residentSamples_.push_back(residentNow_);
}

void SoakMeter::Settle(double seconds) {
    // Later calls are ignored, so the baseline cannot move.
    if (settled_) return;
    settled_ = true;
    settledAt_ = seconds;
    // Read afresh, as residentNow_ can be a whole sample interval old.
    residentSettled_ = engine::process::ResidentBytes();
    residentMaxSettled_ = residentSettled_;
    // Uses the count from the last Frame call; before any such call the baseline is 0.
    objectsSettled_ = objectsNow_;
    objectsMaxSettled_ = objectsNow_;
}

nlohmann::ordered_json SoakMeter::ToJson() const {
    // From 200 MB to a peak of 210 gives 5. The peak starts at the baseline, so this never goes
    // below 0; a zero baseline gives 0 rather than a division by zero.
    const double growth = residentSettled_ == 0
                              ? 0.0
                              : 100.0 *
                                    (Megabytes(residentMaxSettled_) - Megabytes(residentSettled_)) /
                                    Megabytes(residentSettled_);
    const double first = QuarterMeanMB(residentSamples_, false);
    const double last = QuarterMeanMB(residentSamples_, true);
    // Quarters averaging 200 and then 190 MB give -5: unlike growth, drift can be negative.
    const double drift = first == 0.0 ? 0.0 : 100.0 * (last - first) / first;
    return {{"frames", frames_},
            {"settledAtSeconds", settledAt_},
            {"residentStartMB", Megabytes(residentStart_)},
            {"residentSettledMB", Megabytes(residentSettled_)},
            {"residentMaxAfterSettledMB", Megabytes(residentMaxSettled_)},
            {"residentEndMB", Megabytes(residentNow_)},
            {"residentGrowthPercent", growth},
            {"residentFirstQuarterMB", first},
            {"residentLastQuarterMB", last},
            {"residentDriftPercent", drift},
            {"objectsMax", objectsMax_},
            {"objectsSettled", objectsSettled_},
            {"objectsMaxAfterSettled", objectsMaxSettled_},
            {"frameCpuMaxMs", frameCpuMax_ * 1000.0},
            {"ridingFrameCpuMaxMs", ridingCpuMax_ * 1000.0},
            {"ridingFrameWallP95Ms", riddenWall_.PercentileMs(0.95)},
            {"ridingFrameWallMaxMs", riddenWall_.slowestMs()},
            {"slowFrameMs", tuning_.slowFrameMs},
            {"slowFrames", slowFrames_}};
}

}  // namespace zandrel
