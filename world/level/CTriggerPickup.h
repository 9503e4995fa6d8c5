#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace zandrel {

class CGame;

// CTriggerPickup::ePickupType, numbered from 0 without gaps (kTypeNames is by number)
// clang-format off
#define ZANDREL_PICKUP_TYPES(X) \
    X(COIN,         0) \
    X(LARGECOIN,    1) \
    X(DRINK,        2) \
    X(LETTER_S,     3) \
    X(LETTER_K,     4) \
    X(LETTER_A,     5) \
    X(LETTER_T,     6) \
    X(LETTER_E,     7) \
    X(CRATE_COMMON, 8) \
    X(CRATE_RARE,   9) \
    X(CAREER,       10) \
    X(CRATE_EPIC,   11)
// clang-format on

// A collectable in a level: coins, drinks, the five letters, crates and the
// career tokens. It builds its idle and picking-up looks from resources,
// answers the skater's pickup collider (which applies what it is worth) and
// hides PickingUpDuration after it was taken. Its volume is tagged "pickup".
class CTriggerPickup : public engine::Component {
public:
    // The endless special-pickup slots are indexed by these values.
    enum ePickupType : int { ZANDREL_PICKUP_TYPES(ZANDREL_ENUM_MEMBER) NUM_PICKUPTYPES = 12 };
    static constexpr std::array<std::string_view, NUM_PICKUPTYPES> kTypeNames = {
        ZANDREL_PICKUP_TYPES(ZANDREL_ENUM_TEXT)};
    // Its name for call records and logs; "?" for a number without one.
    static constexpr std::string_view NameOf(ePickupType type) {
        return type >= 0 && type < NUM_PICKUPTYPES ? kTypeNames[type] : "?";
    }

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
static_assert(std::initializer_list<std::string_view>{ZANDREL_PICKUP_TYPES(ZANDREL_ENUM_TEXT)}
                  .size() == CTriggerPickup::NUM_PICKUPTYPES);

}  // namespace zandrel
