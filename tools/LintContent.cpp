// lintContent --table FILE [--levels FILE] [--assets DIR]...: loads every
// endless piece of the catalogue, every shared template and, with the level
// table, every career spot's level through the game's own loaders and checks
// the authoring contract (tools/lint/ContentLint.h). One line per
// problem on standard output; exit code 1 on any, 2 on bad use.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "tools/content/PieceTable.h"
#include "tools/lint/ContentLint.h"
#include "tools/ride/RideWorld.h"

int main(int argc, char** argv) {
    std::string tableFile;
    std::string levelsFile;
    zandrel::tools::RideWorld::Setup setup;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--table" && i + 1 < argc) {
            tableFile = argv[++i];
        } else if (arg == "--levels" && i + 1 < argc) {
            levelsFile = argv[++i];
        } else if (arg == "--assets" && i + 1 < argc) {
            setup.assetRoots.emplace_back(argv[++i]);
        } else {
            std::fputs("usage: lintContent --table FILE [--levels FILE] [--assets DIR]...\n",
                       stderr);
            return 2;
        }
    }
    if (tableFile.empty()) {
        std::fputs("usage: lintContent --table FILE [--levels FILE] [--assets DIR]...\n", stderr);
        return 2;
    }
    engine::Log::SetConsole(false);
    std::vector<std::string> problems;
    zandrel::content::PieceTable table;
    if (const auto text = engine::files::ReadAll(tableFile, engine::files::FileKind::Document)) {
        table = zandrel::content::ParsePieceTable(*text, tableFile);
        problems = table.problems;
    } else {
        problems.push_back(tableFile + ": cannot read the piece table");
    }
    zandrel::tools::RideWorld world(setup);
    zandrel::tools::ContentLint lint(world);
    lint.LintPieces(table.rows);
    lint.LintShared();
    if (!levelsFile.empty()) {
        const auto text = engine::files::ReadAll(levelsFile, engine::files::FileKind::Document);
        if (!text) problems.push_back(levelsFile + ": cannot read the level table");
        const zandrel::content::LevelTable levels =
            zandrel::content::ParseLevelTable(text.value_or(""), levelsFile);
        problems.insert(problems.end(), levels.problems.begin(), levels.problems.end());
        if (text) lint.LintLevels(levels.rows);
    }
    problems.insert(problems.end(), lint.problems().begin(), lint.problems().end());
    for (const std::string& p : problems)
        std::puts(p.c_str());
    std::fprintf(stderr, "lintContent: %d pieces, %d shared templates, %d levels, %zu problems\n",
                 lint.pieces(), lint.templates(), lint.levels(), problems.size());
    return problems.empty() ? 0 : 1;
}
