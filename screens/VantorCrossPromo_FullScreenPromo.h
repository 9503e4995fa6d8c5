#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/VantorCrossPromo.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

// The cross-promotion package's full-screen promotion: the featured game's
// large picture, icon and name, a button to its store page and a close button.
class VantorCrossPromo_FullScreenPromo : public engine::Component {
public:
    engine::Ref<engine::UiImage> largeImage;
    engine::Ref<engine::UiImage> iconImage;
    engine::Ref<engine::UiText> appName;
    engine::Ref<engine::SceneObject> playButton;
    engine::Ref<engine::SceneObject> closeButton;

    // Draws the featured game and shows the screen.
    void Show(VantorCrossPromo& promo, const VantorCrossPromo::GlobalGameData& game);

private:
    void wire(VantorCrossPromo& promo);
    bool wired = false;
};

}  // namespace zandrel
