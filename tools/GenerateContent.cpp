// generateContent ASSETS_DIR TABLE: writes the endless pieces of the piece
// table, the shop scenery and the shared resources under ASSETS_DIR. Any
// problem is printed, one a line, and fails the run (exit 1).
#include <cstdio>
#include <string>

#include "engine/Files.h"
#include "tools/content/ContentGenerator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: generateContent ASSETS_DIR TABLE\n", stderr);
        return 2;
    }
    const std::string table = argv[2];
    const auto text = engine::files::ReadAll(table, engine::files::FileKind::Document);
    if (!text) {
        std::fprintf(stderr, "%s: could not read the piece table\n", table.c_str());
        return 1;
    }
    const zandrel::content::ContentResult result =
        zandrel::content::WriteContent(argv[1], *text, table);
    for (const std::string& p : result.problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    std::printf("generateContent: %zu pieces, %zu shared templates, %zu meshes\n", result.pieces,
                result.templates, result.meshes);
    return result.problems.empty() ? 0 : 1;
}
