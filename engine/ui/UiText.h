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
// spaces when `wrap` is on; text that does not fit runs over the rectangle.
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
    std::string font;  // a font file name ("DejaVuSans-Bold"); empty: the default
    // Labels do not take touches unless asked to.
    bool raycastTarget = false;
    // Readable over any background: the glyphs drawn first in `effectColor`,
    // once moved by `effectDistance` (a drop shadow) or around the glyphs at
    // that distance (an outline); the colour's alpha is multiplied by the text's.
    enum class Effect { None, Shadow, Outline };
    Effect effect = Effect::None;
    Vector4 effectColor{0.0f, 0.0f, 0.0f, 0.75f};
    Vector2 effectDistance{2.0f, -2.0f};  // canvas units, y up

    // The text without its colour tags, as the player reads it.
    std::string PlainText() const;

private:
    std::string text_;
};

}  // namespace engine
