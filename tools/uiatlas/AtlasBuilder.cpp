/*
 * Collects SVG drawings, lays them out on one sheet and writes both the sheet and a text index of
 * it. Add checks a drawing, replaces palette names with colours and stores its inner markup; Pack
 * then gives every sprite its place, which Sheet, Index and FlatCentre read, so it has to run
 * after the last Add and before them. Index can also take the rendered pixels and note centres of
 * a single colour. BleedEdges works separately, on raw pixels.
 */
#include "tools/uiatlas/AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace zandrel::uiatlas {

namespace {

constexpr const char* kColourAttributes[] = {"fill", "stroke", "stop-color", "flood-color",
                                             "color"};

// Paints that need no palette lookup; other values are taken as palette names.
bool IsLiteralPaint(std::string_view v) {
    return v.empty() || v == "none" || v == "currentColor" || v == "transparent" || v[0] == '#' ||
           v.rfind("url(", 0) == 0;
}

// Whole numbers only: a drawing's units are pixels at density 1.
bool ReadInts(std::string_view text, std::vector<int>& out) {
    std::istringstream in{std::string(text)};
    double v = 0;
    while (in >> v) {
        if (!std::isfinite(v) || v != std::floor(v) || v < 0 || v > 4096) return false;
        out.push_back(static_cast<int>(v));
    }
    // Reading stops at the first thing that isn't a number, and only reaching the end counts as
    // success, so "0,0,24,24" fails. Empty text succeeds with no numbers, which is why callers
    // check the count too.
    return in.eof();
}

}  // namespace

bool AtlasBuilder::Add(const std::string& name, std::string_view svg,
                       std::vector<std::string>& problems) {
    // The list may already hold problems from other drawings; only growth beyond this count
    // rejects the present one.
    const std::size_t before = problems.size();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(svg.data(), svg.size());
    pugi::xml_node root = doc.child("svg");
    if (!parsed || !root) {
        problems.push_back(fmt::format("{}: not an SVG document ({})", name,
                                       parsed ? "no <svg>" : parsed.description()));
        return false;
    }
    Sprite sprite;
    sprite.name = name;
    std::vector<int> box;
    if (!ReadInts(root.attribute("viewBox").value(), box) || box.size() != 4 || box[0] != 0 ||
        box[1] != 0 || box[2] == 0 || box[3] == 0) {
        problems.push_back(fmt::format("{}: viewBox must be \"0 0 W H\" in whole units", name));
        return false;
    }
    sprite.width = box[2];
    sprite.height = box[3];
    if (const pugi::xml_attribute a = root.attribute("data-slice")) {
        std::vector<int> slice;
        // Edges run top, right, bottom, left. The strict comparison leaves at least one unit of
        // centre: in a drawing 24 high, top and bottom may sum to 23.
        if (!ReadInts(a.value(), slice) || slice.size() != 4 || slice[0] + slice[2] >= box[3] ||
            slice[1] + slice[3] >= box[2]) {
            problems.push_back(
                fmt::format("{}: data-slice must be four whole edges inside the drawing", name));
            return false;
        }
        std::copy(slice.begin(), slice.end(), sprite.slice.begin());
    }

    struct Walker : pugi::xml_tree_walker {
        const UiPalette* palette;
        const std::string* name;
        std::vector<std::string>* problems;
        bool for_each(pugi::xml_node& node) override {
            // Returning true continues the walk, so text and comments are passed over and all of a
            // drawing's problems are gathered in one go.
            if (node.type() != pugi::node_element) return true;
            if (node.attribute("id"))
                problems->push_back(fmt::format("{}: <{} id=...>: ids would clash on the sheet",
                                                *name, node.name()));
            for (const char* attr : kColourAttributes) {
                pugi::xml_attribute a = node.attribute(attr);
                if (!a || IsLiteralPaint(a.value())) continue;
                const UiPalette::Colour* c = palette->Find(a.value());
                if (!c) {
                    problems->push_back(fmt::format("{}: <{} {}=\"{}\">: not in the palette", *name,
                                                    node.name(), attr, a.value()));
                    continue;
                }
                a.set_value(c->hex.c_str());
                if (c->alpha >= 1.0f) continue;
                const std::string opacity = std::string(attr) == "stop-color" ? "stop-opacity"
                                            : std::string(attr) == "fill"     ? "fill-opacity"
                                            : std::string(attr) == "stroke"   ? "stroke-opacity"
                                                                              : "opacity";
                pugi::xml_attribute o = node.attribute(opacity.c_str());
                // The palette's alpha multiplies an opacity already drawn: fill-opacity 0.5 with
                // alpha 0.4 becomes 0.200.
                const float existing = o ? o.as_float(1.0f) : 1.0f;
                if (!o) o = node.append_attribute(opacity.c_str());
                o.set_value(fmt::format("{:.3f}", existing * c->alpha).c_str());
            }
            return true;
        }
    } walker;
    walker.palette = &palette_;
    walker.name = &name;
    walker.problems = &problems;
    root.traverse(walker);
    if (problems.size() != before) return false;

    std::ostringstream body;
    // Only the children are kept, because Sheet wraps them in a new <svg>. Attributes on the
    // drawing's own root, such as a fill, don't reach the sheet.
    for (pugi::xml_node child : root.children())
        child.print(body, "", pugi::format_raw);
    sprite.body = body.str();
    sprites_.push_back(std::move(sprite));
    return true;
}

void AtlasBuilder::Pack(int sheetWidth, int padding) {
    // Tallest first, so a shelf's first sprite sets its height and little is wasted below the
    // rest. Ties go by name, which keeps the layout independent of the order of adding when names
    // differ.
    std::stable_sort(sprites_.begin(), sprites_.end(), [](const Sprite& a, const Sprite& b) {
        return a.height != b.height ? a.height > b.height : a.name < b.name;
    });
    int x = padding, y = padding, shelf = 0;
    width_ = sheetWidth;
    for (Sprite& s : sprites_) {
        // With a 64-wide sheet and padding 2, a second sprite of width 30 would start at 34 and
        // need 66, so it opens a new shelf.
        if (x + s.width + padding > sheetWidth) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        s.x = x;
        s.y = y;
        x += s.width + padding;
        shelf = std::max(shelf, s.height);
    }
    // The last shelf hasn't been added to y yet. A used height of 70 becomes a sheet of 128.
    const int used = y + shelf + padding;
    height_ = 1;
    while (height_ < used)
        height_ *= 2;  // powers of two keep every mip level whole
}

std::string AtlasBuilder::Sheet() const {
    std::string out = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
        "viewBox=\"0 0 {0} {1}\">\n",
        width_, height_);
    for (const Sprite& s : sprites_) {
        // A nested <svg> gives each sprite its own origin and by default clips what is drawn
        // outside its box, so it can't spill onto a neighbour.
        out += fmt::format(
            "<svg x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\">{}</svg>\n",
            s.x, s.y, s.width, s.height, s.width, s.height, s.body);
    }
    out += "</svg>\n";
    return out;
}

std::optional<std::uint32_t> AtlasBuilder::FlatCentre(const Sprite& sprite,
                                                      const std::vector<unsigned char>& rendered,
                                                      int density) const {
    // Without slices the sprite is stretched whole and has no centre to test.
    if (sprite.slice == std::array<int, 4>{0, 0, 0, 0}) return std::nullopt;
    const int sheetWidth = width_ * density;
    // The pixels must be RGBA at this very density; any other size would make the offsets below
    // wrong.
    if (rendered.size() != static_cast<std::size_t>(sheetWidth) * height_ * density * 4)
        return std::nullopt;
    // The centre in texels, grown by one on each side but kept on the sprite.
    const int x0 = std::max((sprite.x + sprite.slice[3]) * density - 1, sprite.x * density);
    // For x 10, width 20, side slices of 6 and density 2, the centre is texels 32 to 47 and the
    // tested range 31 to 48. The end is exclusive.
    const int x1 = std::min((sprite.x + sprite.width - sprite.slice[1]) * density + 1,
                            (sprite.x + sprite.width) * density);
    const int y0 = std::max((sprite.y + sprite.slice[0]) * density - 1, sprite.y * density);
    const int y1 = std::min((sprite.y + sprite.height - sprite.slice[2]) * density + 1,
                            (sprite.y + sprite.height) * density);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    auto texel = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * sheetWidth + x) * 4;
        // Packed as RRGGBBAA, the order in which Index prints it.
        return static_cast<std::uint32_t>(rendered[i]) << 24 |
               static_cast<std::uint32_t>(rendered[i + 1]) << 16 |
               static_cast<std::uint32_t>(rendered[i + 2]) << 8 | rendered[i + 3];
    };
    const std::uint32_t colour = texel(x0, y0);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (texel(x, y) != colour) return std::nullopt;
        }
    }
    return colour;
}

std::string AtlasBuilder::Index(int density, const std::vector<unsigned char>* rendered) const {
    std::string out = fmt::format(
        "# The UI atlas at density {0}: Atlas@{0}x.png, {1} x {2} pixels, written by the build.\n"
        "# name x y width height (pixels from the top left), then the nine-slice edges\n"
        "# top right bottom left (0: stretched whole), then the colour of a centre that\n"
        "# is one colour throughout, if it is\n"
        "atlas {1} {2} {0}\n",
        density, width_ * density, height_ * density);
    for (const Sprite& s : sprites_) {
        out += fmt::format("{} {} {} {} {} {} {} {} {}", s.name, s.x * density, s.y * density,
                           s.width * density, s.height * density, s.slice[0] * density,
                           s.slice[1] * density, s.slice[2] * density, s.slice[3] * density);
        // Without rendered pixels the colour is left out, as it is for a centre that isn't
        // uniform.
        if (const auto centre = rendered ? FlatCentre(s, *rendered, density) : std::nullopt)
            out += fmt::format(" #{:08X}", *centre);
        out += '\n';
    }
    return out;
}

// Spreads colour from visible pixels into fully transparent ones, one pixel further on each pass.
// Alpha is left at 0, so the picture looks the same, but filtering across an edge blends with a
// matching colour.
void BleedEdges(std::vector<unsigned char>& rgba, int width, int height, int passes) {
    std::vector<unsigned char> known(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < known.size(); ++i)
        known[i] = rgba[i * 4 + 3] > 0;
    for (int pass = 0; pass < passes; ++pass) {
        // Pixels filled in this pass are marked in a copy and become sources only in the next, so
        // the result doesn't depend on the scan direction.
        std::vector<unsigned char> next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const std::size_t j = static_cast<std::size_t>(ny) * width + nx;
                    if (!known[j]) continue;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += rgba[j * 4 + c];
                    ++count;
                }
                // No coloured neighbour yet; a later pass may reach this pixel. The check also
                // prevents a division by zero.
                if (count == 0) continue;
                for (int c = 0; c < 3; ++c)
                    rgba[i * 4 + c] = static_cast<unsigned char>(sum[c] / count);
                next[i] = 1;
            }
        }
        known.swap(next);
    }
}

}  // namespace zandrel::uiatlas
