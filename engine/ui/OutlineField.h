#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Signed distances round each glyph of a coverage atlas, at half its
// resolution, each glyph in a cell of its own with room round it: an
// outlined glyph's quad then reads one texel where eight shifted copies of
// the glyph read eight, and no neighbour's ink reaches into its outline.
class OutlineField {
public:
    static constexpr int kReach = 20;        // coverage texels round a glyph the field covers
    static constexpr int kStep = 2;          // coverage texels a field texel
    static constexpr float kInside = 16.0f;  // coverage texels inside the contour it holds
    static constexpr int kWorkers = 4;       // threads sharing a font's glyphs

    // A glyph in the coverage atlas, in texels from its top left, end exclusive.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    // Builds the field of every box of `coverage` (rows from the top):
    // Plan, then Fill.
    bool Build(const std::vector<std::uint8_t>& coverage, int width, int height,
               const std::vector<Box>& boxes);
    // Lays out each box's cell in an atlas of `width` x `height` and gives
    // the boxes' rectangles; false when the boxes are out of the atlas or
    // will not fit 4096 rows. Cheap: the distances are Fill's.
    bool Plan(int width, int height, const std::vector<Box>& boxes);
    // The distances of the planned cells from `coverage`, the glyphs shared
    // by `workers` threads; false, the field unfinished, when `stop` is set
    // part way or the coverage is not the planned atlas's size.
    bool Fill(const std::vector<std::uint8_t>& coverage, int workers = kWorkers,
              const std::atomic<bool>* stop = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    // 0 at kInside texels inside the contour, 255 at kReach outside; rows from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t> TakePixels() { return std::move(pixels_); }
    // The box's own rectangle in the field, atlas coordinates with v up,
    // as Font::Glyph's uvMin and uvMax are in the coverage atlas.
    Vector2 uvMin(std::size_t box) const { return uvMin_[box]; }
    Vector2 uvMax(std::size_t box) const { return uvMax_[box]; }

    // The coverage texels beyond the contour a field value stands for.
    static float Distance(std::uint8_t value) {
        return value / 255.0f * (kInside + kReach) - kInside;
    }

private:
    struct Cell {
        int x = 0, y = 0, w = 0, h = 0;  // field texels; none for an empty box
    };
    int atlasWidth_ = 0, atlasHeight_ = 0;
    std::vector<Box> boxes_;
    std::vector<Cell> cells_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<Vector2> uvMin_, uvMax_;
};

}  // namespace engine
