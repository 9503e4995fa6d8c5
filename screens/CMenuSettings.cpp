/*
 * Turns presses on the settings page into live changes to the game and keeps track of what must be
 * saved. Initialize binds the page and connects toggles and buttons to their handlers, so it has
 * to run before SetState shows anything. Sound and world switches act at once and raise
 * saveOnExit, which closing the page turns into a single write of the save file. Quality asks for
 * its own write, and a language change recomposes the stored texts. The toggle handlers share the
 * acting() gate, which also guarantees them a game pointer.
 */
#include "screens/CMenuSettings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/CGame.h"
#include "core/CNewsManager.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CPerksManager.h"
#include "economy/CShopManager.h"
#include "economy/DPerks.h"
#include "engine/CallTrace.h"
#include "engine/Localization.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/services/Browser.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "presentation/audio/CMusicManager.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuShop.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"

namespace zandrel {

namespace {

// Works byte by byte. The lambda takes an unsigned char because std::tolower has undefined
// behaviour for negative values, which a plain char can hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

void CMenuSettings::Initialize(CGame& g, CMenuManager& manager, CMenuHeader* menuHeader,
                               engine::SceneObject* backdrop, CMenuFrontEnd* /*menuFrontEnd*/,
                               CMenuPause* /*menuPause*/, engine::SceneObject* devObject) {
    game = &g;
    menuManager = &manager;
    dev = devObject;
    // Bind comes before the closing SetState(SETTINGS_OFF), which already calls page.Hide().
    page.Bind(g, gameObject(), menuHeader, backdrop);
    const engine::Settings& settings = world().settings();
    // The three addresses are read once here and kept; openLink later treats an empty one as not
    // configured.
    musicLicenseLink = settings.GetString("music.licensePage");
    privacyPolicyLink = settings.GetString("privacy.policyPage");
    termsOfServiceLink = settings.GetString("terms.servicePage");
    wireToggle(musicToggle, &CMenuSettings::btnToggleMusic);
    wireToggle(sfxToggle, &CMenuSettings::btnToggleSfx);
    wireToggle(ambienceToggle, &CMenuSettings::btnToggleAmbience);
    wireToggle(pedsToggle, &CMenuSettings::btnTogglePeds);
    wireToggle(propsToggle, &CMenuSettings::btnToggleProps);
    wireToggle(vehiclesToggle, &CMenuSettings::btnToggleVehicles);
    wireToggle(shadowsToggle, &CMenuSettings::btnToggleShadows);
    wireToggle(devToggle, &CMenuSettings::btnToggleDevHudDisplay);
    for (const auto& toggle : LanguageToggles)
        wireToggle(toggle, &CMenuSettings::ChangeLanguage);
    wireButtons();
    SetState(SETTINGS_OFF);
}

// Ties one toggle to one member function, so all the switches share a single listener shape. A
// toggle the template leaves out is skipped.
void CMenuSettings::wireToggle(const engine::Ref<engine::UiToggle>& toggle,
                               void (CMenuSettings::*handler)(engine::UiToggle&)) {
    if (!toggle) return;
    // The bool handed to the listener is ignored: handlers read toggle.isOn() themselves. Page and
    // toggle are held as Refs and both are checked at the time of the call, so the handler never
    // runs on a null one.
    toggle->AddListener([self = engine::Ref<CMenuSettings>(this), toggle, handler](bool) {
        CMenuSettings* page = self.get();
        engine::UiToggle* t = toggle.get();
        if (page && t) (page->*handler)(*t);
    });
}

void CMenuSettings::wireButtons() {
    CMenuPage::Wire(CreditsButton, *this, &CMenuSettings::btnCredits);
    CMenuPage::Wire(SponsorsButton, *this, &CMenuSettings::btnSponsors);
    CMenuPage::Wire(CloseSponsorsCreditsButton, *this, &CMenuSettings::btnCloseSponsorsCredits);
    CMenuPage::Wire(BecomeASponsorButton, *this, &CMenuSettings::btnBecomeASponsor);
    CMenuPage::Wire(MusicLicenseButton, *this, &CMenuSettings::btnMusicLicense);
    CMenuPage::Wire(PrivacyPolicyButton, *this, &CMenuSettings::btnPrivacyPolicy);
    CMenuPage::Wire(TermsOfServiceButton, *this, &CMenuSettings::btnTermsOfService);
    CMenuPage::Wire(YouTubeButton, *this, &CMenuSettings::btnYouTube);
    CMenuPage::Wire(FacebookButton, *this, &CMenuSettings::btnFacebook);
    CMenuPage::Wire(TwitterButton, *this, &CMenuSettings::btnTwitter);
    CMenuPage::Wire(DiscordButton, *this, &CMenuSettings::btnDiscord);
    CMenuPage::Wire(InstagramButton, *this, &CMenuSettings::btnInstagram);
    CMenuPage::Wire(ZandrelButton, *this, &CMenuSettings::btnZandrel);
    CMenuPage::Wire(MoreGamesButton, *this, &CMenuSettings::btnMoreGames);
    // The index is copied into each listener, so it stays the place in the list even when entries
    // are skipped: with entry 1 empty, entries 0 and 2 still send 0 and 2.
    for (std::size_t i = 0; i < SponsorButtons.size(); ++i) {
        engine::UiButton* button =
            SponsorButtons[i] ? SponsorButtons[i]->GetComponent<engine::UiButton>() : nullptr;
        if (!button) continue;
        button->AddListener([self = engine::Ref<CMenuSettings>(this), index = static_cast<int>(i)] {
            if (CMenuSettings* page = self.get()) page->btnSponsorLink(index);
        });
    }
    for (std::size_t i = 0; i < QualityButtons.size(); ++i) {
        // The list holds images, needed for the highlight in btnSetQuality, so the clickable part
        // is fetched from each as a component. The position in the list is the quality level sent.
        engine::UiButton* button =
            QualityButtons[i] ? QualityButtons[i]->GetComponent<engine::UiButton>() : nullptr;
        if (!button) continue;
        button->AddListener(
            [self = engine::Ref<CMenuSettings>(this), quality = static_cast<int>(i)] {
                if (CMenuSettings* page = self.get()) page->btnSetQuality(quality);
            });
    }
}

// Opening and closing pass straight through by calling SetState again from inside the switch. From
// SETTINGS_OFF, SETTINGS_OPENING ends with the state at SETTINGS_OPEN and the previous state at
// SETTINGS_OPENING, not SETTINGS_OFF. Nothing may follow the inner call in a case that relies on
// the outer state, since settingsState has moved on by then.
void CMenuSettings::SetState(eSettingsState state) {
    settingsStatePrevious = settingsState;
    settingsState = state;
    engine::TraceCall(*this, "CMenuSettings::SetState({})", static_cast<int>(state));
    switch (state) {
        case SETTINGS_OPENING:
            CMenuPage::SetShown(dev, false);
            page.Open(page.Term("Settings"), false, true);
            // The credits panel may still be showing from an earlier visit, so each opening starts
            // without it.
            CMenuPage::SetShown(SponsorsCreditsPanel, false);
            SetState(SETTINGS_OPEN);
            break;
        case SETTINGS_OPEN:
            page.Show();
            break;
        case SETTINGS_CLOSING:
            page.CloseBars();
            SetState(SETTINGS_CLOSED);
            break;
        case SETTINGS_CLOSED:
            // A switch changed only the record in memory: a player who quits now keeps it.
            if (saveOnExit && game && game->SaveManager) game->SaveManager->SaveGame();
            // Lowered after the write, so a later visit in which nothing changes does not write
            // the file again.
            saveOnExit = false;
            page.HandOver();
            break;
        case SETTINGS_OFF:
            page.Hide();
            break;
    }
}

// The destination is set before SETTINGS_CLOSING because that call runs through SETTINGS_CLOSED
// and page.HandOver() before it returns; setting it afterwards would be too late. With no menu
// manager the menu counts as MENU_OFF and neither destination is touched.
void CMenuSettings::Back() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    const CMenuManager* menus = page.manager();
    const CMenuManager::eMenuState menu = menus ? menus->MenuState() : CMenuManager::MENU_OFF;
    if (menu == CMenuManager::MENU_FRONTEND)
        page.nextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
    else if (menu == CMenuManager::MENU_PAUSE)
        page.nextPauseState = CMenuPause::PAUSE_RUNSTATS;
    SetState(SETTINGS_CLOSING);
}

void CMenuSettings::BackKey() {
    // Key presses in the other states are dropped, so a page that is already closed cannot start
    // closing again.
    if (settingsState != SETTINGS_OPEN) return;
    if (SponsorsCreditsPanel && SponsorsCreditsPanel->activeSelf())
        btnCloseSponsorsCredits();
    else
        Back();
}

// ---------------------------------------------------------------------------
// Toggles

bool CMenuSettings::acting() const {
    // Checks the pointer as well as the state, so a handler that has passed this gate may use game
    // without a check of its own.
    return game && game->GameState() != CGame::GAME_LOAD;
}

void CMenuSettings::soundByState(bool on) const {
    page.PlayMenuSound(on ? CSoundManager::BTN_ACCEPT : CSoundManager::BTN_BACK);
}

void CMenuSettings::btnToggleMusic(engine::UiToggle& toggle) {
    if (!acting()) return;
    if (game->MusicManager) game->MusicManager->ToggleMusic(toggle.isOn());
    saveOnExit = true;
    soundByState(toggle.isOn());
}

void CMenuSettings::btnToggleSfx(engine::UiToggle& toggle) {
    if (!acting()) return;
    if (game->SoundManager) game->SoundManager->ToggleSfx(toggle.isOn());
    saveOnExit = true;
    // The accept sound plays for both directions here, where the other switches choose by state.
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
}

void CMenuSettings::btnToggleAmbience(engine::UiToggle& toggle) {
    if (!acting()) return;
    if (game->SoundManager) game->SoundManager->ToggleAmbience(toggle.isOn());
    saveOnExit = true;
    soundByState(toggle.isOn());
}

// Callers must have passed acting(), because game is used unchecked. The live world changes first,
// then the matching flag in the save record, which reaches the file when the page closes. The
// element travels as an int because the header merely forward declares CGame, and a nested enum
// cannot be named through that.
void CMenuSettings::setWorldElement(int element, bool on, bool CSave::*field) {
    game->ToggleGameElement(static_cast<CGame::eElementType>(element), on);
    // The pointer to member picks which flag is written, for example &CSave::PedsOn. It is applied
    // to the raw pointer from get(), as ->* is a separate operator from ->.
    if (game->SaveManager && game->SaveManager->Save) game->SaveManager->Save.get()->*field = on;
    saveOnExit = true;
    soundByState(on);
}

void CMenuSettings::btnTogglePeds(engine::UiToggle& toggle) {
    if (acting()) setWorldElement(CGame::PEDS, toggle.isOn(), &CSave::PedsOn);
}

void CMenuSettings::btnToggleProps(engine::UiToggle& toggle) {
    if (acting()) setWorldElement(CGame::PROPS, toggle.isOn(), &CSave::PropsOn);
}

void CMenuSettings::btnToggleVehicles(engine::UiToggle& toggle) {
    if (acting()) setWorldElement(CGame::VEHICLES, toggle.isOn(), &CSave::VehiclesOn);
}

void CMenuSettings::btnToggleShadows(engine::UiToggle& toggle) {
    if (acting()) setWorldElement(CGame::SHADOWS, toggle.isOn(), &CSave::ShadowsOn);
}

// ---------------------------------------------------------------------------
// Quality and language

void CMenuSettings::btnSetQuality(int setting) {
    engine::TraceCall(*this, "CMenuSettings::btnSetQuality({})", setting);
    // Accepts one level more than kQualityMemoryMB has entries: a table of three would allow 0 to
    // 3 and reject 4.
    if (setting < 0 || setting >= static_cast<int>(CGame::kQualityMemoryMB.size()) + 1) {
        engine::Log::Warningf("# # # NO QUALITY PRESET: {} !!!", setting);
        return;
    }
    // Loading silences the sound but does not stop the change, unlike in the toggle handlers.
    if (acting()) page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    const CMenuShop* shop = game && game->MenuManager ? game->MenuManager->menuShop.get() : nullptr;
    // Every button is redrawn, so the old highlight goes as the new one appears: with setting 2 of
    // four buttons, the calls pass false, false, true, false. Without a shop page, whose
    // ShowSelected does the drawing, the loop does not run. It comes before the save check, so the
    // highlight follows even when there is no record.
    for (std::size_t i = 0; shop && i < QualityButtons.size(); ++i) {
        if (engine::UiImage* image = QualityButtons[i].get())
            shop->ShowSelected(*image, static_cast<int>(i) == setting);
    }
    if (!game || !game->SaveManager || !game->SaveManager->Save) return;
    game->SaveManager->Save->Quality = setting;
    if (game->CameraManager) game->CameraManager->SetQualitySetting(setting);
    // Quality does not go through saveOnExit: its write is requested here, without waiting for the
    // page to close.
    game->SaveManager->SaveGameAfterFrame();
}

std::string CMenuSettings::LanguageInName(std::string_view objectName) {
    const std::string name = Lower(objectName);
    for (const std::string& language : engine::Localization::Languages()) {
        // Both sides are lowered, so case does not matter, but the result keeps the spelling from
        // Languages(). If that list holds "French", an object named "btnFrench" yields "French".
        // Should one language's name be contained in another's, the one listed earlier wins.
        if (name.find(Lower(language)) != std::string::npos) return language;
    }
    return std::string();
}

void CMenuSettings::ChangeLanguage(engine::UiToggle& toggle) {
    if (!acting() || !toggle.isOn()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    const std::string language = LanguageInName(toggle.gameObject().name());
    // A toggle whose name matches no language leaves the current one in place; the texts are
    // recomposed all the same. saveOnExit stays as it was, since the choice is not part of the
    // save record.
    if (!language.empty()) world().localization().SetCurrentLanguage(language);
    RebuildTexts();
}

void CMenuSettings::ShowLanguage(const std::string& language) {
    for (const auto& toggle : LanguageToggles) {
        // The comparison is exact, so the language has to be spelled as in Languages(). Toggles
        // that do not match are left as they are, not switched off.
        if (toggle && LanguageInName(toggle->gameObject().name()) == language)
            toggle->SetIsOn(true, false);
    }
}

// Each owner is checked separately, so one that does not exist yet is passed over and the rest are
// still updated.
void CMenuSettings::RebuildTexts() {
    engine::TraceCall(*this, "CMenuSettings::RebuildTexts");
    if (!game) return;
    if (game->NewsManager && game->NewsManager->Data) game->NewsManager->Data->UpdateLoadingTips();
    if (game->PerksManager && game->PerksManager->data) game->PerksManager->data->UpdatePerkTexts();
    if (game->RewardManager)
        game->RewardManager->data.UpdateAchievementNames(world().localization());
    CMenuManager* menus = game->MenuManager.get();
    // Comes after UpdateAchievementNames, because these rows show the achievement names.
    if (CMenuRecords* records = RecordsOf(game)) records->UpdateAchievements();
    if (game->GoalManager) game->GoalManager->UpdateGoalDescriptions();
    // The shipments first: the crate page copies their names.
    if (game->ShopManager) game->ShopManager->UpdateInventoryNamesAndDescriptions();
    CMenuCrate* crates = menus ? menus->menuCrate.get() : nullptr;
    if (crates && crates->menuCrateMain) crates->menuCrateMain->UpdateCrateTypeNames();
    if (menus && menus->menuShop) menus->menuShop->InitConsumables();
    game->SetBailReasonText();
    game->SetDCDaysNotification();
    if (game->RewardManager) game->RewardManager->UpdateReturnRewards();
    // The page stays open over the change: its own title follows too.
    if (settingsState == SETTINGS_OPEN && page.header && page.header->txtMenuTitle)
        page.header->txtMenuTitle->SetText(page.Term("Settings"));
}

// ---------------------------------------------------------------------------
// Credits, sponsors and outside pages

void CMenuSettings::showPanel(bool credits) {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    if (page.header) CMenuPage::SetShown(&page.header->gameObject(), false);
    CMenuPage::SetShown(CreditsPanel, credits);
    CMenuPage::SetShown(SponsorsPanel, !credits);
    CMenuPage::SetShown(SponsorsCreditsPanel, true);
}

void CMenuSettings::btnCredits() {
    showPanel(true);
}

void CMenuSettings::btnSponsors() {
    showPanel(false);
}

void CMenuSettings::btnCloseSponsorsCredits() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    CMenuPage::SetShown(SponsorsCreditsPanel, false);
    if (page.header) CMenuPage::SetShown(&page.header->gameObject(), true);
}

void CMenuSettings::openLink(const std::string& address) const {
    if (address.empty()) {
        engine::Log::Warning("# # # NO ADDRESS: the settings link has none configured !!!");
        return;
    }
    // With no game or no Browser system the press ends quietly; the warning above covers just a
    // missing address.
    if (auto* browser = game ? game->world().GetSystem<engine::Browser>() : nullptr)
        browser->OpenUrl(address);
}

void CMenuSettings::btnSponsorLink(int sponsorIndex) {
    if (game) game->GoToSponsorLink(sponsorIndex);
}

void CMenuSettings::btnBecomeASponsor() {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // The address is asked of the game at each press, not kept from Initialize like the three
    // configured links.
    if (game) openLink(game->SponsorContactUsLink());
}

void CMenuSettings::btnMusicLicense() {
    openLink(musicLicenseLink);
}

void CMenuSettings::btnPrivacyPolicy() {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    openLink(privacyPolicyLink);
}

void CMenuSettings::btnTermsOfService() {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    openLink(termsOfServiceLink);
}

// Looked up again at each press rather than stored. Without a manager or main menu it gives null,
// and the outside-page buttons then do nothing.
CMenuMain* CMenuSettings::mainMenu() const {
    return menuManager ? menuManager->menuMain.get() : nullptr;
}

// The main menu's handlers play their sound, open the page and send their event.
void CMenuSettings::btnYouTube() {
    if (CMenuMain* menu = mainMenu()) menu->btnYouTube();
}
void CMenuSettings::btnFacebook() {
    if (CMenuMain* menu = mainMenu()) menu->btnFacebook();
}
void CMenuSettings::btnTwitter() {
    if (CMenuMain* menu = mainMenu()) menu->btnTwitter();
}
void CMenuSettings::btnDiscord() {
    if (CMenuMain* menu = mainMenu()) menu->btnDiscord();
}
void CMenuSettings::btnInstagram() {
    if (CMenuMain* menu = mainMenu()) menu->btnInstagram();
}
void CMenuSettings::btnZandrel() {
    if (CMenuMain* menu = mainMenu()) menu->btnZandrel();
}
void CMenuSettings::btnMoreGames() {
    if (CMenuMain* menu = mainMenu()) menu->btnMoreGames(false);
}

void CMenuSettings::btnToggleDevHudDisplay(engine::UiToggle& toggle) {
    if (!acting()) return;
    // The flag lives on the HUD alone: neither the save record nor saveOnExit is touched, so this
    // switch causes no write.
    if (CMenuHud* hud = HudOf(game)) hud->DevDisplay = toggle.isOn();
    soundByState(toggle.isOn());
}

// The object shown here is hidden again the next time the settings page opens.
void CMenuSettings::btnDev() {
    if (!dev) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    CMenuPage::SetShown(dev, true);
}

}  // namespace zandrel
