#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (local units, times the object's scale) around `center`.
class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};
    BoxCollider() : Collider(Kind::Box) {}
};

}  // namespace engine
