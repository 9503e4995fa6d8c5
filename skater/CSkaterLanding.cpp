// Landing evaluation, on entering SKATER_ROLLING (ground) or SKATER_WALLPLANT
// (wall). First the air tricks still running are closed and scored (spin,
// first flip and roll) and a failed landing becomes a bail, checked in the
// order sideways, upside down, mid trick, grabbing. Then a good ground
// landing picks how the skater goes on: grind or slide on a lane, manual
// with a swipe held, crouch with the crouch held, or a plain landing.
#include "skater/CSkater.h"

#include <algorithm>
#include <cmath>

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "engine/World.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CTouchController.h"
#include "skater/ISkaterView.h"

namespace zandrel {

namespace {

using Action = CSkaterActionManager::eSkaterAction;

// Spins, flips and rolls are judged only when landing from the air.
bool LandsFromAir(const CSkater& s) {
    switch (s.PreviousSkaterState) {
        case CSkater::SKATER_TRANSFER:
        case CSkater::SKATER_AIR:
        case CSkater::SKATER_VERT:
        case CSkater::SKATER_WALLDROP:
            return true;
        default:
            return false;
    }
}

// Closes the head flip or roll: true (upside down) when it is too far from a
// whole turn; otherwise it is scored and dequeued.
bool CloseTurn(CSkater& s, std::deque<int>& turns, float& current,
               const engine::Ref<engine::Transform>& node, bool flip) {
    if (turns.empty()) return false;
    const int a = static_cast<int>(std::fmod(current, 360.0f));
    const int head = turns.front();
    Action row;
    float deviation;
    if (head >= 1) {
        deviation = static_cast<float>(std::min(a, 360 - a));
        row = flip ? CSkaterActionManager::ACTION_BACKFLIP : CSkaterActionManager::ACTION_BACKROLL;
    } else {
        // Only the distance to a completed front turn counts.
        deviation = static_cast<float>(a + 360);
        row =
            flip ? CSkaterActionManager::ACTION_FRONTFLIP : CSkaterActionManager::ACTION_FRONTROLL;
    }
    if (s.def.flipSlop < deviation) return true;
    current = 0.0f;
    turns.pop_front();
    if (node) node->SetLocalRotation(engine::math::kIdentity);
    if (s.skaterActionManager && s.game && s.game->ScoreManager) {
        s.game->ScoreManager->AddTrick(s.skaterActionManager->GetAction(row));
    }
    return false;
}

}  // namespace

bool CSkater::landedSideways() {
    bool sideways = false;
    if (LandsFromAir(*this) && currentYaw < static_cast<float>(targetSpin)) {
        const int a = static_cast<int>(std::fmod(currentYaw, 360.0f));
        landingAngle = a;
        const float slop = def.spinSlop;
        if (static_cast<float>(a) < slop) {
            targetSpin = 0;
        } else if (a <= 179) {
            if (static_cast<float>(a) > 180.0f - slop) {
                targetSpin = 180;
                totalSpin += 180;
            } else {
                targetSpin = 0;
                sideways = true;
            }
        } else if (static_cast<float>(a) < 180.0f + slop) {
            targetSpin = 180;
        } else if (static_cast<float>(a) > 360.0f - slop) {
            targetSpin = 0;
            totalSpin += 180;
        } else {
            targetSpin = 180;
            sideways = true;
        }
        currentYaw = static_cast<float>(targetSpin);
        if (yaw) yaw->SetLocalRotation(engine::math::Euler(0.0f, currentYaw, 0.0f));
    }
    if (totalSpin >= 1 && skaterActionManager && game && game->ScoreManager) {
        game->ScoreManager->AddTrick(skaterActionManager->GetSpinAction(totalSpin));
    }
    totalSpin = 0;
    spin180 = 0.0f;
    if (view) view->UpdateSpin(0);
    return sideways;
}

bool CSkater::landedUpsidedown() {
    if (!LandsFromAir(*this)) return false;
    if (CloseTurn(*this, targetFlips, currentPitch, pitch, true)) return true;
    return CloseTurn(*this, targetRolls, currentRoll, roll, false);
}

bool CSkater::landedMidTrick() const {
    return world().clock().time() < airTrickEndTime;
}

bool CSkater::IsFrontside() const {
    // Exact angles: the landing snap leaves the yaw at exactly 0 or 180.
    if (currentYaw != 0.0f && currentYaw != 180.0f) return false;
    const bool regular = Stance == REGULAR;
    const float frontsideYaw = (grindZ < 0.0f) == regular ? 0.0f : 180.0f;
    return currentYaw == frontsideYaw;
}

void CSkater::groundLanding() {
    Landing landing;
    landing.from = PreviousSkaterState;
    landing.touch = input.touch();
    const int direction = landing.touch ? landing.touch->GetCompassDirectionIndex() : -1;
    landing.slot = direction < 0 || direction >= 8 ? -1 : swipeCompassDirTrickIndexes[direction];
    landing.sideways = landedSideways();
    if (bailOnLanding(landing.sideways)) return;
    UpdateScaleX();
    if (!skaterActionManager) return;
    if (landOnLane(landing)) return;
    if (landIntoManual(landing)) return;
    if (_crouchOnLand) {
        skaterActionManager->DoAction(landing.from == SKATER_RUNSTART ||
                                              landing.from == SKATER_CONTINUE
                                          ? CSkaterActionManager::ACTION_CROUCH
                                          : CSkaterActionManager::ACTION_LANDCROUCH);
        SetState(SKATER_CROUCHED);
        return;
    }
    landPlainly(landing.from);
}

// Checked in this order: sideways off a lane, upside down, mid trick, grabbing.
bool CSkater::bailOnLanding(bool sideways) {
    CGame::eBailReason reason = CGame::BAIL_SIDEWAYS;
    if (sideways && grindZ == 0.0f) {
        reason = CGame::BAIL_SIDEWAYS;
    } else if (landedUpsidedown()) {
        reason = CGame::BAIL_UPSIDEDOWN;
    } else if (Airtime > def.shortAirTime && landedMidTrick()) {
        reason = CGame::BAIL_TRICK;
    } else if (Airtime > def.shortAirTime && skaterActionManager &&
               skaterActionManager->IsGrabbing()) {
        reason = CGame::BAIL_GRAB;
    } else {
        return false;
    }
    if (game) game->Bail(reason, getGroundNormal());
    return true;
}

// The states a landing on a lane starts a grind or slide from.
bool CSkater::LandsOnLaneFrom(eSkaterState from) {
    return from == SKATER_WALLPLANT || from == SKATER_TRANSFER || from == SKATER_AIR ||
           from == SKATER_WALLDROP;
}

// A swipe held picks the slot's bought grind or slide and crouches.
bool CSkater::landOnLane(const Landing& landing) {
    if (grindZ == 0.0f || !LandsOnLaneFrom(landing.from)) return false;
    CSkaterActionManager& tricks = *skaterActionManager;
    Action action = landing.sideways ? tricks.DefaultSlideAction : tricks.DefaultGrindAction;
    bool crouch = _crouchOnLand;
    if (landing.slot != -1) {
        const Action slide = tricks.AssignedSlideTricks[landing.slot];
        const Action grind = tricks.AssignedGrindTricks[landing.slot];
        if (landing.sideways && tricks.GetAction(slide).Purchased()) {
            action = slide;
        } else if (tricks.GetAction(grind).Purchased()) {
            action = grind;
        }
        if (view) view->SetSwipe(static_cast<float>(landing.slot) * -45.0f);
        crouch = true;
    }
    if (landing.touch) landing.touch->ClearSwipeDirection();
    tricks.DoAction(action);
    beginBalance();
    if (soundManager) soundManager->SoundEvent(ISoundPlayer::LAND);
    if (crouch) SetState(SKATER_CROUCHED);
    return true;
}

// A swipe held lands in a manual (west half) or a nose manual, when bought.
bool CSkater::landIntoManual(const Landing& landing) {
    const bool manualFrom = LandsOnLaneFrom(landing.from) || landing.from == SKATER_VERT;
    if (landing.slot == -1 || !manualFrom) return false;
    CSkaterActionManager& tricks = *skaterActionManager;
    if (landing.touch) landing.touch->ClearSwipeDirection();
    if (landing.slot >= 4) {
        tricks.DoAction(CSkaterActionManager::ACTION_LANDMANUAL);
    } else {
        tricks.DoAction(tricks.GetAction(CSkaterActionManager::ACTION_NOSEMANUAL).Purchased()
                            ? CSkaterActionManager::ACTION_LANDNOSEMANUAL
                            : CSkaterActionManager::ACTION_LANDMANUAL);
    }
    beginBalance();
    if (soundManager) soundManager->SoundEvent(ISoundPlayer::LAND);
    if (view) view->SetSwipe(static_cast<float>(landing.slot) * -45.0f);
    SetState(SKATER_CROUCHED);
    return true;
}

void CSkater::landPlainly(eSkaterState from) {
    CSkaterActionManager& tricks = *skaterActionManager;
    switch (from) {
        case SKATER_AIR:
            if (Airtime > def.shortAirTime) {
                tricks.DoAction(CSkaterActionManager::ACTION_LAND);
            } else {
                if (soundManager) soundManager->SoundEvent(ISoundPlayer::LAND);
                if (!landedMidTrick()) tricks.DoAction(CSkaterActionManager::ACTION_IDLE);
            }
            break;
        case SKATER_WALLPLANT:
        case SKATER_TRANSFER:
        case SKATER_VERT:
        case SKATER_WALLDROP:
            tricks.DoAction(CSkaterActionManager::ACTION_LAND);
            break;
        case SKATER_RUNSTART:
        case SKATER_CONTINUE:
            break;
        case SKATER_WALLPUSH:
            landFromWallPush();
            break;
        default:
            if (!landedMidTrick()) tricks.DoAction(CSkaterActionManager::ACTION_IDLE);
            break;
    }
}

// Out of a wall push: a plain land when no combo runs, else the balance trick goes on.
void CSkater::landFromWallPush() {
    CSkaterActionManager& tricks = *skaterActionManager;
    if (game && game->ScoreManager && game->ScoreManager->Multiplier() == 1) {
        if (ISoundPlayer* sound = SoundPlayerOf(game)) sound->SoundEvent(ISoundPlayer::LAND);
        game->ScoreManager->Land();
    } else if (previousAction == CSkaterActionManager::ACTION_NOSEMANUAL) {
        tricks.DoAction(CSkaterActionManager::ACTION_NOSEMANUAL);
    } else if (previousAction == CSkaterActionManager::ACTION_MANUAL) {
        tricks.DoAction(CSkaterActionManager::ACTION_MANUAL);
    }
}

bool CSkater::wallLanding() {
    const engine::Vector3 n =
        -(engine::Vector3{1.0f, 0.0f, 0.0f} * static_cast<float>(horizontalDirection));
    if (landedUpsidedown()) {
        if (game) game->Bail(CGame::BAIL_UPSIDEDOWN, n);
        return true;
    }
    // Grabbing into a wall bails whatever the air time.
    if (skaterActionManager && skaterActionManager->IsGrabbing()) {
        if (game) game->Bail(CGame::BAIL_GRAB, n);
        return true;
    }
    return false;
}

}  // namespace zandrel
