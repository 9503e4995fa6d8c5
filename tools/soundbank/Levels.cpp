/*
 * Reads a levels table into groups and scales clips to a group's loudness. Parse fills the groups,
 * GroupOf picks the group whose patterns fit a member's name, and Apply brings that member's
 * samples to the loudness it is given. Apply measures with Loudness first and lets the peak
 * ceiling win when the two targets conflict.
 */
#include "tools/soundbank/Levels.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/audio/LoudnessMeter.h"

namespace soundbank {

bool Levels::Matches(std::string_view pattern, std::string_view name) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == name;
    const std::string_view head = pattern.substr(0, star);
    if (!name.starts_with(head)) return false;
    const std::string_view rest = pattern.substr(star + 1);
    // The star may cover nothing or the whole remainder, hence the inclusive end. Later stars are
    // left to the recursion: "a*b*" against "aXbY" tries "b*" on "XbY", then matches it on "bY".
    for (std::size_t at = head.size(); at <= name.size(); ++at) {
        if (Matches(rest, name.substr(at))) return true;
    }
    return false;
}

Levels Levels::Parse(std::string_view text, std::vector<std::string>& errors) {
    Levels out;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream row(line);
        std::string kind;
        if (!(row >> kind)) continue;
        Group g;
        std::string lufs;
        row >> g.name >> lufs;
        char* end = nullptr;
        g.lufs = std::strtod(lufs.c_str(), &end);
        for (std::string p; row >> p;)
            g.patterns.push_back(p);
        // The end pointer must reach the terminator, so "-20dB" is refused instead of read as -20.
        // Both limits are exclusive.
        const bool numberOk = !lufs.empty() && end && *end == '\0' && std::isfinite(g.lufs) &&
                              g.lufs < 0.0 && g.lufs > -60.0;
        if (kind != "level" || g.name.empty() || !numberOk || g.patterns.empty()) {
            errors.push_back("line " + std::to_string(number) +
                             ": expected 'level NAME LUFS PATTERN...' with LUFS in -60..0");
            continue;
        }
        out.groups_.push_back(std::move(g));
    }
    return out;
}

const Levels::Group* Levels::GroupOf(std::string_view member) const {
    // Table order decides when patterns overlap, so a narrow pattern has to stand above a broad
    // one.
    for (const Group& g : groups_) {
        for (const std::string& p : g.patterns) {
            if (Matches(p, member)) return &g;
        }
    }
    return nullptr;
}

double Levels::Loudness(const Buffer& samples, int rate) {
    engine::LoudnessMeter meter(rate);
    meter.AddMono(samples.data(), static_cast<int>(samples.size()));
    return meter.MomentaryMax();
}

Levels::Result Levels::Apply(Buffer& samples, int rate, double lufs) {
    Result r;
    r.before = Loudness(samples, rate);
    // Silence has no gain that would reach a target, so the samples stay as they are and `after`
    // stays 0.
    if (r.before <= engine::LoudnessMeter::kSilent) return r;
    float top = 0;
    for (const float s : samples)
        top = std::max(top, std::abs(s));
    double gain = std::pow(10.0, (lufs - r.before) / 20.0);
    // From -26 to -20 LUFS the gain is 1.995. A peak of 0.5 would then reach 0.998, so the gain
    // drops to 1.416 and the clip ends near -23 LUFS.
    if (top > 0 && top * gain > kPeakCeiling) {
        gain = kPeakCeiling / top;
        r.heldByPeak = true;
    }
    for (float& s : samples)
        s = static_cast<float>(s * gain);
    r.after = r.before + 20.0 * std::log10(gain);
    return r;
}

}  // namespace soundbank
