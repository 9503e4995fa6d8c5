// Air tricks in flight, as steps of the air handler: the trick queue (board
// flips and grabs, one after another, each for its air-trick duration), the
// grab's held pose and release, and the rig turns of spins (counted by half
// turns, scored at landing), body flips and rolls (scored per full turn).
#include "skater/CSkater.h"

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "engine/World.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "skater/ISkaterView.h"

namespace zandrel {

namespace {

// Dequeues the next trick, performs it (a board flip scores here) and times it.
void StartAirTrick(CSkater& s) {
    const CSkaterActionManager::eSkaterAction trick = s.airTrickQueue.front();
    s.airTrickQueue.pop_front();
    s.skaterActionManager->DoAction(trick);
    s.airTrickEndTime =
        s.world().clock().time() + s.skaterActionManager->GetAction(trick).AirTrickDuration();
}

}  // namespace

void CSkater::runAirTrickQueue() {
    if (!skaterActionManager) return;
    CSkaterActionManager& tricks = *skaterActionManager;
    const float now = world().clock().time();
    if (!tricks.IsGrabbing()) {
        if (now > airTrickEndTime && !airTrickQueue.empty()) {
            if (soundManager) soundManager->SoundEvent(ISoundPlayer::FLIPTRICK);
            StartAirTrick(*this);
        }
    } else if (now > airTrickEndTime) {
        const auto current = tricks.currentSkaterActionEnum;
        if (!airTrickQueue.empty()) {
            // A queued trick cuts the grab short: no held pose, no release.
            StartAirTrick(*this);
        } else if (grabHeld) {
            const auto idle = CSkaterActionManager::GetGrabIdle(current);
            if (current != idle) {
                tricks.SetAction(idle);
                if (soundManager) soundManager->SoundEvent(ISoundPlayer::STARTGRAB);
                if (game && game->GoalManager) game->GoalManager->OnBeginGrab();
            }
        } else {
            if (soundManager) soundManager->SoundEvent(ISoundPlayer::RELEASEGRAB);
            tricks.DoAction(CSkaterActionManager::GetGrabOut(current));
        }
    }
    // Held-grab points only while the HUD is open.
    const auto current = tricks.currentSkaterActionEnum;
    if (tricks.IsGrabbing() && current == CSkaterActionManager::GetGrabIdle(current) && view &&
        view->HudOpen()) {
        tricks.UpdateActionScore(current);
        if (game && game->GoalManager) game->GoalManager->OnUpdateGrab();
    }
}

void CSkater::runAirRotations() {
    const float dt = world().clock().deltaTime();

    // Spin: half turns are counted for the goals and the HUD; scored at landing.
    if (currentYaw < static_cast<float>(targetSpin)) {
        const float d = runSpinSpeed * dt;
        spin180 += d;
        if (spin180 >= 180.0f) {
            spin180 = 0.0f;
            totalSpin += 180;
            if (skaterActionManager && game && game->GoalManager) {
                game->GoalManager->OnTrick(skaterActionManager->GetSpinAction(totalSpin));
            }
            if (view) view->UpdateSpin(totalSpin);
        }
        currentYaw += d;
        if (currentYaw >= static_cast<float>(targetSpin)) {
            if (targetSpin % 360 == 0) {
                targetSpin = 0;
            } else if (targetSpin % 180 == 0) {
                targetSpin = 180;
            }
            currentYaw = static_cast<float>(targetSpin);
        }
        if (yaw) yaw->SetLocalRotation(engine::math::Euler(0.0f, currentYaw, 0.0f));
    }

    auto turn = [&](std::deque<int>& turns, float& current, float& speed, float multiplier,
                    CSkaterActionManager::eSkaterAction front,
                    CSkaterActionManager::eSkaterAction back) {
        if (turns.empty()) return false;
        const int head = turns.front();
        const float s = speed * multiplier * dt;
        bool done = false;
        if (head >= 1) {
            current += s;
            done = current >= static_cast<float>(head);
        } else {
            current -= s;
            done = current <= static_cast<float>(head);
        }
        if (done) {
            current = 0.0f;
            turns.pop_front();
            if (skaterActionManager && game && game->ScoreManager) {
                game->ScoreManager->AddTrick(
                    skaterActionManager->GetAction(head >= 1 ? back : front));
            }
            if (!turns.empty() && skaterActionManager) {
                speed = skaterActionManager->GetAction(turns.front() < 1 ? front : back)
                            .FlipRollSpeed();
            }
        }
        return true;
    };
    if (turn(targetFlips, currentPitch, currentFlipSpeed, runFlipSpeedMultiplier,
             CSkaterActionManager::ACTION_FRONTFLIP, CSkaterActionManager::ACTION_BACKFLIP) &&
        pitch) {
        pitch->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, currentPitch));
    }
    if (turn(targetRolls, currentRoll, currentRollSpeed, runRollSpeedMultiplier,
             CSkaterActionManager::ACTION_FRONTROLL, CSkaterActionManager::ACTION_BACKROLL) &&
        roll) {
        roll->SetLocalRotation(engine::math::Euler(currentRoll, 0.0f, 0.0f));
    }
}

}  // namespace zandrel
