// The settings page on the game's own template: start-up silence, each
// switch taking effect and reaching the save, quality, the language and its
// rebuilt texts, the credits and sponsors, and the way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/CNewsManager.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CConsumableItem.h"
#include "economy/CPerk.h"
#include "economy/CPerksManager.h"
#include "economy/CShopManager.h"
#include "engine/Localization.h"
#include "engine/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Browser.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "presentation/audio/CMusicManager.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuSettings.h"
#include "screens/CMenuShop.h"
#include "support/GameWorld.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CMenuPause;
using zandrel::CMenuSettings;
using zandrel::CSoundManager;
using zandrel::testing::GameWorld;

// A world built with this setup keeps its data in dir. The tests hand it the folder of a game that
// is still running, so the second game can know only what the first has written to disk, not what
// it holds in memory.
GameWorld::Setup InFolder(const std::string& dir) {
    GameWorld::Setup setup;
    setup.world.dataDir = dir;
    return setup;
}

// GoogleTest builds a new fixture for each test, so each one boots its own game. The helpers reach
// the page through the game at each call, and the tests press real buttons by object name or call
// the page's methods directly.
class Settings : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the helpers below can
    // dereference the game's managers without checking them.
    void SetUp() override { ASSERT_TRUE(g.Boot()); }

    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *game().MenuManager; }
    CMenuSettings& page() { return *menus().menuSettings; }
    zandrel::CSave& save() { return *game().SaveManager->Save; }
    std::vector<std::string> Trace(const std::string& prefix) { return g.trace().Matching(prefix); }
    // Counts plays of one sound since the trace was last cleared. The closing bracket is part of
    // the search text, so a sound whose name merely begins with this one is not counted.
    std::size_t Sounds(CSoundManager::eMenuSound sound) {
        return Trace("CSoundManager::PlayMenuSound(" + std::string(CSoundManager::NameOf(sound)) +
                     ")")
            .size();
    }
    // Opens the page from either menu, because Back depends on where it came from. It returns void
    // since ASSERT_EQ can only be used in a function that does.
    void OpenFrom(CMenuManager::eMenuState menu) {
        if (menu == CMenuManager::MENU_FRONTEND) {
            menus().NextFrontEndState = CMenuFrontEnd::FRONTEND_SETTINGS;
        } else {
            menus().NextPauseState = CMenuPause::PAUSE_SETTINGS;
        }
        // The next state has to be set before this call: entering the menu is what consumes it and
        // leads to the settings page.
        menus().SetState(menu);
        ASSERT_EQ(page().SettingsState(), CMenuSettings::SETTINGS_OPEN);
    }
    // Finds a toggle by a word in its object name. The search respects case, so the word must be
    // written as in the name; empty entries are passed over and the first match is returned.
    engine::UiToggle& Language(const std::string& lowerName) {
        for (const auto& t : page().LanguageToggles) {
            if (t && t->gameObject().name().find(lowerName) != std::string::npos) return *t;
        }
        // GoogleTest reports an uncaught exception as a failure of the running test, so a wrong
        // word shows up with its name instead of as a null dereference.
        throw std::runtime_error("no toggle for " + lowerName);
    }

    GameWorld g;
};

TEST_F(Settings, StartUpSetsEveryToggleFromTheSaveAndDoesNothingElse) {
    // Every toggle was set while the game loaded: none of their handlers acted.
    EXPECT_TRUE(Trace("CSoundManager::PlayMenuSound").empty());
    EXPECT_TRUE(Trace("CMenuSettings::RebuildTexts").empty());
    EXPECT_EQ(page().musicToggle->isOn(), save().MusicOn);
    EXPECT_EQ(page().sfxToggle->isOn(), save().SfxOn);
    EXPECT_EQ(page().ambienceToggle->isOn(), save().AmbienceOn);
    EXPECT_EQ(page().pedsToggle->isOn(), save().PedsOn);
    EXPECT_EQ(page().shadowsToggle->isOn(), save().ShadowsOn);
    EXPECT_TRUE(Language("english").isOn());
    EXPECT_FALSE(page().devToggle->gameObject().activeSelf()) << "a development aid, hidden";
    // A press raises this flag and Back clears it again. Were it true here, filling the toggles
    // from the save would have counted as a change by the player.
    EXPECT_FALSE(page().SaveOnExit());
    // The quality the launch chose is the selected button and is in the file.
    const int quality = save().Quality;
    // Compares two truths for each button, so it checks the lit one and the unlit ones together:
    // with quality 2, button 2 must have the selected colour and buttons 0, 1 and 3 must not.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page().QualityButtons[i]->color == menus().menuShop->buttonSelectedColor,
                  i == quality)
            << i;
    }
}

TEST_F(Settings, EachSwitchActsAtOnceWithItsSoundAndIsSavedOnLeaving) {
    OpenFrom(CMenuManager::MENU_FRONTEND);
    // Taken after the page is open, so that a sound played by the opening does not count towards
    // the press.
    const std::size_t backs = Sounds(CSoundManager::BTN_BACK);
    g.Press("Music");
    EXPECT_FALSE(save().MusicOn);
    EXPECT_EQ(Sounds(CSoundManager::BTN_BACK), backs + 1) << "switched off: the back sound";
    g.Press("Effects");
    EXPECT_FALSE(save().SfxOn);
    g.Press("Ambience");
    EXPECT_FALSE(save().AmbienceOn);
    // The value is read before the press and its opposite expected after it, so the check holds
    // whichever way the switch starts. Music, effects and ambience are instead expected to start
    // on.
    const bool peds = save().PedsOn;
    g.Press("Pedestrians");
    EXPECT_EQ(save().PedsOn, !peds);
    g.Press("Props");
    // Only agreement is checked here: the flag the running game uses must equal the saved one,
    // whichever way the press turned it.
    EXPECT_EQ(game().CreateProps, save().PropsOn);
    g.Press("Vehicles");
    EXPECT_EQ(game().CreateVehicles, save().VehiclesOn);
    const bool shadows = save().ShadowsOn;
    g.Press("Shadows");
    EXPECT_EQ(save().ShadowsOn, !shadows);
    // The camera manager is asked as well as the save, which shows that the switch reached the
    // part that uses it and was not just stored.
    EXPECT_EQ(game().CameraManager->ShadowsOn(), !shadows);
    // The presses have changed the save in memory and marked it for writing; Back does the writing
    // and drops the mark.
    EXPECT_TRUE(page().SaveOnExit());

    // Leaving writes them: a new launch on the same folder has them all.
    page().Back();
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    EXPECT_FALSE(page().SaveOnExit());
    GameWorld again(InFolder(g->dataDir()));
    ASSERT_TRUE(again.Boot());
    const zandrel::CSave& kept = *again.game().SaveManager->Save;
    EXPECT_FALSE(kept.MusicOn);
    EXPECT_FALSE(kept.SfxOn);
    EXPECT_FALSE(kept.AmbienceOn);
    EXPECT_EQ(kept.PedsOn, !peds);
    EXPECT_EQ(kept.ShadowsOn, !shadows);
    CMenuSettings& page2 = *again.game().MenuManager->menuSettings;
    // The new game's toggles are set from the loaded file, so this covers the whole way round:
    // press, save, file, load, toggle.
    EXPECT_FALSE(page2.musicToggle->isOn());
    EXPECT_FALSE(page2.sfxToggle->isOn());
}

TEST_F(Settings, QualityAppliesThePresetAtOnceAndWritesTheFileAfterItsFrame) {
    OpenFrom(CMenuManager::MENU_FRONTEND);
    // As with the switches, the count is taken after opening, and the press must add exactly one.
    const std::size_t accepts = Sounds(CSoundManager::BTN_ACCEPT);
    g.Press("Quality0");
    EXPECT_EQ(Sounds(CSoundManager::BTN_ACCEPT), accepts + 1);
    EXPECT_EQ(save().Quality, 0);
    EXPECT_EQ(page().QualityButtons[0]->color, menus().menuShop->buttonSelectedColor);
    EXPECT_EQ(page().QualityButtons[3]->color, menus().menuShop->buttonUnselectedColor);
    // The trace shows that the preset was passed to the camera manager, not merely noted in the
    // save and on the buttons.
    EXPECT_FALSE(Trace("CCameraManager::SetQualitySetting(0)").empty());
    // Written once the press's frame is over, without leaving the page.
    g.test().Frames(1);
    // Back has not been called, so unlike the switches this setting must already be in the file
    // when the second game reads it.
    GameWorld again(InFolder(g->dataDir()));
    ASSERT_TRUE(again.Boot());
    EXPECT_EQ(again.game().SaveManager->Save->Quality, 0);
    EXPECT_EQ(again.game().MenuManager->menuSettings->QualityButtons[0]->color,
              again.game().MenuManager->menuShop->buttonSelectedColor);
}

TEST_F(Settings, ALanguageToggleSwitchesTheLanguageAndRebuildsTheKeptTexts) {
    OpenFrom(CMenuManager::MENU_FRONTEND);
    // These three are copies, not references, because the press rebuilds the originals in place
    // and there would be nothing left to compare with.
    const std::string englishBail = game().bail.BailReasonText[CGame::BAIL_SIDEWAYS];
    const std::vector<std::string> englishTips = game().NewsManager->Data->LoadingTips;
    const std::string englishPerk = game().PerksManager->GetPerk(0)->Name;
    // Cleared so that the order checked further down holds only the calls caused by the press.
    g.trace().Clear();
    g.Press(Language("french").gameObject().name());
    EXPECT_EQ(g->localization().CurrentLanguage(), "French");
    EXPECT_FALSE(Language("english").isOn()) << "one language at a time";
    // These three checks prove only that the texts changed. The exact French words are checked
    // below on the crates, the shop item and the page.
    EXPECT_NE(game().bail.BailReasonText[CGame::BAIL_SIDEWAYS], englishBail);
    EXPECT_NE(game().NewsManager->Data->LoadingTips, englishTips);
    EXPECT_NE(game().PerksManager->GetPerk(0)->Name, englishPerk);
    // The shipments and crates, and every word the open page shows, follow at once.
    using zandrel::CRewardManager;
    const zandrel::CMenuCrateMain& crates = *menus().menuCrate->menuCrateMain;
    EXPECT_EQ(crates.crateTypeNames[CRewardManager::CRATEPACK_EPIC], "Cargaison épique");
    EXPECT_EQ(crates.crateTypeNames[CRewardManager::CRATE_COMMON], "Caisse commune");
    EXPECT_EQ(game().ShopManager->GetCratePackItem(CRewardManager::CRATEPACK_RARE).DisplayName,
              "Cargaison rare");
    EXPECT_EQ(page().page.header->txtMenuTitle->text(), "Paramètres");
    // This title is looked up by its path below the page, so it stands for the texts that sit in
    // the template rather than in a list kept by a manager.
    const engine::SceneObject* title = page().gameObject().Find("Content/Language/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::UiText>()->text(), "Langue");
    // In order: the tips, the achievements, the records, the goals, the shop, the rest.
    const auto calls = Trace("C");
    // The prefix "C" fetches the calls of every traced class whose name starts with it, in the
    // order they were made. Of these only exact matches of the two steps are kept.
    std::vector<std::string> order;
    for (const std::string& c : calls) {
        for (const char* step : {"CMenuSettings::RebuildTexts", "CMenuShop::InitConsumables"}) {
            if (c == step) order.push_back(c);
        }
    }
    // Comparing whole lists also fails if either step ran twice, was left out or came in the other
    // order.
    EXPECT_EQ(order, (std::vector<std::string>{"CMenuSettings::RebuildTexts",
                                               "CMenuShop::InitConsumables"}));
    // The language is the localisation's: a new launch speaks French and shows it.
    GameWorld again(InFolder(g->dataDir()));
    ASSERT_TRUE(again.Boot());
    EXPECT_EQ(again->localization().CurrentLanguage(), "French");
    // Exactly the French toggle may be on. This loop checks the others too, so a toggle left on
    // from the default language would fail.
    for (const auto& t : again.game().MenuManager->menuSettings->LanguageToggles)
        EXPECT_EQ(t->isOn(), t->gameObject().name().find("french") != std::string::npos);
}

// No game is booted, as LanguageInName needs only the name. Case does not matter, and a name
// without a language gives an empty string. With two languages the position in the name does not
// decide: "spanish_or_french" gives French and "italian+english" gives English, though the other
// word stands first in both.
TEST(SettingsLanguage, TheFirstLanguageWordInAToggleNameWins) {
    struct Case {
        const char* name;
        const char* language;
    };
    // clang-format off
    const Case cases[] = {
        {"Toggle_german",          "German"},
        {"GermanToggle",           "German"},
        {"toggle_portuguese",      "Portuguese"},
        {"spanish_or_french",      "French"},
        {"italian+english",        "English"},
        {"Toggle",                 ""},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CMenuSettings::LanguageInName(c.name), c.language) << c.name;
}

TEST_F(Settings, SwitchingALanguageOffDoesNothingByItself) {
    OpenFrom(CMenuManager::MENU_FRONTEND);
    engine::UiToggle& english = Language("english");
    page().ChangeLanguage(english);  // on already: the one switched on acts, once
    // Counted after the call above, so whatever that call rebuilt is already included and only the
    // next one is measured.
    const std::size_t rebuilt = Trace("CMenuSettings::RebuildTexts").size();
    english.SetIsOn(false, false);
    // Picking another language turns one toggle off and another on. If the one going off acted as
    // well, the texts would be rebuilt for the language being left.
    page().ChangeLanguage(english);
    EXPECT_EQ(Trace("CMenuSettings::RebuildTexts").size(), rebuilt);
    EXPECT_EQ(g->localization().CurrentLanguage(), "English");
}

TEST_F(Settings, CreditsAndSponsorsHideTheHeaderUntilClosedAndOpenTheirPages) {
    OpenFrom(CMenuManager::MENU_FRONTEND);
    engine::SceneObject& header = menus().menuHeader->gameObject();
    g.Press("Credits");
    EXPECT_TRUE(page().SponsorsCreditsPanel->activeSelf());
    EXPECT_TRUE(page().CreditsPanel->activeSelf());
    EXPECT_FALSE(page().SponsorsPanel->activeSelf());
    EXPECT_FALSE(header.activeSelf());
    page().BackKey();  // the back key closes the panel first
    EXPECT_FALSE(page().SponsorsCreditsPanel->activeSelf());
    EXPECT_TRUE(header.activeSelf());
    EXPECT_EQ(page().SettingsState(), CMenuSettings::SETTINGS_OPEN);

    g.Press("Sponsors");
    EXPECT_TRUE(page().SponsorsPanel->activeSelf());
    g.Press("Sponsor1");
    g.Press("BecomeASponsor");
    // A cast to a reference throws if the service is of another type, so the test fails here
    // rather than reading a wrong object.
    auto& browser = dynamic_cast<engine::DesktopBrowser&>(g.Service<engine::Browser>());
    // Must be fatal: with fewer than two entries, size() - 2 below would wrap round to a huge
    // index.
    ASSERT_GE(browser.opened().size(), 2u);
    // Two pages were opened, the sponsor's first. The last but one is therefore link 1, from the
    // button Sponsor1, and the last is the contact page.
    EXPECT_EQ(browser.opened()[browser.opened().size() - 2], game().sponsors.SponsorLinks[1]);
    EXPECT_EQ(browser.opened().back(), game().SponsorContactUsLink());

    // Opening again starts with the panel closed.
    page().BackKey();
    // The back key before this closed only the sponsors panel; this call leaves the page itself.
    page().Back();
    OpenFrom(CMenuManager::MENU_FRONTEND);
    EXPECT_FALSE(page().SponsorsCreditsPanel->activeSelf());
}

// The outside pages open as the main menu's buttons open them, with the same
// events; the more-games list says it came from the settings.
TEST_F(Settings, TheOutsidePagesAndMoreGamesGoThroughTheMainMenusHandlers) {
    OpenFrom(CMenuManager::MENU_FRONTEND);
    auto& browser = dynamic_cast<engine::DesktopBrowser&>(g.Service<engine::Browser>());
    auto& analytics = g.Service<engine::LocalAnalytics>();
    using Button = engine::Ref<engine::SceneObject> CMenuSettings::*;
    // Clicks the button held in the given member of the page. It gives false if the member is
    // empty, has no button component or refuses the click, so one assertion covers all three.
    auto press = [this](Button button) {
        engine::SceneObject* object = (page().*button).get();
        auto* click = object ? object->GetComponent<engine::UiButton>() : nullptr;
        return click && click->Click();
    };
    const struct {
        Button button;
        const char* setting;
        const char* event;  // none: no event
    } rows[] = {
        {&CMenuSettings::YouTubeButton, "web.youtube", "social_youtube"},
        {&CMenuSettings::FacebookButton, "web.facebook", "social_facebook"},
        {&CMenuSettings::TwitterButton, "web.twitter", "social_twitter"},
        {&CMenuSettings::DiscordButton, "web.discord", nullptr},
        {&CMenuSettings::InstagramButton, "web.instagram", nullptr},
        {&CMenuSettings::ZandrelButton, "web.zandrel", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        const std::size_t accepts = Sounds(CSoundManager::BTN_ACCEPT);
        ASSERT_TRUE(press(row.button));
        ASSERT_FALSE(browser.opened().empty());
        // The address is compared with the game's settings and not with a copy in the test, so
        // changing a link needs no change here.
        EXPECT_EQ(browser.opened().back(), g->settings().GetString(row.setting));
        if (row.event) {
            // The count runs over the whole test, so 1 means this press sent the event once and no
            // other row sent it before.
            EXPECT_EQ(analytics.Count(row.event), 1);
        }
        EXPECT_EQ(Sounds(CSoundManager::BTN_ACCEPT), accepts + 1);
    }
    ASSERT_TRUE(press(&CMenuSettings::MoreGamesButton));
    const auto* open = analytics.Last("more_games_open");
    ASSERT_NE(open, nullptr);
    // A missing parameter reads as an empty string and fails the comparison instead of throwing.
    EXPECT_EQ(open->params.value("navigation_source", ""), "Settings Menu");
    EXPECT_TRUE(save().MoreGamesClicked);
}

TEST_F(Settings, TheDeveloperToggleSwitchesTheHudsDeveloperDisplay) {
    zandrel::CMenuHud& hud = *menus().menuHud;
    ASSERT_FALSE(hud.DevDisplay);
    page().devToggle->SetIsOn(true);
    EXPECT_TRUE(hud.DevDisplay);
    // An absolute count works because the page is not opened here and start-up plays no menu
    // sound, as the first test shows.
    EXPECT_EQ(Sounds(CSoundManager::BTN_ACCEPT), 1u);
    page().devToggle->SetIsOn(false);
    EXPECT_FALSE(hud.DevDisplay);
    EXPECT_EQ(Sounds(CSoundManager::BTN_BACK), 1u);
}

TEST_F(Settings, BackReturnsWhereThePageWasOpenedFrom) {
    // Both ways run in one game, so the second opening must replace the origin remembered from the
    // first; a stale one would lead back to the pause menu.
    OpenFrom(CMenuManager::MENU_PAUSE);
    page().Back();
    EXPECT_EQ(menus().menuPause->PauseState(), CMenuPause::PAUSE_RUNSTATS);
    OpenFrom(CMenuManager::MENU_FRONTEND);
    page().Back();
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
}

}  // namespace
