/*
 * Sorts frame times by page visit: Add feeds one wall and one CPU histogram per visit, and ToJson
 * turns each visit into a row of milliseconds.
 */
#include "app/FrameReport.h"

#include <algorithm>

namespace zandrel {

void FrameReport::Add(std::size_t visit, double seconds, double cpuSeconds) {
    // A visit index past the end also creates the visits before it, which report zeros until they
    // get frames.
    if (visit >= visits_.size()) visits_.resize(visit + 1);
    Visit& v = visits_[visit];
    // Tested before this frame is counted, so counts 0 and 1 pass and the third frame does not.
    if (v.wall.count() < kOpeningFrames) {
        v.openingWall = std::max(v.openingWall, seconds);
        v.openingCpu = std::max(v.openingCpu, cpuSeconds);
    }
    v.wall.Add(seconds);
    v.cpu.Add(cpuSeconds);
}

nlohmann::ordered_json FrameReport::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Visit& v : visits_) {
        out.push_back({{"frames", v.wall.count()},
                       {"meanMs", v.wall.meanMs()},
                       {"p95Ms", v.wall.PercentileMs(0.95)},
                       {"slowestMs", v.wall.slowestMs()},
                       {"cpuMeanMs", v.cpu.meanMs()},
                       {"cpuP95Ms", v.cpu.PercentileMs(0.95)},
                       {"cpuSlowestMs", v.cpu.slowestMs()},
                       {"openingMs", v.openingWall * 1000.0},
                       {"cpuOpeningMs", v.openingCpu * 1000.0}});
    }
    return out;
}

}  // namespace zandrel
