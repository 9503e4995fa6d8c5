#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A text label. Supports the rich-text colour tags "<#RRGGBB>" and
// "<#RRGGBBAA>" (colour until the next tag; "</color>" goes back to the
// label's colour; a tag's alpha is multiplied by the label's). "\n" breaks
// a line, "\t" moves to the next tab stop (four spaces). Long lines wrap at
// spaces when `wrap` is on; text that does not fit is set smaller, down to
// `fitFloor` of its size, and past that runs over the rectangle.
class UiText : public Component {
public:
    enum class Alignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float fontSize = 32.0f;  // canvas units per em
    Alignment alignment = Alignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    float fitFloor = 0.6f;  // the smallest fraction of fontSize it shrinks to; 1: never
    std::string font;       // a font file name ("DejaVuSans-Bold"); empty: the default
    // An outline around every glyph, drawn under it in eight directions.
    Vector4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;  // canvas units; 0: no outline
    // Labels do not take touches unless asked to.
    bool raycastTarget = false;

    // The text without its colour tags, as the player reads it.
    std::string PlainText() const;

private:
    std::string text_;
};

}  // namespace engine
