#include "app/FrameReport.h"

namespace zandrel {

void FrameReport::Add(std::size_t visit, double seconds, double cpuSeconds) {
    if (visit >= visits_.size()) visits_.resize(visit + 1);
    visits_[visit].wall.Add(seconds);
    visits_[visit].cpu.Add(cpuSeconds);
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
                       {"cpuSlowestMs", v.cpu.slowestMs()}});
    }
    return out;
}

}  // namespace zandrel
