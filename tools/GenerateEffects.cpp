// Writes the effects, skies and area profiles under the build's asset folder:
//   build/dev/tools/generateEffects ASSETS_DIR assets/Effects/Effects.txt assets/Effects/Areas.txt
#include <cstdio>

#include "tools/effects/EffectsGenerator.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: generateEffects ASSETS_DIR EFFECTS_TABLE AREAS_TABLE\n");
        return 2;
    }
    const auto problems = zandrel::effectsgen::Generate(argv[2], argv[3], argv[1]);
    for (const auto& p : problems.lines)
        std::fprintf(stderr, "generateEffects: %s\n", p.c_str());
    return problems.empty() ? 0 : 1;
}
