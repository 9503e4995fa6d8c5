#pragma once

#include <vector>

namespace engine {

// Loudness of stereo sound as ITU-R BS.1770 measures it.
//
// In: stereo frames at any rate, in pieces of any size. Out: the integrated
// loudness in LUFS (K-weighted mean power of the 400 ms blocks, every 100 ms,
// that pass the absolute gate at -70 LUFS and the relative gate 10 LU under
// the mean of those), and the loudest 400 ms block (momentary) and 3 s
// stretch (short-term). A mono clip is measured as it is heard: the same
// samples in both channels.
class LoudnessMeter {
public:
    static constexpr double kSilent = -120.0;  // LUFS of nothing at all

    explicit LoudnessMeter(int sampleRate);

    void Add(const float* stereo, int frames);
    // The same samples in both channels.
    void AddMono(const float* mono, int frames);

    double Integrated() const;
    double MomentaryMax() const;
    double ShortTermMax() const;
    // Each 400 ms block's loudness, one every 100 ms from the start.
    std::vector<double> Momentary() const;

    static double Lufs(double meanSquare);

private:
    // One K-weighting stage: a biquad in direct form I.
    struct Biquad {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double Run(double x);
    };
    void AddFrame(double left, double right);
    // The mean square of every run of `span` 100 ms parts (all of them when fewer).
    std::vector<double> WindowPowers(std::size_t span) const;

    Biquad shelf_[2], highPass_[2];
    int partFrames_;  // 100 ms
    std::size_t framesInPart_ = 0;
    double partSum_ = 0;            // weighted squares of the part being filled
    std::vector<double> partSums_;  // every finished 100 ms part
};

}  // namespace engine
