/*
 * Builds an image's mip levels on the CPU by halving repeatedly until both sides are one pixel.
 * Below feeds each finished level back into Halve as the next source, and Halve asks SpanOf which
 * source rows and columns each output pixel averages. Rows are tightly packed, with no padding
 * between them.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

// The rows (or columns) of the level above that fold into `index` of the one
// below: two, or three where an odd last one joins the last pair.
struct Span {
    int first, count;
};

Span SpanOf(int index, int below, int above) {
    if (above == 1) return {0, 1};
    // The last index takes whatever remains. Going from 5 rows to 2, index 0 takes rows 0 and 1,
    // and index 1 takes 5 - 2 = 3 rows, 2 to 4, so no source row is dropped.
    const int count = index == below - 1 ? above - 2 * index : 2;
    return {2 * index, count};
}

MipChain::Level Halve(const std::uint8_t* pixels, int width, int height, int channels) {
    MipChain::Level level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.pixels.resize(static_cast<std::size_t>(level.width) * level.height * channels);
    const std::size_t row = static_cast<std::size_t>(width) * channels;
    std::uint8_t* out = level.pixels.data();
    for (int y = 0; y < level.height; ++y) {
        const Span rows = SpanOf(y, level.height, height);
        const bool pairOfRows = rows.count == 2;
        for (int x = 0; x < level.width; ++x) {
            const Span columns = SpanOf(x, level.width, width);
            if (pairOfRows && columns.count == 2) {  // nearly every pixel: two by two
                const std::uint8_t* top = pixels + rows.first * row + columns.first * channels;
                const std::uint8_t* bottom = top + row;
                for (int c = 0; c < channels; ++c)
                    *out++ = static_cast<std::uint8_t>(
                        (top[c] + top[c + channels] + bottom[c] + bottom[c + channels] + 2) / 4);
                continue;
            }
            // Reached when a side is one pixel or an odd remainder is folded in, so 2, 3, 6 or 9
            // samples. Adding half of `taken` before dividing rounds to nearest: a sum of 5 over 3
            // samples gives (5 + 1) / 3 = 2.
            const int taken = rows.count * columns.count;
            for (int c = 0; c < channels; ++c) {
                int sum = 0;
                for (int dy = 0; dy < rows.count; ++dy) {
                    const std::uint8_t* source = pixels + (rows.first + dy) * row;
                    for (int dx = 0; dx < columns.count; ++dx)
                        sum += source[(columns.first + dx) * channels + c];
                }
                *out++ = static_cast<std::uint8_t>((sum + taken / 2) / taken);
            }
        }
    }
    return level;
}

}  // namespace

std::vector<MipChain::Level> MipChain::Below(const std::uint8_t* pixels, int width, int height,
                                             int channels) {
    std::vector<Level> levels;
    if (!pixels || width <= 0 || height <= 0 || channels <= 0) return levels;
    // A side that reaches one stays there while the other shrinks: 5 x 2 gives 2 x 1, then 1 x 1.
    while (width > 1 || height > 1) {
        // Fetched afresh on each pass, since the source is now the level pushed last.
        const std::uint8_t* source = levels.empty() ? pixels : levels.back().pixels.data();
        Level level = Halve(source, width, height, channels);
        levels.push_back(std::move(level));
        width = levels.back().width;
        height = levels.back().height;
    }
    return levels;
}

}  // namespace engine
