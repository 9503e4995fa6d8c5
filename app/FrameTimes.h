#pragma once

#include <cstddef>
#include <map>

namespace zandrel {

// Frame times gathered into 0.1 ms bins, so a percentile costs no memory
// per frame: an hour of frames takes a few dozen bins.
class FrameTimes {
public:
    void Add(double seconds);
    long long count() const { return count_; }
    double meanMs() const;
    double slowestMs() const { return slowest_ * 1000.0; }
    // The time `share` (0 to 1) of the frames took at most, to the bin's
    // upper edge (nearest rank); 0 without frames.
    double PercentileMs(double share) const;

private:
    static constexpr double kBinMs = 0.1;

    std::map<long long, long long> bins_;  // bin index: frames in it
    long long count_ = 0;
    double total_ = 0.0;    // s
    double slowest_ = 0.0;  // s
};

}  // namespace zandrel
