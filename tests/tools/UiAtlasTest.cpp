// The UI atlas build: palette names put in, drawings refused with a reason,
// the shelf packing and its index, and the edge bleed; and the atlas the
// build made holds every drawing under assets/UI.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/BuildPaths.h"
#include "tools/uiatlas/AtlasBuilder.h"
#include "tools/uiatlas/UiPalette.h"

namespace {

using zandrel::uiatlas::AtlasBuilder;
using zandrel::uiatlas::UiPalette;

// Words after the colour are a note: "gold" here defines no name, and a drawing that uses it is
// refused below.
constexpr const char* kPalette =
    "# name colour\n"
    "coin #FFC93CFF  gold\n"
    "shadow #00000040\n";

TEST(UiAtlas, PaletteNamesBecomeColoursAndUnknownOnesAreRefused) {
    std::vector<std::string> problems;
    const UiPalette palette = UiPalette::Parse(kPalette, problems);
    ASSERT_TRUE(problems.empty());
    EXPECT_EQ(palette.size(), 2u);
    AtlasBuilder atlas(palette);
    // Covers what a paint may be: a palette name, "none" or a literal colour. The last two raise
    // no problem.
    EXPECT_TRUE(atlas.Add("coin",
                          "<svg viewBox=\"0 0 64 64\"><circle r=\"4\" fill=\"coin\" "
                          "stroke=\"shadow\"/><path fill=\"none\" stroke=\"#123456\"/></svg>",
                          problems));
    ASSERT_TRUE(problems.empty());
    const std::string body = atlas.sprites().at(0).body;
    EXPECT_NE(body.find("fill=\"#FFC93C\""), std::string::npos) << body;
    // A palette colour is split into six digits and an opacity, here 0x40 / 255 = 0.251. Full
    // alpha, as in coin, adds no opacity to look for.
    EXPECT_NE(body.find("stroke=\"#000000\" stroke-opacity=\"0.251\""), std::string::npos) << body;

    // Each drawing breaks one rule, so exactly one problem is expected. In the slice case the
    // first and third edges add up to 80 in a box of 64.
    const struct {
        const char* svg;
        const char* reason;
    } bad[] = {
        {"<svg viewBox=\"0 0 64 64\"><rect fill=\"gold\"/></svg>", "not in the palette"},
        {"<svg viewBox=\"0 0 64 64\"><rect id=\"a\"/></svg>", "ids would clash"},
        {"<svg viewBox=\"0 0 64.5 64\"/>", "viewBox"},
        {"<svg viewBox=\"0 0 64 64\" data-slice=\"40 0 40 0\"/>", "data-slice"},
        {"<rect/>", "not an SVG"},
    };
    for (const auto& b : bad) {
        // Problems are appended to the list, so it is emptied for each case to keep the count of
        // one meaningful.
        problems.clear();
        EXPECT_FALSE(atlas.Add("bad", b.svg, problems)) << b.svg;
        ASSERT_EQ(problems.size(), 1u) << b.svg;
        EXPECT_NE(problems[0].find(b.reason), std::string::npos) << problems[0];
    }
    problems.clear();
    UiPalette::Parse("coin #FFC93C\ncoin #FFC93CFF\ncoin #FFC93CFF\n", problems);
    // The first row is refused and doesn't claim the name, so the second is accepted and the third
    // is the duplicate.
    EXPECT_EQ(problems.size(), 2u) << "a colour without alpha, a name twice";
}

TEST(UiAtlas, SpritesArePackedApartAndIndexedAtEachDensity) {
    std::vector<std::string> problems;
    const UiPalette palette = UiPalette::Parse(kPalette, problems);
    AtlasBuilder atlas(palette);
    for (int i = 0; i < 5; ++i)
        atlas.Add("icon" + std::to_string(i), "<svg viewBox=\"0 0 64 64\"/>", problems);
    atlas.Add("panel", "<svg viewBox=\"0 0 64 40\" data-slice=\"10 12 14 16\"/>", problems);
    ASSERT_TRUE(problems.empty());
    // Three icons need 3 * (64 + 4) = 204 units, more than 200. The shelves hold two icons, two
    // icons, then one icon and the panel; three shelves of 68 make at least 204, which rounds up
    // to 256.
    atlas.Pack(200, 4);  // two icons a shelf
    EXPECT_EQ(atlas.width(), 200);
    EXPECT_EQ(atlas.height(), 256)
        << "three shelves, the panel beside the last icon, up to a power of two";
    const auto& s = atlas.sprites();
    for (std::size_t a = 0; a < s.size(); ++a) {
        EXPECT_LE(s[a].x + s[a].width + 4, 200) << s[a].name;
        for (std::size_t b = a + 1; b < s.size(); ++b) {
            // Two boxes are apart when a gap of 4 separates them on at least one side: a left of
            // b, b left of a, a above b, or b above a.
            const bool apart =
                s[a].x + s[a].width + 4 <= s[b].x || s[b].x + s[b].width + 4 <= s[a].x ||
                s[a].y + s[a].height + 4 <= s[b].y || s[b].y + s[b].height + 4 <= s[a].y;
            EXPECT_TRUE(apart) << s[a].name << " " << s[b].name;
        }
    }
    const std::string index = atlas.Index(2);
    // Positions, sizes and slices are kept in drawing units and multiplied by the density when
    // written: 200 by 256 becomes 400 by 512, and the panel's 64 by 40 becomes 128 by 80.
    EXPECT_NE(index.find("atlas 400 512 2\n"), std::string::npos) << index;
    // Relies on the panel being last in the list after packing.
    const AtlasBuilder::Sprite& panel = s.back();
    EXPECT_NE(index.find("panel " + std::to_string(panel.x * 2) + " " +
                         std::to_string(panel.y * 2) + " 128 80 20 24 28 32\n"),
              std::string::npos)
        << index;
    // The sheet, unlike the index, uses undoubled drawing units.
    EXPECT_NE(atlas.Sheet().find("<svg x=\"" + std::to_string(panel.x) + "\""), std::string::npos);
}

TEST(UiAtlas, ClearPixelsTakeTheirNeighboursColour) {
    // One row of three pixels: opaque red, then two clear black ones. Filtered sampling mixes
    // neighbouring texels, so black under clear pixels would darken a drawing's edge. The single
    // pass colours the middle pixel and leaves its alpha at 0.
    std::vector<unsigned char> rgba = {200, 10, 10, 255, 0, 0, 0, 0, 0, 0, 0, 0};
    zandrel::uiatlas::BleedEdges(rgba, 3, 1, 1);
    EXPECT_EQ(rgba[4], 200);
    EXPECT_EQ(rgba[7], 0) << "still clear";
    EXPECT_EQ(rgba[8], 0) << "one pass reaches one pixel";
}

TEST(UiAtlas, ASlicedSpritesCentreOfOneColourIsIndexed) {
    std::vector<std::string> problems;
    const UiPalette palette = UiPalette::Parse(kPalette, problems);
    AtlasBuilder atlas(palette);
    atlas.Add("panel", "<svg viewBox=\"0 0 12 12\" data-slice=\"4 4 4 4\"/>", problems);
    atlas.Add("icon", "<svg viewBox=\"0 0 12 12\"/>", problems);
    ASSERT_TRUE(problems.empty());
    atlas.Pack(64, 2);
    const int density = 2, width = atlas.width() * density;
    // Filling every byte with 9 gives green, blue and alpha a known value, so a texel with red set
    // to 200 reads as C8090909.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * atlas.height() * density * 4,
                                    9);
    // Looked up by name, so the test doesn't depend on the order of the sprites after packing.
    const AtlasBuilder::Sprite& panel =
        atlas.sprites()[1].name == "panel" ? atlas.sprites()[1] : atlas.sprites()[0];
    // Takes texels relative to the panel's corner, already at the density, and changes the red
    // byte alone.
    auto set = [&](int x, int y, unsigned char r) {
        const std::size_t i =
            (static_cast<std::size_t>(panel.y * density + y) * width + panel.x * density + x) * 4;
        rgba[i] = r;
    };
    // The centre is texels 8 to 15 across and down; one texel round it counts.
    for (int y = 7; y < 17; ++y)
        for (int x = 7; x < 17; ++x)
            set(x, y, 200);
    // At density 2 the panel is 24 texels wide and each slice of 4 units takes 8, which leaves 8
    // to 15 as the centre. The extra ring counts because stretching the centre with filtering can
    // blend in the texels next to it.
    EXPECT_EQ(atlas.FlatCentre(panel, rgba, density), 0xC8090909u);
    EXPECT_NE(atlas.Index(density, &rgba).find(" 8 8 8 8 #C8090909\n"), std::string::npos);
    EXPECT_EQ(atlas.Index(density).find(" #"), std::string::npos) << "no pixels, no centres";
    // Spoils one texel on each side of the ring in turn, by a single step of red, and puts it back
    // so that the sides are tested separately.
    for (const auto& [x, y] : {std::pair{7, 12}, {16, 12}, {12, 7}, {12, 16}}) {
        set(x, y, 201);
        EXPECT_FALSE(atlas.FlatCentre(panel, rgba, density)) << x << " " << y;
        set(x, y, 200);
    }
    set(6, 12, 1);  // two texels out: the edge's own
    EXPECT_TRUE(atlas.FlatCentre(panel, rgba, density));
    const AtlasBuilder::Sprite& icon =
        &panel == &atlas.sprites()[0] ? atlas.sprites()[1] : atlas.sprites()[0];
    // A sprite without slices has no centre to stretch, so no colour is given even though its
    // texels are all alike.
    EXPECT_FALSE(atlas.FlatCentre(icon, rgba, density)) << "not sliced";
}

// Every drawing under assets/UI is in the build's index at both densities;
// the panels' faces are one colour, so their centres are indexed.
TEST(UiAtlas, TheBuiltAtlasHoldsEveryDrawing) {
    namespace fs = std::filesystem;
    // Reads what the build wrote, so the atlas must be built first; a drawing added to the folders
    // without a rebuild fails here.
    for (const char* density : {"1", "2"}) {
        std::ifstream in(engine::build::GeneratedAssetsDir() + "/UI/Atlas@" + density + "x.txt");
        ASSERT_TRUE(in) << density;
        std::stringstream text;
        text << in.rdbuf();
        // The newline before the name and the space after it make the match a whole first word, so
        // a longer name can't stand in for a shorter one.
        for (const char* folder : {"Icons", "Panels"}) {
            for (const auto& e :
                 fs::directory_iterator(engine::build::AssetsDir() + "/UI/" + folder))
                EXPECT_NE(text.str().find("\n" + e.path().stem().string() + " "), std::string::npos)
                    << e.path();
        }
        const std::size_t panel = text.str().find("\npanel ");
        ASSERT_NE(panel, std::string::npos);
        // The match begins at the newline before "panel", so the search for the line's end starts
        // one character later; otherwise it would find that same newline and give an empty line.
        const std::string line = text.str().substr(panel, text.str().find('\n', panel + 1) - panel);
        EXPECT_NE(line.find(" #"), std::string::npos) << line;
    }
}

}  // namespace
