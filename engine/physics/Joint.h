#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Rigidbody;
struct JointEntry;

// Joins the Rigidbody on its object to `connectedBody` at `anchor` (in this
// object's local frame). The two bodies do not collide with each other
// unless `enableCollision`. Made when both bodies are in the world; the
// joint's frame on the other body is taken from their poses at that moment.
class Joint : public Component {
public:
    enum class Kind { Hinge, ConeTwist };

    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0.0f};
    Vector3 axis{1.0f, 0.0f, 0.0f};  // local; the hinge axis or the twist axis
    bool enableCollision = false;

    explicit Joint(Kind kind) : kind_(kind) {}
    ~Joint() override;
    Kind kind() const { return kind_; }

    void OnEnable() override;
    void OnDisable() override;

    JointEntry* entry = nullptr;

private:
    Kind kind_;
};

}  // namespace engine
