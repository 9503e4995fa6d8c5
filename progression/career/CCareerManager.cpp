// Career runs: the spot's level is a copy of "CareerLevels/<LevelName>"
// under the game's level root, with its checkpoints, pedestrian groups and
// special pickups; the run starts at its first checkpoint and a finish-line
// spot ends at its last one.
#include "progression/career/CCareerManager.h"

#include <algorithm>
#include <utility>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "core/ISoundPlayer.h"
#include "economy/CCasManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "progression/career/ICareerView.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "world/endless/IAmbience.h"
#include "world/level/CContainer.h"
#include "world/level/CTriggerLayerTransition.h"

namespace zandrel {

void CCareerManager::OnBeginRun() {
    engine::TraceCall(*this, "CCareerManager::OnBeginRun");
    // HitFinishLine answers for the current run only, so the flag must be cleared before the new
    // run can reach a checkpoint.
    hitFinishLine = false;
    unlocks.Reset();
    if (game && game->CasManager) {
        game->CasManager->ClearPedestrians();
        game->CasManager->RandomizePedestrians();
    }
    LevelStokens.clear();
}

void CCareerManager::OnLastSessionGoal() {
    if (game) game->SetTimeRemaining(0.0f);
}

void CCareerManager::OnContinue() {
    engine::TraceCall(*this, "CCareerManager::OnContinue");
    if (!game) return;
    game->SetTimeRemaining(game->TimeRemaining() + drinkRestoreTime);
    // The timer gets the full float while the view gets whole seconds, cut towards zero: 20.5 adds
    // 20.5 but shows as 20.
    if (ICareerView* view = CareerViewOf(game)) view->TimeAdded(static_cast<int>(drinkRestoreTime));
}

// Shared failure exit of LoadLevel: it logs, undoes whatever was set up so far and returns false
// for the caller to pass on.
bool CCareerManager::failLoad(const std::string& line) {
    engine::Log::Error(line);
    UnloadLevel();
    return false;
}

// The old level goes first, so a failed load leaves no level and no respawn point. A practice run,
// with both indices at -1, has no current spot and fails at the first test.
bool CCareerManager::LoadLevel() {
    engine::TraceCall(*this, "CCareerManager::LoadLevel");
    UnloadLevel();
    inFirstTrainingRun = false;
    const CSpot* spot = CurrentSpot();
    if (!game || !spot) return failLoad("# # # CAN'T FIND: a career spot to load !!!");
    const std::string path = kLevelFolder + spot->LevelName;
    engine::Resources& resources = world().resources();
    const auto tmpl = resources.LoadTemplate(path, false);
    if (!tmpl) return failLoad("# # # CAN'T FIND: " + path + " !!!");
    CSave* record = save();
    // FirstBasic is used up here: the first load of city 0, spot 0 clears it and marks the run,
    // and the next LoadLevel resets inFirstTrainingRun.
    if (CurrentCityIndex == 0 && CurrentSpotIndex == 0 && record && record->FirstBasic) {
        record->FirstBasic = false;
        inFirstTrainingRun = true;
    }
    engine::SceneObject* level = resources.Instantiate(*tmpl, game->sceneRoots.LevelRoot.get());
    CLevel* component = level ? level->GetComponent<CLevel>() : nullptr;
    if (!component) {
        // currentLevel is not set yet, so the UnloadLevel inside failLoad would not find this
        // object; it has to be destroyed here.
        if (level) world().Destroy(*level);
        return failLoad("# # # CAN'T FIND: CLevel on " + path + " !!!");
    }
    // Set before the level is initialized, so that from here on failLoad can take it down through
    // UnloadLevel.
    currentLevel = level;
    currentCLevel = component;
    component->Initialize(*game);
    if (auto* props = level->GetComponent<CContainer>()) props->Load(true, nullptr);
    component->OnLevelLoad();
    CCheckpoint* spawn = component->GetSpawnCheckpoint();
    // Without a spawn point the run has nowhere to start.
    if (!spawn) return failLoad("# # # CAN'T FIND: a checkpoint in " + path + " !!!");
    game->RespawnPoint = spawn;
    SetLayer(component->StartLayer);
    return true;
}

// Can be called with nothing loaded, as LoadLevel does at the start of a career; the respawn point
// is cleared in either case, since it may refer to a checkpoint of the level being removed.
void CCareerManager::UnloadLevel() {
    engine::TraceCall(*this, "CCareerManager::UnloadLevel");
    if (currentLevel) {
        // A level under test is only let go of, not destroyed, because this class did not create
        // it.
        if (currentCLevel != TestLevel) {
            currentLevel->SetActive(false);
            world().Destroy(*currentLevel);
        }
        currentLevel = nullptr;
        currentCLevel = nullptr;
    }
    if (game) game->RespawnPoint = nullptr;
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
    // Reuses the range checks of the const overload; the cast only gives back the write access
    // this non-const object already has.
    return const_cast<CSpot*>(std::as_const(*this).CurrentSpot());
}

// The pointer leads into the Cities vectors, so it must not be kept across loadProgression, which
// clears them. Practice's -1 indices give null.
const CSpot* CCareerManager::CurrentSpot() const {
    if (CurrentCityIndex < 0 || CurrentCityIndex >= static_cast<int>(Cities.size())) return nullptr;
    const std::vector<CSpot>& spots = Cities[CurrentCityIndex].Spots;
    if (CurrentSpotIndex < 0 || CurrentSpotIndex >= static_cast<int>(spots.size())) return nullptr;
    return &spots[CurrentSpotIndex];
}

// Looks at the city index alone, so it can return a city while CurrentSpot returns null.
CCity* CCareerManager::CurrentCity() {
    if (CurrentCityIndex < 0 || CurrentCityIndex >= static_cast<int>(Cities.size())) return nullptr;
    return &Cities[CurrentCityIndex];
}

void CCareerManager::AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock) {
    if (!unlock) return;
    // The tier entry replaces an entry for beaten goals that is already in the list, so the goals
    // entry has to be added first; one added afterwards would stay beside it.
    if (unlock->UnlockType == CUnlock::UNLOCK_BEATCAREERGOALTIER)
        unlocks.RemoveFirst(CUnlock::UNLOCK_BEATCAREERGOALS);
    unlocks.Add(std::move(unlock));
}

void CCareerManager::OnEnterCheckpoint(CCheckpoint& checkpoint) {
    engine::TraceCall(*this, "CCareerManager::OnEnterCheckpoint");
    CLevel* level = currentCLevel.get();
    if (!level) return;
    const CSpot* spot = CurrentSpot();
    // Only a finish-line spot ends here, and its final checkpoint is not passed on to the level.
    // In a session spot, or without a current spot, the last checkpoint is handled like the
    // others.
    if (spot && spot->LevelType == FINISHLINE && level->IsFinalCheckpoint(checkpoint)) {
        hitFinishLine = true;
        if (game && game->skater) game->skater->SetState(CSkater::SKATER_FINISH);
        return;
    }
    level->OnEnterCheckpoint(checkpoint);
}

void CCareerManager::SwitchLayer(CTriggerLayerTransition& trigger) {
    engine::TraceCall(*this, "CCareerManager::SwitchLayer");
    const int k = trigger.layerDivision;
    static constexpr const char* kDivisionNames[] = {
        "SPACE_CLOUDS", "CLOUDS_ROOFTOPS", "ROOFTOPS_STREETS", "STREETS_SUBWAYS", "SUBWAYS_MINES"};
    // The bound must match the number of names above; a new division needs both changed.
    const bool known = k >= 0 && k < 5;
    engine::Log::Info(std::string("SwitchLayer() - ") + (known ? kDivisionNames[k] : "NONE"));
    if (!known) {
        // Setting the same layer again still runs the rest of SetLayer, including the sound and
        // the view update.
        SetLayer(currentLayer);
        return;
    }
    const bool up = game && game->skater && game->skater->VerticalDirection() > 0;
    // Division k lies between layers k and k + 1, with the lower value on top. For k = 2, a skater
    // moving up enters layer 2; one moving down or level, or no skater at all, gives layer 3.
    SetLayer(static_cast<CEndlessManager::eLayer>(up ? k : k + 1));
}

void CCareerManager::SetLayer(CEndlessManager::eLayer layer) {
    engine::Log::Info("SetLayer() - " + std::string(CEndlessManager::LayerName(layer)));
    currentLayer = layer;
    if (!game) return;
    const CSkater* skater = game->skater.get();
    ISoundPlayer* sound = SoundPlayerOf(game);
    // The crossing sound plays only in live play and not while a continue is pending, so a
    // SetLayer made outside play, as when a level is loaded from a menu, changes the layer
    // silently.
    if (game->GameState() == CGame::GAME_PLAY && skater &&
        skater->SkaterState != CSkater::SKATER_CONTINUE && sound) {
        sound->DoSoundTrigger(skater->VerticalDirection() > 0 ? ISoundPlayer::CROSS_LAYERUP
                                                              : ISoundPlayer::CROSS_LAYERDOWN);
    }
    // The endless manager holds its own copy of the layer, which has to follow this one in career
    // runs too.
    if (game->EndlessManager) game->EndlessManager->CurrentLayer = layer;
    if (IAmbience* ambience = AmbienceOf(game)) ambience->SetLayer(layer);
    if (ICareerView* view = CareerViewOf(game)) view->UpdateLocation();
}

}  // namespace zandrel
