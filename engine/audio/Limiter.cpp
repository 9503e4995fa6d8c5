/*
 * Turns each frame's needed gain into a smooth one in four steps: sliding minimum, release,
 * average, then multiplication with a delayed frame. `frame_` counts the frames and places them in
 * the delay and averaging rings, so it moves on only once both are written. All state carries over
 * between Process calls, so a stream may arrive in pieces of any size.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate, Tuning tuning)
    : tuning_(tuning),
      length_(static_cast<std::size_t>(
          std::max(1L, std::lround(tuning.lookAheadSeconds * std::max(1, sampleRate))))),
      releaseCoefficient_(static_cast<float>(
          1.0 -
          std::exp(-1.0 / (std::max(1e-4f, tuning.releaseSeconds) * std::max(1, sampleRate))))),
      delay_(2 * length_, 0.0f),
      heldFrame_(length_, 0),
      heldNeed_(length_, 1.0f),
      smoothed_(length_, 1.0f),
      smoothedSum_(static_cast<double>(length_)) {}

// Needs room for one more entry, which holds because ProcessFrame first drops the entry that left
// the window.
void Limiter::PushHeld(std::size_t index, float need) {
    // Needs at the back that are no lower than this one can never be the minimum again.
    while (heldCount_ > 0 && heldNeed_[(heldFront_ + heldCount_ - 1) % length_] >= need)
        --heldCount_;
    const std::size_t slot = (heldFront_ + heldCount_) % length_;
    heldFrame_[slot] = index;
    heldNeed_[slot] = need;
    ++heldCount_;
}

float Limiter::ProcessFrame(float& left, float& right) {
    if (!std::isfinite(left)) left = 0.0f;
    if (!std::isfinite(right)) right = 0.0f;
    const float peak = std::max(std::abs(left), std::abs(right));
    // A peak of 1.782 against a ceiling of 0.891 needs a gain of 0.5.
    const float need = peak > tuning_.ceiling ? tuning_.ceiling / peak : 1.0f;
    // One check is enough: frame numbers in the ring are distinct and rising, so at most one
    // expires per frame.
    if (heldCount_ > 0 && heldFrame_[heldFront_] + length_ <= frame_) {
        heldFront_ = (heldFront_ + 1) % length_;
        --heldCount_;
    }
    PushHeld(frame_, need);
    const float held = heldNeed_[heldFront_];
    // Falls at once to a lower need, but rises by only a fraction of the gap each frame.
    released_ = held < released_ ? held : released_ + (held - released_) * releaseCoefficient_;
    const std::size_t slot = frame_ % length_;
    smoothedSum_ += static_cast<double>(released_) - smoothed_[slot];
    smoothed_[slot] = released_;
    const float gain =
        static_cast<float>(std::min(1.0, smoothedSum_ / static_cast<double>(length_)));
    delay_[2 * slot] = left;
    delay_[2 * slot + 1] = right;
    // This slot was written length_ - 1 frames ago, so the frame's own need has bounded each of
    // the gains averaged above. The clamp below is left with rounding.
    const std::size_t oldest = (frame_ + 1) % length_;
    ++frame_;
    left = std::clamp(delay_[2 * oldest] * gain, -tuning_.ceiling, tuning_.ceiling);
    right = std::clamp(delay_[2 * oldest + 1] * gain, -tuning_.ceiling, tuning_.ceiling);
    return gain;
}

void Limiter::Process(float* samples, int frames) {
    for (int f = 0; f < frames; ++f) {
        lastGain_ = ProcessFrame(samples[2 * f], samples[2 * f + 1]);
        lowestGain_ = std::min(lowestGain_, lastGain_);
    }
}

}  // namespace engine
