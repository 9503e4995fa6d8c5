#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "presentation/audio/CSoundManager.h"

namespace zandrel {

class CEndlessPiece;

// A checkpoint of an endless piece or a career level; the game root keeps
// the last one crossed as the respawn point.
class CCheckpoint : public engine::Component {
public:
    // Entering records the travel direction; leaving the same way crosses it.
    void HitCheckpoint(bool entering);

    int enterDirection = 0;
    CSoundManager::eTerrainSound TerrainSound = CSoundManager::SIDEWALK;
    CSoundManager::eAmbienceSound AmbienceSound = CSoundManager::STREETS;
    // The piece it belongs to (endless mode).
    engine::Ref<CEndlessPiece> endlessPiece;
};

}  // namespace zandrel
