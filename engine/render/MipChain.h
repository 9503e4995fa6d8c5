#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An image's smaller levels, each half the one above (rounded down, never
// under one pixel) to 1 x 1, as GL numbers them. Made here rather than by the
// driver: a software rasteriser compiles a shader for its first mipmap of a
// format, a third of a second on the frame that draws it.
class MipChain {
public:
    struct Level {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;  // rows of width * channels bytes
    };

    // The levels below `pixels` (width x height, `channels` bytes a pixel), the
    // largest first; none for a 1 x 1 image or one with no pixels. Each pixel
    // is the rounded mean of the two by two it covers; an odd last row or
    // column of the level above folds into its neighbour's.
    static std::vector<Level> Below(const std::uint8_t* pixels, int width, int height,
                                    int channels);
};

}  // namespace engine
