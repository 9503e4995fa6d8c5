#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class AirplanePath;

// Add-on of an aircraft path on the same object: a full roll on the B key,
// in the developer configuration only.
class PathBarrelRoll : public engine::Component {
public:
    float rollingSpeed = 0.5f;  // rolls per second
    engine::Ref<AirplanePath> path;
    bool rolling = false;
    float t = 0.0f;  // progress of the roll, 0 to 1

    void Start() override;
    void Update() override;
};

}  // namespace zandrel
