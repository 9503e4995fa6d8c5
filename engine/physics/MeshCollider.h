#pragma once

#include <string>

#include "engine/physics/Collider.h"

namespace engine {

// One of the unit primitives (engine/mesh/Primitives.h: "box", "plane",
// "wedge", "quarterpipe", "cylinder", "stairs") with the object's scale baked
// into its vertices. Static ones are triangle meshes whose back faces rays
// pass through; `convex` (forced on dynamic bodies) makes a convex hull.
class MeshCollider : public Collider {
public:
    std::string mesh = "box";
    bool convex = false;
    MeshCollider() : Collider(Kind::Mesh) {}
};

}  // namespace engine
