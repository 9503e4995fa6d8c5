#include "app/FrameReport.h"

namespace zandrel {

void FrameReport::Add(std::size_t visit, double seconds) {
    if (visit >= visits_.size()) visits_.resize(visit + 1);
    Visit& v = visits_[visit];
    ++v.frames;
    v.total += seconds;
    if (seconds > v.slowest) v.slowest = seconds;
}

nlohmann::ordered_json FrameReport::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Visit& v : visits_) {
        const double mean = v.frames > 0 ? v.total / static_cast<double>(v.frames) : 0.0;
        out.push_back(
            {{"frames", v.frames}, {"meanMs", mean * 1000.0}, {"slowestMs", v.slowest * 1000.0}});
    }
    return out;
}

}  // namespace zandrel
