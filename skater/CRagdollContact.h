#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// On each ragdoll limb: the limb-impact sound when it hits ground or a wall.
class CRagdollContact : public engine::Component {
public:
    CGame* game = nullptr;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace zandrel
