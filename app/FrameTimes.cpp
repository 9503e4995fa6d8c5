/*
 * Keeps a histogram of frame times with a running sum and maximum; percentiles walk the bins in
 * ascending order.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace zandrel {

void FrameTimes::Add(double seconds) {
    // A rejected frame leaves the count unchanged too.
    if (!std::isfinite(seconds) || seconds < 0.0) return;
    ++bins_[static_cast<long long>(seconds * 1000.0 / kBinMs)];
    ++count_;
    total_ += seconds;
    slowest_ = std::max(slowest_, seconds);
}

double FrameTimes::meanMs() const {
    return count_ > 0 ? total_ * 1000.0 / static_cast<double>(count_) : 0.0;
}

double FrameTimes::PercentileMs(double share) const {
    if (count_ == 0) return 0.0;
    // Ten frames at share 0.95 give rank 10, from 9.5 rounded up.
    const auto rank = static_cast<long long>(
        std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(count_)));
    long long seen = 0;
    for (const auto& [bin, frames] : bins_) {
        seen += frames;
        // Share 0 still needs one frame; the cap keeps a bin's edge from exceeding the slowest.
        if (seen >= std::max(rank, 1LL))
            return std::min(static_cast<double>(bin + 1) * kBinMs, slowestMs());
    }
    return slowestMs();
}

}  // namespace zandrel
