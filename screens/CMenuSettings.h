#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class UiImage;
class UiToggle;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuMain;
class CSave;

// The settings page: sound, language, quality, world detail, credits,
// sponsors and the outside pages. Every setting lives in the save record
// but the language, which the localisation keeps. The toggles are set from
// the save at start-up by their owners, which runs their handlers: each
// handler does nothing while the game loads.
class CMenuSettings : public engine::Component {
public:
    enum eSettingsState : int {
        SETTINGS_OPENING = 0,
        SETTINGS_OPEN = 1,
        SETTINGS_CLOSING = 2,
        SETTINGS_CLOSED = 3,
        SETTINGS_OFF = 4
    };

    CGame* game = nullptr;
    CMenuPage page;
    engine::Ref<engine::UiToggle> musicToggle;
    engine::Ref<engine::UiToggle> sfxToggle;
    engine::Ref<engine::UiToggle> ambienceToggle;
    engine::Ref<engine::UiToggle> devToggle;
    // One per language; each object's name holds its language's name in lower case.
    std::vector<engine::Ref<engine::UiToggle>> LanguageToggles;
    // Index = quality level 0 to 3.
    std::vector<engine::Ref<engine::UiImage>> QualityButtons;
    engine::Ref<engine::UiToggle> pedsToggle;
    engine::Ref<engine::UiToggle> propsToggle;
    engine::Ref<engine::UiToggle> vehiclesToggle;
    engine::Ref<engine::UiToggle> shadowsToggle;
    engine::Ref<engine::SceneObject> SponsorsCreditsPanel;
    engine::Ref<engine::SceneObject> CreditsPanel;
    engine::Ref<engine::SceneObject> SponsorsPanel;
    // The page's plain buttons; a sponsor button's index is its place in the list.
    engine::Ref<engine::SceneObject> CreditsButton;
    engine::Ref<engine::SceneObject> SponsorsButton;
    engine::Ref<engine::SceneObject> CloseSponsorsCreditsButton;
    std::vector<engine::Ref<engine::SceneObject>> SponsorButtons;
    engine::Ref<engine::SceneObject> BecomeASponsorButton;
    engine::Ref<engine::SceneObject> MusicLicenseButton;
    engine::Ref<engine::SceneObject> PrivacyPolicyButton;
    engine::Ref<engine::SceneObject> TermsOfServiceButton;
    // The outside pages and the more-games list, as the main menu's buttons open them.
    engine::Ref<engine::SceneObject> YouTubeButton, FacebookButton, TwitterButton, DiscordButton,
        InstagramButton, ZandrelButton, MoreGamesButton;
    // The outside pages, configuration values.
    std::string musicLicenseLink;
    std::string privacyPolicyLink;
    std::string termsOfServiceLink;

    // `dev` is the developer menu's object, which is never made: always none.
    void Initialize(CGame& game, CMenuManager& menuManager, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop, CMenuFrontEnd* menuFrontEnd,
                    CMenuPause* menuPause, engine::SceneObject* dev);
    void SetState(eSettingsState state);
    eSettingsState SettingsState() const { return settingsState; }
    eSettingsState SettingsStatePrevious() const { return settingsStatePrevious; }
    // The back button and key: the main menu, or the pause screens' run statistics.
    void Back();
    // The device back key while open: the credits and sponsors first.
    void BackKey();

    // --- handlers ---
    void btnToggleMusic(engine::UiToggle& toggle);
    void btnToggleSfx(engine::UiToggle& toggle);
    void btnToggleAmbience(engine::UiToggle& toggle);
    void btnTogglePeds(engine::UiToggle& toggle);
    void btnToggleProps(engine::UiToggle& toggle);
    void btnToggleVehicles(engine::UiToggle& toggle);
    void btnToggleShadows(engine::UiToggle& toggle);
    // Acts only for the toggle just switched on: its name picks the language.
    void ChangeLanguage(engine::UiToggle& toggle);
    // Applies quality 0 to 3 at once: the preset, the save record and the save file.
    void btnSetQuality(int setting);
    void btnCredits();
    void btnSponsors();
    void btnCloseSponsorsCredits();
    void btnSponsorLink(int sponsorIndex);
    void btnBecomeASponsor();
    void btnMusicLicense();
    void btnPrivacyPolicy();
    void btnTermsOfService();
    void btnDev();
    void btnYouTube();
    void btnFacebook();
    void btnTwitter();
    void btnDiscord();
    void btnInstagram();
    void btnZandrel();
    void btnMoreGames();
    void btnToggleDevHudDisplay(engine::UiToggle& toggle);

    // The language a toggle's object name asks for (the first of the six
    // found in it, in their fixed order); empty when it names none.
    static std::string LanguageInName(std::string_view objectName);
    // Every text composed once and kept, composed again in the current
    // language, in the order later texts build on earlier ones.
    void RebuildTexts();
    // Start-up: the toggle of the current language on, without its handler acting.
    void ShowLanguage(const std::string& language);
    // Something the player changed waits to be written to the save file.
    bool SaveOnExit() const { return saveOnExit; }

private:
    bool acting() const;
    void soundByState(bool on) const;
    void setWorldElement(int element, bool on, bool CSave::*field);
    void showPanel(bool credits);
    void openLink(const std::string& address) const;
    CMenuMain* mainMenu() const;
    void wireToggle(const engine::Ref<engine::UiToggle>& toggle,
                    void (CMenuSettings::*handler)(engine::UiToggle&));
    void wireButtons();

    CMenuManager* menuManager = nullptr;
    engine::Ref<engine::SceneObject> dev;
    eSettingsState settingsState = SETTINGS_OFF;
    eSettingsState settingsStatePrevious = SETTINGS_OFF;
    bool saveOnExit = false;
};

}  // namespace zandrel
