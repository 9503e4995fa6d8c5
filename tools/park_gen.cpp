// Writes the test park template from its description:
//   park_gen [assets/Prefabs/Test/Park.park [assets/Prefabs/Test/Park.tpl]]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/ParkGenerator.h"

// Every problem the generator reports goes to stderr before the exit with 1, so one run shows them
// all. The output is opened, and so truncated, only after a run without problems, which leaves an
// earlier template untouched when the description cannot be read or is rejected.
int main(int argc, char** argv) {
    const std::string in = argc > 1 ? argv[1] : ZANDREL_ASSETS_DIR "/Prefabs/Test/Park.park";
    const std::string outPath = argc > 2 ? argv[2] : ZANDREL_ASSETS_DIR "/Prefabs/Test/Park.tpl";
    std::ifstream file(in);
    if (!file) {
        std::fprintf(stderr, "park_gen: cannot read %s\n", in.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    const auto result = zandrel::tools::GeneratePark(text.str(), in);
    for (const auto& p : result.problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    if (!result.problems.empty()) return 1;
    std::ofstream out(outPath, std::ios::trunc);
    out << result.templateText;
    if (!out) {
        std::fprintf(stderr, "park_gen: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
