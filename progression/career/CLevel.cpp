/*
 * Builds a career level from its placement records, then hands out its pickups and pedestrians.
 * Initialize has to run before OnLevelLoad, because loading the level's containers registers the
 * free spots that OnLevelLoad draws from. Each placed drink or crate uses up its spot, so the two
 * share one shrinking list. The checkpoint order set by Load also decides the spawn point, the
 * finish and which pedestrian group OnEnterCheckpoint starts.
 */
#include "progression/career/CLevel.h"

#include <algorithm>
#include <array>

#include "core/CGame.h"
#include "economy/CCasManager.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "progression/career/ICareerView.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "world/ambient/CPedSlots.h"
#include "world/level/CContainer.h"

namespace zandrel {

namespace {

// A level may have no such prop set. The props are loaded first and then switched off, so they
// only need activating later.
void LoadHidden(CContainer* props) {
    if (!props) return;
    props->Load(true, nullptr);
    props->gameObject().SetActive(false);
}

}  // namespace

std::string CLevel::stripName(const std::string& name) {
    return CGame::stripName(name);
}

void CLevel::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CLevel::Initialize");
    // Must come before Load: containers register their spots while loading, and clearing
    // afterwards would lose them.
    specialPickups.clear();
    Load(true);
    LoadHidden(trainingRails.get());
    LoadHidden(trainingRamps.get());
    pedGroups.clear();
    const engine::SceneObject* markers = CContainer::ChildNamed(&gameObject(), "peds", "Peds");
    // Leaves pedGroups empty, so entering a checkpoint starts no pedestrians.
    if (!markers || !g.CasManager) return;
    pedGroups = CPedSlots::CollectGroups(*markers, *g.CasManager);
}

// Unloads first, so a repeated call replaces the checkpoints instead of doubling them.
void CLevel::Load(bool /*unloadUntracked*/) {
    Unload();
    checkpoints.clear();
    // There is no authoring editor at run time, so nothing untracked is removed here.
    engine::SceneObject* parent =
        CContainer::ChildNamed(&gameObject(), "checkpoints", "Checkpoints");
    if (!parent) {
        // A missing parent is an error only if there are checkpoints to place.
        if (!CheckpointsData.empty())
            engine::Log::Error("Load ERROR: 'checkpoints' child object not found.");
        return;
    }
    const std::string owner = stripName(gameObject().name());
    for (CStaticObject& record : CheckpointsData) {
        CCheckpoint* checkpoint =
            CCheckpoint::Spawn(world(), record, *parent, owner, spawnedObjects);
        // A record that spawns nothing is skipped, and later checkpoints move up one index.
        if (!checkpoint) continue;
        checkpoint->Initialize(game, nullptr, record.CheckpointLocation,
                               record.CheckpointTerrainSound, record.CheckpointAmbienceSound);
        checkpoints.emplace_back(checkpoint);
        if (auto* dressing = checkpoint->GetComponent<CContainer>()) dressing->Load(true, nullptr);
    }
}

void CLevel::Unload() {
    world().DestroyLastFirst(spawnedObjects);
}

CCheckpoint* CLevel::GetSpawnCheckpoint() const {
    return checkpoints.empty() ? nullptr : checkpoints.front().get();
}

// With a single checkpoint the spawn point would also be the finish, hence the minimum of two.
bool CLevel::IsFinalCheckpoint(const CCheckpoint& checkpoint) const {
    return checkpoints.size() >= 2 && checkpoints.back().get() == &checkpoint;
}

// The run's drink, then its crates; a run allowed several crates that drew
// too few gets common ones (two when five are allowed, else one). The counts
// start afresh for every level and the displays follow them, spots or none.
void CLevel::OnLevelLoad() {
    CRewardManager* rewards = game ? game->RewardManager.get() : nullptr;
    if (!rewards) return;
    rewards->NumDrinksSpawned = 0;
    rewards->NumCratesSpawned = 0;
    // Drops references whose spot is gone, so that they neither count as free nor get drawn.
    std::erase_if(specialPickups, [](const engine::Ref<CSpecialPickup>& s) { return !s; });
    const bool spots = !specialPickups.empty();
    // The reward manager is asked for a drink only when there is a spot to put it on.
    if (spots &&
        rewards->TryGetCareerSpecialPickup(CTriggerPickup::DRINK) == CTriggerPickup::DRINK) {
        placePickup(CTriggerPickup::DRINK);
        ++rewards->NumDrinksSpawned;
    }
    if (game->InventoryManager) game->InventoryManager->updateDrinkHud();
    if (spots) placeCrates(*rewards);
    if (ICareerView* view = CareerViewOf(game)) view->UpdateCrateAmount();
}

void CLevel::placeCrates(CRewardManager& rewards) {
    const int most = rewards.MaxCratePickupsThisRun();
    for (int i = 0; i < most && !specialPickups.empty(); ++i) {
        const auto type = rewards.TryGetCareerSpecialPickup(CTriggerPickup::CRATE_COMMON);
        // COIN means this draw yields no crate; it uses up a try but no spot.
        if (type == CTriggerPickup::COIN) continue;
        placePickup(type);
        ++rewards.NumCratesSpawned;
    }
    // With 5 allowed and 1 drawn, one common crate is added; with 4 allowed and 1 drawn, none;
    // with 3 allowed and none drawn, one.
    if (most == 5) {
        while (rewards.NumCratesSpawned < 2 && !specialPickups.empty()) {
            placePickup(CTriggerPickup::CRATE_COMMON);
            ++rewards.NumCratesSpawned;
        }
    } else if (most >= 3 && rewards.NumCratesSpawned == 0 && !specialPickups.empty()) {
        placePickup(CTriggerPickup::CRATE_COMMON);
        ++rewards.NumCratesSpawned;
    }
}

// Callers must make sure a spot is left. The drawn spot leaves the list, so no second pickup lands
// on it.
void CLevel::placePickup(CTriggerPickup::ePickupType type) {
    const int i = world().random().Range(0, static_cast<int>(specialPickups.size()));
    CSpecialPickup* spot = specialPickups[i].get();
    specialPickups.erase(specialPickups.begin() + i);
    if (spot) spot->Initialize(type, false);
}

void CLevel::OnEnterCheckpoint(CCheckpoint& checkpoint) {
    CCasManager* pool = game ? game->CasManager.get() : nullptr;
    if (!pool || !pool->SpawnPedestrians) return;
    // Clears before the lookups, so the old pedestrians go even if no new group starts.
    pool->ClearPedestrians();
    const auto it =
        std::find_if(checkpoints.begin(), checkpoints.end(),
                     [&](const engine::Ref<CCheckpoint>& c) { return c == &checkpoint; });
    if (it == checkpoints.end()) return;
    const int k = static_cast<int>(it - checkpoints.begin());
    // Without a skater, or with a direction of 0, the move counts as backwards.
    const bool forwards = game->skater && game->skater->HorizontalDirection() > 0;
    if (!forwards && k == 0) return;
    // Segment k lies between checkpoints k and k + 1. At checkpoint 2 a skater going forwards
    // enters segment 2, one going backwards segment 1; backwards from checkpoint 0 there is none.
    const int segment = forwards ? k : k - 1;
    if (segment >= static_cast<int>(pedGroups.size())) return;
    const CPedGroup& group = pedGroups[segment];
    CPedSlots::Fill(*pool, group.PedestrianPaths, group.PedestrianNodes);
}

}  // namespace zandrel
