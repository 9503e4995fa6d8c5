#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class CCasModel;
class CPedestrian;

// The create-a-skater wardrobe, the skater model and pedestrian outfits.
class CCasManager : public engine::Component {
public:
    CGame* game = nullptr;
    // The shop's wardrobe model, shown on the main menu and the shop pages.
    engine::Ref<CCasModel> skateshopCasModel;
    enum ePedestrianType : int { HUMAN = 0, BIRD = 1 };
    static constexpr int NumPedTypes = 2;
    // False while the player has pedestrians off: nothing is handed out then.
    bool SpawnPedestrians = true;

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

    // --- the pedestrian pool ---
    // The people and the birds, by ePedestrianType; created once, never destroyed.
    std::array<std::vector<engine::Ref<CPedestrian>>, NumPedTypes> pedestrianPool;
    int MaxPedestrians() const { return static_cast<int>(pedestrianPool[HUMAN].size()); }
    int MaxBirds() const { return static_cast<int>(pedestrianPool[BIRD].size()); }
    // Hides every actor and, while spawning is on, makes them all available again.
    void ClearPedestrians();
    // Hides every actor and leaves the available lists as they are.
    void HidePedestriansForHighEndlessTiers();
    // A random available actor of the kind, which stops being available; none
    // while spawning is off or none of the kind is left.
    CPedestrian* GetPedestrian(ePedestrianType type);

private:
    void hideAllPedestrians();
    std::array<std::vector<engine::Ref<CPedestrian>>, NumPedTypes> availablePedestrians;
};

}  // namespace zandrel
