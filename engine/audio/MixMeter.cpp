/*
 * Passes each piece to the loudness meter, then walks it frame by frame for steps, folds, peak,
 * power and runs of zeros. `frames_` is the clock for the reported times; it moves on at the end
 * of each frame, so until then it is the index of the frame being judged. Result reads the running
 * totals without ending the measurement, so more can be added afterwards.
 */
#include "engine/audio/MixMeter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixMeter::MixMeter(int sampleRate, Tuning tuning)
    : rate_(std::max(1, sampleRate)), tuning_(tuning), loudness_(rate_) {}

double MixMeter::Db(double level) {
    return level > 0.0 ? std::max(-120.0, 20.0 * std::log10(level)) : -120.0;
}

// Judges the sample before `s`, which needs the one after it.
void MixMeter::AddSample(Channel& c, float s) {
    // With `s` these are four neighbouring samples of one channel, kept across Add calls so that a
    // fold on the border of two pieces is still seen.
    const float before = c.history[0], peak = c.history[1], dipped = c.history[2];
    c.history[0] = peak;
    c.history[1] = dipped;
    c.history[2] = s;
    largestStep_ = std::max(largestStep_, static_cast<double>(std::abs(s - dipped)));
    if (std::abs(s) > 1.0f) ++over_;
    const bool sameSide =
        (peak > 0.0f && dipped > 0.0f && s > 0.0f) || (peak < 0.0f && dipped < 0.0f && s < 0.0f);
    if (!sameSide || std::abs(peak) <= tuning_.foldLevel) return;
    const bool climbed = std::abs(peak) >= std::abs(before);
    const bool dropped = std::abs(peak) - std::abs(dipped) > tuning_.foldDepth;
    const bool stopped = std::abs(s) - std::abs(dipped) > -0.5f * tuning_.foldDepth;
    // With a level of 0.7 and a depth of 0.15, the samples 0.5, 0.9, 0.6, 0.65 are a fold. If the
    // last were 0.3 the wave would still be falling, and nothing is counted.
    if (!climbed || !dropped || !stopped) return;
    ++folds_;
    // The count goes on past the list's limit. The time noted is that of the dipped sample, one
    // before the current frame.
    if (foldsAt_.size() < kFoldsListed)
        foldsAt_.push_back(static_cast<double>(frames_ - 1) / rate_);
}

void MixMeter::EndSilence() {
    const double seconds = static_cast<double>(zeroRun_) / rate_;
    // `frames_` is the first frame after the run here. At 48000 Hz, 4800 zeros before frame 9600
    // are a silence from 0.1 s lasting 0.1 s, just long enough to list. Shorter runs are
    // forgotten.
    if (zeroRun_ > 0 && seconds >= tuning_.silenceSeconds) {
        silences_.push_back({static_cast<double>(frames_ - zeroRun_) / rate_, seconds,
                             static_cast<double>(zeroRunMusic_) / rate_});
    }
    zeroRun_ = 0;
    zeroRunMusic_ = 0;
}

void MixMeter::Add(const float* stereo, int frames, bool musicExpected) {
    loudness_.Add(stereo, frames);
    for (int f = 0; f < frames; ++f) {
        const float l = stereo[2 * f], r = stereo[2 * f + 1];
        AddSample(channels_[0], l);
        AddSample(channels_[1], r);
        // The mean of both channels, so the RMS is that of the pair, while the peak is the louder
        // channel's.
        sumSquares_ += 0.5 * (static_cast<double>(l) * l + static_cast<double>(r) * r);
        peak_ = std::max({peak_, std::abs(l), std::abs(r)});
        // Both channels must be exactly zero; a single non-zero sample ends the run.
        if (l == 0.0f && r == 0.0f) {
            ++zeroRun_;
            if (musicExpected) ++zeroRunMusic_;
        } else if (zeroRun_ > 0) {
            EndSilence();
        }
        ++frames_;
    }
}

MixMeter::Figures MixMeter::Result() const {
    // The run is closed in the copy only, so a silence that goes on after this call is still
    // recorded as one piece.
    MixMeter copy = *this;  // a silence still running counts as ended here
    copy.EndSilence();
    Figures out;
    out.seconds = static_cast<double>(frames_) / rate_;
    out.peakDb = Db(peak_);
    out.rmsDb = frames_ > 0 ? Db(std::sqrt(sumSquares_ / static_cast<double>(frames_))) : -120.0;
    out.integratedLufs = loudness_.Integrated();
    out.momentaryMaxLufs = loudness_.MomentaryMax();
    out.shortTermMaxLufs = loudness_.ShortTermMax();
    out.overFullScale = over_;
    out.folds = folds_;
    out.largestStep = largestStep_;
    out.silences = copy.silences_;
    out.foldsAt = foldsAt_;
    for (const Silence& s : out.silences) {
        out.silentSeconds += s.seconds;
        out.longestSilenceWithMusic = std::max(out.longestSilenceWithMusic, s.musicSeconds);
    }
    return out;
}

}  // namespace engine
