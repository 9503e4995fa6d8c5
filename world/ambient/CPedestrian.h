#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

// A pooled person or bird: stands on a spot or walks between two points;
// startled by a passing skater.
class CPedestrian : public engine::Component {
public:
    enum eState : int {
        NONE = 0,
        ROTATING = 1,
        WALKING = 2,
        JUMPING = 3,
        WATCHING = 4,
        STANDING = 5
    };

    eState State = NONE;
    // The current slot: the two ends of a walk, or the spot it stands on.
    std::vector<engine::Ref<engine::SceneObject>> waypoints;
    engine::Ref<engine::SceneObject> node;

    // NONE hides the actor.
    void SetState(eState state);
    // Places the actor on a slot: walking between the two waypoints when
    // given, else standing on the node.
    void Reset(const std::vector<engine::Ref<engine::SceneObject>>* waypoints,
               engine::SceneObject* node);
    // Remembers the skater and reacts at the next update, unless already reacting.
    void React(engine::Component& skater);

    bool reacting = false;
};

}  // namespace zandrel
