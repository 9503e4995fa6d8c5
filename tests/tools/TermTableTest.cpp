/*
 * Checks how a term's text becomes a C++ accessor name, which keys the table refuses, and what the
 * game's own table yields. The first two tests work on inline text; the last parses the real
 * Terms.tsv, counts its terms by category and looks for sample lines in the generated header.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Files.h"
#include "tools/TermTable.h"

namespace {

using zandrel::tools::TermTable;

TEST(TermTable, AccessorNames) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Get Ready", "Get_Ready"},
        {"Gaps", "Gaps"},
        {"Loading ...", "Loading_"},
        {"100 Career Levels to unlock new Endless Spots!",
         "_100_Career_Levels_to_unlock_new_Endless_Spots_"},
        {"Come get your Free Common Crates before they Expire!",
         "Come_get_your_Free_Common_Crates_before_they_Expir"},
        {"Collect S.K.A.T.E. every day for prizes!", "Collect_S_K_A_T_E_every_day_for_prizes_"},
        {"What's your biggest Combo ever? Check the main menu.",
         "What_s_your_biggest_Combo_ever_Check_the_main_men"},
        {std::string(50, 'a'), std::string(50, 'a')},
        {std::string(51, 'a'), std::string(50, 'a')},
        {"Café crème", "Caf_cr_me"},
        {"3 Stokens", "_3_Stokens"},
    };
    // Each run of other characters becomes one underscore, and a leading digit gets one in front.
    // The cut to 50 comes before runs are merged: "What's your ... main men" is 50 characters, and
    // "? " then shrinks to one underscore, leaving 49.
    for (const auto& [text, name] : cases)
        EXPECT_EQ(TermTable::AccessorName(text), name) << text;
}

TEST(TermTable, RejectsKeysThatMakeNoUsableName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Goals/Get Ready\nGoals/Get-Ready", "also that of \"Goals/Get Ready\""},
        {"Goals/do", "keyword"},
        {"Tips/!Hello", "reserves"},
        {"Goals/Goals", "category's name"},
        {"Goals\nGoals/Get", "has the name of an accessor"},
        {"Translate", "taken"},
        {"Bad Category/x", "category"},
        {"Goals/", "empty"},
    };
    // Names are compared after conversion, so "Get Ready" and "Get-Ready" clash as Get_Ready. A
    // top-level term also clashes with a category of its name, here Goals.
    for (const auto& [keys, why] : cases) {
        TermTable table;
        std::string error;
        EXPECT_FALSE(table.Parse("Key\tEnglish\n" + keys + "\n", error)) << keys;
        // Pins the reason, so a key refused on other grounds still fails.
        EXPECT_NE(error.find(why), std::string::npos) << keys << ": " << error;
    }
}

TEST(TermTable, TheGameTableGivesOneAccessorPerTermByCategory) {
    const auto tsv = engine::files::ReadAll(ZANDREL_SOURCE_DIR "/assets/Localization/Terms.tsv");
    ASSERT_TRUE(tsv);
    TermTable table;
    std::string error;
    ASSERT_TRUE(table.Parse(*tsv, error)) << error;
    std::map<std::string, int> perCategory;
    for (const auto& term : table.terms())
        ++perCategory[term.category];
    // These counts are exact: adding or removing a term in one of these categories means changing
    // its number here.
    const std::map<std::string, int> code = {
        {"", 16},      {"Achievements", 27}, {"Goals", 37}, {"Notifications", 24},
        {"Perks", 16}, {"ScriptMisc", 36},   {"Tips", 44}};
    for (const auto& [category, count] : code)
        EXPECT_EQ(perCategory[category], count) << category;
    // The pages' labels come on top, under their pages' categories.
    for (const char* pages : {"Menus", "Shop", "Hud"})
        EXPECT_GT(perCategory[pages], 0) << pages;
    // Seven categories listed above plus the three page ones make ten, so a new category fails
    // until it is added.
    EXPECT_EQ(perCategory.size(), code.size() + 3);
    const std::string header = table.GenerateHeader("Terms.tsv");
    // The accessor's name is converted, but the key it looks up keeps the original text.
    EXPECT_NE(header.find("static std::string Loading_() { return "
                          "ScriptLocalization::Translate(\"Loading ...\"); }"),
              std::string::npos);
    EXPECT_NE(header.find("class Goals {"), std::string::npos);
}

}  // namespace
