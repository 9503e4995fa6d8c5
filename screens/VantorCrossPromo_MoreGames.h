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

// The cross-promotion package's more-games list: a row per promoted game
// with its icon and name, pressed to open the game; a close button.
class VantorCrossPromo_MoreGames : public engine::Component {
public:
    // A row: a button with an "Icon" image and a "Name" label.
    std::shared_ptr<const engine::Template> rowTemplate;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::SceneObject> closeButton;
    float rowHeight = 96.0f;  // layout units a row takes

    // Rebuilds the rows from the package's games and shows the list.
    void Show(VantorCrossPromo& promo);
    int RowCount() const { return static_cast<int>(rows.size()); }

private:
    std::vector<engine::Ref<engine::SceneObject>> rows;
    bool wired = false;
};

}  // namespace zandrel
