// lintTerms [--assets DIR]: reads every template under Prefabs/ and Scenes/
// of the authored assets (DIR, else the game's own) with the game's own
// parser and checks the localisation contract (tools/lint/TermLint.h)
// against Localization/Terms.tsv and Localization/Plain.txt. One line per
// problem on standard output; exit code 1 on any, 2 on bad use.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/UiSystem.h"
#include "tools/lint/TermLint.h"

namespace {

constexpr const char* kUsage = "usage: lintTerms [--assets DIR]\n";

// A scratch data folder: the world keeps its preferences there.
struct ScratchDir {
    std::string path;
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zandrel-terms-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    engine::World::Options options;
    options.generatedAssetsDir.clear();  // what the build makes holds no page
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            options.assetsDir = argv[++i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    const ScratchDir scratch;
    if (scratch.path.empty()) {
        std::fputs("lintTerms: cannot make a scratch folder\n", stderr);
        return 2;
    }
    options.dataDir = scratch.path;
    engine::Log::SetConsole(false);
    engine::World world(options);
    engine::Resources& resources = world.resources();
    engine::RegisterEngineComponents(resources.registry());
    zandrel::RegisterGameComponents(resources.registry());

    zandrel::tools::TermLint lint;
    int readProblems = 0;
    const auto table = resources.LoadText("Localization/Terms.tsv", false);
    const auto plain = resources.LoadText("Localization/Plain.txt", false);
    if (!table || !plain) {
        std::puts("Localization/Terms.tsv or Localization/Plain.txt: cannot read it");
        readProblems = 1;
    }
    lint.ReadTable(table.value_or(""), "Localization/Terms.tsv");
    lint.ReadPlainList(plain.value_or(""), "Localization/Plain.txt");
    int templates = 0;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const std::string& path : resources.ListTemplates(folder)) {
            ++templates;
            const auto tpl = resources.LoadTemplate(path, false);
            if (!tpl) {
                std::printf("%s: cannot be parsed\n", path.c_str());
                ++readProblems;
                continue;
            }
            lint.LintTemplate(*tpl, path);
        }
    }
    // The faces come with the build's assets too (the display face is copied there).
    engine::World::Options fontOptions = options;
    fontOptions.generatedAssetsDir = engine::World::Options{}.generatedAssetsDir;
    engine::World fontWorld(fontOptions);
    engine::UiSystem ui;
    lint.LintGlyphs(ui, fontWorld.resources());
    for (const std::string& p : lint.problems())
        std::puts(p.c_str());
    const std::size_t problems = lint.problems().size() + static_cast<std::size_t>(readProblems);
    std::fprintf(stderr, "lintTerms: %d templates, %d labels, %d terms, %zu problems\n", templates,
                 lint.labels(), lint.terms(), problems);
    return problems == 0 ? 0 : 1;
}
