#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/ambient/CPedNode.h"
#include "world/ambient/CPedPath.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CStaticObject.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class CContainer;

// One level piece of the endless mode, or the skateshop scenery.
//
// Geometry the streaming relies on: the origin is where the piece joins its
// left neighbour, the right neighbour joins at local (width, rightExit's
// height); a neighbour above or below joins at x = width on the right side
// and x = 0 on the left, at the height of that exit. Pieces stand unrotated.
class CEndlessPiece : public engine::Component {
public:
    CEndlessManager::eLayer layer = CEndlessManager::STREETS;
    float width = 0.0f;  // world units from the left join to the right join
    // On a layer-transition piece, the scenery of the layer above and below.
    engine::Ref<CContainer> UpperLayerContainer;
    engine::Ref<CContainer> LowerLayerContainer;
    // Static placements its containers loaded for it; authoring information only.
    int TotalSubObjects = 0;
    // This piece is the STREETS skateshop.
    bool isStreetsSkateshop = false;
    // It has an exit to the layer above or below.
    bool isLayerTransition = false;
    // It closes a tier: its name carries "_T1-2_", "_T2-3_" or "_T3-4_".
    bool isTierTransition = false;
    // The kind it was drawn as (never LAYER).
    CEndlessManager::ePieceType pieceType = CEndlessManager::NORMAL;

    // The spawned checkpoints, filed by their location.
    engine::Ref<CCheckpoint> leftExit, rightExit;
    engine::Ref<CCheckpoint> upperLeftExit, upperRightExit;
    engine::Ref<CCheckpoint> lowerLeftExit, lowerRightExit;
    // The pieces joined at those exits; set by the streaming, never cleared.
    engine::Ref<CEndlessPiece> leftNeighbor, rightNeighbor;
    engine::Ref<CEndlessPiece> upperLeftNeighbor, upperRightNeighbor;
    engine::Ref<CEndlessPiece> lowerLeftNeighbor, lowerRightNeighbor;

    // Placements of the checkpoints, spawned under the child "checkpoints".
    std::vector<CStaticObject> CheckpointsData;
    // Where a special pickup may show, registered by the containers as they load.
    std::vector<engine::Ref<engine::Transform>> specialPickupsSpots;
    std::vector<CPedPath> pedestrianPaths;
    std::vector<CPedNode> pedestrianNodes;
    // The checkpoint objects this piece made and owns.
    std::vector<engine::Ref<engine::SceneObject>> spawnedObjects;
    // The skater has entered it since it was initialised.
    bool hasVisited = false;
    CGame* game = nullptr;

    // Prepares a piece that was just created, before its containers load.
    void Initialize(CGame& game);
    // Creates the checkpoints again from their records and files the exits.
    void Load(bool unloadUntracked);
    // Deactivates and destroys the checkpoint objects, last first.
    void Unload();
    // The skater entered: a special pickup on the first visit, and the
    // pedestrians while the run is in a low tier.
    void OnEnter();
    void AddSpecialPickup(engine::Transform& specialPickupSpot);
    // The exit at that location; none when the piece has none there.
    CCheckpoint* Exit(CCheckpoint::eLocation location) const;
    // The field of the exit, and of the neighbour joined there; none for no location.
    engine::Ref<CCheckpoint>* ExitSlot(CCheckpoint::eLocation location);
    engine::Ref<CEndlessPiece>* NeighborSlot(CCheckpoint::eLocation location);
    // "endless_X (Clone)" logs as "endless_X".
    static std::string stripName(const std::string& name);

    // --- authoring operations, never called by the running game ---
    std::vector<engine::SceneObject*> getAll() const;  // what stands under "checkpoints"
    bool isTreeEmpty() const;
    void unloadUntrackedObjects();  // destroys whatever stands there, logged
    void BtnLoad();                 // Load(true)
    void BtnUnload();               // Unload, then unloadUntrackedObjects

private:
    void spawnCheckpoint(CStaticObject& record, engine::SceneObject& parent);
    void fileExit(CCheckpoint& checkpoint);
    void collectPedestrianSlots();
    void placeSpecialPickup();
    void fillPedestrianSlots();
};

}  // namespace zandrel
