#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// The splash screen shown while the game loads, with its popups (cloud save,
// privacy consent, device requirements) and the double-coin panel.
class CMenuSplash : public engine::Component {
public:
    engine::Ref<engine::UiText> SplashText;
    engine::Ref<engine::UiText> BuildVersionText;
    engine::Ref<engine::SceneObject> PopupPanel;
    engine::Ref<engine::SceneObject> DCDayPanel;
    engine::Ref<engine::SceneObject> DCDaySoon;
    engine::Ref<engine::SceneObject> DCDayToday;

    // The popup's parts: its texts, the panels of its three uses, and the
    // cloud-save buttons (create-new and load).
    engine::Ref<engine::UiText> PopupHeaderText;
    engine::Ref<engine::UiText> PopupDescriptionText;
    engine::Ref<engine::SceneObject> RequirementsPanel;
    engine::Ref<engine::SceneObject> PrivacyPanel;
    engine::Ref<engine::SceneObject> CloudSavePanel;
    engine::Ref<engine::UiButton> CreateNewSaveButton;
    engine::Ref<engine::UiButton> LoadCloudSaveButton;

    void Initialize(CGame& game);
    void ShowCloudLoadPopup();
    void UpdateCloudLoadPopup(const std::string& status, bool showNew, bool showLoad);
    void HideCloudLoadPopup();
    void ShowPrivacyPopup();
    void ShowRequirmentsPopup();
    void btnCreateNewSave();
    void btnLoadCloudSave();

    CGame* game = nullptr;

private:
    void wireCloudButtons();
    bool cloudButtonsWired = false;
};

}  // namespace zandrel
