#include "progression/career/CCareerManager.h"

#include <algorithm>
#include <utility>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuMain.h"
#include "ui/CMenuManager.h"

namespace zandrel {

void CCareerManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CCareerManager::Initialize");
    Cities.clear();
    CurrentCityIndex = 0;
    CurrentSpotIndex = 0;
}

void CCareerManager::PostInitialize() {
    engine::TraceCall(*this, "CCareerManager::PostInitialize");
}

void CCareerManager::OnBeginRun() {
    hitFinishLine = false;
    engine::TraceCall(*this, "CCareerManager::OnBeginRun");
    unlocks.Reset();
    LevelStokens.clear();
}

void CCareerManager::OnEndRun() {
    engine::TraceCall(*this, "CCareerManager::OnEndRun");
    unlocks.Sort("Career unlocksUnlockedThisRun has unknown unlock types in it");
}

void CCareerManager::OnLastSessionGoal() {
    if (game) game->SetTimeRemaining(0.0f);
}

void CCareerManager::OnContinue() {
    engine::TraceCall(*this, "CCareerManager::OnContinue");
}

void CCareerManager::LoadLevel() {
    engine::TraceCall(*this, "CCareerManager::LoadLevel");
}

void CCareerManager::UnloadLevel() {
    if (game) game->RespawnPoint = nullptr;
    engine::TraceCall(*this, "CCareerManager::UnloadLevel");
}

void CCareerManager::ResetUnlocksUnlockedThisRun() {
    engine::TraceCall(*this, "CCareerManager::ResetUnlocksUnlockedThisRun");
    unlocks.Reset();
}

bool CCareerManager::careerMode() const {
    return game && game->GameMode() == CGame::MODE_CAREER;
}

bool CCareerManager::inSpot(int city, int spot) const {
    return careerMode() && CurrentCityIndex == city && CurrentSpotIndex == spot;
}

bool CCareerManager::InPractice() const {
    return inSpot(-1, -1);
}

bool CCareerManager::InTrainingLevel() const {
    return careerMode() && CurrentCityIndex == 0 && CurrentSpotIndex >= 0 && CurrentSpotIndex < 3;
}

CSpot* CCareerManager::CurrentSpot() {
    if (CurrentCityIndex < 0 || CurrentCityIndex >= static_cast<int>(Cities.size())) return nullptr;
    std::vector<CSpot>& spots = Cities[CurrentCityIndex].Spots;
    if (CurrentSpotIndex < 0 || CurrentSpotIndex >= static_cast<int>(spots.size())) return nullptr;
    return &spots[CurrentSpotIndex];
}

void CCareerManager::AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock) {
    if (!unlock) return;
    if (unlock->UnlockType == CUnlock::UNLOCK_BEATCAREERGOALTIER)
        unlocks.RemoveFirst(CUnlock::UNLOCK_BEATCAREERGOALS);
    unlocks.Add(std::move(unlock));
}

void CCareerManager::UpdateSpotRecords(int score, int combo) {
    CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (InPractice()) {
        if (save && score > save->RecordPracticeScore) save->RecordPracticeScore = score;
        if (save && combo > save->RecordPracticeCombo) save->RecordPracticeCombo = combo;
    } else if (CSpot* spot = CurrentSpot()) {
        if (score > spot->HighScore) {
            spot->HighScore = score;
            if (spot->SaveSpot) spot->SaveSpot->RecordScore = score;
            AddUnlockUnlockedThisRun(std::make_shared<CUnlock>(CUnlock::UNLOCK_HIGHSCORE,
                                                               engine::format::Thousands(score)));
        }
        if (combo > spot->HighCombo) {
            spot->HighCombo = combo;
            if (spot->SaveSpot) spot->SaveSpot->RecordCombo = combo;
            AddUnlockUnlockedThisRun(std::make_shared<CUnlock>(CUnlock::UNLOCK_HIGHCOMBO,
                                                               engine::format::Thousands(combo)));
        }
    }
    if (score > RecordScore) RecordScore = score;
    if (combo > RecordCombo) RecordCombo = combo;
    if (save && combo > save->RecordOverallCombo) {
        save->RecordOverallCombo = combo;
        if (game->MenuManager && game->MenuManager->menuMain)
            game->MenuManager->menuMain->UpdateOverallHighCombo(combo);
    }
    if (game && game->RewardManager)
        game->RewardManager->ReportSocialLeaderboard(CRewardManager::COMBO, combo);
}

void CCareerManager::SetLayer(int layer) {
    currentLayer = layer;
}

}  // namespace zandrel

namespace zandrel {

void CCareerManager::OnEnterCheckpoint(CCheckpoint& /*checkpoint*/) {
    engine::TraceCall(*this, "CCareerManager::OnEnterCheckpoint");
}

void CCareerManager::SwitchLayer(CTriggerLayerTransition& /*trigger*/) {
    engine::TraceCall(*this, "CCareerManager::SwitchLayer");
}

void CCareerManager::UpdateProgression(bool fromEndOfRun) {
    engine::TraceCall(*this, "CCareerManager::UpdateProgression({})", fromEndOfRun);
}

int CCareerManager::GetCareerProgression() const {
    const int goals = game && game->GoalManager ? game->GoalManager->GetNumCareerGoals() : 0;
    const CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (goals <= 0 || !save) return 0;
    const int done = std::clamp(save->TotalCareerChecks, 0, goals);
    return static_cast<int>(static_cast<float>(done) / static_cast<float>(goals) * 100.0f);
}

}  // namespace zandrel
