/*
 * Turns a ride line's steps into touches and key events, one step at a time, and records the steps
 * whose effect did not show. BeforeFrame begins the next step once its place is near, or advances
 * the one under way; AfterFrame looks at the skater the frame left behind, remembers whether the
 * effect showed and ends the step. Both work on now_, the state of the current step, so they
 * belong in pairs around a frame. A finger step is judged once it is in the Lifted phase; a
 * transfer uses a key alone and skips the phases.
 */
#include "tools/ride/Rider.h"

#include <fmt/format.h>

#include <cmath>

#include "core/CGame.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "ui/CMenuHud.h"

namespace zandrel::tools {

namespace {

// Every touch goes out under this one id, so a step's finger has to be up before the next step
// presses.
constexpr int kFinger = 0;
using Kind = RideLine::Kind;

bool Airborne(const CSkater& s) {
    return s.SkaterState == CSkater::SKATER_OLLIE || s.IsFlying();
}

}  // namespace

Rider::Rider(CGame& game, RideLine line, float pieceOriginX)
    : Rider(game, std::move(line), pieceOriginX, Tuning{}) {}

Rider::Rider(CGame& game, RideLine line, float pieceOriginX, Tuning tuning)
    : game_(game),
      input_(game.world().GetSystem<engine::Input>()),
      line_(std::move(line)),
      originX_(pieceOriginX),
      tuning_(tuning) {}

// Riding leftwards, a skater at world x 12 with the origin at 20 gives (12 - 20) * -1 = 8. Without
// a skater it is 0.
float Rider::X() const {
    const float d = static_cast<float>(tuning_.direction);
    return game_.skater ? (game_.skater->transform().position().x - originX_) * d : 0.0f;
}

float Rider::stepMetres() const {
    return game_.skater ? game_.skater->Velocity.x * static_cast<float>(tuning_.direction) : 0.0f;
}

// Looks ahead by the steps a touch needs to take effect: at 0.2 m per step and settleSteps 2, x =
// 10 counts as reached from 9.6. A skater rolling backwards gets no lead.
bool Rider::reaches(float x) const {
    return X() + std::max(stepMetres(), 0.0f) * static_cast<float>(tuning_.settleSteps) >= x;
}

bool Rider::beginsNow(const RideLine::Step& step) const {
    // A key acts on the next step: no touch to settle.
    if (step.kind == Kind::Transfer) return X() >= step.from;
    if (step.kind != Kind::Ollie) return reaches(step.from);
    // The crouch is given in seconds but the velocity in metres per step, hence the division. At 8
    // m/s and a 0.1 s crouch, an ollie at 20 begins at 19.2.
    const float metresPerSecond =
        std::max(stepMetres(), 0.0f) / static_cast<float>(engine::Clock::kFixedStepSeconds);
    return X() + metresPerSecond * tuning_.crouchSeconds >= step.from;
}

void Rider::BeforeFrame() {
    if (!input_ || !game_.skater) return;
    // Counts during a step as well, so by the time a grab's key is let go the wait after its lift
    // may already be over.
    ++stepsSinceLift_;
    if (active_) {
        drive();
        return;
    }
    // The next touch waits until the last lift has reached the skater.
    const bool settled = stepsSinceLift_ > tuning_.settleSteps;
    // At most one step begins in a frame, and its gesture advances from the next frame on. With
    // settleSteps 2, that is the third frame after the lift at the earliest.
    if (settled && next_ < line_.steps.size() && beginsNow(line_.steps[next_])) begin();
}

void Rider::begin() {
    active_ = true;
    now_ = Active{};
    // next_ moves on here, so a step is begun once whether or not it succeeds.
    now_.step = next_++;
    const RideLine::Step& step = line_.steps[now_.step];
    if (step.kind == Kind::Transfer) return;
    if (step.kind == Kind::Grab) {
        // The key goes down ahead of the touch, so that the swipe is made with Grab already held.
        key(true);
        now_.grabKeyDown = true;
    }
    press(tuning_.finger);
    const bool still = step.kind == Kind::Ollie || step.kind == Kind::Charge;
    now_.phase = still ? Phase::Holding : Phase::Swiping;
}

// One frame of the gesture under way.
void Rider::drive() {
    const RideLine::Step& step = line_.steps[now_.step];
    ++now_.frames;
    if (step.kind == Kind::Transfer) {
        driveTransfer();
        return;
    }
    switch (now_.phase) {
        case Phase::Swiping: {
            const float share = static_cast<float>(now_.frames) /
                                static_cast<float>(std::max(1, tuning_.swipeSteps));
            // The finger's place is worked out from the press point, not from its last place. With
            // 2 steps and 100 px it is 50 px out on the first frame and 100 px on the second.
            move(tuning_.finger + direction(step.slot) * (tuning_.swipePx * std::min(share, 1.0f)));
            if (now_.frames < tuning_.swipeSteps) return;
            // A trick and a grab's swipe end with the lift; grinds and manuals hold on.
            const bool flick = step.kind == Kind::Trick || step.kind == Kind::Grab;
            now_.phase = flick ? Phase::Lifted : Phase::Holding;
            // The lift follows the last move within the same frame, at the swipe's far end.
            if (flick) lift();
            return;
        }
        case Phase::Holding:
            if (step.kind != Kind::Ollie && step.kind != Kind::Charge) balance();
            if (reaches(step.to)) lift();
            return;
        case Phase::Lifted:
            // The finger is up by now but the key stays down until the end of the range;
            // AfterFrame will not end the step before it is released.
            if (step.kind == Kind::Grab && now_.grabKeyDown && reaches(step.to)) {
                key(false);
                now_.grabKeyDown = false;
            }
            return;
    }
}

// The flags are cleared as things are let go, so a second call feeds nothing.
void Rider::Release() {
    if (now_.fingerDown) lift();
    if (now_.grabKeyDown) key(false);
    now_.grabKeyDown = false;
    if (now_.transferKeyDown) releaseTransfer();
}

void Rider::lift() {
    input_->FeedTouch(kFinger, now_.at, engine::TouchPhase::Ended);
    // Noted before the game handles the lift, so it tells whether the skater was up beforehand;
    // such a lift cannot count as a take-off.
    now_.liftedInAir = Airborne(*game_.skater);
    stepsSinceLift_ = 0;
    now_.fingerDown = false;
    now_.phase = Phase::Lifted;
    // From here frames counts from the lift, which is what takeOffSteps is measured against.
    now_.frames = 0;
}

// The peg leans left at a positive angle; the finger leans the other way from
// where the balance began, a few pixels, never far enough for a swipe step.
void Rider::balance() {
    const CMenuHud* hud = HudOf(&game_);
    if (!hud || !hud->BalanceMeterPanel || !hud->BalanceMeterPanel->activeSelf()) return;
    if (!hud->BalanceMeterPegRoot || !hud->BalanceInitialTouch) return;
    float peg = hud->BalanceMeterPegRoot->localEulerAngles().z;
    // Brings the angle into -180 to 180 so its sign gives the side: 350 becomes -10, a lean to the
    // right.
    if (peg > 180.0f) peg -= 360.0f;
    const engine::Vector3 start = hud->BalanceInitialTouch->position();
    const float lean = peg > 0.0f ? tuning_.balancePx : -tuning_.balancePx;
    // Measured from the start marker and not the finger's last place, so repeated corrections do
    // not add up into a swipe.
    move({start.x + lean, start.y});
}

void Rider::press(engine::Vector2 p) {
    input_->FeedTouch(kFinger, p, engine::TouchPhase::Began);
    now_.at = p;
    now_.fingerDown = true;
}

void Rider::move(engine::Vector2 p) {
    // A finger held still sends no event.
    if (p == now_.at) return;
    input_->FeedTouch(kFinger, p, engine::TouchPhase::Moved);
    now_.at = p;
}

void Rider::key(bool down) {
    input_->FeedKey(tuning_.grabKey, down);
}

// A tap of the key, down one frame and up the next, whenever the HUD offers a
// transfer, as a player taps its button; a tap the skater refuses (a face too
// close ahead) is tried again while it is offered.
void Rider::driveTransfer() {
    if (now_.transferKeyDown) {
        releaseTransfer();
        return;
    }
    if (!transferOffered()) return;
    input_->FeedKey(tuning_.transferKey, true);
    now_.transferKeyDown = true;
}

// What the HUD's transfer button shows.
bool Rider::transferOffered() const {
    const CMenuHud* hud = HudOf(&game_);
    return hud && hud->transferShown;
}

void Rider::releaseTransfer() {
    if (!now_.transferKeyDown) return;
    input_->FeedKey(tuning_.transferKey, false);
    now_.transferKeyDown = false;
}

// Slot 0 is north (up the screen), then clockwise in steps of 45 degrees.
engine::Vector2 Rider::direction(int slot) const {
    // Sine goes to x and cosine to y because the angle runs clockwise from north: slot 2 is 90
    // degrees, giving (1, 0), east.
    const float a = static_cast<float>(slot) * engine::math::kPi / 4.0f;
    return {std::sin(a), std::cos(a)};
}

void Rider::AfterFrame() {
    if (!active_ || !game_.skater) return;
    const RideLine::Step& step = line_.steps[now_.step];
    // Kept once set, so a grind that showed briefly still counts if it is over by the lift.
    if (showsEffect(step)) now_.seen = true;
    if (step.kind == Kind::Transfer) {
        if (now_.seen || X() >= step.to) finish();
        return;
    }
    if (now_.phase != Phase::Lifted || now_.grabKeyDown) return;
    // An ollie is judged a few steps after the lift, the rest at once.
    const bool waiting = !now_.seen && !now_.liftedInAir && now_.frames < tuning_.takeOffSteps;
    if ((step.kind == Kind::Ollie || step.kind == Kind::Charge) && waiting) return;
    finish();
}

bool Rider::showsEffect(const RideLine::Step& step) const {
    const CSkater& s = *game_.skater;
    const CSkaterActionManager* tricks = s.skaterActionManager.get();
    switch (step.kind) {
        case Kind::Ollie:
        case Kind::Charge:
            return now_.phase == Phase::Lifted && !now_.liftedInAir && Airborne(s);
        case Kind::Trick:
            // A trick is not checked: it counts as done, so it never yields a miss.
            return true;
        case Kind::Grind:
            return tricks && (tricks->IsGrinding() || tricks->IsSliding());
        case Kind::Manual:
            return tricks && tricks->IsInManual();
        case Kind::Grab:
            return tricks && tricks->IsGrabbing();
        case Kind::Transfer:
            return s.SkaterState == CSkater::SKATER_TRANSFER;
    }
    return false;
}

void Rider::finish() {
    const RideLine::Step& step = line_.steps[now_.step];
    active_ = false;
    // A transfer can show in the very frame its key went down. No further drive call would release
    // the key, so it is released here; for other steps this does nothing.
    releaseTransfer();
    if (now_.seen) return;
    switch (step.kind) {
        case Kind::Ollie:
        case Kind::Charge:
            miss(step, now_.liftedInAir ? "no take-off: in the air already" : "no take-off");
            break;
        case Kind::Grind:
            miss(step, fmt::format("no grind between x {:g} and {:g}", step.from, step.to));
            break;
        case Kind::Manual:
            miss(step, fmt::format("no manual between x {:g} and {:g}", step.from, step.to));
            break;
        case Kind::Grab:
            miss(step, fmt::format("no grab between x {:g} and {:g}", step.from, step.to));
            break;
        case Kind::Transfer:
            miss(step, fmt::format("no transfer between x {:g} and {:g}", step.from, step.to));
            break;
        case Kind::Trick:
            break;
    }
}

void Rider::miss(const RideLine::Step& step, const std::string& what) {
    // X is where the skater is when the step ends, which can lie past the step's own range.
    misses_.push_back({X(), fmt::format("{}: {}", step.text, what)});
}

}  // namespace zandrel::tools
