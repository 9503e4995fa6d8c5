/*
 * Declares the page that shows a crate rarity's contents, with a state machine that returns
 * control to the crate menu when it closes.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/CMenuCrate.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

// What a crate rarity can hold; back returns to the crate.
class CMenuCrateRewards : public engine::Component {
public:
    enum eState : int { OPENING = 0, OPEN = 1, CLOSING = 2, CLOSED = 3, OFF = 4 };

    CMenuPage page;  // page.IncludeBackdrop: the template's includeBackdrop
    engine::Ref<engine::SceneObject> CommonCrateImage;
    engine::Ref<engine::SceneObject> RareCrateImage;
    engine::Ref<engine::SceneObject> EpicCrateImage;

    void Initialize(CGame& game, CMenuCrate& menuCrate, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop);
    void SetState(eState state);
    eState State() const { return state; }
    void Back();

private:
    void open();

    // Null until Initialize; without it, closing hands control to nobody.
    CMenuCrate* menuCrate = nullptr;
    eState state = OFF;
    eState statePrevious = OFF;
    // Handed to the crate menu on CLOSED, so it must be set before closing starts.
    CMenuCrate::eState nextCrateState = CMenuCrate::MAIN;
};

}  // namespace zandrel
