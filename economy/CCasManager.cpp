#include "economy/CCasManager.h"

#include "core/CGame.h"
#include "economy/CCasModel.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "skater/CSkater.h"
#include "world/ambient/CPedestrian.h"

namespace zandrel {

void CCasManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CCasManager::Initialize");
}

void CCasManager::PostInitialize() {
    engine::TraceCall(*this, "CCasManager::PostInitialize");
}

void CCasManager::OnBeginRun() {}

void CCasManager::OnEndRun() {}

void CCasManager::TogglePedestrians(bool on) {
    SpawnPedestrians = on;
    engine::TraceCall(*this, on ? "CCasManager::TogglePedestrians(true)"
                                : "CCasManager::TogglePedestrians(false)");
    ClearPedestrians();
    RandomizePedestrians();
}

void CCasManager::ToggleRagdollSkater(bool on) {
    if (on == ragdollOn) return;
    ragdollOn = on;
    engine::TraceCall(*this, on ? "CCasManager::ToggleRagdollSkater(true)"
                                : "CCasManager::ToggleRagdollSkater(false)");
    if (!game || !game->skater) return;
    // Found once: while it is on, the ragdoll sits at the top of the scene.
    if (!skaterRagdoll) skaterRagdoll = game->skater->gameObject().Find("Ragdoll");
    engine::SceneObject* ragdoll = skaterRagdoll.get();
    if (!ragdoll) return;
    if (on) {
        // The limbs start where the skater is and fall from there.
        const engine::Transform& skater = game->skater->transform();
        ragdoll->transform().SetParent(nullptr, false);
        ragdoll->transform().SetPositionAndRotation(skater.position(), skater.rotation());
        RagdollHipsRigidBody = ragdoll->transform().Find("Hips");
    }
    ragdoll->SetActive(on);
    if (!on) ragdoll->transform().SetParent(&game->skater->transform(), false);
    // The model hides while the ragdoll stands in for it.
    if (CCasModel* model = game->skater->CasModel.get()) {
        if (model->SkaterRoot) model->SkaterRoot->gameObject().SetActive(!on);
        if (model->BoardRoot) model->BoardRoot->gameObject().SetActive(!on);
    }
}

void CCasManager::RandomizePedestrians() {
    engine::TraceCall(*this, "CCasManager::RandomizePedestrians");
}

void CCasManager::hideAllPedestrians() {
    for (const auto& kind : pedestrianPool) {
        for (const auto& actor : kind) {
            if (actor) actor->SetState(CPedestrian::NONE);
        }
    }
}

void CCasManager::ClearPedestrians() {
    hideAllPedestrians();
    for (int type = 0; type < NumPedTypes; ++type) {
        availablePedestrians[type].clear();
        if (SpawnPedestrians) availablePedestrians[type] = pedestrianPool[type];
    }
}

void CCasManager::HidePedestriansForHighEndlessTiers() {
    hideAllPedestrians();
}

CPedestrian* CCasManager::GetPedestrian(ePedestrianType type) {
    const int kind = static_cast<int>(type);  // a value read from a template may be any number
    if (!SpawnPedestrians || kind < 0 || kind >= NumPedTypes) return nullptr;
    auto& available = availablePedestrians[type];
    while (!available.empty()) {
        const int index = world().random().Range(0, static_cast<int>(available.size()));
        CPedestrian* actor = available[index].get();
        available.erase(available.begin() + index);
        if (actor) return actor;
    }
    return nullptr;
}

}  // namespace zandrel
