#pragma once

#include <cstdint>

namespace engine {

// The game clock and its friends. The game clock is scaled seconds since
// launch; fixed steps come 50 times per real second whatever the scale, each
// advancing the fixed clock by 0.02 s times the scale.
class Clock {
public:
    static constexpr double kFixedStepSeconds = 0.02;  // real seconds between fixed steps
    static constexpr double kMaxFrameSeconds = 0.25;   // longer frames are clamped

    // Scaled game clock; inside a fixed step it reads the fixed clock.
    float time() const { return static_cast<float>(preciseTime()); }
    double preciseTime() const { return inFixedStep_ ? fixedTime_ : time_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double preciseUnscaledTime() const { return unscaledTime_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    // Scaled seconds of this frame (of this step inside a fixed step).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return static_cast<float>(kFixedStepSeconds) * timeScale_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    std::int64_t frameCount() const { return frameCount_; }
    std::int64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    friend class World;

    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
    std::int64_t fixedStepCount_ = 0;
    double fixedAccumulator_ = 0.0;
    bool inFixedStep_ = false;
};

}  // namespace engine
