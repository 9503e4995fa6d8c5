/*
 * Reads a text of songs and sections and renders a section into a buffer of samples. ParseSongs
 * collects the plans and the errors; RenderSection sizes the buffer in whole bars, then adds
 * drums, bass, chords and lead into it on a grid of sixteenth notes. The drum sounds are made once
 * per section and stamped in wherever the pattern asks, while melodic notes are synthesised as
 * they are placed. Every layer mixes through Place, which also carries the tails round the end of
 * a loop. The offset and the level are settled last, on the finished mix.
 */
#include "tools/soundbank/Composer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace soundbank {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, by)) {
        // Empty items are dropped, so "a,,b" gives two items and an empty text gives none.
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

// Adds `note` at `at`, wrapping past the end when the section loops.
void Place(Buffer& out, const Buffer& note, std::size_t at, bool loop, double gain) {
    for (std::size_t i = 0; i < note.size(); ++i) {
        std::size_t j = at + i;
        if (j >= out.size()) {
            if (!loop) return;
            // In a loop of 100 samples, a note of 30 placed at 90 puts its last 20 on samples 0 to
            // 19, so its tail is heard over the start when the loop comes round.
            j %= out.size();
        }
        out[j] += static_cast<float>(note[i] * gain);
    }
}

Buffer Kick() {
    Buffer b(kRate * 3 / 10);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch falls from 155 Hz towards 45 Hz, about 50 Hz after 0.1 s. The phase is summed
        // sample by sample because the frequency keeps changing; multiplying it by t would bend
        // the sweep.
        phase += (45 + 110 * std::exp(-t * 30)) / kRate;
        b[i] = static_cast<float>(std::sin(2 * kPi * phase) * std::exp(-t * 9));
    }
    return b;
}

Buffer Snare(Noise& noise) {
    Buffer b(kRate / 4);
    Svf f;
    f.Set(2500, 1);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Band-passed noise for the rattle over a 185 Hz sine for the body, under one shared
        // decay.
        b[i] = static_cast<float>((f.Band(noise.Next()) * 1.6 + 0.5 * std::sin(2 * kPi * 185 * t)) *
                                  std::exp(-t * 18));
    }
    return b;
}

Buffer Hat(Noise& noise, bool open) {
    Buffer b(open ? kRate / 4 : kRate / 20);
    Svf f;
    f.Set(7000, 1);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Both lengths suit their decay: 0.05 s at 60 and 0.25 s at 12 each fade to about 5
        // percent by the end.
        b[i] = static_cast<float>(f.High(noise.Next()) * std::exp(-t * (open ? 12 : 60)));
    }
    return b;
}

// A plucked, filtered oscillator note of `seconds`.
Buffer Note(double frequency, double seconds, std::string_view wave, double cutoff, double decay) {
    // The extra 0.05 s holds the release below, so a note sounds slightly longer than asked and
    // may overlap the next.
    Buffer b(static_cast<std::size_t>((seconds + 0.05) * kRate));
    Svf f;
    f.Set(cutoff, 0.9);
    double phase = 0.5;  // every wave starts at 0, so a note does not click in
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += frequency / kRate;
        const double x = phase - std::floor(phase);
        // A wave name not listed here gives the sawtooth of the last branch.
        double v = wave == "square" ? (x < 0.5 ? -0.7 : 0.7)
                   : wave == "tri"  ? 1 - 4 * std::abs(std::fmod(x + 0.25, 1.0) - 0.5)
                   : wave == "sine" ? std::sin(2 * kPi * x)
                                    : 2 * x - 1;
        v = f.Low(static_cast<float>(v));
        // A 5 ms ramp up, and a straight fall to zero over the last 0.05 s, keep the note's ends
        // from clicking whatever the decay has left.
        const double attack = std::min(1.0, t / 0.005);
        const double release = t > seconds ? std::max(0.0, 1 - (t - seconds) / 0.05) : 1.0;
        b[i] = static_cast<float>(v * attack * release * std::exp(-t * decay));
    }
    return b;
}

// Semitones above the root. An unknown quality gives the major triad; the lists are static, so the
// returned reference stays valid.
const std::vector<int>& ChordShape(std::string_view quality) {
    static const std::vector<int> maj{0, 4, 7}, min{0, 3, 7}, maj7{0, 4, 7, 11}, min7{0, 3, 7, 10},
        dom7{0, 4, 7, 10}, sus{0, 5, 7};
    if (quality == "min") return min;
    if (quality == "maj7") return maj7;
    if (quality == "min7") return min7;
    if (quality == "dom7") return dom7;
    if (quality == "sus") return sus;
    return maj;
}

void Drums(Buffer& out, const std::string& pattern, const Buffer& hit, const Buffer& accent,
           std::size_t stepSamples, bool loop, double gain) {
    if (pattern.empty()) return;
    const std::size_t steps = out.size() / stepSamples;
    for (std::size_t s = 0; s < steps; ++s) {
        // The pattern repeats over the section: "x..." over 16 steps hits steps 0, 4, 8 and 12.
        // Characters other than x and o are rests.
        const char c = pattern[s % pattern.size()];
        if (c == 'x') Place(out, hit, s * stepSamples, loop, gain);
        if (c == 'o') Place(out, accent, s * stepSamples, loop, gain);
    }
}

// NOTE:16ths tokens, repeated until the section is full.
void Line(Buffer& out, const std::string& tokens, std::size_t stepSamples, bool loop,
          std::string_view wave, double cutoff, double decay, double gain) {
    const std::vector<std::string> items = Split(tokens, ',');
    if (items.empty()) return;
    const double step = static_cast<double>(stepSamples) / kRate;
    std::size_t at = 0;
    // A token that splits into nothing, such as ":", does not advance the position, so the count
    // of rounds is what ends a line made up of such tokens.
    for (std::size_t k = 0; at < out.size() && k < 4096; ++k) {
        const std::vector<std::string> parts = Split(items[k % items.size()], ':');
        if (parts.empty()) continue;
        // A missing length, or one that does not read as a positive number, counts as one
        // sixteenth.
        const int length = parts.size() > 1 ? std::max(1, std::atoi(parts[1].c_str())) : 1;
        const double f = NoteFrequency(parts[0]);
        // A name without a positive frequency acts as a rest: nothing is placed, but its time
        // still passes. The 0.9 leaves a small gap; two steps of 0.125 s sound for 0.225 s before
        // the release.
        if (f > 0) Place(out, Note(f, length * step * 0.9, wave, cutoff, decay), at, loop, gain);
        at += static_cast<std::size_t>(length) * stepSamples;
    }
}

void Chords(Buffer& out, const std::string& tokens, std::size_t stepSamples, bool loop,
            double gain) {
    const std::vector<std::string> items = Split(tokens, ',');
    if (items.empty()) return;
    const double step = static_cast<double>(stepSamples) / kRate;
    std::size_t at = 0;
    for (std::size_t k = 0; at < out.size() && k < 1024; ++k) {
        const std::vector<std::string> parts = Split(items[k % items.size()], ':');
        // A chord needs root, quality and length; a shorter token is skipped and takes no time, so
        // the round limit matters here too.
        if (parts.size() < 3) continue;
        const int length = std::max(1, std::atoi(parts[2].c_str()));
        const double root = NoteFrequency(parts[0]);
        for (const int semi : ChordShape(parts[1])) {
            // Twelve semitones double the frequency: a root of 220 Hz and 7 semitones give about
            // 329.6 Hz.
            const double f = root * std::pow(2.0, semi / 12.0);
            Place(out, Note(f, length * step * 0.95, "saw", 1400, 0.6), at, loop, gain);
            // A quieter triangle tuned 0.3 percent sharp beats slowly against the saw, which
            // thickens the chord.
            Place(out, Note(f * 1.003, length * step * 0.95, "tri", 2000, 0.6), at, loop,
                  gain * 0.7);
        }
        at += static_cast<std::size_t>(length) * stepSamples;
    }
}

}  // namespace

// A faulty line adds an error and is left out while reading goes on, so the book holds whatever
// was good. Line numbers count blank and comment lines too.
SongBook ParseSongs(std::string_view text, std::vector<std::string>& errors) {
    SongBook book;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream row(line);
        std::string kind, name, token;
        if (!(row >> kind) || kind.starts_with('#')) continue;
        if (!(row >> name)) {
            errors.push_back("line " + std::to_string(number) + ": no name");
            continue;
        }
        Fields fields;
        while (row >> token) {
            const auto eq = token.find('=');
            // Splits at the first equals sign, so a value may contain more of them but no spaces.
            // A token without one is ignored.
            if (eq != std::string::npos) fields.Set(token.substr(0, eq), token.substr(eq + 1));
        }
        if (kind == "song") {
            SongPlan s{name, fields.Num("tempo", 120), static_cast<int>(fields.Num("beats", 4)),
                       fields.Str("intro", ""), Split(fields.Str("loops", ""), ',')};
            // Tempo and beats are divisors when a section is rendered, so zero must not get past
            // here.
            if (s.tempo <= 0 || s.beats <= 0 || s.loops.empty()) {
                errors.push_back("line " + std::to_string(number) +
                                 ": a song needs a tempo, "
                                 "beats and loops");
                continue;
            }
            book.songs.push_back(std::move(s));
        } else if (kind == "section") {
            book.sections.push_back({name, fields});
        }
    }
    return book;
}

std::size_t SamplesPerBar(double tempo, int beats) {
    // Rounds down per beat and not per bar, so a bar is a whole number of equal beats: a beat of
    // 18900.7 samples gives 4 * 18900 = 75600.
    return static_cast<std::size_t>(beats) *
           static_cast<std::size_t>(std::floor(static_cast<double>(kRate * 60) / tempo));
}

Buffer RenderSection(const SongPlan& song, const SectionPlan& section, bool loop) {
    const Fields& p = section.fields;
    const std::size_t bar = SamplesPerBar(song.tempo, song.beats);
    // A fraction is cut off after the clamp, so 2.7 gives 2 bars, and the buffer holds at least
    // one.
    const int bars = static_cast<int>(std::clamp(p.Num("bars", 4), 1.0, 64.0));
    Buffer out(bar * static_cast<std::size_t>(bars));
    const std::size_t step = bar / static_cast<std::size_t>(song.beats * 4);
    Noise noise(Seed(section.name));
    // The three noisy sounds draw on one generator in this order; reordering them changes how they
    // sound.
    const Buffer kick = Kick(), snare = Snare(noise), hat = Hat(noise, false),
                 openHat = Hat(noise, true);
    // Kick and snare pass the same sound twice, so x and o are alike for them; for the hat, o is
    // the open one. A field left out gives an empty pattern and no sound.
    Drums(out, p.Str("kick", ""), kick, kick, step, loop, p.Num("kickvol", 0.9));
    Drums(out, p.Str("snare", ""), snare, snare, step, loop, p.Num("snarevol", 0.5));
    Drums(out, p.Str("hat", ""), hat, openHat, step, loop, p.Num("hatvol", 0.25));
    Line(out, p.Str("bass", ""), step, loop, p.Str("basswave", "saw"), p.Num("basscut", 500), 1.5,
         p.Num("bassvol", 0.5));
    Chords(out, p.Str("chords", ""), step, loop, p.Num("chordvol", 0.08));
    Line(out, p.Str("lead", ""), step, loop, p.Str("leadwave", "square"), p.Num("leadcut", 2500),
         2.0, p.Num("leadvol", 0.22));
    // No offset: a constant shift keeps a loop's seam where it was.
    double mean = 0;
    for (const float v : out)
        mean += v;
    mean /= static_cast<double>(std::max<std::size_t>(out.size(), 1));
    for (float& v : out)
        v -= static_cast<float>(mean);
    // Comes after the offset is removed, since shifting the samples later would move the peaks
    // again.
    Normalise(out, 0.8);
    return out;
}

}  // namespace soundbank
