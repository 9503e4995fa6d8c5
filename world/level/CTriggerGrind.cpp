#include "world/level/CTriggerGrind.h"

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "presentation/audio/CSoundManager.h"
#include "skater/CSkater.h"

namespace zandrel {

bool CTriggerGrind::siblingHolds() const {
    const engine::SceneObject* parent = gameObject().parent();
    if (!parent) return false;
    for (const auto& child : parent->children()) {
        if (child.get() == &gameObject()) continue;
        for (CTriggerGrind* other : child->GetComponents<CTriggerGrind>()) {
            if (other->Group == Group && other->holding) return true;
        }
    }
    return false;
}

bool CTriggerGrind::CheckEnterGroup() {
    const bool alreadyHeld = siblingHolds();
    holding = true;
    if (alreadyHeld) return false;
    CGame* game = CGame::Instance;
    if (game && game->skater && game->skater->IsGrinding()) return false;
    // Rails are metal until surfaces get their own sounds.
    if (game && game->SoundManager) game->SoundManager->SoundEvent(CSoundManager::GRIND_METAL);
    return true;
}

bool CTriggerGrind::CheckExitGroup() {
    if (!holding) return false;
    holding = false;
    return !siblingHolds();
}

}  // namespace zandrel
