#include "presentation/effects/CFxManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace zandrel {

void CFxManager::Initialize(CGame& g) {
    game = &g;
}

void CFxManager::PostInitialize() {
    engine::TraceCall(*this, "CFxManager::PostInitialize");
}

void CFxManager::OnBeginRun() {}

void CFxManager::OnEndRun() {}

void CFxManager::loadEffects() {
    engine::TraceCall(*this, "CFxManager::loadEffects");
}

void CFxManager::ToggleEffects(bool on) {
    effectsEnabled = on;
}

void CFxManager::PlayParticleSystem(engine::ParticleSystem* particles) {
    if (!effectsEnabled || !particles) return;
    // An effect kept hidden until needed plays only once shown.
    particles->gameObject().SetActive(true);
    particles->Play(true);
}
// The particle systems arrive with the effects loading step; until then
// there is nothing to start or stop.
void CFxManager::SetBoardEffectsForAction(CSkaterActionManager::eSkaterAction /*action*/) {
    StopBoardEffects();
}

void CFxManager::StopBoardEffects() {}

void CFxManager::DoSkaterEffect(eSkaterEffect effect) {
    engine::TraceCall(*this, "CFxManager::DoSkaterEffect({})", static_cast<int>(effect));
}

void CFxManager::StopSkaterEffect(eSkaterEffect effect) {
    engine::TraceCall(*this, "CFxManager::StopSkaterEffect({})", static_cast<int>(effect));
}

void CFxManager::DoEnvironmentEffect(eEnvironmentEffect effect, const engine::Vector3& normal) {
    if (!effectsEnabled) return;
    engine::TraceCall(*this, "CFxManager::DoEnvironmentEffect({}, {}, {}, {})",
                      static_cast<int>(effect), normal.x, normal.y, normal.z);
}

void CFxManager::SetTrailsForState(int skaterState) {
    trailsOn = skaterState != 0;
}

}  // namespace zandrel
