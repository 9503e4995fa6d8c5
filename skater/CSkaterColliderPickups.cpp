#include "skater/CSkaterColliderPickups.h"

#include "core/CGame.h"
#include "economy/CInventoryManager.h"
#include "engine/physics/Collider.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "skater/ISkaterView.h"
#include "world/level/CTriggerPickup.h"
#include "world/level/DTriggerTags.h"

namespace zandrel {

void CSkaterColliderPickups::Initialize(CSkater& s) {
    skater = &s;
}

void CSkaterColliderPickups::OnTriggerEnter(engine::Collider& other) {
    if (!skater || !skater->game) return;
    DTriggerTags::Table().Dispatch(DTriggerTags::PICKUPS, DTriggerTags::ENTER,
                                   {*skater->game, *skater, other.gameObject()});
}

void CSkaterColliderPickups::Reward(CGame& game, ISkaterView* view, CTriggerPickup& pickup) {
    CSoundManager* sound = game.SoundManager.get();
    CGoalManager* goals = game.GoalManager.get();
    CRewardManager* rewards = game.RewardManager.get();
    CInventoryManager* inventory = game.InventoryManager.get();
    auto clip = [&](CSoundSlot CSoundManager::*slot) {
        if (sound) sound->PlaySound(sound->*slot, false, sound->sfxVolume);
    };
    const CTriggerPickup::ePickupType type = pickup.Type;
    switch (type) {
        case CTriggerPickup::COIN:
            clip(&CSoundManager::pickupCoin);
            if (goals) goals->OnCollectCoin();
            if (inventory) inventory->GetRunCoin(CInventoryManager::NORMAL);
            break;
        case CTriggerPickup::LARGECOIN:
            clip(&CSoundManager::pickupLargeCoin);
            if (goals) goals->OnCollectCoin();
            if (inventory) inventory->GetRunCoin(CInventoryManager::EPIC);
            break;
        case CTriggerPickup::DRINK:
            clip(&CSoundManager::pickupDrink);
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
            clip(&CSoundManager::pickupCommonCrate);
            if (rewards) rewards->GotPickup(type);
            break;
        case CTriggerPickup::CRATE_RARE:
            if (sound) sound->DoSoundTrigger(CSoundManager::RARECRATE);
            if (rewards) rewards->GotPickup(type);
            break;
        case CTriggerPickup::CAREER: {
            game.SetTimeRemaining(game.TimeRemaining() + 5.0f);
            if (view) view->TimeAdded(5);
            if (goals) goals->OnCollectCareerPickup(pickup);
            if (view) view->GotStoken(pickup);
            clip(&CSoundManager::pickupCareer);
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
