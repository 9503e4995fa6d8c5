#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

// Authoring fields of a train mover that moves nothing.
class TrainMove : public engine::Component {
public:
    float TrainMoveTime = 2.0f;
    engine::Ref<engine::Transform> TrainStartPos;
    engine::Ref<engine::Transform> TrainEndPos;
    engine::Ref<engine::Transform> Train;
};

}  // namespace zandrel
