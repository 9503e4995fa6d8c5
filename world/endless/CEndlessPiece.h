#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

class CGame;

// One level piece of the endless mode, or the skateshop scenery.
class CEndlessPiece : public engine::Component {
public:
    CGame* game = nullptr;
    // This piece is the STREETS skateshop.
    bool isStreetsSkateshop = false;
    bool isTierTransition = false;
    // Static placements its containers loaded for it; authoring information only.
    int TotalSubObjects = 0;
    // Where a special pickup may show, registered by the containers as they load.
    std::vector<engine::Ref<engine::Transform>> specialPickupsSpots;

    void Initialize(CGame& game);
    // Destroys the checkpoint objects the piece spawned.
    void Unload();
    void AddSpecialPickup(engine::Transform& specialPickupSpot);
};

}  // namespace zandrel
