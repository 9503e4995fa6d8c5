#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuEntry;
class CMenuHeader;
class CMenuHud;
class CMenuSettings;
class CMenuMain;
class CMenuRunStats;

// The menu state machine over every page; it owns the pages and moves the
// game between menu and play.
class CMenuManager : public engine::Component {
public:
    enum eMenuState : int {
        MENU_LOADING = 0,
        MENU_FRONTEND = 1,
        MENU_ENTRY = 2,
        MENU_HUD = 3,
        MENU_PAUSE = 4,
        MENU_END = 5,
        MENU_OFF = 6
    };

    CGame* game = nullptr;

    // Page templates and the rectangles they fill.
    engine::Ref<engine::Transform> xFormHud;
    std::shared_ptr<const engine::Template> pfbHud;
    engine::Ref<engine::Transform> xFormHeader;
    std::shared_ptr<const engine::Template> pfbHeader;
    engine::Ref<engine::Transform> xFormSettings;
    std::shared_ptr<const engine::Template> pfbSettings;
    engine::Ref<engine::Transform> xFormRunStats;
    std::shared_ptr<const engine::Template> pfbRunStats;

    // The pages, made by Initialize.
    engine::Ref<CMenuHud> menuHud;
    engine::Ref<CMenuHeader> menuHeader;
    // The screens before a run; none until they are built.
    engine::Ref<CMenuEntry> menuEntry;
    engine::Ref<CMenuSettings> menuSettings;
    // The pause and end-of-run sheet.
    engine::Ref<CMenuRunStats> menuRunStats;
    // The front end's main menu page.
    engine::Ref<CMenuMain> menuMain;
    engine::Ref<engine::SceneObject> splash;
    bool Initialized = false;

    eMenuState MenuState() const { return menuState; }
    eMenuState MenuStatePrevious() const { return menuStatePrevious; }

    // Loading step COLOR PROFILES: fills the game's colour profiles.
    void InitColorProfiles(CGame& game);
    // Loading step MENUS: creates and wires the pages; the splash is the game root's.
    void Initialize(CGame& game, engine::SceneObject* splash);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    void SetState(eMenuState state);

    // Instantiates a page template so that it fills `parent` exactly.
    static engine::SceneObject* CreateMenu(engine::World& world, const engine::Template& page,
                                           engine::Transform& parent);

private:
    template <class T>
    T* createPage(const std::shared_ptr<const engine::Template>& page,
                  const engine::Ref<engine::Transform>& parent, const char* name);

    eMenuState menuState = MENU_OFF;
    eMenuState menuStatePrevious = MENU_OFF;
    bool prePauseTimeSlowed = false;
};

}  // namespace zandrel
