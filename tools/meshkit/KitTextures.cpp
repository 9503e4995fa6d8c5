// Each surface is painted from tileable value noise and a few hard shapes
// (mortar, joints, lines), so it repeats without a seam in both directions;
// the rows of a strip atlas are painted one by one and the gutters between
// them copy their neighbours' edge rows, so filtering never picks up the
// next row. All from integer hashes: the same pixels on every build.
#include "tools/meshkit/KitTextures.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_image_write.h>

namespace zandrel::meshkit {

namespace {

float Hash(int x, int y, int seed) {
    // Unsigned arithmetic lets the products wrap around instead of overflowing, so negative
    // coordinates are fine too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the result lies in 0..1 and never reaches 1.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

int Wrap(int v, int period) {
    // The remainder keeps the sign of v in C++, hence the second step: for v = -1 and period 32 it
    // is -1, then 31. The period must be above zero.
    return ((v % period) + period) % period;
}

// Smooth noise in 0..1 repeating every `period` lattice cells; x, y in cells.
float Noise(float x, float y, int period, int seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // Smoothed weights have no slope at the cell borders, so the lattice doesn't show as creases.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // Wrapping the corners makes the last cell blend into the first: with period 4, x = 3.5 lies
    // between columns 3 and 0.
    auto at = [&](int dx, int dy) {
        return Hash(Wrap(x0 + dx, period), Wrap(y0 + dy, period), seed);
    };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

// Noise over a whole image of `size` pixels, repeating across it, finest cells of `cell` pixels.
float Fbm(int px, int py, int size, int cell, int seed, int octaves = 3) {
    float sum = 0, weight = 0, amplitude = 1;
    // The first octave has cells of `cell` pixels and later ones halve them: size 256 and cell 4
    // give periods 64, 128 and 256, or cells of 4, 2 and 1 pixels. The period is a whole number of
    // cells across the image, which is what makes the pattern repeat.
    int period = std::max(size / cell, 1);
    for (int o = 0; o < octaves; ++o) {
        const float scale = static_cast<float>(period) / static_cast<float>(size);
        sum += amplitude * Noise(static_cast<float>(px) * scale, static_cast<float>(py) * scale,
                                 period, seed + o * 17);
        weight += amplitude;
        amplitude *= 0.5f;
        period *= 2;
    }
    // Dividing by the summed amplitudes, 1.75 for three octaves, keeps the result in 0..1, so the
    // thresholds and factors of the painters hold for any octave count.
    return sum / weight;
}

std::uint8_t Clamp(float v) {
    // Converting a float outside the byte's range is undefined, so the clamp has to come before
    // the cast. The fraction is dropped, not rounded.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

Rgb Scale(Rgb c, float f) {
    // Factors above 1 brighten until a channel stops at 255; 237 at 1.05 becomes 248.
    return {Clamp(c.r * f), Clamp(c.g * f), Clamp(c.b * f)};
}

Rgb Mix(Rgb a, Rgb b, float t) {
    // t = 0 gives a and t = 1 gives b.
    return {Clamp(a.r + (b.r - a.r) * t), Clamp(a.g + (b.g - a.g) * t),
            Clamp(a.b + (b.b - a.b) * t)};
}

struct Rows {
    int top, bottom;  // [top, bottom) from the image's top
};

Rows RowsOf(const Image& img, Band b) {
    // v grows upwards while image rows count downwards, so the band's upper edge v1 gives the top
    // row.
    return {img.Row(b.v1), img.Row(b.v0)};
}

// Rows outside every band copy the nearest band row.
void FillGutters(Image& img, const std::vector<Band>& bands) {
    // Run this after the bands are painted, since it copies their pixels as they stand. It reads
    // band rows and writes gutter rows only, so working in place is fine.
    std::vector<Rows> rows;
    for (const Band& b : bands)
        rows.push_back(RowsOf(img, b));
    for (int y = 0; y < img.height; ++y) {
        // The starting distance is larger than any real one. A nearest of -1 means there is
        // nothing to copy, either because the row lies in a band or because the list is empty.
        int nearest = -1, best = img.height + 1;
        for (const Rows& r : rows) {
            if (y >= r.top && y < r.bottom) {
                nearest = -1;
                best = 0;
                break;
            }
            // bottom is exclusive, so the last painted row is one above it. With bands on rows 0
            // to 99 and 108 to 199, row 103 is 4 away from row 99 and 5 from row 108, and copies
            // row 99. A tie goes to the band listed first.
            const int edge = y < r.top ? r.top : r.bottom - 1;
            if (std::abs(edge - y) < best) {
                best = std::abs(edge - y);
                nearest = edge;
            }
        }
        if (nearest < 0) continue;
        for (int x = 0; x < img.width; ++x)
            img.Set(x, y, img.Get(x, nearest));
    }
}

// ---- Whole-image surfaces -------------------------------------------------

Image MakeBrick() {
    const int kSize = ImageWidth(Surface::Brick);
    // At 2 m per image a brick with its mortar is 25 cm by 6.25 cm. Both sizes divide the image
    // width evenly and the number of courses is even, so the bond carries on across the repeat.
    constexpr int kCourse = 8, kBrick = 32;
    constexpr Rgb kMortar = Hex(0xC9C2B6), kClay = Hex(0xA65A42);
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        const int course = y / kCourse, inCourse = y % kCourse;
        const int shift = (course % 2) * kBrick / 2;
        for (int x = 0; x < kSize; ++x) {
            // Wrapping before dividing gives the brick cut by the image's edge one number on both
            // sides: in a shifted course x = 250 and x = 0 both fall in brick 0 and get the same
            // colour.
            const int bx = Wrap(x + shift, kSize), brick = bx / kBrick, inBrick = bx % kBrick;
            const float grain = Fbm(x, y, kSize, 4, 3);
            if (inCourse == kCourse - 1 || inBrick == 0) {
                img.Set(x, y, Scale(kMortar, 0.9f + 0.15f * grain));
                continue;
            }
            // Hashing the brick's own numbers gives its pixels one shared tone, from 0.82 to 1.12;
            // the next line uses another seed, so hue varies independently of brightness.
            const float tone = 0.82f + 0.3f * Hash(brick, course, 1);
            Rgb c = Mix(kClay, Hex(0x8E4A3A), Hash(brick, course, 2) * 0.6f);
            c = Scale(c, tone * (0.88f + 0.22f * grain));
            if (inCourse == 0) c = Scale(c, 1.12f);            // lit upper edge
            // The course's last row is mortar, so the brick's lowest row is the one before it.
            if (inCourse == kCourse - 2) c = Scale(c, 0.82f);  // shaded lower edge
            img.Set(x, y, c);
        }
    }
    return img;
}

Image MakeConcrete() {
    const int kSize = ImageWidth(Surface::Concrete);
    constexpr Rgb kBase = Hex(0xC6C2BA);
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Broad blotches and pixel-sized grain come from separate seeds, so they don't line
            // up.
            const float blotch = Fbm(x, y, kSize, 16, 11, 3);
            const float fine = Fbm(x, y, kSize, 2, 12, 2);
            Rgb c = Scale(kBase, 0.86f + 0.16f * blotch + 0.06f * fine);
            // About 1.5 % of the pixels.
            if (Hash(x, y, 13) > 0.985f) c = Scale(c, 0.78f);  // pores
            // The joint is drawn on the left and top edges only; the neighbouring repeat supplies
            // the other two.
            if (x == 0 || y == 0) c = Scale(c, 0.8f);          // the slab joint
            if (x == 1 || y == 1) c = Scale(c, 1.06f);
            img.Set(x, y, c);
        }
    }
    return img;
}

Image MakeSidewalk() {
    // Two by two slabs in an image of 1.5 m, so a slab is 75 cm.
    const int kSize = ImageWidth(Surface::Sidewalk), kSlab = kSize / 2;
    constexpr Rgb kStone = Hex(0xC9C4BA), kJoint = Hex(0x8A867E);
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int sx = x / kSlab, sy = y / kSlab, ix = x % kSlab, iy = y % kSlab;
            // The joint takes the first two pixels of a slab on two sides, and the slab before it
            // ends right against them.
            if (ix < 2 || iy < 2) {
                img.Set(x, y, kJoint);
                continue;
            }
            // One tone for the whole slab, with the grain added on top.
            const float tone = 0.92f + 0.1f * Hash(sx, sy, 21);
            const float grain = Fbm(x, y, kSize, 4, 22);
            const float stain = Fbm(x, y, kSize, 32, 23, 2);
            Rgb c = Scale(kStone, tone * (0.9f + 0.14f * grain));
            // Only the peaks of the broad noise pass the threshold, which leaves scattered stains
            // with hard edges.
            if (stain > 0.72f) c = Scale(c, 0.9f);
            if (ix == 2 || iy == 2) c = Scale(c, 1.08f);  // the slab's lit edge
            img.Set(x, y, c);
        }
    }
    return img;
}

// ---- Strip atlases ----------------------------------------------------------

void PaintAsphalt(Image& img, Rows r, int seed) {
    // Callers pass different seeds, so the surfaces painted here don't share a pattern. The noise
    // takes the image width as its size, which keeps it seamless along x.
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const float grain = Fbm(x, y, img.width, 2, seed, 2);
            const float patch = Fbm(x, y, img.width, 64, seed + 5, 2);
            Rgb c = Scale(Hex(0x4C4E52), 0.85f + 0.2f * grain + 0.1f * patch);
            // One hash decides both cases, so a pixel is never lightened and darkened at once:
            // about 3 % turn light and 2 % dark.
            const float h = Hash(x, y, seed + 9);
            if (h > 0.97f) c = Scale(c, 1.35f);  // aggregate
            if (h < 0.02f) c = Scale(c, 0.7f);
            img.Set(x, y, c);
        }
    }
}

Image MakeAsphalt() {
    const int kSize = ImageWidth(Surface::Asphalt);
    Image img(kSize, kSize);
    PaintAsphalt(img, RowsOf(img, band::kAsphalt), 31);
    const Rows road = RowsOf(img, band::kRoad);
    PaintAsphalt(img, road, 37);
    const int height = road.bottom - road.top;
    // `at` is a fraction of the road's height counted from its top, `width` a number of pixels.
    auto line = [&](float at, float width, Rgb colour, bool dashed) {
        // Centres the line and drops the fraction: at 0.5 of 100 rows with width 5 it starts at
        // row 47 and ends with row 51.
        const int y0 = road.top + static_cast<int>(at * static_cast<float>(height) - width / 2);
        for (int y = y0; y < y0 + static_cast<int>(width); ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (dashed && x >= kSize / 2) continue;  // two metres painted, two left
                const float wear = Fbm(x, y, kSize, 4, 41);
                // Blends with the pixel already there, so the asphalt must be painted first. Where
                // the wear noise is low, almost half of it shows through the paint.
                img.Set(x, y, Mix(img.Get(x, y), colour, wear > 0.3f ? 0.92f : 0.55f));
            }
        }
    };
    line(0.06f, 4, Hex(0xE8E6DE), false);  // the kerb side's edge line
    line(0.5f, 5, Hex(0xE8E6DE), true);    // the centre dashes
    line(0.94f, 4, Hex(0xE8E6DE), false);
    // Comes last, so the gutters copy finished rows.
    FillGutters(img, {band::kAsphalt, band::kRoad});
    return img;
}

Image MakeSubwayTiles() {
    const int kSize = ImageWidth(Surface::SubwayTiles);
    Image img(kSize, kSize);
    // Pale metro tiles in a brick bond, bevelled.
    const Rows pale = RowsOf(img, band::kTiles);
    for (int y = pale.top; y < pale.bottom; ++y) {
        // Rows count from the band's own top, so a whole tile starts there wherever the band lies
        // in the atlas. At 2.4 m per 256 pixels a tile is 30 cm by 15 cm.
        const int row = (y - pale.top) / 16, iy = (y - pale.top) % 16;
        for (int x = 0; x < kSize; ++x) {
            // Odd rows move by half a tile; the wrap keeps a tile cut by the image's edge one tile
            // for the hash below.
            const int bx = Wrap(x + (row % 2) * 16, kSize), ix = bx % 32;
            Rgb c = Scale(Hex(0xEDE6D6), 0.95f + 0.08f * Hash(bx / 32, row, 51));
            // Grout is tested first, so the bevels never paint over it where they meet.
            if (iy == 15 || ix == 0)
                c = Hex(0x9A968C);  // grout
            else if (iy == 0 || ix == 1)
                c = Scale(c, 1.05f);
            else if (iy == 14 || ix == 31)
                c = Scale(c, 0.86f);
            img.Set(x, y, c);
        }
    }
    // The coloured band with dark rules.
    const Rows stripe = RowsOf(img, band::kStripe);
    for (int y = stripe.top; y < stripe.bottom; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int iy = y - stripe.top;
            Rgb c = Scale(Hex(0xA8432E), 0.94f + 0.08f * Fbm(x, y, kSize, 8, 53));
            // Three dark rows close the band at top and bottom, whatever its height.
            if (iy < 3 || iy >= stripe.bottom - stripe.top - 3) c = Hex(0x3A2A22);
            img.Set(x, y, c);
        }
    }
    // Dark square tiles below.
    const Rows dado = RowsOf(img, band::kDado);
    for (int y = dado.top; y < dado.bottom; ++y) {
        // Square tiles of 32 pixels, 30 cm, in straight columns: there is no shift for odd rows
        // here.
        const int row = (y - dado.top) / 32, iy = (y - dado.top) % 32;
        for (int x = 0; x < kSize; ++x) {
            const int ix = x % 32;
            Rgb c = Scale(Hex(0x2F5C52), 0.9f + 0.15f * Hash(x / 32, row, 55));
            if (iy == 31 || ix == 0)
                c = Hex(0x1C2A26);
            else if (iy == 0 || ix == 1)
                c = Scale(c, 1.15f);
            img.Set(x, y, c);
        }
    }
    FillGutters(img, {band::kDado, band::kStripe, band::kTiles});
    return img;
}

// Brushed steel panels with seams and rivets.
Image MakeMetal() {
    const int kSize = ImageWidth(Surface::Metal), kPanel = kSize / 2;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Cells far wider than they are high draw the noise out into streaks along x. The
            // periods match the stretch: 4 cells of 32 pixels and 16 cells of 8 both come to the
            // image's 128, so a new stretch needs a new period.
            const float streak =
                Noise(static_cast<float>(x) / 32.0f, static_cast<float>(y), kSize / 32, 61) * 0.5f +
                Noise(static_cast<float>(x) / 8.0f, static_cast<float>(y) / 2.0f, kSize / 8, 62) *
                    0.5f;
            Rgb c = Scale(Hex(0xA9AEB3), 0.88f + 0.16f * streak);
            const int ix = x % kPanel, iy = y % kPanel;
            if (ix == 0 || iy == 0) c = Scale(c, 0.62f);
            if (ix == 1 || iy == 1) c = Scale(c, 1.12f);
            // Four rivets to a panel, 5 pixels in from its edges: with panels of 64 pixels, at 5
            // and 59 both ways.
            const bool rivetColumn = ix == 5 || ix == kPanel - 5,
                       rivetRow = iy == 5 || iy == kPanel - 5;
            if (rivetColumn && rivetRow) c = Scale(c, 1.3f);
            // The row just below each rivet is darkened as its shadow.
            if (rivetColumn && (iy == 6 || iy == kPanel - 4)) c = Scale(c, 0.7f);
            img.Set(x, y, c);
        }
    }
    return img;
}

Image MakeRoofGravel() {
    const int kSize = ImageWidth(Surface::RoofGravel);
    Image img(kSize, kSize);
    const Rows gravel = RowsOf(img, band::kGravel);
    for (int y = gravel.top; y < gravel.bottom; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float stones = Fbm(x, y, kSize, 2, 71, 2);
            const float patch = Fbm(x, y, kSize, 32, 72, 2);
            // The fine noise picks between a dark and a light stone colour, and the broad noise
            // then shades whole patches.
            Rgb c = Mix(Hex(0x8E857C), Hex(0xB0A596), stones);
            c = Scale(c, 0.85f + 0.2f * patch);
            if (Hash(x, y, 73) > 0.93f) c = Scale(c, 0.72f);
            img.Set(x, y, c);
        }
    }
    const Rows parapet = RowsOf(img, band::kParapet);
    // The top quarter of the band is the cap; courses below it count from its lower edge.
    const int capRows = (parapet.bottom - parapet.top) / 4;
    for (int y = parapet.top; y < parapet.bottom; ++y) {
        const int iy = y - parapet.top;
        for (int x = 0; x < kSize; ++x) {
            const float grain = Fbm(x, y, kSize, 4, 75);
            Rgb c;
            if (iy < capRows) {
                c = Scale(Hex(0xD6D0C6), 0.92f + 0.1f * grain);  // the cap
                // The cap's last row is darkened, so it seems to overhang the wall.
                if (iy == capRows - 1) c = Scale(c, 0.6f);
            } else {
                const int row = (iy - capRows) / 10, ry = (iy - capRows) % 10;
                const int bx = Wrap(x + (row % 2) * 16, kSize);
                c = Scale(Hex(0xA89E92), 0.88f + 0.12f * Hash(bx / 32, row, 76) + 0.08f * grain);
                // Mortar replaces the colour worked out above: the last of a course's ten rows and
                // the first column of a block.
                if (ry == 9 || bx % 32 == 0) c = Hex(0x7E766C);
            }
            img.Set(x, y, c);
        }
    }
    FillGutters(img, {band::kGravel, band::kParapet});
    return img;
}

void PaintGlass(Image& img, int x0, int y0, int x1, int y1, int seed) {
    for (int y = y0; y < y1; ++y) {
        // 0 at the top, just under 1 in the last row; x1 and y1 are exclusive.
        const float t = static_cast<float>(y - y0) / static_cast<float>(std::max(y1 - y0, 1));
        for (int x = x0; x < x1; ++x) {
            Rgb c = Mix(Hex(0x8AA4BA), Hex(0x3C4E62), t);  // the sky reflected above, darker below
            // The sum is constant along a slanting line, so testing it gives diagonal glints 9
            // pixels wide, one every 90.
            const int diagonal = (x - x0) + (y - y0);
            if (diagonal % 90 > 12 && diagonal % 90 < 22) c = Scale(c, 1.18f);
            // Dividing by 4 gives blocks of 4 by 4 pixels one shared shade, a slight unevenness in
            // the pane.
            c = Scale(c, 0.96f + 0.06f * Hash(x / 4, y / 4, seed));
            img.Set(x, y, c);
        }
    }
}

// A lit shop seen through its glass: shelves of goods behind a reflection.
void PaintShopWindow(Image& img, int x0, int y0, int x1, int y1, int seed) {
    constexpr int kShelf = 16;
    for (int y = y0; y < y1; ++y) {
        const float t = static_cast<float>(y - y0) / static_cast<float>(std::max(y1 - y0, 1));
        const int shelf = (y - y0) / kShelf, inShelf = (y - y0) % kShelf;
        for (int x = x0; x < x1; ++x) {
            Rgb c = Mix(Hex(0xD8C096), Hex(0x6A5A48), t * 0.8f);  // light from above
            const int item = (x - x0) / 10;
            // Goods fill rows 5 to 13 of a shelf's 16, with empty space above them and the board
            // below. About 65 % of the places hold something.
            if (inShelf >= 5 && inShelf < kShelf - 2 && Hash(item, shelf, seed) > 0.35f) {
                const Rgb goods[] = {Hex(0xB84A3A), Hex(0x3E7AB0), Hex(0xE0C050), Hex(0x5A9A5A),
                                     Hex(0xE8E0D0)};
                // Another seed, so an item's colour doesn't depend on the value that put it there.
                // The hash stays below 1, so the index runs from 0 to 4.
                c = Mix(c, goods[static_cast<int>(Hash(item, shelf, seed + 1) * 5) % 5], 0.8f);
                // A darker last column parts neighbours that happen to share a colour.
                if ((x - x0) % 10 == 9) c = Scale(c, 0.6f);
            }
            // The board comes after the goods and before the reflection, which therefore tints it
            // too.
            if (inShelf >= kShelf - 2) c = Hex(0x4A3E34);
            // The street reflected across the upper glass, a highlight across it all.
            c = Mix(c, Hex(0x9AB0C2), 0.45f * (1.0f - t));
            const int diagonal = (x - x0) + (y - y0);
            if (diagonal % 120 > 10 && diagonal % 120 < 24) c = Scale(c, 1.15f);
            img.Set(x, y, c);
        }
    }
}

void Fill(Image& img, int x0, int y0, int x1, int y1, Rgb c) {
    // x1 and y1 are exclusive. Image::Set drops pixels outside the image, so a rectangle may
    // overrun its edges.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            img.Set(x, y, c);
    }
}

Image MakeWindows() {
    const int kSize = ImageWidth(Surface::Windows);
    constexpr Rgb kPlaster = Hex(0xE6E0D6), kTrim = Hex(0xF6F3EC);
    Image img(kSize, kSize);
    auto plaster = [&](Rows r) {
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = 0; x < kSize; ++x)
                img.Set(x, y, Scale(kPlaster, 0.93f + 0.08f * Fbm(x, y, kSize, 8, 81)));
        }
    };
    // One floor of one bay: a framed, divided window on a sill, a string course below.
    const Rows bay = RowsOf(img, band::kWindowBay);
    // The bay is painted from back to front, later fills covering earlier ones, so the order of
    // the calls below matters.
    plaster(bay);
    const int h = bay.bottom - bay.top;
    // The image is one 3 m bay wide, so 64 to 192 is a 1.5 m window in its middle. Heights are
    // shares of the band in whole-number arithmetic: 100 rows put the window from 18 to 74.
    const int wx0 = 64, wx1 = 192, wy0 = bay.top + h * 18 / 100, wy1 = bay.top + h * 74 / 100;
    Fill(img, wx0 - 6, wy0 - 8, wx1 + 6, wy0 - 2, Scale(kPlaster, 0.85f));  // lintel
    // Larger than the glass by 5 pixels all round; the pane drawn over it leaves that margin as
    // the frame. It also covers the lintel's lower three rows.
    Fill(img, wx0 - 5, wy0 - 5, wx1 + 5, wy1 + 5, kTrim);
    PaintGlass(img, wx0, wy0, wx1, wy1, 83);
    Fill(img, (wx0 + wx1) / 2 - 2, wy0, (wx0 + wx1) / 2 + 2, wy1, kTrim);  // mullion
    Fill(img, wx0, wy0 + (wy1 - wy0) / 3 - 2, wx1, wy0 + (wy1 - wy0) / 3 + 1, kTrim);
    Fill(img, wx0 - 10, wy1 + 5, wx1 + 10, wy1 + 11, Scale(kTrim, 0.97f));  // sill
    Fill(img, wx0 - 10, wy1 + 11, wx1 + 10, wy1 + 14, Scale(kPlaster, 0.7f));
    // Runs the full width, so it joins up from bay to bay.
    Fill(img, 0, bay.bottom - 4, kSize, bay.bottom, Scale(kPlaster, 0.78f));  // string course

    // A shop bay: a bulkhead, a display window in a dark frame, a glazed door.
    const Rows shop = RowsOf(img, band::kShopBay);
    const int sh = shop.bottom - shop.top;
    constexpr Rgb kFrame = Hex(0x2E3338);
    // Frame colour goes down first, and the gaps between the panels painted over it become the
    // frame.
    Fill(img, 0, shop.top, kSize, shop.bottom, kFrame);
    Fill(img, 0, shop.top, kSize, shop.top + sh * 14 / 100, Hex(0x3A4048));  // transom panel
    PaintShopWindow(img, 8, shop.top + sh * 18 / 100, 168, shop.bottom - sh * 20 / 100, 85);
    // Starts 4 % of the height below the window, which leaves a rail of frame between them.
    Fill(img, 8, shop.bottom - sh * 16 / 100, 168, shop.bottom - 4, Hex(0x4A5058));  // bulkhead
    PaintGlass(img, 184, shop.top + sh * 18 / 100, 248, shop.bottom - 6, 86);        // door
    Fill(img, 236, shop.top + sh * 55 / 100, 240, shop.top + sh * 68 / 100, Hex(0xC8CCD0));

    // Awning stripes and plain wall.
    const Rows awning = RowsOf(img, band::kAwning);
    // Eight stripes of 32 pixels; the even number keeps the colours alternating across the repeat.
    for (int y = awning.top; y < awning.bottom; ++y) {
        for (int x = 0; x < kSize; ++x)
            img.Set(x, y, (x / 32) % 2 ? Hex(0xF2E8D8) : Hex(0xC8483A));
    }
    plaster(RowsOf(img, band::kWall));
    FillGutters(img, {band::kShopBay, band::kAwning, band::kWall, band::kWindowBay});
    return img;
}

Image MakeSignage() {
    const int kWidth = ImageWidth(Surface::Signage), kHeight = ImageHeight(Surface::Signage);
    Image img(kWidth, kHeight);
    const Rows hazard = RowsOf(img, band::kHazard);
    // Stripes follow x + y with a period of 32 pixels, which divides the width of 128, so the
    // slant continues across the repeat.
    for (int y = hazard.top; y < hazard.bottom; ++y) {
        for (int x = 0; x < kWidth; ++x)
            img.Set(x, y, Wrap(x + y, 32) < 16 ? Hex(0xF2C230) : Hex(0x242424));
    }
    // A sign: a coloured board, a pale border, blocks standing for its lettering.
    const Rows sign = RowsOf(img, band::kSign);
    const int sh = sign.bottom - sign.top;
    for (int y = sign.top; y < sign.bottom; ++y) {
        const int iy = y - sign.top;
        for (int x = 0; x < kWidth; ++x) {
            Rgb c = Hex(0x1F4E8C);
            // The border runs along the top and bottom only; side borders would come back at every
            // repeat along the board.
            if (iy < 3 || iy >= sh - 3) c = Hex(0xF2EADA);
            const bool inLetters = iy > sh / 3 && iy < sh * 2 / 3;
            // Blocks of 9 pixels with gaps of 5. The hash ignores y, so a block keeps its full
            // height, and about a quarter are left out like spaces between words.
            if (inLetters && x % 14 < 9 && Hash(x / 14, 0, 91) > 0.25f) c = Hex(0xF6F0E2);
            img.Set(x, y, c);
        }
    }
    const Rows tactile = RowsOf(img, band::kTactile);
    for (int y = tactile.top; y < tactile.bottom; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Offsets from the centre of a 12-pixel cell, from -6 to 5. Comparing squared
            // distances needs no root.
            const int dx = Wrap(x, 12) - 6, dy = Wrap(y - tactile.top, 12) - 6;
            const int d = dx * dx + dy * dy;
            Rgb c = Hex(0xE6B832);
            // Within 2 pixels of the centre is the bright stud; from there to 3 pixels is its dark
            // rim.
            if (d < 9) c = Scale(c, d < 4 ? 1.15f : 0.8f);
            img.Set(x, y, c);
        }
    }
    const Rows zebra = RowsOf(img, band::kCrosswalk);
    PaintAsphalt(img, zebra, 95);
    const int zh = zebra.bottom - zebra.top;
    for (int y = zebra.top; y < zebra.bottom; ++y) {
        // Splits the band into ten equal strips and paints the odd ones, giving five bars that
        // begin with bare asphalt: of 80 rows, row 8 starts the first.
        const int bar = (y - zebra.top) * 10 / std::max(zh, 1);
        if (bar % 2 == 0) continue;
        for (int x = 0; x < kWidth; ++x) {
            const float wear = Fbm(x, y, kWidth, 4, 97);
            img.Set(x, y, Mix(img.Get(x, y), Hex(0xECEAE2), wear > 0.25f ? 0.95f : 0.6f));
        }
    }
    FillGutters(img, {band::kHazard, band::kSign, band::kTactile, band::kCrosswalk});
    return img;
}

}  // namespace

void Image::Set(int x, int y, Rgb c) {
    // Pixels outside are ignored, so painters need no clipping of their own.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // Widened before multiplying, so the index is computed in size_t.
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = 255;
}

Rgb Image::Get(int x, int y) const {
    // Unlike Set, a position outside reads the nearest edge pixel. The image must have at least
    // one pixel.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Metres that one image width covers. The mesh code scales its texture coordinates by this and
// BandMetres derives row heights from it, so a change here resizes the pattern and alters how many
// rings a tiled wall gets.
float RepeatMetres(Surface surface) {
    switch (surface) {
        case Surface::Brick:
        case Surface::Concrete:
        case Surface::RoofGravel:
            return 2.0f;
        case Surface::Asphalt:
            return 4.0f;
        case Surface::Sidewalk:
            return 1.5f;
        case Surface::SubwayTiles:
            return 2.4f;
        case Surface::Metal:
        case Surface::Signage:
            return 1.0f;
        case Surface::Windows:
            return 3.0f;  // one bay
        case Surface::Count:
            break;
    }
    return 1.0f;
}

// Both widths are multiples of 32, which the bricks, tiles and stripes rely on to repeat without a
// cut.
int ImageWidth(Surface surface) {
    switch (surface) {
        case Surface::Brick:
        case Surface::Asphalt:
        case Surface::SubwayTiles:
        case Surface::Windows:
            return 256;
        default:
            return 128;
    }
}

int ImageHeight(Surface surface) {
    return surface == Surface::Signage ? 256 : ImageWidth(surface);
}

float BandMetres(Surface surface, Band band) {
    // The scale comes from the width and is used for the height as well, so pattern pixels stay
    // square. Signage has 128 pixels to the metre: a band a quarter of its 256 rows high is 64
    // rows, or 0.5 m.
    const float texelsPerMetre = static_cast<float>(ImageWidth(surface)) / RepeatMetres(surface);
    return (band.v1 - band.v0) * static_cast<float>(ImageHeight(surface)) / texelsPerMetre;
}

// The names are the last part of the Textures/Kit paths that the headers mention, so rename both
// together.
const char* SurfaceName(Surface surface) {
    switch (surface) {
        case Surface::Brick:
            return "Brick";
        case Surface::Concrete:
            return "Concrete";
        case Surface::Asphalt:
            return "Asphalt";
        case Surface::Sidewalk:
            return "Sidewalk";
        case Surface::SubwayTiles:
            return "SubwayTiles";
        case Surface::Metal:
            return "Metal";
        case Surface::RoofGravel:
            return "RoofGravel";
        case Surface::Windows:
            return "Windows";
        case Surface::Signage:
            return "Signage";
        case Surface::Count:
            break;
    }
    return "";
}

Image MakeSurface(Surface surface) {
    // With no default case, a compiler can warn when a new Surface lacks a painter. Count falls
    // through to a single-pixel image.
    switch (surface) {
        case Surface::Brick:
            return MakeBrick();
        case Surface::Concrete:
            return MakeConcrete();
        case Surface::Asphalt:
            return MakeAsphalt();
        case Surface::Sidewalk:
            return MakeSidewalk();
        case Surface::SubwayTiles:
            return MakeSubwayTiles();
        case Surface::Metal:
            return MakeMetal();
        case Surface::RoofGravel:
            return MakeRoofGravel();
        case Surface::Windows:
            return MakeWindows();
        case Surface::Signage:
            return MakeSignage();
        case Surface::Count:
            break;
    }
    return Image(1, 1);
}

Image MakePalette(const LayerPalette& palette) {
    Image img(kSwatchColumns * kSwatchPixels, kSwatchRows * kSwatchPixels);
    // Swatches fill the grid from left to right and top to bottom in enum order. SwatchUv does the
    // same sums, so the two must change together.
    for (int s = 0; s < static_cast<int>(Swatch::Count); ++s) {
        const int x0 = (s % kSwatchColumns) * kSwatchPixels;
        const int y0 = (s / kSwatchColumns) * kSwatchPixels;
        Fill(img, x0, y0, x0 + kSwatchPixels, y0 + kSwatchPixels,
             palette.swatch(static_cast<Swatch>(s)));
    }
    return img;
}

engine::Vector2 SwatchUv(Swatch swatch) {
    const int s = static_cast<int>(swatch);
    // The half step aims at the middle of the cell, as far as possible from neighbouring colours
    // when the texture is filtered. In a grid of 4 columns, swatch 5 would be in column 1 at u =
    // 0.375.
    const float u = (static_cast<float>(s % kSwatchColumns) + 0.5f) / kSwatchColumns;
    const float rowFromTop = static_cast<float>(s / kSwatchColumns) + 0.5f;
    // Rows count from the top but v from the bottom, hence the flip.
    return {u, 1.0f - rowFromTop / kSwatchRows};
}

bool WritePng(const Image& image, const std::string& path) {
    // The last argument is the length of a row in bytes, with no padding between rows. stb returns
    // 0 on failure, which becomes false here.
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

}  // namespace zandrel::meshkit
