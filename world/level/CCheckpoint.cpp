#include "world/level/CCheckpoint.h"

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "skater/CSkater.h"
#include "world/endless/CEndlessPiece.h"

namespace zandrel {

void CCheckpoint::Initialize(CGame* g, CEndlessPiece* piece, eLocation location,
                             CSoundManager::eTerrainSound terrainSound,
                             CSoundManager::eAmbienceSound ambienceSound) {
    game = g;
    endlessPiece = piece;
    Location = location;
    TerrainSound = terrainSound;
    AmbienceSound = ambienceSound;
    OffsetY = transform().localPosition().y;
    SkaterEnterDirection = 0;
    SkaterExitDirection = 0;
    xForm = &transform();
}

void CCheckpoint::HitCheckpoint(bool entering) {
    CGame* g = CGame::Instance;
    if (!g || !g->skater || g->skater->SkaterState == CSkater::SKATER_BAIL) return;
    const int direction = g->skater->HorizontalDirection();
    if (entering) {
        SkaterEnterDirection = direction;
        return;
    }
    if (direction == SkaterEnterDirection) g->RespawnPoint = this;
}

CCheckpoint* CCheckpoint::OfSpawned(engine::SceneObject& spawned, const std::string& path,
                                    const std::string& ownerName) {
    CCheckpoint* checkpoint = spawned.GetComponent<CCheckpoint>();
    if (!checkpoint) {
        engine::Log::Errorf("# # # NO CCheckpoint ON: {} in container: {} !!!", path, ownerName);
    }
    return checkpoint;
}

}  // namespace zandrel
