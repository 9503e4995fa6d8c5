#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

namespace {
// The OS sleeps late by up to about a millisecond; the rest is spun.
constexpr auto kSpin = std::chrono::microseconds(1500);
}  // namespace

double FramePacer::Tick() {
    const auto now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = due_ = now;
        return 0.0;
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

void FramePacer::Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    const auto now = Clock::now();
    due_ += period;
    if (due_ < now - period) due_ = now;  // far behind: no burst of catch-up frames
    if (due_ <= now) return;
    if (due_ - now > kSpin) std::this_thread::sleep_for(due_ - now - kSpin);
    while (Clock::now() < due_)
        std::this_thread::yield();
}

}  // namespace engine
