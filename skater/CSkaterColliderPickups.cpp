/*
 * Turns contact with a pickup volume into a dispatch on the tag table, and pays out a collected
 * pickup by its type. The two halves share no state: OnTriggerEnter needs the skater set by
 * Initialize, while Reward is static and works from its arguments alone. Reward does not check
 * whether the pickup was already collected, so its caller has to call it once per pickup.
 */
#include "skater/CSkaterColliderPickups.h"

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "economy/CInventoryManager.h"
#include "engine/physics/Collider.h"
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
    ISoundPlayer* sound = SoundPlayerOf(&game);
    CGoalManager* goals = game.GoalManager.get();
    CRewardManager* rewards = game.RewardManager.get();
    CInventoryManager* inventory = game.InventoryManager.get();
    // Without a sound player the clip is skipped and the reward still goes through.
    auto clip = [&](ISoundPlayer::eSoundTrigger clipOf) {
        if (sound) sound->PlayClipOf(clipOf);
    };
    const CTriggerPickup::ePickupType type = pickup.Type;
    switch (type) {
        case CTriggerPickup::COIN:
            clip(ISoundPlayer::COIN);
            if (goals) goals->OnCollectCoin();
            if (inventory) inventory->GetRunCoin(CInventoryManager::NORMAL);
            break;
        case CTriggerPickup::LARGECOIN:
            clip(ISoundPlayer::LARGECOIN);
            // Goals count a large coin as one coin, the same as a small one; only the grade passed
            // to the inventory differs.
            if (goals) goals->OnCollectCoin();
            if (inventory) inventory->GetRunCoin(CInventoryManager::EPIC);
            break;
        case CTriggerPickup::DRINK:
            clip(ISoundPlayer::DRINK);
            if (rewards) rewards->GotPickup(type);
            if (inventory) inventory->GetRunDrink();
            break;
        case CTriggerPickup::LETTER_S:
        case CTriggerPickup::LETTER_K:
        case CTriggerPickup::LETTER_A:
        case CTriggerPickup::LETTER_T:
        case CTriggerPickup::LETTER_E:
            // The letter's distance from LETTER_S picks the sound: LETTER_S adds 0 and plays
            // GOALCOMPLETE01 itself. The letter types and the sound events must therefore keep the
            // same order without gaps.
            if (sound) {
                sound->SoundEvent(static_cast<ISoundPlayer::eSoundEvent>(
                    static_cast<int>(ISoundPlayer::GOALCOMPLETE01) +
                    (type - CTriggerPickup::LETTER_S)));
            }
            if (rewards) rewards->GotPickup(type);
            break;
        case CTriggerPickup::CRATE_COMMON:
            clip(ISoundPlayer::COMMONCRATE);
            if (rewards) rewards->GotPickup(type);
            break;
        case CTriggerPickup::CRATE_RARE:
            if (sound) sound->DoSoundTrigger(ISoundPlayer::RARECRATE);
            if (rewards) rewards->GotPickup(type);
            break;
        case CTriggerPickup::CAREER: {
            // With 30 seconds left the run goes to 35. The 5 handed to the view is a separate
            // literal, so change both together.
            game.SetTimeRemaining(game.TimeRemaining() + 5.0f);
            if (view) view->TimeAdded(5);
            if (goals) goals->OnCollectCareerPickup(pickup);
            if (view) view->GotStoken(pickup);
            clip(ISoundPlayer::CAREERPICKUP);
            break;
        }
        case CTriggerPickup::CRATE_EPIC:
            if (sound) sound->DoSoundTrigger(ISoundPlayer::EPICCRATE);
            if (rewards) rewards->GotPickup(type);
            break;
        // A type without a case gives neither sound nor reward.
        default:
            break;
    }
}

}  // namespace zandrel
