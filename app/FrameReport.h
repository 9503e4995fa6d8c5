#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

namespace zandrel {

// How long the frames of each page visit took (the visits as the report's
// menuPages lists them): a frame's wall time is the world's frame and, in a
// window, its drawing and the swap.
class FrameReport {
public:
    // One frame of `seconds` during visit `visit` (its index in menuPages).
    void Add(std::size_t visit, double seconds);
    // Per visit, in order: its frames, their mean and the slowest of them in ms.
    nlohmann::ordered_json ToJson() const;

private:
    struct Visit {
        long long frames = 0;
        double total = 0.0;    // s
        double slowest = 0.0;  // s
    };
    std::vector<Visit> visits_;
};

}  // namespace zandrel
