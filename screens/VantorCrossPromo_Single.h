#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "screens/VantorCrossPromo.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace zandrel {

// The cross-promotion package's single-game card: one promoted game's icon
// and name, pressed to open it, placed off the screen's centre and turned.
class VantorCrossPromo_Single : public engine::Component {
public:
    engine::Ref<engine::SceneObject> card;  // a button with an "Icon" image and a "Name" label
    engine::Ref<engine::SceneObject> closeButton;

    void Show(VantorCrossPromo& promo, int gameIndex, const engine::Vector2& offsetFromScreenCenter,
              float rotation);
    // The game the card shows; -1 when none.
    int GameIndex() const { return gameIndex; }

private:
    int gameIndex = -1;
    bool wired = false;
};

}  // namespace zandrel
