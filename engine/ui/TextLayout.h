#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UiText.h"

namespace engine {

class Font;

// Rich text to glyph quads. Input: UTF-8 text with colour tags, a style and
// a rectangle (lower-left corner and size, y up). Output: one quad per
// visible glyph in the rectangle's space, with atlas coordinates and colour.
namespace text {

struct Style {
    float fontSize = 32.0f;
    Vector4 color{1.0f};
    UiText::Alignment alignment = UiText::Alignment::Center;
    UiText::VerticalAlignment verticalAlignment = UiText::VerticalAlignment::Middle;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    // Text that does not fit the rectangle is set smaller, down to this
    // fraction of `fontSize`; 1: never.
    float fitFloor = 1.0f;
};

// A label's own style: its size, colour, alignment, wrapping and floor.
Style StyleOf(const UiText& label);

struct Character {
    char32_t code;
    Vector4 color;
};

struct Quad {
    Vector2 min, max;
    Vector2 uvMin, uvMax;
    Vector4 color;
    Vector2 fieldMin{0.0f}, fieldMax{0.0f};  // the glyph in its font's outlines()
};

struct Layout {
    std::vector<Quad> quads;
    Vector2 size{0.0f};  // the text block's width and height
    int lines = 0;
    float fontSize = 0.0f;   // the size set, after any shrinking to fit
    bool brokeWord = false;  // a word longer than its line was broken inside
    // Whether the block lies inside a rectangle of this size (a zero side: any).
    bool FitsIn(const Vector2& box) const;
};

// Decodes UTF-8 (bad bytes become U+FFFD) and applies the colour tags.
std::vector<Character> Parse(std::string_view utf8, const Vector4& color, bool richText);
// The text without its colour tags.
std::string Strip(std::string_view utf8);
Layout Arrange(const Font& font, std::string_view utf8, const Style& style, const Vector4& rect);

}  // namespace text
}  // namespace engine
