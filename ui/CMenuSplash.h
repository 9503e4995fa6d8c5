/*
 * Declares the splash page as a component whose widgets are public Refs and whose loading and
 * cloud save messages arrive through ISplashView. PopupPanel is the common root of the popups, and
 * its header and description texts are rewritten for each of them. The btn methods are the
 * handlers that Initialize attaches to the widgets, so input reaches them once it has run.
 */
#pragma once

#include <string>

#include "core/ISplashView.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class UiButton;
class UiImage;
class UiText;
class UiToggle;
}  // namespace engine

namespace zandrel {

class CGame;

// The splash screen shown while the game loads, with its popups (cloud save,
// privacy consent, device requirements) and the double-coin panel.
class CMenuSplash : public engine::Component, public ISplashView {
public:
    engine::Ref<engine::UiText> SplashText;
    engine::Ref<engine::UiText> BuildVersionText;
    engine::Ref<engine::SceneObject> DCDayPanel;
    engine::Ref<engine::SceneObject> DCDaySoon;
    engine::Ref<engine::SceneObject> DCDayToday;
    // Turned on and off separately from the panels below, so changing a panel doesn't by itself
    // open or close the popup.
    engine::Ref<engine::SceneObject> PopupPanel;
    engine::Ref<engine::UiText> PopupHeaderText;
    engine::Ref<engine::UiText> PopupDescriptionText;
    engine::Ref<engine::SceneObject> RequirementsPanel;
    engine::Ref<engine::UiButton> QuitButton;
    engine::Ref<engine::UiButton> GetZandrel1Button;
    engine::Ref<engine::SceneObject> PrivacyPanel;
    engine::Ref<engine::UiToggle> PrivacyToggle;
    engine::Ref<engine::UiButton> PrivacyContinueButton;
    engine::Ref<engine::UiImage> PrivacyContinueImage;
    // The continue image's colour while consent is on; btnConsent swaps it for grey when consent
    // is off.
    engine::Vector4 PrivacyContinueColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::UiButton> PrivacyPolicyButton;
    engine::Ref<engine::SceneObject> CloudSavePanel;
    // A scene object, not a UiButton, so it can be shown and hidden whole; Initialize finds the
    // button component on it.
    engine::Ref<engine::SceneObject> CloudSaveLoadButton;
    engine::Ref<engine::SceneObject> CloudSaveNewButton;

    // Keeps the game and wires the popups' buttons.
    void Initialize(CGame& game);
    void ShowSplashText(const std::string& text) override;
    void ShowCloudLoadPopup() override;
    void UpdateCloudLoadPopup(const std::string& status, bool showNew, bool showLoad) override;
    void HideCloudLoadPopup() override;
    void ShowPrivacyPopup();
    void ShowRequirmentsPopup();

    void btnQuit();
    void btnGetZandrel1();
    void btnConsent(bool on);
    void btnContinue();
    void btnPrivacyPolicy();
    void btnCreateNewSave();
    void btnLoadCloudSave();

    // Null until Initialize; the handlers that use it test it first.
    CGame* game = nullptr;

private:
    void showPopup(const char* header, const char* body,
                   const engine::Ref<engine::SceneObject>& panel);
    void openConfiguredAddress(const char* settingKey);
};

}  // namespace zandrel
