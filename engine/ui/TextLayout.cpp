/*
 * Lays out a string as coloured glyph quads inside a rectangle. Parse splits the text into
 * characters that each carry their colour, so the later steps never see a tag. ArrangeAt then
 * breaks those characters into lines at one font size and places the quads. Arrange parses once
 * and calls ArrangeAt again at smaller sizes until the block fits or the style's floor is reached.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/Font.h"

namespace engine::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kTabSpaces = 4;

// The lead byte's high bits tell how many continuation bytes follow, and each of those adds six
// bits. The bytes C3 A9 give 0x03, then (0x03 << 6) | 0x29 = 0xE9.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        // Only the lead byte is consumed, so decoding picks up again at the very next byte: E2
        // followed by 'A' gives U+FFFD and then 'A'.
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Four-byte forms can encode values up to 0x1FFFFF, past the end of Unicode.
        out.push_back(c > 0x10FFFF ? kReplacement : c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// "<#RRGGBB>" or "<#RRGGBBAA>" at `at`; its length, 0 when there is none.
std::size_t ColorTag(std::string_view s, std::size_t at, Vector4& color) {
    if (s.compare(at, 2, "<#") != 0) return 0;
    const auto close = s.find('>', at);
    if (close == std::string_view::npos) return 0;
    const std::string_view hex = s.substr(at + 2, close - at - 2);
    if (hex.size() != 6 && hex.size() != 8) return 0;
    unsigned value = 0;
    const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops quietly at the first character that isn't a hex digit, so the end pointer
    // has to be checked too; "12G456" is refused here.
    if (r.ec != std::errc() || r.ptr != hex.data() + hex.size()) return 0;
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    color = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
             ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
    return close - at + 1;
}

constexpr std::string_view kCloseTag = "</color>";

}  // namespace

// Plain text is held back from `plainStart` until a tag or the end of the string. Each flush has
// to come before `current` changes, or the text ahead of a tag would take the tag's colour. With
// `rich` false the loop doesn't run and tags come out as ordinary characters.
std::vector<Character> Parse(std::string_view s, const Vector4& base, bool rich) {
    std::vector<Character> out;
    Vector4 current = base;
    std::vector<Vector4> outer;  // tags nest: a close goes back to the colour before
    std::size_t plainStart = 0;
    auto flush = [&](std::size_t end) {
        for (char32_t c : Decode(s.substr(plainStart, end - plainStart)))
            out.push_back({c, current});
    };
    for (std::size_t i = 0; rich && i < s.size(); ++i) {
        if (s[i] != '<') continue;
        Vector4 tag;
        if (const std::size_t n = ColorTag(s, i, tag)) {
            flush(i);
            outer.push_back(current);
            // The label's alpha scales the tag's, so a label faded to 0.5 fades its tagged words
            // as well. An enclosing tag's alpha plays no part.
            current = {tag.r, tag.g, tag.b, tag.a * base.a};
            // Leaves `i` on the tag's '>' because the loop adds one. In "a<#FF0000>b" the tag
            // starts at 1 and is 9 long, so `i` becomes 9 and plain text resumes at 10.
            i += n - 1;
            plainStart = i + 1;
        } else if (s.compare(i, kCloseTag.size(), kCloseTag) == 0) {
            flush(i);
            // A close tag with nothing open is still removed from the text but leaves the colour
            // alone.
            if (!outer.empty()) {
                current = outer.back();
                outer.pop_back();
            }
            i += kCloseTag.size() - 1;
            plainStart = i + 1;
        }
    }
    flush(s.size());
    return out;
}

// Has to recognise the same tags as Parse, so that the stripped text matches what is drawn.
// Anything else in angle brackets, such as "<b>", stays as text.
std::string Strip(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        Vector4 tag;
        if (s[i] == '<') {
            if (const std::size_t n = ColorTag(s, i, tag)) {
                i += n - 1;
                continue;
            }
            if (s.compare(i, kCloseTag.size(), kCloseTag) == 0) {
                i += kCloseTag.size() - 1;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

namespace {

// Works in two passes: the first finds the line ranges and widths, the second places quads from
// them. Both measure with `advanceOf` from a pen of 0 at the line's start, which keeps drawn text
// in step with the measured widths.
Layout ArrangeAt(const Font& font, const std::vector<Character>& chars, const Style& style,
                 const Vector4& rect) {
    Layout out;
    out.fontSize = style.fontSize;
    const float scale = style.fontSize / Font::kBakedEm;
    const float lineHeight =
        (font.ascent() - font.descent() + font.lineGap()) * scale * style.lineSpacing;
    const float spaceAdvance = font.Find(U' ').advance * scale;
    const float tabWidth = spaceAdvance * kTabSpaces;
    const float maxWidth = rect.z;

    // A tab runs to the next stop, so its advance depends on the pen: with stops every 40 units, a
    // pen at 50 advances 30. The small bias treats a pen that rounding left just short of a stop
    // as standing on it, so the tab goes on to the following stop.
    auto advanceOf = [&](char32_t c, float penX) {
        if (c == U'\t')
            return tabWidth > 0 ? (std::floor(penX / tabWidth + 1e-4f) + 1) * tabWidth - penX
                                : 0.0f;
        return font.Find(c).advance * scale;
    };

    // Break into lines: [begin, end) ranges of `chars`, at newlines and, when
    // wrapping, at the last space that keeps the line inside the width.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    std::size_t begin = 0;
    // `<=` lets empty text, or text ending in a newline, produce a final empty line that counts
    // towards the height.
    while (begin <= chars.size()) {
        float pen = 0;
        std::size_t i = begin;
        std::size_t lastSpace = std::string::npos;
        float widthAtSpace = 0;
        bool broke = false;
        for (; i < chars.size(); ++i) {
            const char32_t c = chars[i].code;
            if (c == U'\n') break;
            const float adv = advanceOf(c, pen);
            // A space never starts a new line; it may hang past the edge. `i > begin` leaves at
            // least one character on each line, without which a glyph wider than the rectangle
            // would loop forever.
            if (style.wrap && maxWidth > 0 && pen + adv > maxWidth + 0.01f && c != U' ' &&
                i > begin) {
                // The space at the break belongs to neither line. With 20-unit characters and a
                // width of 100, "abc def" overflows at 'e'; the first line is "abc", 60 wide, and
                // the next starts at 'd'.
                if (lastSpace != std::string::npos) {
                    lines.push_back({begin, lastSpace, widthAtSpace});
                    begin = lastSpace + 1;
                } else {
                    lines.push_back(
                        {begin, i, pen});  // a word longer than the line breaks anywhere
                    out.brokeWord = true;
                    begin = i;
                }
                broke = true;
                break;
            }
            if (c == U' ') {
                lastSpace = i;
                widthAtSpace = pen;
            }
            pen += adv;
        }
        if (broke) continue;
        lines.push_back({begin, i, pen});
        if (i >= chars.size()) break;
        begin = i + 1;  // past the newline
    }

    out.lines = static_cast<int>(lines.size());
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float blockWidth = 0;
    for (const Line& l : lines)
        blockWidth = std::max(blockWidth, l.width);
    out.size = {blockWidth, blockHeight};

    // With y up, lines go downwards from `top`. In the middle case a 40-high block in a 100-high
    // rectangle starts at y + 70, leaving 30 above and below.
    float top = rect.y + rect.w;  // the block's top edge
    switch (style.verticalAlignment) {
        case UiText::VerticalAlignment::Top:
            break;
        case UiText::VerticalAlignment::Middle:
            top = rect.y + (rect.w + blockHeight) * 0.5f;
            break;
        case UiText::VerticalAlignment::Bottom:
            top = rect.y + blockHeight;
            break;
    }
    // Ascent and descent sit in the middle of each line's box.
    const float glyphHeight = (font.ascent() - font.descent()) * scale;
    // For a scaled ascent of 30, descent of -10 and line height of 50, the baseline lies (50 - 40)
    // / 2 + 30 = 35 below the line's top.
    const float baselineFromTop = (lineHeight - glyphHeight) * 0.5f + font.ascent() * scale;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = rect.x;
        if (style.alignment == UiText::Alignment::Center) x = rect.x + (rect.z - l.width) * 0.5f;
        if (style.alignment == UiText::Alignment::Right) x = rect.x + rect.z - l.width;
        const float baseline = top - lineHeight * static_cast<float>(li) - baselineFromTop;
        float pen = 0;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const char32_t c = chars[i].code;
            const float adv = advanceOf(c, pen);
            if (c != U' ' && c != U'\t') {
                const Font::Glyph& g = font.Find(c);
                // A glyph with an empty box adds no quad but still moves the pen.
                if (g.max.x > g.min.x) {
                    const Vector2 origin{x + pen, baseline};
                    out.quads.push_back({origin + g.min * scale, origin + g.max * scale, g.uvMin,
                                         g.uvMax, chars[i].color, g.fieldMin, g.fieldMax});
                }
            }
            pen += adv;
        }
    }
    return out;
}

}  // namespace

Style StyleOf(const UiText& label) {
    Style style;
    style.fontSize = label.fontSize;
    style.color = label.color;
    style.alignment = label.alignment;
    style.verticalAlignment = label.verticalAlignment;
    style.wrap = label.wrap;
    style.richText = label.richText;
    style.lineSpacing = label.lineSpacing;
    // The floor is passed on as a fraction of the size: a floor of 16 for size 32 gives 0.5. A
    // size of zero gives 1, which avoids the division and turns shrinking off.
    style.fitFloor = label.fontSize > 0.0f ? label.FloorFontSize() / label.fontSize : 1.0f;
    return style;
}

// A broken word counts as not fitting even when the block is small enough, which makes Arrange try
// smaller sizes until words stay whole.
bool Layout::FitsIn(const Vector2& box) const {
    constexpr float kSlack = 0.5f;  // canvas units of rounding
    if (brokeWord) return false;
    return (box.x <= 0 || size.x <= box.x + kSlack) && (box.y <= 0 || size.y <= box.y + kSlack);
}

// When even the floor size doesn't fit, the layout at that size is returned and may overflow;
// callers can ask FitsIn.
Layout Arrange(const Font& font, std::string_view utf8, const Style& style, const Vector4& rect) {
    const std::vector<Character> chars = Parse(utf8, style.color, style.richText);
    Layout out = ArrangeAt(font, chars, style, rect);
    const float floor = style.fontSize * std::clamp(style.fitFloor, 0.0f, 1.0f);
    if (floor >= style.fontSize || out.FitsIn({rect.z, rect.w})) return out;
    Style smaller = style;
    // A line's width scales with the size, so one step fits a single line;
    // wrapped text breaks anew at each size, so it steps down until it fits.
    if (!style.wrap && rect.z > 0 && out.size.x > rect.z) {
        smaller.fontSize = std::max(floor, style.fontSize * rect.z / out.size.x);
        out = ArrangeAt(font, chars, smaller, rect);
        if (out.FitsIn({rect.z, rect.w})) return out;
    }
    while (smaller.fontSize > floor) {
        // Each step takes off 8%, so 32 goes to 29.44 and then about 27.1. Clamping to the floor
        // makes the last try land exactly on it.
        smaller.fontSize = std::max(floor, smaller.fontSize * 0.92f);
        out = ArrangeAt(font, chars, smaller, rect);
        if (out.FitsIn({rect.z, rect.w})) break;
    }
    return out;
}

}  // namespace engine::text
