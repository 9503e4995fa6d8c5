#include "world/level/CSpecialPickup.h"

#include "core/CGame.h"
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

// Spawns the slot's pickup of that type. A slot holds one pickup: asked for
// the same template again it keeps the one it has, asked for another it
// destroys it first, and a pickup's looks are built once.
bool CSpecialPickup::Initialize(CTriggerPickup::ePickupType type, bool initDeactivatePickup) {
    const std::string& name = templateFor(type);
    const std::string path = "Prefabs/Items/" + name;
    const bool playing = GameOf(world()) != nullptr;
    engine::Resources& resources = world().resources();
    if (const auto tmpl = resources.LoadTemplate(path, false)) {
        if (!spawnedPickup || spawnedPath != path) {
            if (spawnedPickup) world().Destroy(spawnedPickup->gameObject());
            spawnedPickup = spawn(*tmpl, path);
            spawnedPath = spawnedPickup ? path : std::string();
        }
        if (spawnedPickup && (!playing || (!initDeactivatePickup && name == CoinPickup))) {
            setUp(*spawnedPickup);
            spawnedPickup->Activate();
        }
    } else {
        engine::Log::Errorf("# # # CAN'T FIND: {} !!!", path);
    }
    if (!spawnedPickup) return false;
    spawnedPickup->transform().SetLocalPosition(engine::math::kZero);
    spawnedPickup->transform().SetLocalRotation(engine::math::kIdentity);
    if (initDeactivatePickup) {
        setUp(*spawnedPickup);
        spawnedPickup->Deactivate();
    } else if (spawnedPickup->initialized) {
        spawnedPickup->Activate();  // one kept from before: collectable again
    } else {
        spawnedPickup->gameObject().SetActive(true);
    }
    return true;
}

// A template without a pickup leaves nothing behind under the slot.
CTriggerPickup* CSpecialPickup::spawn(const engine::Template& tmpl, const std::string& path) {
    engine::SceneObject* spawned = world().resources().Instantiate(tmpl, &transform());
    if (!spawned) return nullptr;
    if (auto* pickup = spawned->GetComponent<CTriggerPickup>()) return pickup;
    engine::Log::Errorf("# # # CAN'T FIND: CTriggerPickup on {} !!!", path);
    world().Destroy(*spawned);
    return nullptr;
}

void CSpecialPickup::setUp(CTriggerPickup& pickup) {
    if (!pickup.initialized) pickup.Initialize();
}

void CSpecialPickup::Activate() {
    if (spawnedPickup) spawnedPickup->Activate();
}

void CSpecialPickup::Deactivate() {
    if (spawnedPickup) spawnedPickup->Deactivate();
}

}  // namespace zandrel
