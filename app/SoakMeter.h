#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/FrameTimes.h"

namespace zandrel {

// What a long run does to the process: resident memory from a baseline
// taken once the run has settled (the first tier behind it), its drift (the
// last quarter of the samples since then against the first: a run's own
// swing, with the pieces alive, is no growth), the most live scene objects,
// and the CPU time of the slowest frames: of all of them, and of the frames
// ridden once settled (loading a run or a tier is not playing it).
class SoakMeter {
public:
    struct Tuning {
        double slowFrameMs = 4.0;     // a frame over this much CPU counts as slow
        double sampleSeconds = 10.0;  // memory is read this often, simulated seconds
    };

    SoakMeter() = default;
    explicit SoakMeter(Tuning tuning) : tuning_(tuning) {}

    // After each frame: its CPU time, the live objects, the clock, and
    // whether the frame was one of a run being ridden.
    void Frame(double cpuSeconds, std::size_t liveObjects, double seconds, bool riding);
    // The wall time of the frame last passed to Frame, with its drawing and
    // swap; kept for the frames ridden once settled.
    void Shown(double wallSeconds);
    // From now on memory is compared with what it is now.
    void Settle(double seconds);
    bool settled() const { return settled_; }
    nlohmann::ordered_json ToJson() const;

private:
    void sampleMemory(double seconds);

    Tuning tuning_;
    bool settled_ = false;
    double settledAt_ = 0.0;
    double nextSample_ = 0.0;
    std::size_t residentStart_ = 0;
    std::size_t residentSettled_ = 0;
    std::size_t residentNow_ = 0;
    std::size_t residentMaxSettled_ = 0;
    std::vector<std::size_t> residentSamples_;  // since settling
    std::size_t objectsMax_ = 0;
    std::size_t objectsSettled_ = 0;
    std::size_t objectsMaxSettled_ = 0;
    std::size_t objectsNow_ = 0;
    double frameCpuMax_ = 0.0;
    double ridingCpuMax_ = 0.0;  // frames ridden after settling
    bool lastRidden_ = false;    // the last frame was ridden after settling
    FrameTimes riddenWall_;
    long long frames_ = 0;
    long long slowFrames_ = 0;
};

}  // namespace zandrel
