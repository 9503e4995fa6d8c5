#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/LoudnessMeter.h"

namespace engine {

// What a stretch of the mix's output measures, for the run's figures and the
// tests: level, loudness and the faults a listener hears.
//
// In: stereo frames as they leave the mixer, each piece marked with whether
// music should be heard then. Out: peak and RMS, BS.1770 loudness, samples
// over full scale, folds, the largest step between neighbouring samples, and
// the stretches of digital silence (every sample exactly 0).
//
// A fold is what a limiter that is not monotonic leaves where a wave passes
// its threshold: the wave climbs towards full scale and, above `foldLevel`,
// falls back towards zero by more than `foldDepth` in one sample, without
// crossing zero, and then stops falling (the peak is cut off and folded in;
// a steep wave that goes on falling is no fold). A smooth limiter never
// makes one, and real sound at a phone game's level hardly ever.
class MixMeter {
public:
    struct Tuning {
        float foldLevel = 0.7f;       // a fold starts and ends above this
        float foldDepth = 0.15f;      // ...and dips by more than this
        int foldFrames = 8;           // ...returning within this many frames
        double silenceSeconds = 0.1;  // shorter runs of zeros are not silence
    };
    struct Silence {
        double start = 0, seconds = 0;  // s from the start of the capture
        double musicSeconds = 0;        // the part of it when music should be heard
    };
    struct Figures {
        double seconds = 0;
        double peakDb = -120, rmsDb = -120;  // dBFS, the louder channel's peak
        double integratedLufs = LoudnessMeter::kSilent;
        double momentaryMaxLufs = LoudnessMeter::kSilent;
        double shortTermMaxLufs = LoudnessMeter::kSilent;
        std::int64_t overFullScale = 0;  // samples above 1.0
        std::int64_t folds = 0;
        double largestStep = 0;              // between neighbouring samples of a channel
        double silentSeconds = 0;            // in runs of at least silenceSeconds
        double longestSilenceWithMusic = 0;  // the most music seconds of one silence
        std::vector<Silence> silences;
        std::vector<double> foldsAt;  // s, the first kFoldsListed
    };
    static constexpr std::size_t kFoldsListed = 20;

    explicit MixMeter(int sampleRate) : MixMeter(sampleRate, Tuning{}) {}
    MixMeter(int sampleRate, Tuning tuning);

    void Add(const float* stereo, int frames, bool musicExpected = false);
    Figures Result() const;
    const LoudnessMeter& loudness() const { return loudness_; }
    int sampleRate() const { return rate_; }

    static double Db(double level);

private:
    struct Channel {
        float history[3] = {0, 0, 0};  // the last three samples, oldest first
    };
    void AddSample(Channel& c, float s);
    void EndSilence();

    int rate_;
    Tuning tuning_;
    LoudnessMeter loudness_;
    Channel channels_[2];
    std::int64_t frames_ = 0;
    double sumSquares_ = 0;
    float peak_ = 0;
    double largestStep_ = 0;
    std::int64_t over_ = 0, folds_ = 0;
    std::int64_t zeroRun_ = 0;       // frames of the silence now running
    std::int64_t zeroRunMusic_ = 0;  // ...of them with music expected
    std::vector<Silence> silences_;
    std::vector<double> foldsAt_;
};

}  // namespace engine
