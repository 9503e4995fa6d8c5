/*
 * Weights each channel with a shelf and then a high-pass, and sums the squares into 100 ms parts.
 * The figures are worked out from those stored parts when asked for, through overlapping windows
 * that step one part at a time. Asking changes nothing, so a figure can be read in the middle of a
 * stream and feeding can go on. The filters keep their history between calls, so the size of the
 * pieces does not matter.
 */
#include "engine/audio/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr std::size_t kBlockParts = 4;       // 400 ms of 100 ms parts
constexpr std::size_t kShortTermParts = 30;  // 3 s
constexpr double kAbsoluteGate = -70.0;      // LUFS
constexpr double kRelativeGate = -10.0;      // LU under the gated mean

// The parts measured so far, the one being filled counted whole (the rest of
// it silent), and at least one block's worth.
std::vector<double> PaddedParts(const std::vector<double>& parts, std::size_t partial,
                                double partialSum) {
    // After 250 ms there are two full parts and a half-filled one, padded here to four. With no
    // input at all the result is four zeros, so there is at least one window to measure.
    std::vector<double> all = parts;
    if (partial > 0) all.push_back(partialSum);
    if (all.size() < kBlockParts) all.resize(kBlockParts, 0.0);
    return all;
}

}  // namespace

double LoudnessMeter::Biquad::Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values must move on before the newer ones overwrite them.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

// The two K-weighting stages of the standard, designed for this rate from
// their analogue prototypes (at 48 kHz they are the standard's coefficients).
LoudnessMeter::LoudnessMeter(int sampleRate) : partFrames_(std::max(1, sampleRate / 10)) {
    const double rate = std::max(1, sampleRate);
    {
        const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        // The tangent corrects the frequency warping of the bilinear transform, so the corner
        // stays at f0 at any usual rate.
        const double k = std::tan(std::numbers::pi * f0 / rate);
        const double vh = std::pow(10.0, gainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        Biquad s;
        s.b0 = (vh + vb * k / q + k * k) / a0;
        s.b1 = 2.0 * (k * k - vh) / a0;
        s.b2 = (vh - vb * k / q + k * k) / a0;
        s.a1 = 2.0 * (k * k - 1.0) / a0;
        s.a2 = (1.0 - k / q + k * k) / a0;
        // Both channels share the coefficients, but each copy keeps its own history.
        shelf_[0] = shelf_[1] = s;
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * f0 / rate);
        const double a0 = 1.0 + k / q + k * k;
        Biquad h;
        // These sum to zero, so a constant offset in the input dies away and adds no loudness.
        h.b0 = 1.0;
        h.b1 = -2.0;
        h.b2 = 1.0;
        h.a1 = 2.0 * (k * k - 1.0) / a0;
        h.a2 = (1.0 - k / q + k * k) / a0;
        highPass_[0] = highPass_[1] = h;
    }
}

void LoudnessMeter::AddFrame(double left, double right) {
    const double l = highPass_[0].Run(shelf_[0].Run(left));
    const double r = highPass_[1].Run(shelf_[1].Run(right));
    // The channels' powers are added, not averaged: the same signal in both reads about 3 dB
    // louder than in one alone.
    partSum_ += l * l + r * r;
    if (++framesInPart_ < static_cast<std::size_t>(partFrames_)) return;
    partSums_.push_back(partSum_);
    partSum_ = 0;
    framesInPart_ = 0;
}

void LoudnessMeter::Add(const float* stereo, int frames) {
    for (int f = 0; f < frames; ++f)
        AddFrame(stereo[2 * f], stereo[2 * f + 1]);
}

void LoudnessMeter::AddMono(const float* mono, int frames) {
    for (int f = 0; f < frames; ++f)
        AddFrame(mono[f], mono[f]);
}

double LoudnessMeter::Lufs(double meanSquare) {
    // A mean square of 1 gives -0.691 and 0.1 gives -10.691. Zero has no logarithm, so it takes
    // the floor.
    return meanSquare > 0.0 ? std::max(kSilent, -0.691 + 10.0 * std::log10(meanSquare)) : kSilent;
}

std::vector<double> LoudnessMeter::WindowPowers(std::size_t span) const {
    const auto parts = PaddedParts(partSums_, framesInPart_, partSum_);
    // A 3 s window over only 1 s of sound shrinks to one window of ten parts.
    span = std::min(span, parts.size());
    std::vector<double> out;
    double sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        sum += parts[i];
        // The part that left the window is subtracted instead of summing afresh: six parts with a
        // span of 4 give three windows. The subtraction can leave a tiny negative remainder, hence
        // the floor at 0 below.
        if (i >= span) sum -= parts[i - span];
        if (i + 1 >= span)
            out.push_back(std::max(0.0, sum) / (static_cast<double>(span) * partFrames_));
    }
    return out;
}

std::vector<double> LoudnessMeter::Momentary() const {
    std::vector<double> out = WindowPowers(kBlockParts);
    for (double& p : out)
        p = Lufs(p);
    return out;
}

double LoudnessMeter::MomentaryMax() const {
    const auto blocks = Momentary();
    return *std::max_element(blocks.begin(), blocks.end());
}

double LoudnessMeter::ShortTermMax() const {
    const auto windows = WindowPowers(kShortTermParts);
    // Loudness rises with power, so the largest power can be picked first and converted once.
    return Lufs(*std::max_element(windows.begin(), windows.end()));
}

double LoudnessMeter::Integrated() const {
    const std::vector<double> powers = WindowPowers(kBlockParts);
    // Averages the powers, not the decibels, of the blocks louder than `gate`.
    auto gatedMean = [&](double gate) {
        double total = 0;
        int count = 0;
        for (const double p : powers) {
            if (Lufs(p) <= gate) continue;
            total += p;
            ++count;
        }
        return count > 0 ? total / count : 0.0;
    };
    const double ungated = gatedMean(kAbsoluteGate);
    if (ungated <= 0.0) return kSilent;
    // Blocks at -20, -40 and -80 LUFS: the first pass drops -80 and averages to about -23, so the
    // gate is about -33. That drops -40 too, and the result is -20.
    return Lufs(gatedMean(Lufs(ungated) + kRelativeGate));
}

}  // namespace engine
