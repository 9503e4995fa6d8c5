/*
 * Hides the planks at level start, except in the loading state, and shows them with a sound and
 * particles when EnterStairs is called with true.
 */
#include "world/level/CTriggerStairs.h"

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "skater/IEffectsPlayer.h"

namespace zandrel {

void CTriggerStairs::Start() {
    const CGame* game = GameOf(world());
    if (!game || game->GameState() == CGame::GAME_LOAD) return;
    EnterStairs(false);
}

void CTriggerStairs::showPlanks(bool shown) {
    for (const auto& plank : ToggleObjects) {
        if (plank) plank->SetActive(shown);
    }
}

void CTriggerStairs::EnterStairs(bool turnPlatformOn) {
    if (!turnPlatformOn) {
        showPlanks(false);
        return;
    }
    if (ToggleObjects.empty()) return;
    const engine::SceneObject* first = ToggleObjects.front().get();
    // The first plank stands for the whole set: while it is active, a further entry ends here and
    // replays neither sound nor particles.
    if (first && first->activeSelf()) return;
    if (const CGame* game = GameOf(world())) {
        if (ISoundPlayer* sound = SoundPlayerOf(game)) sound->DoSoundTrigger(Sound);
        if (IEffectsPlayer* fx = EffectsPlayerOf(game)) fx->PlayParticleSystem(Particles.get());
    }
    showPlanks(true);
}

}  // namespace zandrel
