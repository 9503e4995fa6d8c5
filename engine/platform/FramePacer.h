#pragma once

#include <chrono>

namespace engine {

// Real time between frames, and the wait that holds a frame rate: each
// frame is due one period after the last was due (so short frames make up
// for long ones), and a frame that falls far behind starts a new schedule.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds since the previous call (0 the first time).
    double Tick();
    // Sleeps until the next frame is due at `framesPerSecond`; no wait at 0 or below.
    void Wait(int framesPerSecond);

private:
    Clock::time_point last_{};
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace engine
