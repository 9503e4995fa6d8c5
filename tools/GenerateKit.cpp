// Writes the mesh and texture kit under the build's asset folder:
//   build/dev/tools/generateKit build/dev/generated/assets
#include <cstdio>

#include "tools/meshkit/KitCatalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generateKit ASSETS_DIR\n");
        return 2;
    }
    const auto problems = zandrel::meshkit::WriteKit(argv[1]);
    for (const auto& p : problems)
        std::fprintf(stderr, "generateKit: %s\n", p.c_str());
    return problems.empty() ? 0 : 1;
}
