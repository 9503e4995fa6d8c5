// Each of the six languages on the pages a player meets most, drawn in SDL's
// offscreen window: the main menu, the shop's tabs, the HUD of a practice
// run and its run statistics, the language chosen on the settings page as a
// player would (from the front end, then from the pause sheet). The labels
// are read back from the UI tree: none may still show the English of a term
// whose text differs in that language (unless the plain list keeps it), and
// no label that names a term, on any page, may run out of its box. The main
// menu lands in build/<preset>/screenshots/language-<language>.png.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "progression/career/CCareerManager.h"
#include "screens/CMenuSettings.h"
#include "screens/CMenuShop.h"
#include "support/GameWorld.h"
#include "tools/lint/PlainList.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPause.h"

namespace {

using engine::Localization;
using zandrel::CGame;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CMenuPause;
using zandrel::CMenuShop;
using zandrel::testing::GameWorld;
using zandrel::tools::PlainList;

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<engine::UiText*> Labels(engine::World& world, bool includeInactive) {
    std::vector<engine::UiText*> out;
    for (const auto& root : world.roots()) {
        for (engine::UiText* label : root->GetComponentsInChildren<engine::UiText>(includeInactive))
            out.push_back(label);
    }
    return out;
}

class LanguageShot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g.test().window()) GTEST_SKIP() << "no OpenGL context from SDL's offscreen driver";
        ASSERT_TRUE(g.Boot());
        const auto text = g->resources().LoadText("Localization/Plain.txt");
        ASSERT_TRUE(text);
        std::vector<std::string> problems;
        plain.Parse(*text, "Plain.txt", problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        const Localization& loc = g->localization();
        for (const std::string& key : loc.Keys())
            englishKeys[loc.Find(key, Localization::kDefaultLanguage)].push_back(key);
    }

    CMenuManager& menus() { return *g.game().MenuManager; }

    // Chooses the language on the open settings page, as a tap on its toggle.
    void Choose(const std::string& language) {
        zandrel::CMenuSettings& settings = *menus().menuSettings;
        ASSERT_EQ(settings.SettingsState(), zandrel::CMenuSettings::SETTINGS_OPEN);
        for (const auto& toggle : settings.LanguageToggles) {
            if (toggle && toggle->gameObject().name().find(Lower(language)) != std::string::npos) {
                ASSERT_TRUE(g.Press(toggle->gameObject().name()));
            }
        }
        ASSERT_EQ(g->localization().CurrentLanguage(), language);
        settings.Back();
        g.test().Frames(2);
    }

    // Every shown label still in English where its term reads otherwise.
    void ExpectTranslated(const std::string& language, const std::string& page) {
        g.test().Frames(2);
        const Localization& loc = g->localization();
        std::set<std::string> translations;
        for (const std::string& key : loc.Keys())
            translations.insert(loc.Find(key, language));
        for (const engine::UiText* label : Labels(g.world(), false)) {
            const std::string& text = label->text();
            if (!label->enabled() || text.empty() || translations.count(text) != 0) continue;
            const auto english = englishKeys.find(text);
            if (english == englishKeys.end()) continue;
            const std::string path = label->gameObject().Path();
            if (plain.KeepsText(text) || plain.KeepsLiveLabel(path)) continue;
            ADD_FAILURE() << language << ", " << page << ": " << path << " still reads '" << text
                          << "' (the term " << english->second.front() << ")";
        }
        for (const engine::UiText* label : Labels(g.world(), false)) {
            shown += label->term().empty() ? 0 : 1;
            ExpectFits(*label, language + ", " + page);
        }
    }

    void ExpectFits(const engine::UiText& label, const std::string& where) {
        const auto* rect = label.GetComponent<engine::RectTransform>();
        if (!rect) return;
        const engine::Vector4 r = rect->rect();
        if (r.z <= 0.0f || r.w <= 0.0f) return;  // laid out by its page when shown
        if (g->GetSystem<engine::UiSystem>()->Overflows(label, {r.z, r.w})) {
            ADD_FAILURE() << where << ": " << label.gameObject().Path() << " ("
                          << (label.term().empty() ? "its own text" : label.term()) << ") '"
                          << label.text() << "' runs out of its " << r.z << " x " << r.w
                          << " box at size " << label.fontSize;
        }
    }

    // Every label of every page that names a term, shown or not, against its box.
    void ExpectFitting(const std::string& language) {
        for (const engine::UiText* label : Labels(g.world(), true)) {
            if (!label->term().empty()) ExpectFits(*label, language);
        }
    }

    void Picture(const std::string& language) {
        auto& render = *g->GetSystem<engine::RenderSystem>();
        const std::string dir = std::string(ZANDREL_BINARY_DIR) + "/screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(render.SaveScreenshot(dir + "/language-" + Lower(language) + ".png"));
    }

    GameWorld g{GameWorld::Offscreen()};
    PlainList plain;
    std::map<std::string, std::vector<std::string>> englishKeys;  // English text to its terms
    int shown = 0;  // labels that named a term, on every page looked at
};

TEST_F(LanguageShot, EveryLanguageReadsOnTheMainMenuTheShopTheHudAndTheRunStatistics) {
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        menus().NextFrontEndState = CMenuFrontEnd::FRONTEND_SETTINGS;
        menus().SetState(CMenuManager::MENU_FRONTEND);
        Choose(language);
        ASSERT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
        ExpectTranslated(language, "main menu");
        Picture(language);
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_SHOP);
        CMenuShop& shop = *menus().menuShop;
        for (void (CMenuShop::*tab)() :
             {&CMenuShop::btnConsumables, &CMenuShop::btnPerks, &CMenuShop::btnOutfits,
              &CMenuShop::btnTricks, &CMenuShop::btnInfo}) {
            (shop.*tab)();
            ExpectTranslated(language, "shop");
        }
        menus().menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_MAIN);
        ExpectFitting(language);
    }

    // A practice run, its language chosen from the pause sheet's settings.
    CGame& game = g.game();
    game.SetGameMode(CGame::MODE_CAREER);
    game.CareerManager->CurrentCityIndex = -1;
    game.CareerManager->CurrentSpotIndex = -1;
    menus().SetState(CMenuManager::MENU_ENTRY);
    game.OnBeginRun();
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        menus().NextPauseState = CMenuPause::PAUSE_SETTINGS;
        menus().SetState(CMenuManager::MENU_PAUSE);
        Choose(language);
        ASSERT_EQ(menus().menuPause->PauseState(), CMenuPause::PAUSE_RUNSTATS);
        ExpectTranslated(language, "run statistics");
        menus().SetState(CMenuManager::MENU_HUD);
        zandrel::HudOf(&game)->gameObject().SetActive(true);
        ExpectTranslated(language, "HUD");
        EXPECT_EQ(menus().menuHeader->txtMenuTitle->text(),
                  g->localization().Find("Practice", language))
            << "the HUD's title";
    }
    EXPECT_GT(shown, 450) << "the pages showed their labels";
}

}  // namespace
