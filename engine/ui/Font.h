#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class FontOutlines;

// A TrueType font baked into one coverage atlas (stb_truetype) at a fixed
// em size, drawn scaled to each label's size. Covers Latin (with Latin-1
// and Extended-A), Greek, Cyrillic and the usual punctuation; other
// characters draw as '?'. Only fonts we ship are loaded: the parser does
// no range checking.
class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Metrics at the baked size, in pixels with y up from the baseline.
    struct Glyph {
        Vector2 min{0.0f};  // quad corners relative to the pen on the baseline
        Vector2 max{0.0f};
        Vector2 uvMin{0.0f};  // atlas coordinates, v up
        Vector2 uvMax{0.0f};
        float advance = 0;
        Vector2 fieldMin{0.0f};  // the same rectangle in outlines()
        Vector2 fieldMax{0.0f};
    };

    static constexpr float kBakedEm = 48.0f;

    // Logs and returns none when the file cannot be read or baked. With
    // `tabularFigures` every digit advances as far as the widest one.
    static std::shared_ptr<const Font> Load(const std::string& file, bool tabularFigures = false);

    const std::string& name() const { return name_; }
    // The glyph of a character, or of '?' when the font has none.
    const Glyph& Find(char32_t c) const;
    // Whether the atlas holds the character's own glyph (else it draws as '?').
    bool Has(char32_t c) const { return glyphs_.count(c) != 0; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative
    float lineGap() const { return lineGap_; }
    const std::shared_ptr<const Texture>& atlas() const { return atlas_; }
    // Signed distances round every glyph (OutlineField), for outlines drawn
    // with one sample, once filled: none before, or if they did not fit.
    std::shared_ptr<const Texture> outlines() const;
    // Starts filling them off this thread unless started (with `wait`, fills
    // them now or waits for the fill); what outlines() gives now.
    std::shared_ptr<const Texture> RequestOutlines(bool wait = false) const;

private:
    std::string name_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph missing_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::shared_ptr<const Texture> atlas_;
    std::unique_ptr<FontOutlines> outlines_;
};

}  // namespace engine
