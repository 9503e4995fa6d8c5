#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/soundbank/Synth.h"

namespace soundbank {

// A song of the song list: its tempo, bar and the sections it plays.
struct SongPlan {
    std::string name;
    double tempo = 120;
    int beats = 4;
    std::string intro;
    std::vector<std::string> loops;
};

// One section's patterns: drums as step strings (16ths, 'x' hit, '.' rest,
// 'o' an open hat), bass and lead as NOTE:16ths tokens ('.' rests), chords as
// ROOT:QUALITY:16ths tokens; each pattern repeats over the section's bars.
struct SectionPlan {
    std::string name;
    Fields fields;
};

struct SongBook {
    std::vector<SongPlan> songs;
    std::vector<SectionPlan> sections;
};

SongBook ParseSongs(std::string_view text, std::vector<std::string>& errors);
// Samples in one bar, as the game counts them.
std::size_t SamplesPerBar(double tempo, int beats);
// A section of whole bars; a loop's notes ring over its end into its start.
Buffer RenderSection(const SongPlan& song, const SectionPlan& section, bool loop);

}  // namespace soundbank
