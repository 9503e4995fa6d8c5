// The localisation linter on a page and a table broken in every way it
// checks: one line per fault, naming the file and line; what the plain list
// keeps passes. The game's own pages are linted by the suite (Content.Terms).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"
#include "tools/lint/PlainList.h"
#include "tools/lint/TermLint.h"

namespace {

using zandrel::testing::TestWorld;
using zandrel::tools::PlainList;
using zandrel::tools::TermLint;

constexpr const char* kTable =
    "Key\tEnglish\tFrench\tItalian\tGerman\tSpanish\tPortuguese\n"
    "Menus/Play\tPlay\tJouer\tGioca\tSpielen\tJugar\tJogar\n"
    "Menus/Back\tBack\tRetour\tIndietro\t\tAtrás\tVoltar\n"
    "Menus/Hanzi\tWord\tMot\t字\tWort\tPalabra\tPalavra\n"
    "Menus/Play\tPlay\tJouer\tGioca\tSpielen\tJugar\tJogar\n";

constexpr const char* kPlain =
    "# kept\n"
    "text Zandrel 2\n"
    "label Prefabs/Page:Popup\n"
    "nonsense\n";

constexpr const char* kPage = R"(object Page
  object Title
    component UiText text="@Menus/Play" font=DejaVuSans-Bold
  object Back
    component UiText text="@Menus/Back"
  object Gone
    component UiText text="@Menus/Gone"
  object Name
    component UiText text="Zandrel 2"
  object Count
    component UiText text="0/5 - X"
  object Caption
    component UiText text="<#FF0000>Free</color> crates"
  object Popup
    object Quit
      component UiText text="Quit"
)";

bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(TermLint, EveryFaultOfAPageAndItsTableIsOneLine) {
    TestWorld w;
    // The page is parsed against this registry, so the component types go in first.
    engine::RegisterEngineComponents(w->resources().registry());
    const auto page = engine::Template::Parse(kPage, "Prefabs/Page.tpl", w->resources().registry());
    ASSERT_TRUE(page);
    TermLint lint;
    // The table and the plain list are read before the page, since its labels are judged against
    // both.
    lint.ReadTable(kTable, "Terms.tsv");
    lint.ReadPlainList(kPlain, "Plain.txt");
    lint.LintTemplate(*page, "Prefabs/Page");
    engine::UiSystem ui;
    // Title alone names a font, and its term is Menus/Play, yet the expected fault lies in
    // Menus/Hanzi: a font is checked against the whole table, not just the terms shown in it.
    lint.LintGlyphs(ui, w->resources());
    const auto& p = lint.problems();
    // clang-format off
    const char* expected[] = {
        "Terms.tsv:3: 'Menus/Back' has no German text",
        "Terms.tsv:5: 'Menus/Play' appears twice",
        "Plain.txt:4: expected 'text TEXT' or 'label TEMPLATE[:PATH]'",
        "Prefabs/Page.tpl:7: Gone names the term 'Menus/Gone', which Terms.tsv lacks",
        "Prefabs/Page.tpl:13: Caption shows the word '<#FF0000>Free</color> crates' but names no term",
        "Terms.tsv: font DejaVuSans-Bold has no glyph for U+5B57 (first in 'Menus/Hanzi', Italian)",
        "Terms.tsv: the default font has no glyph for U+5B57",
    };
    // clang-format on
    for (const char* line : expected)
        EXPECT_TRUE(Has(p, line)) << "missing: " << line;
    // The loop above finds missing lines; the exact count catches extra ones.
    EXPECT_EQ(p.size(), std::size(expected)) << ::testing::PrintToString(p);
    EXPECT_FALSE(Has(p, "Title")) << "a named term with every text passes";
    EXPECT_FALSE(Has(p, "Quit")) << "the plain list keeps the popup";
    // Labels that pass count too: Title, Back, Gone, Name, Count, Caption and Quit.
    EXPECT_EQ(lint.labels(), 7);
}

TEST(TermLint, WordsAreTwoLettersInARowAndKeptLabelsAreFoundInTheRunningGame) {
    // Letters are counted as characters, not bytes: "Ü" takes two bytes but is one letter. Markup
    // is left out, or "color" in the closing tag would make the last case a word.
    const std::pair<const char*, bool> words[] = {
        {"Play", true}, {"Ü", false},   {"ÄÖ", true},
        {"0/5", false}, {"X", false},   {"T1", false},
        {"---", false}, {"¡Ya!", true}, {"<#FFD040>3</color>", false},
    };
    for (const auto& [text, word] : words)
        EXPECT_EQ(TermLint::IsWord(text), word) << text;

    PlainList list;
    std::vector<std::string> problems;
    list.Parse("label Prefabs/Menus/Ad:OurAd/Skip\nlabel Prefabs/Dev/DevMenu\n", "Plain.txt",
               problems);
    EXPECT_TRUE(problems.empty());
    // A kept path covers what lies below it and matches whole segments, so OurAd/Skip keeps
    // OurAd/Skip/Label but not OurAd/Skipper. A row without a path keeps the entire template.
    EXPECT_TRUE(list.KeepsLabel("Prefabs/Menus/Ad", "OurAd/Skip/Label"));
    EXPECT_FALSE(list.KeepsLabel("Prefabs/Menus/Ad", "OurAd/Skipper"));
    EXPECT_TRUE(list.KeepsLabel("Prefabs/Dev/DevMenu", "Any/Label"));
    // In the running game the template shows up as an object named Ad(Clone) somewhere down the
    // path, and the kept path must follow it segment by segment.
    EXPECT_TRUE(list.KeepsLiveLabel("Root/Canvas/Ad(Clone)/OurAd/Skip/Label"));
    EXPECT_FALSE(list.KeepsLiveLabel("Root/Canvas/Ad(Clone)/NotOurAd/Skip/Label"));
}

}  // namespace
