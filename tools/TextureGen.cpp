// Writes the test textures under assets/Textures/Test/ (PNG): a ground grid.
//   build/dev/tools/zandrel_texgen assets/Textures/Test
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/Files.h"

// Exits with 1 when the folder or the PNG cannot be written; the path goes to stdout only after a
// successful write.
int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "assets/Textures/Test";
    if (!engine::files::CreateDirectories(dir)) {
        std::fprintf(stderr, "texgen: cannot create %s\n", dir.c_str());
        return 1;
    }
    // Light concrete with a darker line every 32 pixels and a fainter one between.
    constexpr int kSize = 128;
    std::vector<std::uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Speckle between 200 and 208: at x = 1, y = 1 it is 200 + 20 % 9 = 202.
            int v = 200 + ((x * 7 + y * 13) % 9);
            // The 32 test must come first, since each multiple of 32 is also a multiple of 16.
            if (x % 32 == 0 || y % 32 == 0)
                v = 150;
            else if (x % 16 == 0 || y % 16 == 0)
                v = 185;
            std::uint8_t* p = &px[(y * kSize + x) * 4];
            p[0] = static_cast<std::uint8_t>(v);
            p[1] = static_cast<std::uint8_t>(v);
            p[2] = static_cast<std::uint8_t>(v + 4 > 255 ? 255 : v + 4);
            p[3] = 255;
        }
    }
    const std::string path = engine::files::Join(dir, "Grid.png");
    // The last argument is the row stride in bytes, 128 * 4 = 512; stb returns 0 on failure.
    if (!stbi_write_png(path.c_str(), kSize, kSize, 4, px.data(), kSize * 4)) {
        std::fprintf(stderr, "texgen: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}
