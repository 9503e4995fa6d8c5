// Renders the sound bank and the songs from their recipes, each clip at the
// loudness of its group in the levels table:
//   generateSounds OUT_ASSETS_DIR Bank.txt Songs.txt Levels.txt
// writes Sounds/Bank/<clip>.wav, Sounds/Music/<section>.wav,
// Sounds/Bank/Levels.tsv (each clip's group and loudness, as rendered and as
// levelled) and Sounds/Bank/Manifest.txt (every file written) under
// OUT_ASSETS_DIR.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "tools/soundbank/Composer.h"
#include "tools/soundbank/Levels.h"
#include "tools/soundbank/Synth.h"
#include "tools/soundbank/Wav.h"

namespace {

// The path joins the manifest only once its file is written, so a failed write is never listed.
bool Write(const std::string& path, const soundbank::Buffer& samples, std::string& manifest) {
    if (!engine::files::WriteAll(path, soundbank::Wav(samples, soundbank::kRate))) {
        std::fprintf(stderr, "generateSounds: cannot write %s\n", path.c_str());
        return false;
    }
    manifest += path + "\n";
    return true;
}

// Levels `samples` as the group naming `member` says; a member no group names fails.
bool Level(const soundbank::Levels& levels, const std::string& member, soundbank::Buffer& samples,
           std::string& table) {
    const soundbank::Levels::Group* group = levels.GroupOf(member);
    if (!group) {
        std::fprintf(stderr, "generateSounds: no level for %s in the levels table\n",
                     member.c_str());
        return false;
    }
    // Works on the caller's own buffer, so this has to run before Write stores that buffer.
    const auto r = soundbank::Levels::Apply(samples, soundbank::kRate, group->lufs);
    char row[256];
    // The columns follow the header that main puts at the top of the table. The last one reads
    // "peak" or stays empty, so a target of -16 not held by the peak gives "-16.0", the two
    // measured values and then a bare tab.
    std::snprintf(row, sizeof row, "%s\t%s\t%.1f\t%.1f\t%.1f\t%s\n", member.c_str(),
                  group->name.c_str(), group->lufs, r.before, r.after, r.heldByPeak ? "peak" : "");
    table += row;
    return true;
}

// True means there were errors and the run must stop. As main returns on true, the shared `errors`
// list is empty again when the next parser gets it, and each message is printed under the right
// file.
bool Fail(const std::vector<std::string>& errors, const std::string& file) {
    for (const std::string& e : errors)
        std::fprintf(stderr, "generateSounds: %s: %s\n", file.c_str(), e.c_str());
    return !errors.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: generateSounds OUT_ASSETS_DIR BANK.txt SONGS.txt LEVELS.txt\n");
        return 2;
    }
    const std::string out = argv[1];
    const auto bankText = engine::files::ReadAll(argv[2]);
    const auto songText = engine::files::ReadAll(argv[3]);
    const auto levelText = engine::files::ReadAll(argv[4]);
    // All three texts are needed before any parsing starts, and one message covers whichever is
    // missing.
    if (!bankText || !songText || !levelText) {
        std::fprintf(stderr, "generateSounds: cannot read the recipes\n");
        return 1;
    }
    std::vector<std::string> errors;
    const auto recipes = soundbank::ParseRecipes(*bankText, errors);
    if (Fail(errors, argv[2])) return 1;
    const auto book = soundbank::ParseSongs(*songText, errors);
    if (Fail(errors, argv[3])) return 1;
    const auto levels = soundbank::Levels::Parse(*levelText, errors);
    if (Fail(errors, argv[4])) return 1;
    std::string table = "# member\tgroup\ttarget\trendered\tlevelled\theld\n";

    const std::string bankDir = engine::files::Join(out, "Sounds/Bank");
    const std::string musicDir = engine::files::Join(out, "Sounds/Music");
    if (!engine::files::CreateDirectories(bankDir) || !engine::files::CreateDirectories(musicDir)) {
        std::fprintf(stderr, "generateSounds: cannot create %s\n", bankDir.c_str());
        return 1;
    }
    std::string manifest;
    std::set<std::string> written;
    for (const auto& r : recipes) {
        // The first recipe of a clip wins. If slots A and B both name clip "hit", hit.wav is
        // rendered from A's recipe and B adds neither a file nor a table row.
        if (!written.insert(r.clip).second) continue;  // a clip shared by two slots
        soundbank::Buffer clip = soundbank::Render(r);
        // The group is looked up by slot, while the file below is named after the clip.
        if (!Level(levels, r.slot, clip, table)) return 1;
        if (!Write(engine::files::Join(bankDir, r.clip + ".wav"), clip, manifest)) return 1;
    }
    for (const auto& song : book.songs) {
        // Renders the first section of that name for the current song. False means that the
        // section is unknown, has no level or could not be written, and each of these ends the
        // run.
        auto section = [&](const std::string& name, bool loop) {
            for (const auto& s : book.sections) {
                if (s.name != name) continue;
                soundbank::Buffer samples = soundbank::RenderSection(song, s, loop);
                // Level goes first because it changes the samples that Write stores; without a
                // group nothing is written.
                return Level(levels, name, samples, table) &&
                       Write(engine::files::Join(musicDir, name + ".wav"), samples, manifest);
            }
            std::fprintf(stderr, "generateSounds: song %s: no section %s\n", song.name.c_str(),
                         name.c_str());
            return false;
        };
        // An intro is optional and is rendered as a one-off, while the sections in `loops` are
        // rendered to repeat.
        if (!song.intro.empty() && !section(song.intro, false)) return 1;
        for (const auto& loop : song.loops) {
            if (!section(loop, true)) return 1;
        }
    }
    // Written after the last clip and section, when every row has been added.
    const std::string tablePath = engine::files::Join(bankDir, "Levels.tsv");
    if (!engine::files::WriteAll(tablePath, table)) return 1;
    manifest += tablePath + "\n";
    // Comes last and does not list itself, so a run that fails earlier leaves any previous
    // manifest in place.
    if (!engine::files::WriteAll(engine::files::Join(bankDir, "Manifest.txt"), manifest)) return 1;
    return 0;
}
