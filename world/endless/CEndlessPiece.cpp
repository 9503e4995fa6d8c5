/*
 * Builds one endless piece's checkpoints and pedestrian slots, and reacts when the skater enters
 * it. Initialize names the piece's role, spawns the checkpoints from their records and collects
 * the pedestrian markers; each spawned checkpoint is filed as an exit by its location, which is
 * how neighbouring pieces find where to join. OnEnter then uses what was collected: pickup spots
 * on the first visit, pedestrian slots on each entry. Special pickups and pedestrians belong to
 * the game and its pool, not to the piece, so showing them here first takes them away from an
 * earlier piece.
 */
#include "world/endless/CEndlessPiece.h"

#include <array>
#include <string>

#include "core/CGame.h"
#include "economy/CCasManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "progression/rewards/CRewardManager.h"
#include "world/ambient/CPedSlots.h"
#include "world/endless/DEndless.h"
#include "world/level/CContainer.h"

namespace zandrel {

namespace {

// Guards the two tables below, which are indexed without a further check.
bool IsLocation(CCheckpoint::eLocation location) {
    return location >= 0 && location < static_cast<int>(CCheckpoint::kLocationNames.size());
}

// The exits and the neighbours joined at them, by CCheckpoint::eLocation.
using ExitField = engine::Ref<CCheckpoint> CEndlessPiece::*;
using NeighborField = engine::Ref<CEndlessPiece> CEndlessPiece::*;
// The order must match CCheckpoint::eLocation, since the location is used directly as the index.
constexpr std::array<ExitField, 6> kExits = {
    &CEndlessPiece::leftExit,       &CEndlessPiece::rightExit,     &CEndlessPiece::upperLeftExit,
    &CEndlessPiece::upperRightExit, &CEndlessPiece::lowerLeftExit, &CEndlessPiece::lowerRightExit};
// Must keep the same order as kExits, so that one location selects an exit and the neighbour
// joined at it.
constexpr std::array<NeighborField, 6> kNeighbors = {
    &CEndlessPiece::leftNeighbor,      &CEndlessPiece::rightNeighbor,
    &CEndlessPiece::upperLeftNeighbor, &CEndlessPiece::upperRightNeighbor,
    &CEndlessPiece::lowerLeftNeighbor, &CEndlessPiece::lowerRightNeighbor};

}  // namespace

std::string CEndlessPiece::stripName(const std::string& name) {
    return CGame::stripName(name);
}

void CEndlessPiece::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CEndlessPiece::Initialize");
    hasVisited = false;
    const std::string& name = gameObject().name();
    const int maxTiers = g.EndlessManager ? g.EndlessManager->MaxTiers() : DEndless::kMaxTiers;
    for (int tier = 1; tier <= maxTiers; ++tier) {
        // The dash and the closing underscore keep numbers apart: tier 1 looks for _T1-2_, which
        // does not occur in _T11-12_.
        const std::string marker =
            "_T" + std::to_string(tier) + "-" + std::to_string(tier + 1) + "_";
        if (name.find(marker) != std::string::npos) {
            isTierTransition = true;
            break;
        }
    }
    // Cleared before Load, because loading a join's dressing can already register spots that a
    // later clear would lose.
    specialPickupsSpots.clear();
    Load(true);
    collectPedestrianSlots();
}

void CEndlessPiece::Load(bool /*unloadUntracked*/) {
    // Removes the checkpoints of an earlier load first, so that loading twice does not leave
    // duplicates.
    Unload();
    // There is no authoring editor at run time, so nothing untracked is removed here.
    engine::SceneObject* parent =
        CContainer::ChildNamed(&gameObject(), "checkpoints", "Checkpoints");
    // A piece without the child object is accepted silently when it has no records, and logged as
    // an error only when there is something to spawn.
    if (!parent) {
        if (!CheckpointsData.empty())
            engine::Log::Error("Load ERROR: 'checkpoints' child object not found.");
        return;
    }
    for (CStaticObject& record : CheckpointsData)
        spawnCheckpoint(record, *parent);
}

void CEndlessPiece::spawnCheckpoint(CStaticObject& record, engine::SceneObject& parent) {
    CCheckpoint* checkpoint =
        CCheckpoint::Spawn(world(), record, parent, stripName(gameObject().name()), spawnedObjects);
    // A record that yields no checkpoint is skipped, and the rest still load.
    if (!checkpoint) return;
    checkpoint->Initialize(game, this, record.CheckpointLocation, record.CheckpointTerrainSound,
                           record.CheckpointAmbienceSound);
    // Without a game the checkpoints are spawned but not filed, so the exits stay unset and no
    // dressing is loaded.
    if (game) fileExit(*checkpoint);
}

void CEndlessPiece::fileExit(CCheckpoint& checkpoint) {
    // If two records share a location, the later one takes the slot.
    if (engine::Ref<CCheckpoint>* slot = ExitSlot(checkpoint.Location)) *slot = &checkpoint;
    // Any exit other than plain left or right marks the whole piece as a layer transition. The
    // flag is only ever set here, so a reload does not lower it.
    if (checkpoint.Location != CCheckpoint::LEFT && checkpoint.Location != CCheckpoint::RIGHT)
        isLayerTransition = true;
    // The dressing of a join is loaded once, by the left exit of the piece to its right.
    const bool leftSide = checkpoint.Location == CCheckpoint::LEFT ||
                          checkpoint.Location == CCheckpoint::UP_LEFT ||
                          checkpoint.Location == CCheckpoint::DOWN_LEFT;
    // With a piece A joined on its right to B, only B's left exit loads the dressing; loading it
    // from A's right exit too would put it there twice.
    if (!leftSide) return;
    if (CContainer* dressing = checkpoint.GetComponent<CContainer>()) dressing->Load(true, nullptr);
}

void CEndlessPiece::Unload() {
    engine::TraceCall(*this, "CEndlessPiece::Unload");
    // Hidden at once; the engine deletes destroyed objects at the end of the frame.
    world().DestroyLastFirst(spawnedObjects);
}

// Starts from empty lists so that it can be repeated. Without markers or a pool the lists stay
// empty and no slot is filled later.
void CEndlessPiece::collectPedestrianSlots() {
    pedestrianPaths.clear();
    pedestrianNodes.clear();
    const engine::SceneObject* markers = CContainer::ChildNamed(&gameObject(), "peds", "Peds");
    const CCasManager* pool = game ? game->CasManager.get() : nullptr;
    if (!markers || !pool) return;
    CPedSlots::Collect(*markers, *pool, pedestrianPaths, pedestrianNodes);
}

void CEndlessPiece::AddSpecialPickup(engine::Transform& specialPickupSpot) {
    specialPickupsSpots.emplace_back(&specialPickupSpot);
}

// Applies the member pointer from the table to this piece. The result is null both for an invalid
// location and for an exit that was never filed.
CCheckpoint* CEndlessPiece::Exit(CCheckpoint::eLocation location) const {
    return IsLocation(location) ? (this->*kExits[location]).get() : nullptr;
}

// Returns the field itself, so that the caller can assign to it; the field may well be empty.
engine::Ref<CCheckpoint>* CEndlessPiece::ExitSlot(CCheckpoint::eLocation location) {
    return IsLocation(location) ? &(this->*kExits[location]) : nullptr;
}

engine::Ref<CEndlessPiece>* CEndlessPiece::NeighborSlot(CCheckpoint::eLocation location) {
    return IsLocation(location) ? &(this->*kNeighbors[location]) : nullptr;
}

// Takes direct children only, whether this piece spawned them or not, which is what sets it apart
// from spawnedObjects.
std::vector<engine::SceneObject*> CEndlessPiece::getAll() const {
    std::vector<engine::SceneObject*> all;
    if (const engine::SceneObject* parent =
            CContainer::ChildNamed(&gameObject(), "checkpoints", "Checkpoints")) {
        for (const auto& child : parent->children())
            all.push_back(child.get());
    }
    return all;
}

bool CEndlessPiece::isTreeEmpty() const {
    return getAll().empty();
}

void CEndlessPiece::unloadUntrackedObjects() {
    CContainer::removeUntracked(getAll(), gameObject().name());
}

void CEndlessPiece::BtnLoad() {
    Load(true);
}

void CEndlessPiece::BtnUnload() {
    // Unload covers the objects this piece tracks; the second step deals with whatever else stands
    // under the child object.
    Unload();
    unloadUntrackedObjects();
}

void CEndlessPiece::OnEnter() {
    // Tested before hasVisited is set, so going back into a piece brings no second pickup, while
    // the pedestrians below are handled on every entry.
    if (!hasVisited && !specialPickupsSpots.empty()) placeSpecialPickup();
    hasVisited = true;
    fillPedestrianSlots();
}

void CEndlessPiece::placeSpecialPickup() {
    if (!game) return;
    // Whatever an earlier piece showed and the skater left behind goes.
    game->DeactivateEndlessSpecialPickups();
    if (!game->RewardManager) return;
    const CTriggerPickup::ePickupType type = game->RewardManager->GetNextSpecialPickupType();
    // COIN stands for no special pickup being due. The earlier piece's pickup has already been
    // removed by then.
    if (type == CTriggerPickup::COIN) return;
    // OnEnter calls this only with at least one spot, so the range is never empty.
    const int index = world().random().Range(0, static_cast<int>(specialPickupsSpots.size()));
    // The spot is held by reference and may no longer exist, in which case nothing is shown.
    if (engine::Transform* spot = specialPickupsSpots[index].get())
        game->ActivateEndlessSpecialPickup(type, *spot);
}

void CEndlessPiece::fillPedestrianSlots() {
    CCasManager* pool = game ? game->CasManager.get() : nullptr;
    if (!pool || !pool->SpawnPedestrians) return;
    // Pedestrians appear in the first two piece tiers only.
    const CEndlessManager* endless = game->EndlessManager.get();
    // TIER_03 has the value 2, so tiers 0 and 1 get pedestrians. Without an endless manager the
    // limit does not apply.
    if (endless && endless->CurrentTier >= CEndlessManager::TIER_03) {
        pool->HidePedestriansForHighEndlessTiers();
        return;
    }
    // The pool is shared between pieces, so the pedestrians placed for the last one are released
    // before these slots are filled.
    pool->ClearPedestrians();
    CPedSlots::Fill(*pool, pedestrianPaths, pedestrianNodes);
}

}  // namespace zandrel
