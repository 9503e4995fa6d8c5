/*
 * Wires the splash page's buttons and toggle to their handlers and reuses one popup for the
 * device, privacy and cloud save messages. Initialize comes first: it stores the game and adds the
 * listeners that the handlers rely on. A Show method fills in the texts and panels and then turns
 * the popup root on, so the contents are right by the time it appears. The player's answers leave
 * through the handlers, to the game, its save manager, the browser or the world's quit request.
 */
#include "ui/CMenuSplash.h"
#include "ui/CMenuPage.h"

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/World.h"
#include "engine/services/Browser.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

namespace zandrel {

namespace {
constexpr auto SetShown = &CMenuPage::SetShown;
const engine::Vector4 kDisabledGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void CMenuSplash::Initialize(CGame& g) {
    game = &g;
    // The listeners capture this Ref and test it before calling the handler, instead of holding a
    // bare this.
    const engine::Ref<CMenuSplash> self = this;
    // A button the page lacks is skipped, so a layout without it still gets its other handlers.
    auto wire = [&self](const engine::Ref<engine::UiButton>& button,
                        void (CMenuSplash::*handler)()) {
        if (!button) return;
        button->AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    wire(QuitButton, &CMenuSplash::btnQuit);
    wire(GetZandrel1Button, &CMenuSplash::btnGetZandrel1);
    wire(PrivacyContinueButton, &CMenuSplash::btnContinue);
    wire(PrivacyPolicyButton, &CMenuSplash::btnPrivacyPolicy);
    // The cloud save buttons are held as scene objects, because they are shown and hidden whole,
    // so the UiButton has to be looked up. A missing object or component gives a null Ref, which
    // wire skips.
    auto buttonOf = [](const engine::Ref<engine::SceneObject>& object) {
        return engine::Ref<engine::UiButton>(object ? object->GetComponent<engine::UiButton>()
                                                    : nullptr);
    };
    wire(buttonOf(CloudSaveNewButton), &CMenuSplash::btnCreateNewSave);
    wire(buttonOf(CloudSaveLoadButton), &CMenuSplash::btnLoadCloudSave);
    if (PrivacyToggle) {
        PrivacyToggle->AddListener([self](bool on) {
            if (self) self->btnConsent(on);
        });
    }
}

// Shows whichever of the three panels is the same object as `panel` and hides the others.
// PopupPanel is left alone: the caller turns it on once everything inside is set.
void CMenuSplash::showPopup(const char* header, const char* body,
                            const engine::Ref<engine::SceneObject>& panel) {
    if (PopupHeaderText) PopupHeaderText->SetText(header);
    if (PopupDescriptionText) PopupDescriptionText->SetText(body);
    SetShown(RequirementsPanel, panel == RequirementsPanel);
    SetShown(PrivacyPanel, panel == PrivacyPanel);
    SetShown(CloudSavePanel, panel == CloudSavePanel);
}

void CMenuSplash::ShowSplashText(const std::string& text) {
    if (SplashText) SplashText->SetText(text);
}

void CMenuSplash::ShowCloudLoadPopup() {
    showPopup("Check for Cloud Save?", "Zandrel 2 backs up your Game Save to the Cloud",
              CloudSavePanel);
    // Both buttons are turned on again because UpdateCloudLoadPopup may have hidden them earlier.
    SetShown(CloudSaveNewButton, true);
    SetShown(CloudSaveLoadButton, true);
    SetShown(PopupPanel, true);
}

// Changes the popup in place, without touching its header or PopupPanel. With both flags false the
// whole button panel goes and just the status text is left.
void CMenuSplash::UpdateCloudLoadPopup(const std::string& status, bool showNew, bool showLoad) {
    if (PopupDescriptionText) PopupDescriptionText->SetText(status);
    SetShown(CloudSavePanel, showNew || showLoad);
    SetShown(CloudSaveNewButton, showNew);
    SetShown(CloudSaveLoadButton, showLoad);
}

void CMenuSplash::HideCloudLoadPopup() {
    SetShown(PopupPanel, false);
}

void CMenuSplash::ShowPrivacyPopup() {
    showPopup("Privacy Policy",
              "Our Privacy Policy has updated.  Please read and consent to continue.",
              PrivacyPanel);
    // Runs the toggle's handler by hand, so the continue button already matches the toggle when
    // the popup appears. A missing toggle counts as no consent.
    btnConsent(PrivacyToggle && PrivacyToggle->isOn());
    SetShown(PopupPanel, true);
}

void CMenuSplash::ShowRequirmentsPopup() {
    showPopup("Phone too old", "Unfortunately your phone is too old to play Zandrel 2",
              RequirementsPanel);
    SetShown(PopupPanel, true);
}

void CMenuSplash::btnQuit() {
    world().RequestQuit();
}

void CMenuSplash::btnGetZandrel1() {
    // The page is opened before the quit is requested, while the game is still running.
    openConfiguredAddress("store.zandrel1Page");
    world().RequestQuit();
}

// Sets the button's interactable flag and its image colour together, so a button that can't be
// pressed also looks grey.
void CMenuSplash::btnConsent(bool on) {
    if (PrivacyContinueButton) PrivacyContinueButton->interactable = on;
    if (PrivacyContinueImage)
        PrivacyContinueImage->color = on ? PrivacyContinueColor : kDisabledGrey;
}

void CMenuSplash::btnContinue() {
    SetShown(PopupPanel, false);
    if (game) game->AgreedPrivacy();
}

void CMenuSplash::btnPrivacyPolicy() {
    openConfiguredAddress("privacy.policyPage");
}

void CMenuSplash::btnCreateNewSave() {
    HideCloudLoadPopup();
    if (game && game->SaveManager) game->SaveManager->CloudPromptResponseCreateNew();
}

void CMenuSplash::btnLoadCloudSave() {
    // Keeps the popup up as a status display, unlike btnCreateNewSave, which closes it. The status
    // is set before the save manager is told, so an update sent during that call isn't
    // overwritten.
    UpdateCloudLoadPopup("Logging into Google Play...", false, false);
    if (game && game->SaveManager) game->SaveManager->CloudPromptResponseUseSaved();
}

// Takes the name of a setting, not an address; the address is read from the world's settings.
// Without a Browser system nothing opens.
void CMenuSplash::openConfiguredAddress(const char* settingKey) {
    if (auto* browser = world().GetSystem<engine::Browser>())
        browser->OpenUrl(world().settings().GetString(settingKey));
}

}  // namespace zandrel
