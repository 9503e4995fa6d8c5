/*
 * Checks the texts looked up by key in the current language, and the date and loading tips that
 * the news manager holds. The term accessors take no world argument and reach the language through
 * the global CGame::Instance, so each test depends on whether a GameFixture is alive. The news
 * tests set clock or language on the fixture's world and then look at what the manager still
 * remembers.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CGame.h"
#include "core/CNewsManager.h"
#include "core/ScriptLocalization.h"
#include "support/TestWorld.h"

namespace {

using zandrel::CGame;
using zandrel::CNewsManager;
using zandrel::ScriptLocalization;
using zandrel::testing::TestWorld;

// A world with a game root, through which the term accessors reach the language.
struct GameFixture {
    GameFixture() {
        game = &w->CreateObject("Game").AddComponent<CGame>();
        // Takes the global only when it is free; a game left over from elsewhere would stay in
        // place, which the assertion on Instance in the first test would reveal.
        if (!CGame::Instance) CGame::Instance = game;
    }
    std::string Text(const std::string& key, const std::string& language) {
        return w->localization().Find(key, language);
    }

    TestWorld w;
    CGame* game = nullptr;
};

TEST(ScriptLocalization, AccessorsFollowTheLanguage) {
    GameFixture f;
    ASSERT_EQ(CGame::Instance, f.game);
    // Accessor names are squeezed forms of the keys: a leading digit gets an underscore, a run
    // such as " ..." becomes a single one, and the crates name stops after 50 characters. The full
    // key is therefore spelled out beside each function.
    const std::vector<std::pair<std::string (*)(), std::string>> accessors = {
        {&ScriptLocalization::Goals::Get_Ready, "Goals/Get Ready"},
        {&ScriptLocalization::Loading_, "Loading ..."},
        {&ScriptLocalization::Tips::_100_Career_Levels_to_unlock_new_Endless_Spots_,
         "Tips/100 Career Levels to unlock new Endless Spots!"},
        {&ScriptLocalization::Notifications::Come_get_your_Free_Common_Crates_before_they_Expir,
         "Notifications/Come get your Free Common Crates before they Expire!"},
        {&ScriptLocalization::ScriptMisc::You_Didn_t_Clear_the_Stairs_,
         "ScriptMisc/You Didn't Clear the Stairs!"},
    };
    EXPECT_EQ(ScriptLocalization::Goals::Get_Ready(), "Get Ready");
    for (const std::string& language : engine::Localization::Languages()) {
        ASSERT_TRUE(f.w->localization().SetCurrentLanguage(language));
        for (const auto& [accessor, key] : accessors)
            EXPECT_EQ(accessor(), f.Text(key, language)) << key;
    }
    // The loop leaves the last listed language active, so this also expects Portuguese to be last.
    // The next check makes sure the text really differs from English.
    EXPECT_EQ(ScriptLocalization::Goals::Get_Ready(), f.Text("Goals/Get Ready", "Portuguese"));
    EXPECT_NE(ScriptLocalization::Goals::Get_Ready(), "Get Ready");
}

TEST(ScriptLocalization, WithoutAGameTheKeyStandsIn) {
    // A precondition: it holds only if no earlier test left its game in the global.
    ASSERT_EQ(CGame::Instance, nullptr);
    EXPECT_EQ(ScriptLocalization::Goals::Get_Ready(), "Goals/Get Ready");
}

TEST(News, TodayStandsStillUntilAskedAgain) {
    GameFixture f;
    const engine::DateTime noon(2026, 3, 14, 12, 0, 0, 0, engine::DateTime::Kind::Utc);
    f.w->device().SetNow(noon);
    auto& news = f.w->CreateObject("News").AddComponent<CNewsManager>();
    news.Initialize(*f.game);
    EXPECT_EQ(news.TodaysDate(), noon.ToLocalTime());
    f.w->device().SetNow(noon.AddMinutes(1));
    // Lets the world run after the clock has moved, to show that updates alone do not refresh the
    // date; only GetDate does.
    f.w.RunFor(60);
    EXPECT_EQ(news.TodaysDate(), noon.ToLocalTime());
    news.GetDate();
    EXPECT_EQ(news.TodaysDate(), noon.AddMinutes(1).ToLocalTime());
}

TEST(News, EveryTipCanBeDrawnAndTipsFollowTheLanguage) {
    GameFixture f;
    auto& news = f.w->CreateObject("News").AddComponent<CNewsManager>();
    EXPECT_EQ(news.GetLoadingTip(), "") << "no tips before Initialize";
    news.Initialize(*f.game);
    // A copy, not a reference, so rebuilding the tips below cannot change it.
    const std::vector<std::string> english = news.Data->LoadingTips;
    ASSERT_EQ(english.size(), 44u);
    EXPECT_EQ(english.front(), "100 Career Levels to unlock new Endless Spots!");
    EXPECT_EQ(english[19], "Hold the screen longer to ollie higher.");
    EXPECT_EQ(english.back(), "While in the air, swipe two fingers right to frontflip.");

    std::set<std::string> drawn;
    // With 44 tips and even draws, the chance of missing a given one 2000 times is (43/44)^2000,
    // about 1 in 10^20.
    for (int i = 0; i < 2000; ++i)
        drawn.insert(news.GetLoadingTip());
    EXPECT_EQ(drawn, std::set<std::string>(english.begin(), english.end()));

    f.w->localization().SetCurrentLanguage("Italian");
    // The call comes after the language switch because it rebuilds the list in the language
    // current at that time.
    news.Data->UpdateLoadingTips();
    std::set<std::string> italian;
    for (const std::string& key : f.w->localization().Keys()) {
        // rfind with position 0 can match only at the start, so this is a prefix test. Being a
        // set, the result has 44 entries only if all the Italian tips differ.
        if (key.rfind("Tips/", 0) == 0) italian.insert(f.Text(key, "Italian"));
    }
    ASSERT_EQ(italian.size(), 44u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(italian.count(news.GetLoadingTip()), 1u);
    EXPECT_EQ(english.front(), "100 Career Levels to unlock new Endless Spots!")
        << "a list taken earlier keeps its language";
}

}  // namespace
