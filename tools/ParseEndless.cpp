// parseEndless [--assets DIR] [--out FILE]: writes the endless catalog's rows
// (default endlessGoals.log) from the piece templates under Prefabs/Endless.
#include <cstdio>
#include <string>

#include "core/CResourceManager.h"
#include "engine/World.h"

int main(int argc, char** argv) {
    engine::World::Options options;
    std::string out = zandrel::CResourceManager::kOutputName;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--assets" || arg == "--out") && i + 1 < argc) {
            (arg == "--assets" ? options.assetsDir : out) = argv[++i];
        } else {
            std::fputs("usage: parseEndless [--assets DIR] [--out FILE]\n", stderr);
            return 2;
        }
    }
    options.generatedAssetsDir.clear();
    engine::World world(options);
    return zandrel::CResourceManager().ParseEndless(world.resources(), out) ? 0 : 1;
}
