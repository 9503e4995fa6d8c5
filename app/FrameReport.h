#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/FrameTimes.h"

namespace zandrel {

// How long the frames of each page visit took (the visits as the report's
// menuPages lists them): a frame's wall time is the world's frame and, in a
// window, its drawing and the swap; its CPU time is the game's own thread's
// (in a window the rasteriser's threads are not in it).
class FrameReport {
public:
    // One frame of `seconds` (wall) and `cpuSeconds` (the game's thread)
    // during visit `visit` (its index in menuPages).
    void Add(std::size_t visit, double seconds, double cpuSeconds);
    // Per visit, in order: its frames, their mean, 95th percentile and
    // slowest in ms, then the same of the game thread's CPU time; last the
    // slower of its first two frames (the one that opened the page and the
    // first drawn with it), wall and CPU.
    nlohmann::ordered_json ToJson() const;

    static constexpr long long kOpeningFrames = 2;

private:
    struct Visit {
        FrameTimes wall;
        FrameTimes cpu;
        double openingWall = 0.0;  // s
        double openingCpu = 0.0;   // s
    };
    std::vector<Visit> visits_;
};

}  // namespace zandrel
