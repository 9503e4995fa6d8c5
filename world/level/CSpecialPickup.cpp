#include "world/level/CSpecialPickup.h"

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace zandrel {

const std::string& CSpecialPickup::templateFor(CTriggerPickup::ePickupType type) const {
    switch (type) {
        case CTriggerPickup::DRINK:
            return DrinkPickup;
        case CTriggerPickup::LETTER_S:
            return LetterSPickup;
        case CTriggerPickup::LETTER_K:
            return LetterKPickup;
        case CTriggerPickup::LETTER_A:
            return LetterAPickup;
        case CTriggerPickup::LETTER_T:
            return LetterTPickup;
        case CTriggerPickup::LETTER_E:
            return LetterEPickup;
        case CTriggerPickup::CRATE_COMMON:
            return CrateCommonPickup;
        case CTriggerPickup::CRATE_RARE:
            return CrateRarePickup;
        case CTriggerPickup::CRATE_EPIC:
            return CrateEpicPickup;
        default:
            return CoinPickup;  // COIN, LARGECOIN and CAREER all use the coin
    }
}

bool CSpecialPickup::Initialize(CTriggerPickup::ePickupType type, bool initDeactivatePickup) {
    const std::string path = "Prefabs/Items/" + templateFor(type);
    engine::Resources& resources = world().resources();
    if (const auto tmpl = resources.LoadTemplate(path)) {
        engine::SceneObject* spawned = resources.Instantiate(*tmpl, &transform());
        spawnedPickup = spawned ? spawned->GetComponent<CTriggerPickup>() : nullptr;
    }
    if (!spawnedPickup) return false;
    spawnedPickup->transform().SetLocalPosition(engine::math::kZero);
    spawnedPickup->transform().SetLocalRotation(engine::math::kIdentity);
    if (initDeactivatePickup) {
        spawnedPickup->Initialize();
        spawnedPickup->Deactivate();
    } else {
        spawnedPickup->gameObject().SetActive(true);
    }
    return true;
}

void CSpecialPickup::Activate() {
    if (spawnedPickup) spawnedPickup->Activate();
}

void CSpecialPickup::Deactivate() {
    if (spawnedPickup) spawnedPickup->Deactivate();
}

}  // namespace zandrel
