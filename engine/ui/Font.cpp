/*
 * Bakes a font file into a coverage atlas and a table of glyph quads that Find looks up by
 * character. Load packs the character ranges, turns the packer's boxes into metrics and texture
 * coordinates with y up, and plans a second atlas of distances for outlines. That one is filled
 * only once RequestOutlines asks for it. The file's bytes last only as long as Load, so later
 * lookups use what it copied out.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <vector>

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ui/FontOutlines.h"
#include "engine/ui/OutlineField.h"

namespace engine {

namespace {

// A run of `count` code points from `first`: {0x20, 95} covers 0x20 to 0x7E.
struct Range {
    int first;
    int count;
};

// A character outside these ranges draws as '?' even if the font file has it.
constexpr Range kRanges[] = {
    {0x20, 95},    // ASCII
    {0xA0, 96},    // Latin-1
    {0x100, 128},  // Latin Extended-A
    {0x391, 57},   // Greek
    {0x400, 96},   // Cyrillic
    {0x2013, 2},   // dashes
    {0x2018, 8},   // quotes
    {0x2022, 1},   // bullet
    {0x2026, 1},   // ellipsis
    {0x20AC, 1},   // euro
    {0x2122, 1},   // trade mark
    {0x2190, 4},   // arrows
    {0x2713, 2},   // check marks
};
constexpr int kAtlasWidth = 2048;
// Each baked pixel becomes two atlas texels each way. Glyph metrics stay in pixels of kBakedEm,
// while the packed boxes and the outline field count texels.
constexpr int kOversample = 2;

}  // namespace

std::shared_ptr<const Font> Font::Load(const std::string& file, bool tabularFigures) {
    const auto bytes = files::ReadAll(file, files::FileKind::Media);
    if (!bytes) {
        Log::Errorf("# # # CAN'T FIND: {} !!!", file);
        return nullptr;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        Log::Errorf("# # # BAD FONT: {} !!!", file);
        return nullptr;
    }

    std::vector<stbtt_pack_range> ranges;
    std::vector<std::vector<stbtt_packedchar>> packed;
    for (const Range& r : kRanges)
        packed.emplace_back(static_cast<std::size_t>(r.count));
    for (std::size_t i = 0; i < std::size(kRanges); ++i) {
        stbtt_pack_range pr{};
        // The macro makes the size mean the em, as stbtt_ScaleForMappingEmToPixels does below. A
        // plain size would mean ascent to descent, and the advances would not match the vertical
        // metrics.
        pr.font_size = STBTT_POINT_SIZE(kBakedEm);
        pr.first_unicode_codepoint_in_range = kRanges[i].first;
        pr.num_chars = kRanges[i].count;
        pr.chardata_for_range = packed[i].data();
        ranges.push_back(pr);
    }

    // Grow the atlas until everything fits.
    std::vector<std::uint8_t> pixels;
    int height = 512;
    bool ok = false;
    for (; height <= 4096 && !ok; height *= 2) {
        // A failed try may have drawn some glyphs, so each height starts from a blank atlas.
        pixels.assign(static_cast<std::size_t>(kAtlasWidth) * height, 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, pixels.data(), kAtlasWidth, height, 0, 1, nullptr)) break;
        stbtt_PackSetOversampling(&pc, kOversample, kOversample);
        ok =
            stbtt_PackFontRanges(&pc, data, 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&pc);
        // Leaves before the loop doubles `height`, which must stay the packed size: the texture
        // coordinates below are scaled by it.
        if (ok) break;
    }
    if (!ok) {
        Log::Errorf("# # # BAD FONT: {}: glyphs do not fit the atlas !!!", file);
        return nullptr;
    }

    auto font = std::make_shared<Font>();
    const auto slash = file.rfind('/');
    font->name_ = file.substr(slash == std::string::npos ? 0 : slash + 1);
    if (const auto dot = font->name_.rfind('.'); dot != std::string::npos) font->name_.resize(dot);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakedEm);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent_ = ascent * scale;
    font->descent_ = descent * scale;
    font->lineGap_ = gap * scale;

    // Characters the font lacks get a box too, so that `box` below counts in step with `packed`.
    std::vector<OutlineField::Box> boxes;
    for (const auto& range : packed)
        for (const stbtt_packedchar& p : range)
            boxes.push_back({p.x0, p.y0, p.x1, p.y1});
    OutlineField field;
    const bool fielded = field.Plan(kAtlasWidth, height, boxes);
    // Not fatal: the font still loads, but without outlines_, and RequestOutlines then gives none.
    if (!fielded) Log::Errorf("# # # BAD FONT: {}: outlines do not fit their atlas !!!", file);

    std::size_t box = 0;
    for (std::size_t r = 0; r < std::size(kRanges); ++r) {
        for (int i = 0; i < kRanges[r].count; ++i, ++box) {
            const char32_t c = static_cast<char32_t>(kRanges[r].first + i);
            // Characters the font lacks are left out, so Find falls back to '?'. The space is kept
            // regardless for its advance, and `box` moves on even when a character is skipped.
            if (c != ' ' && stbtt_FindGlyphIndex(&info, static_cast<int>(c)) == 0) continue;
            float x = 0, y = 0;
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(packed[r].data(), kAtlasWidth, height, i, &x, &y, &q, 0);
            Glyph g;
            // stb measures y downwards from the baseline and the atlas from its top row.
            g.min = {q.x0, -q.y1};
            g.max = {q.x1, -q.y0};
            g.uvMin = {q.s0, 1.0f - q.t1};
            g.uvMax = {q.s1, 1.0f - q.t0};
            g.advance = packed[r][static_cast<std::size_t>(i)].xadvance;
            if (fielded) {
                g.fieldMin = field.uvMin(box);
                g.fieldMax = field.uvMax(box);
            }
            font->glyphs_[c] = g;
        }
    }
    if (tabularFigures) {
        float widest = 0.0f;
        for (char32_t c = U'0'; c <= U'9'; ++c)
            if (auto it = font->glyphs_.find(c); it != font->glyphs_.end())
                widest = std::max(widest, it->second.advance);
        for (char32_t c = U'0'; c <= U'9'; ++c) {
            auto it = font->glyphs_.find(c);
            if (it == font->glyphs_.end()) continue;
            Glyph& g = it->second;
            // With a widest advance of 28, a digit of 20 moves right by 4 and then advances 28.
            const float shift = (widest - g.advance) * 0.5f;  // centred in the wider cell
            g.min.x += shift;
            g.max.x += shift;
            g.advance = widest;
        }
    }
    // If the font has no '?', missing_ stays an empty quad with no advance.
    if (auto it = font->glyphs_.find(U'?'); it != font->glyphs_.end()) font->missing_ = it->second;
    font->atlas_ = std::make_shared<const Texture>(font->name_ + " atlas", kAtlasWidth, height, 1,
                                                   std::move(pixels));
    // The field is moved away here, so the glyphs must have read their rectangles from it before
    // this.
    if (fielded)
        font->outlines_ =
            std::make_unique<FontOutlines>(font->name_, std::move(field), font->atlas_);
    return font;
}

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<const Texture> Font::outlines() const {
    return outlines_ ? outlines_->Ready() : nullptr;
}

std::shared_ptr<const Texture> Font::RequestOutlines(bool wait) const {
    if (!outlines_) return nullptr;
    if (wait) return outlines_->Wait();
    // The fill may still be running when this returns none, so a caller has to ask again later.
    outlines_->Start();
    return outlines_->Ready();
}

const Font::Glyph& Font::Find(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? missing_ : it->second;
}

}  // namespace engine
