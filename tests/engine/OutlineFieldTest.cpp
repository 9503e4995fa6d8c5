#include "engine/ui/OutlineField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::OutlineField;

// Two inked squares two texels apart, each in its own box, as the font's
// packer lays glyphs out.
struct Atlas {
    static constexpr int kWidth = 64, kHeight = 32;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kWidth * kHeight, 0);
    void Ink(int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                pixels[static_cast<std::size_t>(y) * kWidth + x] = 255;
    }
};

// The field's value at a point given in the coverage atlas's texels.
float DistanceAt(const OutlineField& field, std::size_t box, const OutlineField::Box& b, float x,
                 float y) {
    const engine::Vector2 lo = field.uvMin(box), hi = field.uvMax(box);
    const float u = lo.x + (x - b.x0) / (b.x1 - b.x0) * (hi.x - lo.x);
    const float v = hi.y - (y - b.y0) / (b.y1 - b.y0) * (hi.y - lo.y);  // v up, y down
    const int fx = static_cast<int>(std::floor(u * field.width()));
    const int fy = static_cast<int>(std::floor((1.0f - v) * field.height()));
    return OutlineField::Distance(
        field.pixels()[static_cast<std::size_t>(fy) * field.width() + fx]);
}

TEST(OutlineField, DistancesRoundEachGlyphAreItsOwn) {
    Atlas atlas;
    atlas.Ink(4, 4, 20, 20);   // box 0: 16 x 16 of ink
    atlas.Ink(22, 4, 38, 20);  // box 1, two texels to its right
    const std::vector<OutlineField::Box> boxes{{4, 4, 20, 20}, {22, 4, 38, 20}, {0, 0, 0, 0}};
    OutlineField field;
    ASSERT_TRUE(field.Build(atlas.pixels, Atlas::kWidth, Atlas::kHeight, boxes));
    const OutlineField::Box& b = boxes[0];
    struct Case {
        float x, y, distance;
        const char* where;
    };
    for (const Case c :
         {Case{12, 12, -8.0f, "deep inside: its depth"},
          Case{19, 12, -1.0f, "a texel inside its right edge"},
          Case{25, 12, 5.0f, "over the neighbour's ink: its own distance"},
          Case{12, 28, 8.0f, "below"}, Case{0, 12, 4.0f, "left, past the atlas's edge"},
          Case{27, 27, std::hypot(7.0f, 7.0f), "off a corner: round"}}) {
        // A field texel is two of the atlas's: its centre up to one off the point.
        EXPECT_NEAR(DistanceAt(field, 0, b, c.x, c.y), c.distance, 1.5f) << c.where;
    }
    EXPECT_NEAR(DistanceAt(field, 1, boxes[1], 20, 12), 2.0f, 1.5f)
        << "the neighbour's field sees its own ink only";
    EXPECT_EQ(field.uvMin(2), field.uvMax(2)) << "an empty box has no cell";
}

TEST(OutlineField, RefusesAtlasesItCannotRead) {
    OutlineField field;
    EXPECT_FALSE(field.Build(std::vector<std::uint8_t>(10, 0), 4, 4, {}));
    std::vector<OutlineField::Box> many(20000, OutlineField::Box{0, 0, 64, 32});
    EXPECT_FALSE(field.Build(Atlas().pixels, Atlas::kWidth, Atlas::kHeight, many))
        << "cells past 4096 rows";
}

}  // namespace
