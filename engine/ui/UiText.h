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
// `minFontSize` (or, when that is 0, `fitFloor` of its size), and past that
// runs over the rectangle.
//
// A label may show a localisation term instead of a text of its own (in a
// template, text="@Menus/Career"): it reads the term in the current language
// and again after every language change, so it never needs rewriting.
class UiText : public Component {
public:
    enum class Alignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    const std::string& text() const;
    // A text of the label's own; the term it showed, if any, is dropped.
    void SetText(std::string text) {
        text_ = std::move(text);
        term_.clear();
    }
    void SetTerm(std::string key);
    // The term key shown; empty for a text of the label's own.
    const std::string& term() const { return term_; }
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float fontSize = 32.0f;    // canvas units per em
    float minFontSize = 0.0f;  // smallest size a too-long text shrinks to; 0: fitFloor's
    Alignment alignment = Alignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    float fitFloor = 0.6f;  // without a minFontSize, the smallest share of fontSize; 1: never
    std::string font;       // a font file name ("DejaVuSans-Bold"); empty: the default
    // An outline around every glyph, drawn under it in eight directions.
    Vector4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;  // canvas units; 0: no outline
    // Labels do not take touches unless asked to.
    bool raycastTarget = false;

    // The text without its colour tags, as the player reads it.
    std::string PlainText() const;
    // The smallest size a too-long text is set at.
    float FloorFontSize() const;

    // What the UI system last fitted the label to, so that an unchanged
    // label is not measured again every frame.
    struct FitMemo {
        std::string text, font;
        Vector2 box{-1.0f};
        float fontSize = 0.0f, floor = 0.0f, fitted = 0.0f;
        bool wrap = false;
    };
    mutable FitMemo fitMemo;

private:
    mutable std::string text_;
    std::string term_;
    mutable int termRevision_ = 0;  // the localisation revision text_ was read at
};

}  // namespace engine
