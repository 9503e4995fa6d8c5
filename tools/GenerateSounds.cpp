// Renders the sound bank and the songs from their recipes:
//   generateSounds OUT_ASSETS_DIR assets/Sounds/Bank.txt assets/Sounds/Songs.txt
// writes Sounds/Bank/<clip>.wav, Sounds/Music/<section>.wav and
// Sounds/Bank/Manifest.txt (every file written) under OUT_ASSETS_DIR.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "tools/soundbank/Composer.h"
#include "tools/soundbank/Synth.h"
#include "tools/soundbank/Wav.h"

namespace {

bool Write(const std::string& path, const soundbank::Buffer& samples, std::string& manifest) {
    if (!engine::files::WriteAll(path, soundbank::Wav(samples, soundbank::kRate))) {
        std::fprintf(stderr, "generateSounds: cannot write %s\n", path.c_str());
        return false;
    }
    manifest += path + "\n";
    return true;
}

bool Fail(const std::vector<std::string>& errors, const std::string& file) {
    for (const std::string& e : errors)
        std::fprintf(stderr, "generateSounds: %s: %s\n", file.c_str(), e.c_str());
    return !errors.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: generateSounds OUT_ASSETS_DIR BANK.txt SONGS.txt\n");
        return 2;
    }
    const std::string out = argv[1];
    const auto bankText = engine::files::ReadAll(argv[2]);
    const auto songText = engine::files::ReadAll(argv[3]);
    if (!bankText || !songText) {
        std::fprintf(stderr, "generateSounds: cannot read the recipes\n");
        return 1;
    }
    std::vector<std::string> errors;
    const auto recipes = soundbank::ParseRecipes(*bankText, errors);
    if (Fail(errors, argv[2])) return 1;
    const auto book = soundbank::ParseSongs(*songText, errors);
    if (Fail(errors, argv[3])) return 1;

    const std::string bankDir = engine::files::Join(out, "Sounds/Bank");
    const std::string musicDir = engine::files::Join(out, "Sounds/Music");
    if (!engine::files::CreateDirectories(bankDir) || !engine::files::CreateDirectories(musicDir)) {
        std::fprintf(stderr, "generateSounds: cannot create %s\n", bankDir.c_str());
        return 1;
    }
    std::string manifest;
    std::set<std::string> written;
    for (const auto& r : recipes) {
        if (!written.insert(r.clip).second) continue;  // a clip shared by two slots
        if (!Write(engine::files::Join(bankDir, r.clip + ".wav"), soundbank::Render(r), manifest))
            return 1;
    }
    for (const auto& song : book.songs) {
        auto section = [&](const std::string& name, bool loop) {
            for (const auto& s : book.sections) {
                if (s.name == name)
                    return Write(engine::files::Join(musicDir, name + ".wav"),
                                 soundbank::RenderSection(song, s, loop), manifest);
            }
            std::fprintf(stderr, "generateSounds: song %s: no section %s\n", song.name.c_str(),
                         name.c_str());
            return false;
        };
        if (!song.intro.empty() && !section(song.intro, false)) return 1;
        for (const auto& loop : song.loops) {
            if (!section(loop, true)) return 1;
        }
    }
    if (!engine::files::WriteAll(engine::files::Join(bankDir, "Manifest.txt"), manifest)) return 1;
    return 0;
}
