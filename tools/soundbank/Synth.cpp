/*
 * Parses text recipes and renders each one to mono samples at kRate. Render seeds a single Noise
 * from the clip's name and hands it to the layers in turn; each layer is brought to full peak,
 * mixed at its offset and volume, and the sum is joined into a loop if needed and normalised
 * again. Because the layers share that generator, adding, removing or reordering a draw changes
 * the sound of everything rendered after it in the clip. Filters and phases, in contrast, live
 * inside one generator call.
 */
#include "tools/soundbank/Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace soundbank {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMaxSeconds = 30.0;

std::size_t Samples(double seconds) {
    // Every duration passes through here, so a recipe can't ask for a negative length or for more
    // than 30 s (661500 samples). Fractions of a sample are dropped.
    return static_cast<std::size_t>(std::clamp(seconds, 0.0, kMaxSeconds) * kRate);
}

double Wave(std::string_view wave, double phase, Noise& noise) {
    // Phase counts cycles, not radians, so only its fraction matters. An unknown wave name falls
    // through to the sine.
    const double t = phase - std::floor(phase);
    if (wave == "square") return t < 0.5 ? 0.8 : -0.8;
    if (wave == "saw") return 2.0 * t - 1.0;
    if (wave == "tri") return 4.0 * std::abs(t - 0.5) - 1.0;
    if (wave == "noise") return noise.Next();
    return std::sin(2 * kPi * t);
}

// Attack, hold and a curved decay; 0 outside.
double Envelope(double t, double a, double s, double d) {
    if (t < 0) return 0;
    // With a zero attack this branch is never taken, so there is no division by zero.
    if (t < a) return t / a;
    if (t < a + s) return 1;
    // The floor on d keeps a zero decay from dividing by zero. Halfway through the decay the level
    // is 0.5 squared, or 0.25.
    const double x = (t - a - s) / std::max(d, 1e-4);
    return x >= 1 ? 0 : (1 - x) * (1 - x);
}

void Mix(Buffer& out, const Buffer& in, std::size_t at, double gain) {
    // The output grows to hold a late or long sound whole; it never shrinks.
    if (out.size() < at + in.size()) out.resize(at + in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        out[at + i] += static_cast<float>(in[i] * gain);
}

// Pitched or noisy one-shots: pops, thuds, blips, chimes, horns, sirens, fanfares.
Buffer Tone(const Fields& p, Noise& noise) {
    const double a = p.Num("a", 0.002), s = p.Num("s", 0.0), d = p.Num("d", 0.2);
    const double f0 = p.Num("f", 440), f1 = p.Num("to", f0);
    const std::string wave = p.Str("wave", "sine");
    const double noiseMix = p.Num("noise", 0.0), vib = p.Num("vib", 0.0),
                 vibRate = p.Num("vibrate", 6.0);
    std::vector<double> notes = p.List("notes");
    // Notes are semitone offsets from f, so a recipe without a list plays one note at f itself.
    if (notes.empty()) notes.push_back(0);
    const double step = p.Num("step", 0.08);
    const int reps = static_cast<int>(std::clamp(p.Num("rep", 1), 1.0, 16.0));
    const double gap = p.Num("gap", 0.1);
    const double lp0 = p.Num("lp", 0), lp1 = p.Num("lpto", lp0), hp = p.Num("hp", 0);
    const double noteLength = a + s + d;
    // Every repeat but the last also carries a gap. Three notes of 0.2 s, step 0.08, gap 0.1 and
    // two repeats give 0.46 + 0.36 = 0.82 s.
    const double total =
        (reps - 1) * (gap + step * static_cast<double>(notes.size() - 1) + noteLength) +
        step * static_cast<double>(notes.size() - 1) + noteLength;
    Buffer out(Samples(total + 0.01));
    for (int r = 0; r < reps; ++r) {
        for (std::size_t k = 0; k < notes.size(); ++k) {
            const double start =
                r * (gap + step * static_cast<double>(notes.size() - 1) + noteLength) +
                step * static_cast<double>(k);
            const double ratio = std::pow(2.0, notes[k] / 12.0);
            Buffer note(Samples(noteLength));
            // Fresh filters and phase for each note keep one note's ringing out of the next.
            Svf low, high;
            double phase = 0;
            for (std::size_t i = 0; i < note.size(); ++i) {
                const double t = static_cast<double>(i) / kRate, x = t / noteLength;
                // The slide is even in pitch, not in hertz: from 440 to 880 the midpoint is 622
                // Hz. Vibrato depth is in semitones either way.
                const double f = f0 * std::pow(f1 / f0, x) * ratio *
                                 std::pow(2.0, vib * std::sin(2 * kPi * vibRate * t) / 12.0);
                // Summing the phase keeps the wave continuous while the pitch moves; computing it
                // as f * t would bend the slide.
                phase += f / kRate;
                // The second draw happens even when noiseMix is 0, so it still moves the shared
                // noise along.
                double v = Wave(wave, phase, noise) * (1 - noiseMix) + noise.Next() * noiseMix;
                if (lp0 > 0) {
                    // lp1 is raised to at least 1 because a zero target would drive the cutoff to
                    // 0 right after the first sample.
                    low.Set(lp0 * std::pow(std::max(lp1, 1.0) / lp0, x), 0.7);
                    v = low.Low(static_cast<float>(v));
                }
                if (hp > 0) {
                    high.Set(hp, 0.7);
                    v = high.High(static_cast<float>(v));
                }
                note[i] = static_cast<float>(v * Envelope(t, a, s, d));
            }
            // Notes are added, not placed end to end, so a note longer than the step rings under
            // the next one.
            Mix(out, note, Samples(start), 1.0);
        }
    }
    return out;
}

// A click through a resonance: a board joint, a crack, a plank.
void Knock(Buffer& out, std::size_t at, double ring, double q, double level, Noise& noise) {
    Svf body;
    body.Set(ring, q);
    // Capping `at` before the subtraction prevents an unsigned wrap; a knock that starts past the
    // end gets no samples.
    const std::size_t n =
        std::min<std::size_t>(Samples(0.08), out.size() - std::min(at, out.size()));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The excitation lasts 40 samples, about 1.8 ms. What is heard after that is the filter
        // ringing, faded to about 4% by the end of the 80 ms.
        const double click = i < 40 ? noise.Next() * (1 - i / 40.0) : 0.0;
        out[at + i] +=
            static_cast<float>(level * body.Band(static_cast<float>(click)) * std::exp(-t * 40));
    }
}

// Urethane wheels on a surface: a gritty low rumble with the surface's joints.
Buffer Roll(const Fields& p, Noise& noise, std::size_t length) {
    Buffer out(length);
    Svf grit, rumble;
    grit.Set(p.Num("lp", 900), 0.8);
    rumble.Set(p.Num("hum", 90), 2.0);
    const double gritLevel = p.Num("grit", 0.5), humLevel = p.Num("humvol", 0.8);
    for (std::size_t i = 0; i < length; ++i) {
        // One draw feeds both filters, so grit and rumble are two bands of the same noise.
        const float n = noise.Next();
        const double wobble = 1 + 0.15 * std::sin(2 * kPi * 3.1 * static_cast<double>(i) / kRate);
        out[i] =
            static_cast<float>((grit.Low(n) * gritLevel + rumble.Band(n) * humLevel * 4) * wobble);
    }
    const double joint = p.Num("joint", 0);
    if (joint > 0) {
        const double jitter = p.Num("jitter", 0.2);
        for (double t = joint * 0.5; t < static_cast<double>(length) / kRate;) {
            Knock(out, Samples(t), p.Num("ring", 300), p.Num("q", 6), p.Num("knock", 1.0), noise);
            // Jitter is a fraction of the spacing: joint 0.5 with jitter 0.2 puts the knocks 0.4
            // to 0.6 s apart.
            t += joint * (1 + jitter * noise.Next());
        }
    }
    return out;
}

// A rail under a truck or a deck: banded noise and the rail's ringing partials.
Buffer Scrape(const Fields& p, Noise& noise, std::size_t length) {
    Buffer out(length);
    Svf band;
    band.Set(p.Num("f", 1500), p.Num("q", 2));
    const std::vector<double> ring = p.List("ring");
    const double ringLevel = p.Num("ringvol", 0.3), buzz = p.Num("buzz", 0);
    const double crackle = p.Num("crackle", 0);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = band.Band(noise.Next()) * (1 + 0.3 * std::sin(2 * kPi * 7.3 * t));
        // Each partial starts k radians on and swells at its own rate between 0.4 and 1 of its
        // level, so the partials don't pulse together.
        for (std::size_t k = 0; k < ring.size(); ++k)
            v += ringLevel * std::sin(2 * kPi * ring[k] * t + k) *
                 (0.7 + 0.3 * std::sin(2 * kPi * (1.3 + k) * t));
        if (buzz > 0) v += buzz * (2 * std::fmod(t * 120, 1.0) - 1) * 0.5;
        // At 22050 samples a second a chance of 0.002 gives about 44 crackles a second. Without
        // crackle the test short-circuits and draws nothing.
        if (crackle > 0 && noise.Unit() < 0.002) v += crackle * noise.Next() * 4;
        out[i] = static_cast<float>(v);
    }
    return out;
}

// An area's bed: low noise, a hum, slow gusts and passing swells (cars, trains).
Buffer Bed(const Fields& p, Noise& noise, std::size_t length) {
    Buffer out(length);
    Svf base, hum;
    base.Set(p.Num("lp", 400), 0.6);
    hum.Set(p.Num("hum", 60), 8);
    const double humLevel = p.Num("humvol", 0.3), gust = p.Num("gust", 0.3), hp = p.Num("hp", 0);
    Svf high;
    high.Set(std::max(hp, 20.0), 0.7);
    const double seconds = static_cast<double>(length) / kRate;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float n = noise.Next();
        double v = base.Low(n) * 2 + hum.Band(n) * humLevel * 6;
        if (hp > 0) v = high.High(static_cast<float>(v));
        // Two gusts span the whole buffer, the level moving between 1 - gust and 1.
        v *= 1 - gust + gust * (0.5 + 0.5 * std::sin(2 * kPi * t * 2 / seconds));
        out[i] = static_cast<float>(v);
    }
    const int events = static_cast<int>(std::clamp(p.Num("events", 0), 0.0, 40.0));
    const double evLength = p.Num("evlen", 3.0), evf = p.Num("evf", 500), evto = p.Num("evto", evf),
                 evLevel = p.Num("evvol", 1.0);
    for (int e = 0; e < events; ++e) {
        // Each event has an equal slot and starts within its first 30%. With four events in 8 s,
        // the second starts between 2 and 2.6 s.
        const double start = seconds * (e + 0.3 * noise.Unit()) / std::max(events, 1);
        Svf swell;
        const std::size_t from = Samples(start), n = Samples(evLength);
        for (std::size_t i = 0; i < n && from + i < length; ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(n);
            // Retuning on each sample is fine because Set changes the coefficients and leaves the
            // filter's state alone.
            swell.Set(evf * std::pow(evto / evf, x), 3);
            // The squared sine is zero at both ends, so a swell enters and leaves without a click.
            // One that runs past the buffer is cut off by the loop's condition.
            out[from + i] += static_cast<float>(evLevel * swell.Band(noise.Next()) * 3 *
                                                std::sin(kPi * x) * std::sin(kPi * x));
        }
    }
    return out;
}

// The centre frequencies, in hertz, of the three resonances that FormantStep runs side by side.
struct Vowel {
    const char* name;
    double f1, f2, f3;
};
// clang-format off
const Vowel kVowels[] = {
    {"a", 800, 1150, 2900},
    {"e", 400, 1600, 2700},
    {"i", 300, 2300, 3000},
    {"o", 450,  800, 2830},
    {"u", 325,  700, 2530},
};
// clang-format on

const Vowel& VowelOf(std::string_view name) {
    for (const Vowel& v : kVowels) {
        if (name == v.name) return v;
    }
    // Unknown or empty names sound as "a".
    return kVowels[0];
}

// Sends one sample through the three band filters in parallel, the upper two quieter. The caller
// owns the filters and must keep the same three for a whole voice, since their state carries the
// resonance from sample to sample.
double FormantStep(Svf (&f)[3], const Vowel& v, double shift, float in) {
    f[0].Set(v.f1 * shift, 8);
    f[1].Set(v.f2 * shift, 10);
    f[2].Set(v.f3 * shift, 12);
    return f[0].Band(in) + 0.6 * f[1].Band(in) + 0.3 * f[2].Band(in);
}

// Many people at once: noise through jittered vowel formants, each voice swelling.
Buffer Crowd(const Fields& p, Noise& noise, std::size_t length) {
    Buffer out(length);
    const int voices = static_cast<int>(std::clamp(p.Num("voices", 8), 1.0, 24.0));
    const Vowel& vowel = VowelOf(p.Str("vowel", "a"));
    const double seconds = static_cast<double>(length) / kRate;
    const double a = p.Num("a", 0.1), d = p.Num("d", seconds * 0.6);
    for (int k = 0; k < voices; ++k) {
        Svf f[3];
        // Each voice gets a formant scale of 0.8 to 1.3 and a swell rate of 3 to 8 Hz, held for
        // its whole length.
        const double shift = 0.8 + 0.5 * noise.Unit(), rate = 3 + 5 * noise.Unit();
        const double delay = 0.15 * noise.Unit();
        for (std::size_t i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // A looping crowd stays at full level, as a fade in or out would be heard at every
            // repeat. Otherwise the hold takes whatever the attack and decay leave of the length.
            const double env = p.Has("loop") ? 1.0 : Envelope(t - delay, a, seconds - a - d, d);
            const double mod = 0.6 + 0.4 * std::sin(2 * kPi * rate * t + k);
            out[i] += static_cast<float>(FormantStep(f, vowel, shift, noise.Next()) * env * mod);
        }
    }
    return out;
}

// A shout or a grunt: a buzz at a sliding pitch through one vowel to the next.
Buffer Voice(const Fields& p, Noise& noise) {
    const double a = p.Num("a", 0.02), s = p.Num("s", 0.15), d = p.Num("d", 0.2);
    const double length = a + s + d;
    Buffer out(Samples(length));
    const double f0 = p.Num("f", 180), f1 = p.Num("to", f0), breath = p.Num("breath", 0.15);
    const std::string vowels = p.Str("vowels", "a");
    const Vowel& from = VowelOf(vowels.substr(0, 1));
    // The target vowel is the third character, after a one-character separator: "a-o" moves from a
    // to o, while "ao" stays on a.
    const Vowel& to = VowelOf(vowels.size() > 2 ? vowels.substr(2, 1) : vowels.substr(0, 1));
    Svf f[3];
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, x = t / length;
        phase += f0 * std::pow(f1 / f0, x) * (1 + 0.01 * std::sin(2 * kPi * 5 * t)) / kRate;
        const double buzz = 2 * (phase - std::floor(phase)) - 1 + breath * noise.Next();
        // The resonances move in a straight line: halfway from a to o the first lies at 625 Hz.
        const Vowel v{"", from.f1 + (to.f1 - from.f1) * x, from.f2 + (to.f2 - from.f2) * x,
                      from.f3 + (to.f3 - from.f3) * x};
        out[i] =
            static_cast<float>(FormantStep(f, v, p.Num("shift", 1.0), static_cast<float>(buzz)) *
                               Envelope(t, a, s, d));
    }
    return out;
}

// These kinds are continuous surfaces and loop without being told; other kinds need a "loop"
// field.
bool LoopKind(std::string_view kind) {
    return kind == "roll" || kind == "scrape" || kind == "bed";
}

}  // namespace

// A 32-bit xorshift step. Zero would map to itself for ever, which is why the constructor replaces
// a zero seed.
float Noise::Next() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 17;
    x_ ^= x_ << 5;
    return static_cast<float>(x_ / 4294967295.0 * 2.0 - 1.0);
}

void Svf::Set(double cutoff, double q) {
    // The tangent grows without bound towards half the sample rate, so the cutoff is capped at
    // 0.45 of the rate, 9922.5 Hz.
    const double g = std::tan(kPi * std::clamp(cutoff, 10.0, kRate * 0.45) / kRate);
    k_ = 1.0 / std::max(q, 0.5);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// Advances the filter by one sample and updates all three outputs. Low, Band and High each call
// it, so asking one filter for two outputs of the same sample would step it twice; the generators
// use a separate Svf for each output.
void Svf::Step(float in) {
    const double v3 = in - ic2_;
    band_ = a1_ * ic1_ + a2_ * v3;
    low_ = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * band_ - ic1_;
    ic2_ = 2 * low_ - ic2_;
    high_ = in - k_ * band_ - low_;
}

float Svf::Low(float in) {
    Step(in);
    return static_cast<float>(low_);
}
float Svf::Band(float in) {
    Step(in);
    return static_cast<float>(band_);
}
float Svf::High(float in) {
    Step(in);
    return static_cast<float>(high_);
}

double Fields::Num(std::string_view key, double fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    double v = 0;
    const std::string& s = it->second;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a finite number: "12Hz" yields the fallback, not 12.
    return error == std::errc{} && end == s.data() + s.size() && std::isfinite(v) ? v : fallback;
}

std::vector<double> Fields::List(std::string_view key) const {
    std::vector<double> out;
    const auto it = values_.find(key);
    if (it == values_.end()) return out;
    std::stringstream in(it->second);
    std::string item;
    while (std::getline(in, item, ',')) {
        double v = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), v);
        // Unreadable items are skipped, so "0,x,7" gives 0 and 7. Unlike in Num, text after an
        // item's number is ignored.
        if (error == std::errc{} && std::isfinite(v)) out.push_back(v);
    }
    return out;
}

std::string Fields::Str(std::string_view key, std::string fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

std::vector<Recipe> ParseRecipes(std::string_view text, std::vector<std::string>& errors) {
    std::vector<Recipe> out;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream row(line);
        Recipe r;
        // A '#' makes a comment only at the start of a row.
        if (!(row >> r.slot) || r.slot.starts_with('#')) continue;
        std::string token;
        // Marks that the next token names a layer's kind. It starts true, so a layer exists before
        // any field is stored with back().
        bool newLayer = true;
        row >> r.clip;
        while (row >> token) {
            if (token == "+") {
                newLayer = true;
                continue;
            }
            if (newLayer) {
                r.layers.push_back({token, {}});
                newLayer = false;
                continue;
            }
            const auto eq = token.find('=');
            if (eq == std::string::npos) {
                errors.push_back("line " + std::to_string(number) + ": '" + token + "'");
                // Only this token is dropped; the row goes on and keeps its other fields.
                continue;
            }
            r.layers.back().fields.Set(token.substr(0, eq), token.substr(eq + 1));
        }
        if (r.clip.empty() || r.layers.empty()) {
            errors.push_back("line " + std::to_string(number) + ": no clip or no recipe");
            continue;
        }
        out.push_back(std::move(r));
    }
    return out;
}

// FNV-1a: the multiplication is meant to wrap at 32 bits. The cast to unsigned char gives the same
// seed whether or not char is signed.
std::uint32_t Seed(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

void Normalise(Buffer& samples, double peak) {
    float top = 0;
    for (const float s : samples)
        top = std::max(top, std::abs(s));
    // Silence stays silent instead of being divided by zero.
    if (top <= 0) return;
    const float gain = static_cast<float>(peak / top);
    for (float& s : samples)
        s *= gain;
}

Buffer JoinLoop(const Buffer& raw, std::size_t length, std::size_t fade) {
    Buffer out(raw.begin(), raw.begin() + static_cast<long>(std::min(length, raw.size())));
    // Sample 0 becomes raw[length], the natural successor of the loop's last sample, so the wrap
    // is continuous. With a fade of 100, sample 50 is half tail and half head, and from sample 100
    // on the head stands alone.
    for (std::size_t i = 0; i < fade && length + i < raw.size() && i < out.size(); ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(fade);
        out[i] = out[i] * a + raw[length + i] * (1 - a);
    }
    return out;
}

bool IsLoop(const Recipe& recipe) {
    return !recipe.layers.empty() &&
           (LoopKind(recipe.layers[0].kind) || recipe.layers[0].fields.Has("loop"));
}

Buffer Render(const Recipe& recipe) {
    Noise noise(Seed(recipe.clip));
    const bool loop = IsLoop(recipe);
    // Needs at least one layer, which ParseRecipes ensures for the rows it returns. The first
    // layer alone supplies len and peak and decides whether the clip loops.
    const Fields& first = recipe.layers.front().fields;
    const std::size_t length = Samples(first.Num("len", 2.0));
    // The fade is extra material rendered past the loop's end: 5512 samples, or half the length
    // for loops under 0.5 s.
    const std::size_t fade = loop ? std::min(length / 2, Samples(0.25)) : 0;
    Buffer mixed;
    for (const Recipe::Layer& layer : recipe.layers) {
        const Fields& p = layer.fields;
        Buffer b;
        if (layer.kind == "roll")
            b = Roll(p, noise, length + fade);
        else if (layer.kind == "scrape")
            b = Scrape(p, noise, length + fade);
        else if (layer.kind == "bed")
            b = Bed(p, noise, length + fade);
        else if (layer.kind == "crowd")
            b = Crowd(p, noise, length + fade);
        else if (layer.kind == "voice")
            b = Voice(p, noise);
        else
            b = Tone(p, noise);
        // A one-shot inside a loop is padded with silence to reach the end of the fade.
        if (loop && b.size() < length + fade) b.resize(length + fade);
        // With every layer at peak 1 first, vol compares layers directly, however loud their
        // generators are.
        Normalise(b, 1.0);
        Mix(mixed, b, Samples(p.Num("at", 0)), p.Num("vol", 1.0));
    }
    if (loop) mixed = JoinLoop(mixed, length, fade);
    Normalise(mixed, std::clamp(first.Num("peak", 0.85), 0.05, 0.95));
    return mixed;
}

double NoteFrequency(std::string_view note) {
    // Semitones above C, since octave numbers change at C and not at A.
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0;
    int semi = kSemis[note[0] - 'A'];
    std::size_t i = 1;
    if (note[i] == '#')
        semi += 1, ++i;
    else if (note[i] == 'b')
        semi -= 1, ++i;
    if (i >= note.size()) return 0;
    const int octave = note[i] - '0';
    if (octave < 0 || octave > 8) return 0;
    // A4 gives 5 * 12 + 9 = 69, the reference at 440 Hz; Bb2 gives 46, about 116.5 Hz. Names that
    // can't be read return 0.
    const int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace soundbank
