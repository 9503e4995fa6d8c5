#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/soundbank/Synth.h"

namespace soundbank {

// The mix's levels table (assets/Sounds/Levels.txt): each group of clips and
// song sections with the loudness its members are rendered at, so the game
// plays every clip at volume 1 and the sum sits where the table puts it.
//
// A clip's loudness is its loudest 400 ms as BS.1770 measures it (shorter
// clips count the rest of the 400 ms as silence), heard in both speakers.
// A clip whose peak would pass kPeakCeiling at that loudness is held there.
class Levels {
public:
    static constexpr double kPeakCeiling = 0.708;  // -3 dBFS: room for the sum above it

    struct Group {
        std::string name;
        double lufs = -20.0;
        std::vector<std::string> patterns;  // '*' stands for any run of characters
    };
    struct Result {
        double before = 0, after = 0;  // LUFS
        bool heldByPeak = false;
    };

    // "level NAME LUFS PATTERN..." rows ('#' comments); bad rows go to `errors`.
    static Levels Parse(std::string_view text, std::vector<std::string>& errors);

    // The first group naming `member` (a slot or a section); none: nullptr.
    const Group* GroupOf(std::string_view member) const;
    const std::vector<Group>& groups() const { return groups_; }

    // The loudest 400 ms of a mono clip at `rate`, as heard from both speakers.
    static double Loudness(const Buffer& samples, int rate);
    // Scales `samples` to `lufs`, held by the peak ceiling.
    static Result Apply(Buffer& samples, int rate, double lufs);

    static bool Matches(std::string_view pattern, std::string_view name);

private:
    std::vector<Group> groups_;
};

}  // namespace soundbank
