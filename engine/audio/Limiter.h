#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The mix bus's last stage: a look-ahead peak limiter over stereo frames.
//
// In: interleaved stereo frames at any level. Out: the same frames delayed by
// the look-ahead and scaled by one gain shared by both channels, never above
// the ceiling. The gain each frame needs (ceiling / peak, at most 1) is held
// over the look-ahead, rises back slowly (the release), and is averaged over
// the look-ahead: the average of values that all lie at or below what the
// coming peak needs, so a peak is met by a straight ramp that began one
// look-ahead earlier. The gain is continuous and the curve from input to
// output monotonic at every level: no sample is ever folded or clipped.
class Limiter {
public:
    struct Tuning {
        float ceiling = 0.891f;           // -1 dBFS: the most any output sample reaches
        float lookAheadSeconds = 0.003f;  // the ramp before a peak, and the delay added
        float releaseSeconds = 0.12f;     // time constant of the gain's return to 1
    };

    explicit Limiter(int sampleRate) : Limiter(sampleRate, Tuning{}) {}
    Limiter(int sampleRate, Tuning tuning);

    // In place: `frames` stereo frames (2 floats each).
    void Process(float* samples, int frames);
    // The gain applied to the last frame put out (1: untouched).
    float gain() const { return lastGain_; }
    // The lowest gain since construction, for the run's figures.
    float lowestGain() const { return lowestGain_; }
    const Tuning& tuning() const { return tuning_; }
    int lookAheadFrames() const { return static_cast<int>(length_); }

private:
    float ProcessFrame(float& left, float& right);
    void PushHeld(std::size_t index, float need);

    Tuning tuning_;
    std::size_t length_;  // look-ahead in frames, at least 1
    float releaseCoefficient_;
    std::vector<float> delay_;  // stereo frames, a ring of `length_`
    // The sliding minimum of the needed gain over the last `length_` frames:
    // a ring of (frame, need) pairs with needs rising from front to back.
    std::vector<std::size_t> heldFrame_;
    std::vector<float> heldNeed_;
    std::size_t heldFront_ = 0, heldCount_ = 0;
    std::vector<float> smoothed_;  // the released gains, a ring of `length_`
    double smoothedSum_;
    float released_ = 1.0f;
    std::size_t frame_ = 0;
    float lastGain_ = 1.0f;
    float lowestGain_ = 1.0f;
};

}  // namespace engine
