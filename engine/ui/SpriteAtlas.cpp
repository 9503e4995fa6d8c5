/*
 * Turns a sheet's text index into a table of sprites that draw code can look up by name. Parse
 * reads the index line by line: the first line that is neither blank nor a '#' comment has to be
 * the header, because its width, height and density check and scale the sprite lines after it. A
 * path from a page goes through NameOf before Find, since the table's keys carry no prefix.
 */
#include "engine/ui/SpriteAtlas.h"

#include <cmath>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kMaxSheetPixels = 8192;
constexpr std::string_view kPrefix = "UI/";

// Numbers are read as doubles so that "3.5" is refused whole; an int read would take the 3 and
// leave ".5" for the next field. The upper bound also keeps the sums of two fields in Parse far
// from overflow. On failure `out` may be partly filled.
bool ReadInts(std::istringstream& in, int* out, int count) {
    for (int i = 0; i < count; ++i) {
        double v = 0;
        if (!(in >> v) || !std::isfinite(v) || v < 0 || v > kMaxSheetPixels || v != std::floor(v))
            return false;
        out[i] = static_cast<int>(v);
    }
    return true;
}

bool AtEnd(std::istringstream& in) {
    std::string extra;
    return !(in >> extra);
}

// What is left of a sprite's line: nothing, or its flat centre as "#RRGGBBAA".
bool ReadCentre(std::istringstream& in, SpriteAtlas::Sprite& s) {
    std::string hex;
    if (!(in >> hex)) return true;
    if (hex.size() != 9 || hex[0] != '#' ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos || !AtEnd(in))
        return false;
    // Eight checked hex digits fit 32 bits, so stoul can't throw here. "#FF800040" becomes about
    // (1, 0.5, 0, 0.25).
    const unsigned long v = std::stoul(hex.substr(1), nullptr, 16);
    s.flatCentre = true;
    s.centre = Vector4(static_cast<float>((v >> 24) & 0xFF), static_cast<float>((v >> 16) & 0xFF),
                       static_cast<float>((v >> 8) & 0xFF), static_cast<float>(v & 0xFF)) /
               255.0f;
    return true;
}

}  // namespace

// The result is a view into the caller's string and lives no longer than it does. "UI/" alone
// gives an empty name.
std::string_view SpriteAtlas::NameOf(std::string_view spritePath) {
    if (spritePath.size() <= kPrefix.size() || spritePath.substr(0, kPrefix.size()) != kPrefix)
        return {};
    return spritePath.substr(kPrefix.size());
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, std::string_view source,
                                                std::shared_ptr<const Texture> texture) {
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    int width = 0, height = 0;
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->texture_ = std::move(texture);
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::string name;
        if (!(in >> name) || name[0] == '#') continue;
        // A header with a zero width is refused, so `width == 0` means that no header has been
        // read yet.
        if (width == 0) {
            int header[3] = {0, 0, 0};
            if (name != "atlas" || !ReadInts(in, header, 3) || !AtEnd(in) || header[0] == 0 ||
                header[1] == 0 || header[2] < 1 || header[2] > 4) {
                Log::Errorf(
                    "# # # BAD ATLAS: {}:{}: wants \"atlas WIDTH HEIGHT DENSITY\" first !!!",
                    source, number);
                return nullptr;
            }
            width = header[0];
            height = header[1];
            atlas->density_ = header[2];
            continue;
        }
        int v[8] = {};
        Sprite s;
        // Beyond lying inside the sheet, opposite borders must fit the sprite: top + bottom within
        // its height, left + right within its width.
        if (!ReadInts(in, v, 8) || !ReadCentre(in, s) || v[2] == 0 || v[3] == 0 ||
            v[0] + v[2] > width || v[1] + v[3] > height || v[4] + v[6] > v[3] ||
            v[5] + v[7] > v[2]) {
            Log::Errorf(
                "# # # BAD ATLAS: {}:{}: '{}' wants x y w h top right bottom left "
                "inside the sheet, then at most a centre's #RRGGBBAA !!!",
                source, number, name);
            continue;
        }
        // On a 256x128 sheet at density 2, "64 0 32 32" gets uv (0.25, 0.75, 0.375, 1) and a size
        // of 16x16 units.
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float d = static_cast<float>(atlas->density_);
        // The index counts rows from the top; the texture's v runs up.
        s.uv = {v[0] / w, 1.0f - (v[1] + v[3]) / h, (v[0] + v[2]) / w, 1.0f - v[1] / h};
        s.size = Vector2(static_cast<float>(v[2]), static_cast<float>(v[3])) / d;
        s.border = Vector4(static_cast<float>(v[4]), static_cast<float>(v[5]),
                           static_cast<float>(v[6]), static_cast<float>(v[7])) /
                   d;
        // A name that occurs twice keeps its last line.
        atlas->sprites_[name] = s;
    }
    if (width == 0) {
        Log::Errorf("# # # BAD ATLAS: {}: no \"atlas\" line !!!", source);
        return nullptr;
    }
    return atlas;
}

// The pointer refers into the map, so it's valid only while the atlas lives.
const SpriteAtlas::Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
