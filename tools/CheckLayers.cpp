// checkLayers SOURCE_ROOT LIST [--stamp FILE]: judges every include of the
// game's folders against its layers (tools/layers/LayerCheck.h) and the list
// of the upward includes still present. One line per problem on standard
// error; exit code 1 on any, 2 on bad use. The stamp is written on success,
// so the build reruns the check only when a source changes.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/layers/LayerCheck.h"

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--stamp")) {
        std::fputs("usage: checkLayers SOURCE_ROOT LIST [--stamp FILE]\n", stderr);
        return 2;
    }
    const std::string listPath = argv[2];
    std::ifstream list(listPath, std::ios::binary);
    if (!list) {
        std::fprintf(stderr, "checkLayers: cannot read %s\n", listPath.c_str());
        return 2;
    }
    std::ostringstream text;
    text << list.rdbuf();
    zandrel::tools::LayerCheck check;
    check.ReadList(text.str(), listPath);
    check.CheckTree(argv[1], zandrel::tools::LayerCheck::GameFolders());
    for (const std::string& problem : check.problems()) {
        std::fprintf(stderr, "checkLayers: %s\n", problem.c_str());
    }
    std::printf(
        "checkLayers: %d includes, %d between two of the game's folders, "
        "%d upward (%d listed)\n",
        check.includes(), check.crossFolder(), check.upward(), check.listed());
    if (!check.problems().empty()) return 1;
    if (argc == 5) {
        std::ofstream stamp(argv[4], std::ios::trunc);
        if (!stamp) return 2;
    }
    return 0;
}
