/*
 * Declares the front end's switcher, which keeps the current and previous state and references to
 * the seven pages it moves between. Two pages are made by Initialize from the templates held here;
 * the others come from the caller. Other menu code reads the state and reaches the pages through
 * the public references, as the header does for the settings button.
 */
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
class CMenuAd;
class CMenuCrate;
class CMenuDailyChallenge;
class CMenuHeader;
class CMenuMain;
class CMenuManager;
class CMenuRecords;
class CMenuSettings;
class CMenuShop;

// The skateshop front end: shows one of its pages at a time.
class CMenuFrontEnd : public engine::Component {
public:
    // SetState writes the number, not the name, to the call trace, so renumbering changes what the
    // records mean.
    enum eFrontEndState : int {
        FRONTEND_MAIN = 0,
        FRONTEND_DAILY = 1,
        FRONTEND_SHOP = 2,
        FRONTEND_RECORDS = 3,
        FRONTEND_SETTINGS = 4,
        FRONTEND_CRATES = 5,
        FRONTEND_AD = 6,
        FRONTEND_OFF = 7
    };

    CGame* game = nullptr;
    engine::Ref<CMenuManager> menuManager;
    engine::Ref<CMenuHeader> menuHeader;
    engine::Ref<engine::SceneObject> backdrop;
    // The two template and transform pairs must be set before Initialize, which uses them to make
    // the main menu and records pages.
    engine::Ref<engine::Transform> xFormMainMenu;
    std::shared_ptr<const engine::Template> pfbMainMenu;
    engine::Ref<engine::Transform> xFormRecords;
    std::shared_ptr<const engine::Template> pfbRecords;
    engine::Ref<CMenuMain> menuMain;
    engine::Ref<CMenuRecords> menuRecords;
    // This page and the four below are passed in by the caller and may be null.
    engine::Ref<CMenuSettings> menuSettings;
    engine::Ref<CMenuShop> menuShop;
    engine::Ref<CMenuDailyChallenge> menuDailyChallenge;
    engine::Ref<CMenuCrate> menuCrate;
    engine::Ref<CMenuAd> menuAd;

    // Makes the main menu and the records page, then turns everything off.
    void Initialize(CGame& game, CMenuManager& menuManager, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop, CMenuSettings* menuSettings, CMenuShop* menuShop,
                    CMenuDailyChallenge* menuDailyChallenge, CMenuCrate* menuCrate,
                    CMenuAd* menuAd);
    // Turns every other page off, then opens the page of `state`.
    void SetState(eFrontEndState state);
    eFrontEndState FrontEndState() const { return frontEndState; }
    eFrontEndState FrontEndStatePrevious() const { return frontEndStatePrevious; }

private:
    void turnOffAllBut(eFrontEndState keep);

    eFrontEndState frontEndState = FRONTEND_OFF;
    eFrontEndState frontEndStatePrevious = FRONTEND_OFF;
};

}  // namespace zandrel
