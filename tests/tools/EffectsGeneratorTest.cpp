/*
 * Runs the effects generator on its two text tables and looks at what it reports and writes. The
 * shipped tables must give no problem and leave the expected files in a temporary folder. A second
 * pair of tables, written by the test with faults in them, must give a message for each fault with
 * its table and line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "support/TestWorld.h"
#include "tools/effects/EffectsGenerator.h"

namespace zandrel::testing {
namespace {

const std::string kEffects = std::string(ZANDREL_SOURCE_DIR) + "/assets/Effects/Effects.txt";
const std::string kAreas = std::string(ZANDREL_SOURCE_DIR) + "/assets/Effects/Areas.txt";

// Looks for a part of a line, so whatever the generator puts before or after the fragment does not
// matter.
bool AnyContains(const effectsgen::Problems& p, const std::string& fragment) {
    for (const std::string& line : p.lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(EffectsGenerator, TheTablesMakeEveryResourceWithoutAProblem) {
    TempDir out;
    const auto problems = effectsgen::Generate(kEffects, kAreas, out.path());
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.lines.front();
    int templates = 0;
    for (const auto& e : std::filesystem::directory_iterator(out.File("Prefabs/Effects")))
        templates += e.path().extension() == ".tpl" ? 1 : 0;
    // Counts the .tpl files directly in this folder; a table change that adds or removes a
    // template must change the number too.
    EXPECT_EQ(templates, 26);
    for (const char* sky : {"Default", "Shop", "Streets", "Subways", "Rooftops", "Clouds"})
        for (const char* face : {"Side", "Up", "Down"})
            EXPECT_TRUE(std::filesystem::is_regular_file(
                out.File(std::string("Textures/Skies/") + sky + face + ".png")))
                << sky << face;
    EXPECT_TRUE(std::filesystem::is_regular_file(out.File("Managers/Ambience.tpl")));
}

// A row the generator cannot make is named with its table and line, and fails the build.
TEST(EffectsGenerator, ABrokenRowIsNamed) {
    TempDir out;
    const std::string effects = out.File("Effects.txt");
    const std::string areas = out.File("Areas.txt");
    engine::files::WriteAll(effects,
                            "# a comment\n"
                            "effect Dust/Grit burst=3\n"
                            "effect Dust burst=many wobble=2 rotation=0,90,0\n"
                            "flare Glow\n");
    engine::files::WriteAll(areas,
                            "sky Dusk top=blue horizon=#GG0000\n"
                            "area Shop ambient=#101010 sky=Nowhere\n");
    const auto p = effectsgen::Generate(effects, areas, out.path());
    EXPECT_TRUE(AnyContains(p, "Effects.txt:2: a child row comes after its effect's row"));
    EXPECT_TRUE(AnyContains(p, "Effects.txt:3: burst expects a number, not many"));
    EXPECT_TRUE(AnyContains(p, "Effects.txt:3: unknown key wobble"));
    EXPECT_TRUE(AnyContains(p, "Effects.txt:3: a root is placed on its bone"));
    EXPECT_TRUE(AnyContains(p, "Effects.txt:4: unknown row kind flare"));
    EXPECT_TRUE(AnyContains(p, "Areas.txt:1: top expects #RRGGBB, not blue"));
    // This value has the right length, but G is no hexadecimal digit.
    EXPECT_TRUE(AnyContains(p, "Areas.txt:1: horizon expects #RRGGBB, not #GG0000"));
    EXPECT_TRUE(AnyContains(p, "Areas.txt:2: ambient expects three colours"));
    EXPECT_TRUE(AnyContains(p, "Areas.txt:2: no sky named Nowhere"));
}

}  // namespace
}  // namespace zandrel::testing
