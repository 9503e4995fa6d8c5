#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class UiToggle;
}  // namespace engine

namespace zandrel {

class CGame;

// The settings page: sound, quality, world detail, language, sponsors. So
// far the world-detail toggles the launch sets and the quality the launch
// applies, in a page of the pattern.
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
    engine::Ref<engine::UiToggle> pedsToggle;
    engine::Ref<engine::UiToggle> propsToggle;
    engine::Ref<engine::UiToggle> vehiclesToggle;
    engine::Ref<engine::UiToggle> shadowsToggle;

    // `dev` is the developer menu's object, which is never made: always none.
    void Initialize(CGame& game, CMenuManager& menuManager, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop, CMenuFrontEnd* menuFrontEnd,
                    CMenuPause* menuPause, engine::SceneObject* dev);
    void SetState(eSettingsState state);
    eSettingsState SettingsState() const { return settingsState; }
    eSettingsState SettingsStatePrevious() const { return settingsStatePrevious; }
    // The back button and key: the main menu, or the pause screens' run statistics.
    void Back();
    // Applies quality 0 to 3: stores it in the save and saves.
    void btnSetQuality(int quality);

private:
    eSettingsState settingsState = SETTINGS_OFF;
    eSettingsState settingsStatePrevious = SETTINGS_OFF;
};

}  // namespace zandrel
