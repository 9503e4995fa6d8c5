/*
 * Keeps the career position, as a city and a spot index, and the finish-line flag of the current
 * run. Initialize stores the game and puts both indices at 0, and OnBeginRun clears the flag so
 * that a finish does not carry over into the next run.
 */
#include "progression/CCareerManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CCareerManager::Initialize(CGame& g) {
    game = &g;
    CurrentCityIndex = 0;
    CurrentSpotIndex = 0;
    engine::TraceCall(*this, "CCareerManager::Initialize");
}

void CCareerManager::PostInitialize() { engine::TraceCall(*this, "CCareerManager::PostInitialize"); }

void CCareerManager::OnBeginRun() {
    hitFinishLine = false;
    engine::TraceCall(*this, "CCareerManager::OnBeginRun");
}

void CCareerManager::OnEndRun() { engine::TraceCall(*this, "CCareerManager::OnEndRun"); }

void CCareerManager::OnContinue() { engine::TraceCall(*this, "CCareerManager::OnContinue"); }

void CCareerManager::LoadLevel() { engine::TraceCall(*this, "CCareerManager::LoadLevel"); }

void CCareerManager::UnloadLevel() {
    // Cleared so that the game does not keep a respawn point from the level being unloaded.
    if (game) game->RespawnPoint = nullptr;
    engine::TraceCall(*this, "CCareerManager::UnloadLevel");
}

void CCareerManager::ResetUnlocksUnlockedThisRun() {
    engine::TraceCall(*this, "CCareerManager::ResetUnlocksUnlockedThisRun");
}

// Both indices must be -1, so the 0 and 0 set by Initialize is not practice. Without a game the
// answer is false.
bool CCareerManager::InPractice() const {
    return game && game->GameMode() == CGame::MODE_CAREER && CurrentCityIndex == -1 && CurrentSpotIndex == -1;
}

}  // namespace zandrel
