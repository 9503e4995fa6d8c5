#include "world/endless/CEndlessManager.h"

#include <utility>

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CEndlessManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CEndlessManager::Initialize");
}

void CEndlessManager::PostInitialize() {
    engine::TraceCall(*this, "CEndlessManager::PostInitialize");
}

void CEndlessManager::OnBeginRun() {
    CurrentLayer = STREETS;
    engine::TraceCall(*this, "CEndlessManager::OnBeginRun");
    unlocksUnlockedThisRun.clear();
}

void CEndlessManager::OnEndRun() {
    engine::TraceCall(*this, "CEndlessManager::OnEndRun");
}

void CEndlessManager::LoadLevel() {
    engine::TraceCall(*this, "CEndlessManager::LoadLevel");
}

void CEndlessManager::UnloadLevel() {
    engine::TraceCall(*this, "CEndlessManager::UnloadLevel");
}

void CEndlessManager::ResetUnlocksUnlockedThisRun() {
    engine::TraceCall(*this, "CEndlessManager::ResetUnlocksUnlockedThisRun");
    unlocksUnlockedThisRun.clear();
}

void CEndlessManager::AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock) {
    if (unlock) unlocksUnlockedThisRun.push_back(std::move(unlock));
}

// The subway and rooftop ambiences come with their layers; every other is the streets'.
CEndlessManager::eLayer CEndlessManager::LayerForAmbienceSound(
    CSoundManager::eAmbienceSound /*ambienceSound*/) {
    return STREETS;
}

void CEndlessManager::SwitchLayer(CTriggerLayerTransition& /*layerTransitionTrigger*/) {
    engine::TraceCall(*this, "CEndlessManager::SwitchLayer");
}

void CEndlessManager::EnteredPiece(CEndlessPiece* /*piece*/) {
    engine::TraceCall(*this, "CEndlessManager::EnteredPiece");
}

void CEndlessManager::AdvanceTier(CTriggerTierTransition::eTierDivision /*tierDivision*/) {
    engine::TraceCall(*this, "CEndlessManager::AdvanceTier");
}

}  // namespace zandrel
