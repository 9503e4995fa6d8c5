#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/ambient/CPedGroup.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CSpecialPickup.h"
#include "world/level/CStaticObject.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CContainer;
class CGame;
class CRewardManager;

// A career level: its checkpoints in course order (the first the spawn
// point, the last the finish), its pedestrians by checkpoint segment, and
// the free spots where drinks and crates may show.
class CLevel : public engine::Component {
public:
    CEndlessManager::eLayer StartLayer = CEndlessManager::STREETS;
    // Placements of the checkpoints, spawned under the child "checkpoints".
    std::vector<CStaticObject> CheckpointsData;
    // Prop sets of the training spots, loaded hidden; the training HUD shows them.
    engine::Ref<CContainer> trainingRails;
    engine::Ref<CContainer> trainingRamps;

    CGame* game = nullptr;
    std::vector<engine::Ref<CCheckpoint>> checkpoints;
    std::vector<engine::Ref<engine::SceneObject>> spawnedObjects;
    // One group per checkpoint segment, from the "peds" child's children.
    std::vector<CPedGroup> pedGroups;
    // Free spots for drinks and crates, registered while the level's containers load.
    std::vector<engine::Ref<CSpecialPickup>> specialPickups;

    // Spawns the checkpoints, loads the training props hidden and groups the pedestrians.
    void Initialize(CGame& game);
    void Load(bool unloadUntracked);
    void Unload();
    // Places the run's drink and crates on free spots (the reward manager decides).
    void OnLevelLoad();
    void AddSpecialPickup(CSpecialPickup& spot) { specialPickups.emplace_back(&spot); }
    CCheckpoint* GetSpawnCheckpoint() const;
    // At least two checkpoints, and this is the last.
    bool IsFinalCheckpoint(const CCheckpoint& checkpoint) const;
    // Starts the pedestrians of the segment the skater enters.
    void OnEnterCheckpoint(CCheckpoint& checkpoint);
    // "Level (Clone)" logs as "Level".
    static std::string stripName(const std::string& name);

private:
    void placePickup(CTriggerPickup::ePickupType type);
    void placeCrates(CRewardManager& rewards);
};

}  // namespace zandrel
