#include "skater/CSkaterColliderPickups.h"

#include "core/CGame.h"
#include "economy/CInventoryManager.h"
#include "engine/physics/Collider.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/ambient/CPedestrian.h"
#include "world/level/CTriggerPickup.h"

namespace zandrel {

void CSkaterColliderPickups::Initialize(CSkater& s) {
    skater = &s;
}

void CSkaterColliderPickups::OnTriggerEnter(engine::Collider& other) {
    if (!skater) return;
    engine::SceneObject& object = other.gameObject();
    if (object.CompareTag("pickup")) {
        if (auto* pickup = object.GetComponent<CTriggerPickup>(); pickup && pickup->Pickup())
            collect(*pickup);
    } else if (object.CompareTag("pedestrian")) {
        if (auto* ped = object.GetComponent<CPedestrian>()) ped->React(*skater);
    }
}

void CSkaterColliderPickups::collect(CTriggerPickup& pickup) {
    CGame* g = CGame::Instance;
    if (!g) return;
    CSoundManager* sound = g->SoundManager.get();
    CGoalManager* goals = g->GoalManager.get();
    CRewardManager* rewards = g->RewardManager.get();
    CInventoryManager* inventory = g->InventoryManager.get();
    auto clip = [&](const std::string& name) {
        if (sound) sound->PlaySound(name, false, sound->sfxVolume);
    };
    const CTriggerPickup::ePickupType type = pickup.Type;
    switch (type) {
        case CTriggerPickup::COIN:
            clip(sound ? sound->pickupCoin : std::string());
            if (goals) goals->OnCollectCoin();
            if (inventory) inventory->GetRunCoin(CInventoryManager::NORMAL);
            break;
        case CTriggerPickup::LARGECOIN:
            clip(sound ? sound->pickupLargeCoin : std::string());
            if (goals) goals->OnCollectCoin();
            if (inventory) inventory->GetRunCoin(CInventoryManager::EPIC);
            break;
        case CTriggerPickup::DRINK:
            clip(sound ? sound->pickupDrink : std::string());
            if (rewards) rewards->GotPickup(type);
            if (inventory) inventory->GetRunDrink();
            break;
        case CTriggerPickup::LETTER_S:
        case CTriggerPickup::LETTER_K:
        case CTriggerPickup::LETTER_A:
        case CTriggerPickup::LETTER_T:
        case CTriggerPickup::LETTER_E:
            if (sound) {
                sound->SoundEvent(static_cast<CSoundManager::eSoundEvent>(
                    static_cast<int>(CSoundManager::GOALCOMPLETE01) +
                    (type - CTriggerPickup::LETTER_S)));
            }
            if (rewards) rewards->GotPickup(type);
            break;
        case CTriggerPickup::CRATE_COMMON:
            clip(sound ? sound->pickupCommonCrate : std::string());
            if (rewards) rewards->GotPickup(type);
            break;
        case CTriggerPickup::CRATE_RARE:
            if (sound) sound->DoSoundTrigger(CSoundManager::RARECRATE);
            if (rewards) rewards->GotPickup(type);
            break;
        case CTriggerPickup::CAREER: {
            g->SetTimeRemaining(g->TimeRemaining() + 5.0f);
            CMenuHud* hud = HudOf(g);
            if (hud) hud->TimeAdded(5);
            if (goals) goals->OnCollectCareerPickup(pickup);
            if (hud) hud->GotStoken(pickup);
            clip(sound ? sound->pickupCareer : std::string());
            break;
        }
        case CTriggerPickup::CRATE_EPIC:
            if (sound) sound->DoSoundTrigger(CSoundManager::EPICCRATE);
            if (rewards) rewards->GotPickup(type);
            break;
        default:
            break;
    }
}

}  // namespace zandrel
