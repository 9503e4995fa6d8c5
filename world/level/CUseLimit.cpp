/*
 * Counts a ramp down from three uses, then swaps it for its broken version. Start links each
 * collision object back to this component so that hits reach Use; the counter drives label, sounds
 * and effects, and at zero breakRamp credits the smash and starts the delayed swap. Awake has to
 * run before Start, which copies numUses into the counter.
 */
#include "world/level/CUseLimit.h"

#include <string>

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "progression/achievements/CAchievement.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterActionManager.h"
#include "skater/IEffectsPlayer.h"
#include "world/level/CContainer.h"
#include "world/level/CUseLimitCollision.h"

namespace zandrel {

namespace {

constexpr int kUses = 3;

// Under `parent`, staying where it stands, so it outlives the ramp's hiding.
void MoveUnder(engine::Transform& object, engine::Transform* parent) {
    object.SetParent(parent, true);
}

}  // namespace

void CUseLimit::Awake() {
    numUses = kUses;
    // The swap waits for this copy, so a HideDelay changed after Awake has no effect.
    hideDelay = HideDelay;
}

void CUseLimit::Start() {
    const CGame* game = GameOf(world());
    // While loading, nothing is set up and usesLeft stays 0, so a call to Use would drop it to -1
    // and do nothing more.
    if (!game || game->GameState() == CGame::GAME_LOAD) return;
    for (const auto& object : CollisionObjects) {
        if (object) object->AddComponent<CUseLimitCollision>().useLimit = this;
    }
    usesLeft = numUses;
    engine::Transform* parent = transform().parent();
    if (ContainerToLoad) {
        ContainerToLoad->Load(true, nullptr);
        ContainerToLoad->gameObject().SetActive(false);
        MoveUnder(ContainerToLoad->transform(), parent);
    }
    if (FinalUseEffect) MoveUnder(FinalUseEffect->transform(), parent);
    setLabel(numUses);
    gameObject().SetActive(true);
}

void CUseLimit::setLabel(int uses) {
    if (NumberText) NumberText->text = std::to_string(uses);
}

void CUseLimit::Use() {
    --usesLeft;
    // Hits during the delay before the swap still arrive here. Three uses leave 2, 1 and 0; a
    // fourth gives -1 and returns, so the break is scored once.
    if (usesLeft < 0) return;
    setLabel(usesLeft);
    const CGame* game = GameOf(world());
    ISoundPlayer* sound = SoundPlayerOf(game);
    IEffectsPlayer* fx = EffectsPlayerOf(game);
    if (usesLeft > 0) {
        if (sound)
            sound->DoSoundTrigger(usesLeft == 2 ? ISoundPlayer::RAMPDAMAGE01
                                                : ISoundPlayer::RAMPDAMAGE02);
        if (fx) fx->PlayParticleSystem(UseEffect.get());
        return;
    }
    if (sound) sound->PlayClipOf(ISoundPlayer::RAMPBREAK);
    if (fx) fx->PlayParticleSystem(FinalUseEffect.get());
    breakRamp();
}

void CUseLimit::breakRamp() {
    const CGame* game = GameOf(world());
    if (game && game->RewardManager)
        game->RewardManager->IncrementAchievement(CAchievement::RAMPSSMASHED);
    if (game && game->ScoreManager && game->SkaterActionManager) {
        game->ScoreManager->AddGap(
            CSkaterActionManager::GetInteractionText(CAchievement::RAMPSSMASHED),
            game->SkaterActionManager->interactionBaseScore, true);
    }
    // Drops a swap that is still pending, so at most one is waiting.
    StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(hideAfterDelay());
}

engine::Routine CUseLimit::hideAfterDelay() {
    co_await engine::WaitForSeconds(hideDelay);
    if (ContainerToLoad) ContainerToLoad->gameObject().SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace zandrel
