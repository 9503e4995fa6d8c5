// Writes the small test sounds under assets/Sounds/Test/ (16-bit mono WAV):
// a click, a pop and a seamless wind loop. Run it from the repository root:
//   build/dev/tools/zandrel_soundgen assets/Sounds/Test
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "tools/soundbank/Wav.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

std::vector<float> Click() {
    // 40 ms is 1764 samples. By then the decay is down to exp(-4.8), about 0.008, so the sound
    // ends close to silence.
    std::vector<float> s(kRate * 40 / 1000);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = static_cast<float>(0.8 * std::sin(2 * kPi * 1800 * t) * std::exp(-t * 120));
    }
    return s;
}

std::vector<float> Pop() {
    std::vector<float> s(kRate * 120 / 1000);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch falls from 600 to 200 Hz over the 0.12 s. Summing the phase step by step keeps
        // that true, while sin(2 * kPi * f * t) with a changing f would sweep twice as far, down
        // to -200 Hz.
        const double f = 600 - 400 * t / 0.12;
        phase += 2 * kPi * f / kRate;
        s[i] = static_cast<float>(0.7 * std::sin(phase) * std::exp(-t * 25));
    }
    return s;
}

// Low-passed noise at half rate, its ends crossfaded so the loop has no seam.
constexpr int kWindRate = kRate / 2;
std::vector<float> Wind() {
    // 33075 samples make the 1.5 s loop; the 5512 after them are only used for the crossfade.
    const std::size_t n = kWindRate * 3 / 2, fade = kWindRate / 4;
    std::vector<float> raw(n + fade);
    // A fixed seed makes the same noise on each run. It must not be zero, which the xorshift steps
    // would keep at zero.
    std::uint32_t x = 0x9E3779B9u;
    double lp = 0, lp2 = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const double white = (x / 4294967295.0) * 2 - 1;
        lp += (white - lp) * 0.04;
        lp2 += (lp - lp2) * 0.04;
        // One swell lasts exactly n samples, so raw[n + i] is as loud as raw[i] where the two are
        // mixed.
        const double swell = 0.6 + 0.4 * std::sin(2 * kPi * static_cast<double>(i) / n);
        raw[i] = static_cast<float>(lp2 * 6.0 * swell);
    }
    std::vector<float> s(raw.begin(), raw.begin() + static_cast<long>(n));
    for (std::size_t i = 0; i < fade; ++i) {
        // s[0] becomes raw[n], the sample that followed raw[n - 1], so the jump from end to start
        // continues the noise.
        const float a = static_cast<float>(i) / fade;
        s[i] = s[i] * a + raw[n + i] * (1 - a);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "assets/Sounds/Test";
    if (!engine::files::CreateDirectories(dir)) {
        std::fprintf(stderr, "soundgen: cannot create %s\n", dir.c_str());
        return 1;
    }
    const struct {
        const char* name;
        std::vector<float> samples;
        // Must be the rate the samples were made at: at kRate the wind would last 0.75 s.
        std::uint32_t rate;
    } sounds[] = {{"Click", Click(), kRate}, {"Pop", Pop(), kRate}, {"Wind", Wind(), kWindRate}};
    for (const auto& s : sounds) {
        const std::string path = engine::files::Join(dir, std::string(s.name) + ".wav");
        if (!engine::files::WriteAll(path, soundbank::Wav(s.samples, s.rate))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
