#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/VantorCrossPromo.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace zandrel {

// The cross-promotion package's drawer: a strip of the promoted games'
// tiles, pressed to open one, a button to the more-games list and a close
// button.
class VantorCrossPromo_Main : public engine::Component {
public:
    // A tile: a button with an "Icon" image and a "Name" label.
    std::shared_ptr<const engine::Template> tileTemplate;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::SceneObject> moreGamesButton;
    engine::Ref<engine::SceneObject> closeButton;
    int maxTiles = 4;  // tiles the strip has room for

    // Rebuilds the tiles and shows the drawer; the number of tiles shown.
    int Show(VantorCrossPromo& promo);

private:
    std::vector<engine::Ref<engine::SceneObject>> tiles;
    bool wired = false;
};

}  // namespace zandrel
