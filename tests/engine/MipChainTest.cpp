/*
 * Checks the smaller levels that MipChain::Below makes from packed 8-bit pixels, with the
 * full-size image itself left out of the result. One test compares small images with means worked
 * out by hand, the other follows a wide flat image down to a single pixel. In both, entry i of the
 * result is level i + 1 of the texture, which is how the failure messages number it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/MipChain.h"

namespace {

using engine::MipChain;
using Pixels = std::vector<std::uint8_t>;

// Each level's size and bytes for small images whose means are worked by hand,
// odd sizes and a single channel among them.
TEST(MipChain, EachLevelIsTheRoundedMeanOfWhatItCoversDownToOnePixel) {
    // sizes and levels run in parallel, one entry for each level below the image.
    struct Case {
        const char* name;
        int width, height, channels;
        Pixels pixels;
        std::vector<std::pair<int, int>> sizes;
        std::vector<Pixels> levels;
    };
    // Halves round up: in the 4x2 image 3 and 150 average 76.5 and give 77. Each level is made
    // from the rounded one above it: the strip gives 15 and 121 / 3 = 40, then 27.5 becomes 28,
    // where the mean of all five pixels would be 30.
    const Case cases[] = {
        {"4x2 RGBA",
         4,
         2,
         4,
         {0, 0, 0, 255, 4, 8, 12, 255, 100, 0, 0, 0, 200, 0, 0, 0,
          2, 0, 0, 255, 6, 8, 12, 255, 101, 0, 0, 0, 200, 0, 0, 0},
         {{2, 1}, {1, 1}},
         {{3, 4, 6, 255, 150, 0, 0, 0}, {77, 2, 3, 128}}},
        {"3x3 coverage: the odd row and column fold into one pixel",
         3,
         3,
         1,
         {0, 9, 18, 27, 36, 45, 54, 63, 72},
         {{1, 1}},
         {{36}}},
        {"5x1 strip: the last pixel of three",
         5,
         1,
         1,
         {10, 20, 30, 40, 51},
         {{2, 1}, {1, 1}},
         {{15, 40}, {28}}},
        {"1x4 column", 1, 4, 1, {0, 1, 2, 4}, {{1, 2}, {1, 1}}, {{1, 3}, {2}}},
        {"1x1 has nothing below", 1, 1, 4, {1, 2, 3, 4}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto levels = MipChain::Below(c.pixels.data(), c.width, c.height, c.channels);
        ASSERT_EQ(levels.size(), c.sizes.size()) << c.name;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].width, c.sizes[i].first) << c.name << " level " << i + 1;
            EXPECT_EQ(levels[i].height, c.sizes[i].second) << c.name << " level " << i + 1;
            EXPECT_EQ(levels[i].pixels, c.levels[i]) << c.name << " level " << i + 1;
        }
    }
    // Null pixels give an empty list, although a 4x4 size would have two levels.
    EXPECT_TRUE(MipChain::Below(nullptr, 4, 4, 4).empty());
}

// A wide texture has as many levels as GL counts for it (halved, rounded down,
// never under one pixel) and a flat colour stays that colour on every level.
TEST(MipChain, AWideFlatImageKeepsItsColourOnEveryLevelGlCounts) {
    // The height reaches 1 at the second level and stays there while the width goes on halving,
    // from 250 to 1.
    const int width = 1000, height = 6;
    Pixels flat;
    for (int i = 0; i < width * height; ++i)
        flat.insert(flat.end(), {17, 130, 255, 64});
    const auto levels = MipChain::Below(flat.data(), width, height, 4);
    const std::vector<std::pair<int, int>> sizes = {{500, 3}, {250, 1}, {125, 1}, {62, 1}, {31, 1},
                                                    {15, 1},  {7, 1},   {3, 1},   {1, 1}};
    ASSERT_EQ(levels.size(), sizes.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        EXPECT_EQ(std::make_pair(level.width, level.height), sizes[i]) << "level " << i + 1;
        // Asserted first, because the loop below reads four bytes at a time.
        ASSERT_EQ(level.pixels.size(), static_cast<std::size_t>(level.width) * level.height * 4);
        for (std::size_t p = 0; p < level.pixels.size(); p += 4) {
            ASSERT_EQ(Pixels(level.pixels.begin() + p, level.pixels.begin() + p + 4),
                      (Pixels{17, 130, 255, 64}))
                << "level " << i + 1 << " pixel " << p / 4;
        }
    }
}

}  // namespace
