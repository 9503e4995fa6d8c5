#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace zandrel {

class CGame;

// A collectable in a level: coins, drinks, the five letters, crates and the
// career tokens. It builds its idle and picking-up looks from resources,
// answers the skater's pickup collider (which applies what it is worth) and
// hides PickingUpDuration after it was taken. Its volume is tagged "pickup".
class CTriggerPickup : public engine::Component {
public:
    // The endless special-pickup slots are indexed by these values.
    enum ePickupType : int {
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
    static constexpr std::array<std::string_view, NUM_PICKUPTYPES> kTypeNames = {
        "COIN",     "LARGECOIN", "DRINK",        "LETTER_S",   "LETTER_K", "LETTER_A",
        "LETTER_T", "LETTER_E",  "CRATE_COMMON", "CRATE_RARE", "CAREER",   "CRATE_EPIC"};

    ePickupType Type = COIN;
    // Idle look: a template under "Prefabs/Items/", else under "Models/Items/".
    std::string IdleFx;
    // Picking-up look under "Prefabs/Items/"; empty: none.
    std::string PickingUpFx;
    float PickingUpDuration = 1.0f;  // s of game time from being taken to hiding

    bool pickingUp = false;
    engine::Ref<engine::SceneObject> idleObj;
    engine::Ref<engine::SceneObject> pickingUpObj;
    engine::RoutineHandle hideRoutine;
    bool initialized = false;
    CGame* game = nullptr;

    // Builds both looks, hidden (replacing any built before).
    void Initialize();
    // Collectable again: idle look shown, a pending hide cancelled.
    void Activate();
    // Hidden without being collected.
    void Deactivate();
    // Taken now: only in play, outside practice runs and once until activated
    // again; false when refused, with nothing changed.
    bool Pickup();

    // Sets itself up as it starts, unless the game is still loading.
    void Start() override;

private:
    engine::Routine hideAfterDelay(float delay);
    engine::SceneObject* createLook(const std::string& path);
    CGame* gameRoot() const;
};

}  // namespace zandrel
