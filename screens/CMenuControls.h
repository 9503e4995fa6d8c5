#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// The controls help over the main menu or the run statistics page: five
// tabs (kicktricks, grabs, grinds, slides, flips) naming the trick of each
// swipe slot, with a lock on the ones not bought, and beside each gesture
// the key that plays it. It only shows the trick
// table's slots; closing returns to the page underneath, which never left.
class CMenuControls : public engine::Component {
public:
    enum eControlsState : int {
        CONTROLS_OPENING = 0,
        CONTROLS_OPEN = 1,
        CONTROLS_CLOSING = 2,
        CONTROLS_CLOSED = 3,
        CONTROLS_OFF = 4
    };
    static constexpr int kCategories = 5;

    // One group per category, in the order kicktricks, grabs, grinds, slides, flips.
    struct Category {
        engine::Ref<engine::UiImage> button;
        engine::Ref<engine::SceneObject> panel;
        std::vector<engine::Ref<engine::SceneObject>> locks;
        std::vector<engine::Ref<engine::UiText>> texts;
    };

    CMenuPage page;
    std::array<Category, kCategories> categories;
    engine::Ref<engine::SceneObject> CloseButton;
    // The keys of the other controls, from the input map.
    engine::Ref<engine::UiText> KeysText;

    void Initialize(CGame& game);
    void SetState(eControlsState state);
    eControlsState ControlsState() const { return controlsState; }
    eControlsState ControlsStatePrevious() const { return controlsStatePrevious; }
    // Names and locks from the trick table; again after a trick is bought.
    void PostInitialize();
    // One tab shown, the others not; a value outside 0 to 4 shows none.
    void btnSelectCategory(int category);
    // The close button and the back key.
    void btnCloseControls();

private:
    void fill(Category& category, const std::vector<int>& actions);
    void showKeys();
    // The keys bound to an input action on player 0, as the page writes them.
    std::string keyOf(std::string_view action) const;
    std::map<const engine::UiText*, std::string> gestures_;  // the template's words
    void showHeader(bool shown);

    eControlsState controlsState = CONTROLS_OFF;
    eControlsState controlsStatePrevious = CONTROLS_OFF;
};

}  // namespace zandrel
