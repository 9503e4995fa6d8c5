#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace zandrel {

// A pickup in the world: coins, drinks, letters, crates and career tokens.
class CTriggerPickup : public engine::Component {
public:
    enum ePickupType {
        COIN = 0,
        LARGECOIN = 1,
        DRINK = 2,
        LETTER_S = 3,
        LETTER_K = 4,
        LETTER_A = 5,
        LETTER_T = 6,
        LETTER_E = 7,
        CRATE_COMMON = 8,
        CRATE_RARE = 9,
        CAREER = 10,
        CRATE_EPIC = 11,
        NUM_PICKUPTYPES = 12
    };

    ePickupType Type = COIN;

    void Initialize() { initialized = true; }
    // Visible and collectable.
    void Activate() {
        pickingUp = false;
        gameObject().SetActive(true);
    }
    // Hidden and not collectable, without being collected.
    void Deactivate() { gameObject().SetActive(false); }

    // Collects the pickup: only in play, outside practice runs and once; it
    // then hides. False when refused.
    bool Pickup();

    bool initialized = false;
    bool pickingUp = false;
};

}  // namespace zandrel
