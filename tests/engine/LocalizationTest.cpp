/*
 * Checks how engine::Localization turns a key into text, using either the table a TestWorld finds
 * by default or a temporary assets directory set before the world is built. A lookup tries the
 * current language, then English, then returns the key itself, and LogCapture counts the
 * complaints. The current language lives in the preferences, which is why it outlasts a restart.
 */
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using engine::Localization;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

TEST(Localization, EveryTermHasATextInEveryLanguage) {
    TestWorld w;
    const Localization& loc = w->localization();
    // The game code's 200 terms first, then the pages' own labels.
    ASSERT_GT(loc.Keys().size(), 200u);
    // Keys() keeps the table's order, and the check works both ways: a page label at index 150
    // fails, and so does a game term at 230. Adding a game term moves the boundary, so the 200 has
    // to move too.
    for (std::size_t i = 0; i < loc.Keys().size(); ++i) {
        const std::string& key = loc.Keys()[i];
        const bool pages =
            key.starts_with("Menus/") || key.starts_with("Shop/") || key.starts_with("Hud/");
        EXPECT_EQ(pages, i >= 200) << key;
    }
    for (const std::string& key : loc.Keys()) {
        for (const std::string& language : Localization::Languages()) {
            EXPECT_FALSE(loc.Find(key, language).empty()) << key << " in " << language;
        }
    }
    // The title must appear untranslated in each language's text.
    for (const char* key : {"Notifications/Continue your journey in Zandrel 2!",
                            "Notifications/Hit the streets in Zandrel 2!",
                            "Notifications/Your Zandrel 2 career is waiting for you."}) {
        for (const std::string& language : Localization::Languages()) {
            EXPECT_NE(loc.Find(key, language).find("Zandrel 2"), std::string::npos)
                << key << " in " << language;
        }
    }
}

TEST(Localization, TheLanguageIsAPreferenceThatSurvivesARestart) {
    TestWorld w;
    EXPECT_EQ(w->localization().CurrentLanguage(), "English");
    EXPECT_EQ(w->localization().GetTranslation("Settings"), "Settings");
    EXPECT_TRUE(w->localization().SetCurrentLanguage("German"));
    EXPECT_EQ(w->localization().GetTranslation("Settings"), "Einstellungen");
    {
        engine::LogCapture logs;
        EXPECT_FALSE(w->localization().SetCurrentLanguage("Klingon"));
        EXPECT_TRUE(logs.Contains("UNKNOWN LANGUAGE: Klingon"));
    }
    EXPECT_EQ(w->localization().CurrentLanguage(), "German");
    w.Restart();
    EXPECT_EQ(w->localization().CurrentLanguage(), "German");
    // Writing the preference directly bypasses the check in SetCurrentLanguage. The next read must
    // already give English, so the name is checked when read as well as when set.
    w->prefs().SetString(Localization::kLanguagePref, "Klingon");
    EXPECT_EQ(w->localization().CurrentLanguage(), "English")
        << "an unknown stored name reads as English";
}

TEST(Localization, MissingTextsFallBackToEnglishThenToTheKeyLoggingOncePerKey) {
    // Declared before the world, so the directory is destroyed after it.
    TempDir assets;
    engine::files::CreateDirectories(assets.File("Localization"));
    // The rows cover an unknown language column, an empty French cell, a blank line and a key with
    // no texts at all, with CRLF line ends throughout.
    engine::files::WriteAll(assets.File("Localization/Terms.tsv"),
                            "Key\tEnglish\tFrench\tKlingon\r\n"
                            "Both\tBoth\tLes deux\tcha'\r\n"
                            "EnglishOnly\tEnglish only\t\r\n"
                            "\r\n"
                            "Nothing\r\n");
    TestWorld::Setup setup;
    setup.assetsDir = assets.path();
    engine::LogCapture logs;
    TestWorld w(setup);
    Localization& loc = w->localization();
    loc.SetCurrentLanguage("French");
    EXPECT_EQ(loc.GetTranslation("Both"), "Les deux")
        << "a trailing carriage return is not part of the text";
    // Three rounds, so logging on each lookup would give a count of 3 instead of 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loc.GetTranslation("EnglishOnly"), "English only");
        EXPECT_EQ(loc.GetTranslation("Nothing"), "Nothing");
        EXPECT_EQ(loc.GetTranslation("Goals/Unknown"), "Goals/Unknown");
    }
    EXPECT_EQ(logs.Count("MISSING TRANSLATION: EnglishOnly (French)"), 1);
    EXPECT_EQ(logs.Count("MISSING TRANSLATION: Nothing (French)"), 1);
    EXPECT_EQ(logs.Count("MISSING TERM: Goals/Unknown"), 1);
    EXPECT_EQ(logs.Count("unknown language 'Klingon'"), 1);
    // The blank line adds no key, and looking up Goals/Unknown does not add one either.
    EXPECT_EQ(loc.Keys(), (std::vector<std::string>{"Both", "EnglishOnly", "Nothing"}));
}

TEST(Localization, AMissingTableLeavesEveryKeyAsItIs) {
    TempDir assets;
    TestWorld::Setup setup;
    setup.assetsDir = assets.path();
    TestWorld w(setup);
    // The capture starts after the world is built and still sees the message, so the missing table
    // is reported when localization is first used.
    engine::LogCapture logs;
    EXPECT_EQ(w->localization().GetTranslation("Goals/Get Ready"), "Goals/Get Ready");
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: Localization/Terms !!!"));
    EXPECT_EQ(logs.Count("MISSING TERM: Goals/Get Ready"), 1);
}

}  // namespace
