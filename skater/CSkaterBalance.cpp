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
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/effects/CFxManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CTouchController.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"

namespace zandrel {

namespace {

const engine::Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Vector4 kYellow{1.0f, 0.84f, 0.0f, 1.0f};
const engine::Vector4 kRed{0.9f, 0.12f, 0.1f, 1.0f};
const engine::Vector4 kGreen{0.18f, 0.8f, 0.25f, 1.0f};

void Paint(const engine::Ref<engine::UiImage>& image, const engine::Vector4& color) {
    if (image) image->color = color;
}

void Scale(const engine::Ref<engine::Transform>& t, float s) {
    if (t) t->SetLocalScale(engine::Vector3{s, s, s});
}

void Scale(const engine::Ref<engine::RectTransform>& t, float s) {
    if (t) t->transform().SetLocalScale(engine::Vector3{s, s, s});
}

float ScreenWidth(const CSkater& s) {
    const int width = s.world().device().screenWidth();
    return width > 0 ? static_cast<float>(width) : 1.0f;
}

engine::Vector2 BalanceFinger(const CSkater& s) {
    return s.game && s.game->TouchController ? s.game->TouchController->GetBalancePos()
                                             : engine::Vector2{0.0f};
}

// The peg's lean in degrees, positive to the left; read within +-19.
float PegAngle(const CSkater& s) {
    if (!s.balancePegXform) return 0.0f;
    float a = s.balancePegXform->localEulerAngles().z;
    if (a > s.balancePegMaxAngle) a -= 360.0f;
    return a;
}

}  // namespace

void CSkater::beginBalance() {
    const engine::Vector2 f = BalanceFinger(*this);
    if (balanceInitialTouchXform)
        balanceInitialTouchXform->SetPosition(engine::Vector3{f.x, f.y, 0.0f});
    balanceStartPos = f.x / ScreenWidth(*this);
    CScoreManager* score = game ? game->ScoreManager.get() : nullptr;
    auto startAfresh = [&](float& seconds) {
        seconds = 0.0f;
        lerpTimeCurrent = lerpTimeInitial;
        if (balancePegXform) balancePegXform->SetLocalRotation(engine::math::kIdentity);
    };
    if (skaterActionManager && skaterActionManager->IsInManual()) {
        if (score && score->NumManuals() == 1)
            startAfresh(manualTime);
        else
            lerpTimeCurrent += lerpIncrement;
    } else if (skaterActionManager &&
               (skaterActionManager->IsGrinding() || skaterActionManager->IsSliding())) {
        if (score && score->NumGrinds() == 1)
            startAfresh(grindTime);
        else
            lerpTimeCurrent += lerpIncrement;
    }
    playedLostBalanceVo = false;
    Paint(balanceMeterLeftImage, kWhite);
    Paint(balanceMeterRightImage, kWhite);
    Paint(balanceMeterPegImage, kWhite);
    Scale(balanceMeterLeftTransform, 1.0f);
    Scale(balanceMeterRightTransform, 1.0f);
    Scale(balanceMeterPegTransform, 1.0f);
    Scale(balancePegXform, 1.0f);
    if (balanceMeterObj) balanceMeterObj->SetActive(true);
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
    const float cap = balanceDifficultyCapTime;
    const float d = std::max(1.0f, std::min(cap, seconds));

    const float low = balanceMinSpeed + (balanceMidSpeed - balanceMinSpeed) * d / cap;
    const float high = balanceMidSpeed + (balanceMaxSpeed - balanceMidSpeed) * d / cap;
    const float fingerTerm =
        low + (high - low) * std::fabs(balanceStartPos - x) / balanceFingerRange;

    const float lean = std::fabs(a) / balanceEndAngle;
    if (balanceMeterLeftTransform)
        Scale(balanceMeterLeftTransform, a >= 0.0f ? 1.0f + 2.0f * lean : 1.0f);
    if (balanceMeterRightTransform)
        Scale(balanceMeterRightTransform, a < 0.0f ? 1.0f + 2.0f * lean : 1.0f);
    Scale(balanceMeterPegTransform, 1.0f + lean);

    if (std::fabs(a) > balanceEndAngle) {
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

    const float weight = balanceMinWeight + (balanceMaxWeight - balanceMinWeight) * d / cap;
    const float leanTerm = std::fabs(a) * weight / balanceMinSpeed;
    // The sign follows the finger's side of its start, not the peg's.
    const float target = x > balanceStartPos ? -(fingerTerm + leanTerm) : fingerTerm + leanTerm;
    const float t = engine::math::Clamp01(lerpTimeCurrent * world().clock().timeScale());
    const float next = std::clamp(a + (target - a) * t, -balancePegMaxAngle, balancePegMaxAngle);
    if (balancePegXform) balancePegXform->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, next));
    // The body leans the way the peg does, so the balance reads on the skater too.
    if (pitch) pitch->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, next * balanceBodyLean));

    const bool leftLeans = a >= 0.0f;
    const engine::Ref<engine::UiImage>& leaning =
        leftLeans ? balanceMeterLeftImage : balanceMeterRightImage;
    const engine::Ref<engine::UiImage>& other =
        leftLeans ? balanceMeterRightImage : balanceMeterLeftImage;
    const bool safeSide = leftLeans ? balanceSafeLeft() : balanceSafeRight();
    Paint(other, kWhite);
    const float absA = std::fabs(a);
    if (absA < balanceYellowAngle) {
        Paint(leaning, kWhite);
        Paint(balanceMeterPegImage, kWhite);
        playedLostBalanceVo = false;
    } else if (absA < balanceRedAngle) {
        Paint(leaning, safeSide ? kGreen : kYellow);
        Paint(balanceMeterPegImage, safeSide ? kWhite : kYellow);
        playedLostBalanceVo = false;
    } else {
        Paint(leaning, safeSide ? kGreen : kRed);
        Paint(balanceMeterPegImage, safeSide ? kWhite : kRed);
        // Once per stretch in the red.
        if (!safeSide && !playedLostBalanceVo) {
            playedLostBalanceVo = true;
            if (soundManager) soundManager->SoundEvent(CSoundManager::LOSEBALANCE);
        }
    }
    if (game && game->RewardManager) game->RewardManager->OnUpdateBalance();
    if (game && game->GoalManager) game->GoalManager->OnUpdateBalance();
}

void CSkater::endBalance() {
    endBalanceTime = world().clock().time();
    if (pitch) pitch->SetLocalRotation(engine::math::kIdentity);
    if (balanceMeterObj) balanceMeterObj->SetActive(false);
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
    CFxManager* fx = game ? game->FxManager.get() : nullptr;
    if (!shown) {
        if (balanceCurrentTouchXform && balanceCurrentTouchXform->gameObject().activeSelf()) {
            balanceCurrentTouchXform->gameObject().SetActive(false);
        }
        if (maxOllieTouchXform && maxOllieTouchXform->gameObject().activeSelf()) {
            maxOllieTouchXform->gameObject().SetActive(false);
            if (fx) fx->StopSkaterEffect(CFxManager::MAX_OLLIEREADY);
        }
        return;
    }
    const float now = world().clock().time();
    float charge = 1.0f;
    if (now >= crouchTime + runBigOllieTime) {
        // The ready signal fires once per charge: at the first full step.
        if (maxOllieTouchXform && maxOllieTouchXform->localScale().x < 1.0f) {
            if (CMenuHud* hud = HudOf(game)) {
                hud->GotMaxOllie();
            }
            if (fx) fx->DoSkaterEffect(CFxManager::MAX_OLLIEREADY);
        }
    } else {
        if (fx) fx->StopSkaterEffect(CFxManager::MAX_OLLIEREADY);
        charge = (now - crouchTime) / runBigOllieTime;
    }
    if (balanceCurrentTouchXform) {
        const engine::Vector2 f = BalanceFinger(*this);
        balanceCurrentTouchXform->SetPosition(engine::Vector3{f.x, f.y, 0.0f});
        balanceCurrentTouchXform->gameObject().SetActive(true);
    }
    if (maxOllieTouchXform) {
        maxOllieTouchXform->SetLocalScale(engine::Vector3{charge, 1.0f, 1.0f});
        maxOllieTouchXform->gameObject().SetActive(true);
    }
}

}  // namespace zandrel
