#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class CCasModel;

// The create-a-skater wardrobe, the skater model and pedestrian outfits.
class CCasManager : public engine::Component {
public:
    CGame* game = nullptr;
    // The shop's wardrobe model, shown on the main menu and the shop pages.
    engine::Ref<CCasModel> skateshopCasModel;
    bool pedestriansOn = true;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Switches pedestrian spawning and re-spawns the pedestrians.
    void TogglePedestrians(bool on);
    // The skater's ragdoll takes over from the model (on) or hands back (off).
    void ToggleRagdollSkater(bool on);
    // The ragdoll's root body, which a bailing skater follows.
    engine::Ref<engine::Transform> RagdollHipsRigidBody;
    bool ragdollOn = false;
    engine::Ref<engine::SceneObject> skaterRagdoll;
    // Re-dresses every pooled pedestrian while pedestrians are on.
    void RandomizePedestrians();
};

}  // namespace zandrel
