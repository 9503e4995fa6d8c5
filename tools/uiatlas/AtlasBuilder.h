#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/uiatlas/UiPalette.h"

namespace zandrel::uiatlas {

// The UI's SVG drawings laid out on one sheet: each drawing is read, its
// palette names replaced by their colours, and placed in a shelf of the
// sheet; the sheet is one SVG document that rsvg-convert renders at each
// density, and the index tells the game where each sprite lies in it.
//
// A drawing is one <svg> with viewBox "0 0 W H" (its size in units, one
// pixel at density 1). A nine-slice drawing says which edges keep their
// size when stretched with data-slice="top right bottom left" in units.
class AtlasBuilder {
public:
    struct Sprite {
        std::string name;
        int width = 0, height = 0;             // units
        std::array<int, 4> slice{0, 0, 0, 0};  // top, right, bottom, left
        int x = 0, y = 0;                      // in the sheet, from its top left
        std::string body;                      // the drawing's elements, colours put in
    };

    explicit AtlasBuilder(const UiPalette& palette) : palette_(palette) {}

    // False, with the reasons in `problems`, for a drawing that cannot be used.
    bool Add(const std::string& name, std::string_view svg, std::vector<std::string>& problems);
    // Shelves in order of height, `padding` units apart and round the edge.
    void Pack(int sheetWidth, int padding);

    // The sheet as one SVG document in units.
    std::string Sheet() const;
    // One line per sprite in pixels at `density`: "name x y w h top right bottom left",
    // and with the sheet as rendered at that density (RGBA rows from the top), a
    // sliced sprite whose centre is one colour gets it as "#RRGGBBAA" at the end.
    std::string Index(int density, const std::vector<unsigned char>* rendered = nullptr) const;
    // The colour (0xRRGGBBAA) every texel of a sliced sprite's centre shares in
    // the rendered sheet, a texel round it included so that filtering at the
    // centre's edge reads nothing else; none for a sprite not sliced or a
    // centre of more than one colour.
    std::optional<std::uint32_t> FlatCentre(const Sprite& sprite,
                                            const std::vector<unsigned char>& rendered,
                                            int density) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Sprite>& sprites() const { return sprites_; }

private:
    const UiPalette& palette_;
    std::vector<Sprite> sprites_;
    int width_ = 0, height_ = 0;
};

// Gives fully transparent pixels the colour of an opaque neighbour, so a
// filtered edge blends toward the shape's own colour, not toward black.
void BleedEdges(std::vector<unsigned char>& rgba, int width, int height, int passes);

}  // namespace zandrel::uiatlas
