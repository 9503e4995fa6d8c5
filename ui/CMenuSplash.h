#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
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

    void Initialize(CGame& game);
    void ShowCloudLoadPopup();
    void UpdateCloudLoadPopup(const std::string& status, bool showNew, bool showLoad);
    void HideCloudLoadPopup();
    void ShowPrivacyPopup();
    void ShowRequirmentsPopup();
    void btnCreateNewSave();
    void btnLoadCloudSave();

    CGame* game = nullptr;
};

}  // namespace zandrel
