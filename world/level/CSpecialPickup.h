#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/level/CTriggerPickup.h"

namespace engine {
class Template;
}

namespace zandrel {

// A slot that spawns the pickup template of a requested type as its child.
class CSpecialPickup : public engine::Component {
public:
    // Pickup template names under "Prefabs/Items/".
    std::string CoinPickup;
    std::string DrinkPickup;
    std::string LetterSPickup;
    std::string LetterKPickup;
    std::string LetterAPickup;
    std::string LetterTPickup;
    std::string LetterEPickup;
    std::string CrateCommonPickup;
    std::string CrateRarePickup;
    std::string CrateEpicPickup;
    // The pickup this slot created last, and its template.
    engine::Ref<CTriggerPickup> spawnedPickup;
    std::string spawnedPath;

    // Spawns the template for `type` as its child (set up and hidden with
    // `initDeactivatePickup`, else shown to set itself up); true when the slot
    // has a pickup afterwards.
    bool Initialize(CTriggerPickup::ePickupType type, bool initDeactivatePickup);
    void Activate();
    void Deactivate();

private:
    const std::string& templateFor(CTriggerPickup::ePickupType type) const;
    static void setUp(CTriggerPickup& pickup);
    CTriggerPickup* spawn(const engine::Template& tmpl, const std::string& path);
};

}  // namespace zandrel
