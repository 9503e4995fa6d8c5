// The balance game of manuals, grinds and slides, and the ollie charge bar.
//
// Balance: a peg on the HUD meter leans towards the side the finger moved to
// since the trick began, faster the further the finger is from its start
// and the further the peg leans already. Past 18.5 degrees the trick ends:
// a manual tipped onto its safe side lands, anything else bails. Difficulty
// grows with the seconds balanced in the combo (capped at 20) and the peg's
// approach factor with each further manual or grind of the combo.
#include "skater/CSkater.h"

#include <algorithm>
#include <cmath>

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "engine/World.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CTouchController.h"
#include "skater/IEffectsPlayer.h"
#include "skater/ISkaterView.h"

namespace zandrel {

namespace {

using Colour = ISkaterView::eMeterColour;

float ScreenWidth(const CSkater& s) {
    const int width = s.world().device().screenWidth();
    return width > 0 ? static_cast<float>(width) : 1.0f;
}

engine::Vector2 BalanceFinger(const CSkater& s) {
    return s.input.BalanceFinger();
}

// The peg's lean in degrees, positive to the left; read within +-19.
float PegAngle(const CSkater& s) {
    if (!s.view) return 0.0f;
    float a = s.view->BalancePegAngle();
    if (a > s.def.balancePegMaxAngle) a -= 360.0f;
    return a;
}

}  // namespace

void CSkater::beginBalance() {
    const engine::Vector2 f = BalanceFinger(*this);
    if (view) view->PlaceBalanceStart(f);
    balanceStartPos = f.x / ScreenWidth(*this);
    CScoreManager* score = game ? game->ScoreManager.get() : nullptr;
    auto startAfresh = [&](float& seconds) {
        seconds = 0.0f;
        lerpTimeCurrent = def.lerpTimeInitial;
        if (view) view->SetBalancePeg(0.0f);
    };
    if (skaterActionManager && skaterActionManager->IsInManual()) {
        if (score && score->NumManuals() == 1)
            startAfresh(manualTime);
        else
            lerpTimeCurrent += def.lerpIncrement;
    } else if (skaterActionManager &&
               (skaterActionManager->IsGrinding() || skaterActionManager->IsSliding())) {
        if (score && score->NumGrinds() == 1)
            startAfresh(grindTime);
        else
            lerpTimeCurrent += def.lerpIncrement;
    }
    playedLostBalanceVo = false;
    if (view) view->ShowBalanceMeter();
    if (game && game->RewardManager) game->RewardManager->OnBeginBalance();
    if (game && game->GoalManager) game->GoalManager->OnBeginBalance();
}

void CSkater::updateBalance() {
    const float a = PegAngle(*this);
    const float x = BalanceFinger(*this).x / ScreenWidth(*this);
    const float dt = world().clock().deltaTime();
    float& seconds =
        skaterActionManager && skaterActionManager->IsInManual() ? manualTime : grindTime;
    seconds += dt;
    const float cap = def.balanceDifficultyCapTime;
    const float d = std::max(1.0f, std::min(cap, seconds));

    const float low = def.balanceMinSpeed + (def.balanceMidSpeed - def.balanceMinSpeed) * d / cap;
    const float high = def.balanceMidSpeed + (def.balanceMaxSpeed - def.balanceMidSpeed) * d / cap;
    const float fingerTerm =
        low + (high - low) * std::fabs(balanceStartPos - x) / def.balanceFingerRange;

    const float lean = std::fabs(a) / def.balanceEndAngle;
    if (view)
        view->ScaleBalanceMeter(a >= 0.0f ? 1.0f + 2.0f * lean : 1.0f,
                                a < 0.0f ? 1.0f + 2.0f * lean : 1.0f, 1.0f + lean);

    if (std::fabs(a) > def.balanceEndAngle) {
        const bool safe = a > 0.0f ? balanceSafeLeft() : balanceSafeRight();
        if (safe) {
            endBalance();
            if (skaterActionManager)
                skaterActionManager->DoAction(CSkaterActionManager::ACTION_LAND);
        } else if (game) {
            game->Bail(CGame::BAIL_BALANCE, getGroundNormal());
        }
        return;
    }

    const float weight =
        def.balanceMinWeight + (def.balanceMaxWeight - def.balanceMinWeight) * d / cap;
    const float leanTerm = std::fabs(a) * weight / def.balanceMinSpeed;
    // The sign follows the finger's side of its start, not the peg's.
    const float target = x > balanceStartPos ? -(fingerTerm + leanTerm) : fingerTerm + leanTerm;
    const float t = engine::math::Clamp01(lerpTimeCurrent * world().clock().timeScale());
    const float next =
        std::clamp(a + (target - a) * t, -def.balancePegMaxAngle, def.balancePegMaxAngle);
    if (view) view->SetBalancePeg(next);
    // The body leans the way the peg does, so the balance reads on the skater too.
    if (pitch) pitch->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, next * def.balanceBodyLean));

    const bool leftLeans = a >= 0.0f;
    const bool safeSide = leftLeans ? balanceSafeLeft() : balanceSafeRight();
    const auto paint = [&](Colour leaning, Colour peg) {
        if (view) view->PaintBalanceMeter(leftLeans, leaning, peg);
    };
    const float absA = std::fabs(a);
    if (absA < def.balanceYellowAngle) {
        paint(Colour::White, Colour::White);
        playedLostBalanceVo = false;
    } else if (absA < def.balanceRedAngle) {
        paint(safeSide ? Colour::Green : Colour::Yellow, safeSide ? Colour::White : Colour::Yellow);
        playedLostBalanceVo = false;
    } else {
        paint(safeSide ? Colour::Green : Colour::Red, safeSide ? Colour::White : Colour::Red);
        // Once per stretch in the red.
        if (!safeSide && !playedLostBalanceVo) {
            playedLostBalanceVo = true;
            if (soundManager) soundManager->SoundEvent(ISoundPlayer::LOSEBALANCE);
        }
    }
    if (game && game->RewardManager) game->RewardManager->OnUpdateBalance();
    if (game && game->GoalManager) game->GoalManager->OnUpdateBalance();
}

void CSkater::endBalance() {
    endBalanceTime = world().clock().time();
    if (pitch) pitch->SetLocalRotation(engine::math::kIdentity);
    if (view) view->HideBalanceMeter();
}

bool CSkater::balanceSafeRight() const {
    if (!skaterActionManager) return false;
    const auto current = skaterActionManager->currentSkaterActionEnum;
    return (horizontalDirection > 0 && current == CSkaterActionManager::ACTION_MANUAL) ||
           (horizontalDirection < 0 && current == CSkaterActionManager::ACTION_NOSEMANUAL);
}

bool CSkater::balanceSafeLeft() const {
    if (!skaterActionManager) return false;
    const auto current = skaterActionManager->currentSkaterActionEnum;
    return (horizontalDirection > 0 && current == CSkaterActionManager::ACTION_NOSEMANUAL) ||
           (horizontalDirection < 0 && current == CSkaterActionManager::ACTION_MANUAL);
}

void CSkater::updateOllieUi() {
    bool shown = SkaterState == SKATER_CROUCHED;
    switch (SkaterState) {
        case SKATER_RUNSTART:
        case SKATER_CONTINUE:
        case SKATER_BOOST:
        case SKATER_WALLPLANT:
        case SKATER_TRANSFER:
        case SKATER_AIR:
        case SKATER_VERT:
        case SKATER_WALLDROP:
            shown = _crouchOnLand;
            break;
        default:
            break;
    }
    IEffectsPlayer* fx = EffectsPlayerOf(game);
    if (!shown) {
        if (view && view->HideOllieCharge() && fx)
            fx->StopSkaterEffect(IEffectsPlayer::MAX_OLLIEREADY);
        return;
    }
    const float now = world().clock().time();
    float charge = 1.0f;
    if (now >= crouchTime + runBigOllieTime) {
        // The ready signal fires once per charge: at the first full step.
        if (view && view->OllieBarFilling()) {
            view->GotMaxOllie();
            if (fx) fx->DoSkaterEffect(IEffectsPlayer::MAX_OLLIEREADY);
        }
    } else {
        if (fx) fx->StopSkaterEffect(IEffectsPlayer::MAX_OLLIEREADY);
        charge = (now - crouchTime) / runBigOllieTime;
    }
    if (view) view->ShowOllieCharge(BalanceFinger(*this), charge);
}

}  // namespace zandrel
