// generateContent ASSETS_DIR TABLE [LEVELS]: writes the endless pieces of the
// piece table, the career levels of the level table, the shop scenery and the
// shared resources under ASSETS_DIR. Any
// problem is printed, one a line, and fails the run (exit 1).
#include <cstdio>
#include <optional>
#include <string>

#include "engine/Files.h"
#include "tools/content/ContentGenerator.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: generateContent ASSETS_DIR TABLE [LEVELS]\n", stderr);
        return 2;
    }
    const std::string table = argv[2];
    const auto text = engine::files::ReadAll(table, engine::files::FileKind::Document);
    if (!text) {
        std::fprintf(stderr, "%s: could not read the piece table\n", table.c_str());
        return 1;
    }
    const std::string levels = argc == 4 ? argv[3] : "";
    std::optional<std::string> levelText = std::string();
    if (!levels.empty())
        levelText = engine::files::ReadAll(levels, engine::files::FileKind::Document);
    if (!levelText) {
        std::fprintf(stderr, "%s: could not read the level table\n", levels.c_str());
        return 1;
    }
    const zandrel::content::ContentResult result =
        zandrel::content::WriteContent(argv[1], *text, table, *levelText, levels);
    for (const std::string& p : result.problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    std::printf(
        "generateContent: %zu pieces, %zu career levels, %zu shared templates, %zu meshes\n",
        result.pieces, result.levels, result.templates, result.meshes);
    return result.problems.empty() ? 0 : 1;
}
