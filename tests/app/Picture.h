#pragma once

#include <cstddef>
#include <string>

#include <stb/stb_image.h>

#include "engine/Math.h"

namespace zandrel::testing {

// A PNG a windowed run wrote, as RGBA.
struct Image {
    int width = 0, height = 0;
    stbi_uc* pixels = nullptr;
    Image() = default;
    explicit Image(const std::string& path) {
        int channels = 0;
        pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    }
    ~Image() { stbi_image_free(pixels); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    // Rows from the top, as the file stores them.
    const stbi_uc* At(int x, int yFromTop) const {
        return pixels + (static_cast<std::size_t>(yFromTop) * width + x) * 4;
    }
};

// Counts pixels inside a screen rectangle (x, y up, w, h) that pass `test`.
template <class Test>
int Count(const Image& image, const engine::Vector4& rect, Test test) {
    int n = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.w); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.z); ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            if (test(image.At(x, image.height - 1 - y))) ++n;
        }
    }
    return n;
}

}  // namespace zandrel::testing
