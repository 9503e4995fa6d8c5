/*
 * Plays the training steps by reading the HUD's state each frame and feeding keys or short ride
 * lines. BeforeFrame lifts a key tapped earlier, adds moves in the air, lets a running rider
 * finish, and only after a settled spell on the ground starts the move for the current step. Moves
 * aimed at rails and ramps measure the distance ahead and write it into the text of a line, which
 * ride parses into a new Rider. AfterFrame must follow each BeforeFrame so the rider sees the
 * whole frame, and Release lets go of everything held.
 */
#include "app/BotTrainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/CGame.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuHudTraining.h"
#include "world/level/CTriggerBoost.h"
#include "world/level/CTriggerGrind.h"
#include "world/level/CTriggerTransfer.h"

namespace zandrel {

namespace {

using T = CMenuHudTraining;

constexpr const char* kTurnKey = "T";
constexpr const char* kSpinKey = "S";
constexpr const char* kFlipKey = "Right";

// A trigger volume's reach along x in the world.
struct Reach {
    float x0 = 0.0f;
    float x1 = 0.0f;
};

Reach ReachOf(const engine::Component& c) {
    const engine::Transform& t = c.transform();
    const auto* box = c.gameObject().GetComponent<engine::BoxCollider>();
    // The box size is local, so the world scale is applied: a box 4 wide at scale 2, placed at x
    // 10, reaches from 6 to 14. Without a box the reach shrinks to a single point.
    const float half = box ? box->size.x * t.lossyScale().x / 2.0f : 0.0f;
    return {t.position().x - half, t.position().x + half};
}

template <class Trigger>
std::vector<const Trigger*> ActiveIn(const CGame& game) {
    const CCareerManager* career = game.CareerManager.get();
    const engine::SceneObject* level = career ? career->currentLevel.get() : nullptr;
    // No level means no triggers, which the callers read as nothing ahead. The pointers belong to
    // the level, so they are used at once and not kept.
    if (!level) return {};
    std::vector<const Trigger*> out;
    for (const Trigger* t : level->GetComponentsInChildren<Trigger>(false))
        out.push_back(t);
    return out;
}

}  // namespace

BotTrainer::BotTrainer(CGame& game) : BotTrainer(game, Tuning{}) {}

BotTrainer::BotTrainer(CGame& game, Tuning tuning) : game_(game), tuning_(tuning) {}

BotTrainer::~BotTrainer() = default;

bool BotTrainer::onGround() const {
    const CSkater* s = game_.skater.get();
    // Crouching counts as ground too, so a charge does not look like a jump.
    return s && (s->SkaterState == CSkater::SKATER_ROLLING ||
                 s->SkaterState == CSkater::SKATER_CROUCHED);
}

// What the skater would roll onto a little way on.
bool BotTrainer::groundAhead() const {
    const CSkater& s = *game_.skater;
    const auto* physics = game_.world().GetSystem<engine::PhysicsSystem>();
    // Without physics the ground is taken to go on, or the bot would keep turning on the spot.
    if (!physics) return true;
    const engine::Vector3 p = s.transform().position();
    // Facing left from x 50 this probes x 36 with the default 14 metres.
    const float x = p.x + tuning_.lookMetres * static_cast<float>(s.HorizontalDirection());
    engine::RaycastHit hit;
    // The ray starts 2 above the skater and falls 6, so it finds ground from 2 above to 4 below
    // the skater's height.
    return physics->Raycast({x, p.y + 2.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 6.0f,
                            CSkater::kProbeLayerMask, hit);
}

void BotTrainer::tap(const char* key) {
    auto* input = game_.world().GetSystem<engine::Input>();
    // One key at a time: a tap while another key is down is dropped. The next BeforeFrame lifts
    // the key. Only the pointer is kept, so the name must be a string that stays alive, as the
    // constants above do.
    if (!input || keyDown_) return;
    input->FeedKey(key, true);
    keyDown_ = key;
}

void BotTrainer::turnAround() {
    const CSkater& s = *game_.skater;
    // Turned down in the air or during the cooldown, with the ground count left alone, so the
    // caller's next frame tries again.
    if (s.TurnaroundCooldownTime() > 0.0f || !onGround()) return;
    tap(kTurnKey);
    // Starts the settling wait over, giving the turn time to finish before the next move is
    // judged.
    groundFrames_ = 0;
}

void BotTrainer::ride(const std::string& line) {
    std::string error;
    auto parsed = tools::RideLine::Parse(line, error);
    // A bad line is logged and leaves the running rider and the ground count as they were.
    if (!parsed) {
        engine::Log::Errorf("bot: a training line does not read: {}", error);
        return;
    }
    tools::Rider::Tuning tuning;
    // The line runs the way the skater faces now, and its metres count from the current x.
    tuning.direction = game_.skater->HorizontalDirection() >= 0 ? 1 : -1;
    rider_ = std::make_unique<tools::Rider>(game_, std::move(*parsed),
                                            game_.skater->transform().position().x, tuning);
    groundFrames_ = 0;
}

// The nearest rail (its touching grind volumes as one) starting far enough
// ahead, in metres from the skater along the way it faces.
std::optional<BotTrainer::Span> BotTrainer::railAhead() const {
    std::vector<Reach> parts;
    for (const CTriggerGrind* g : ActiveIn<CTriggerGrind>(game_))
        parts.push_back(ReachOf(*g));
    // The merge below compares each part only with the last rail, which works only in order of x0.
    std::sort(parts.begin(), parts.end(),
              [](const Reach& a, const Reach& b) { return a.x0 < b.x0; });
    std::vector<Reach> rails;
    for (const Reach& r : parts) {
        // Gaps up to half a metre are bridged: 10 to 14 and 14.3 to 18 become one rail from 10 to
        // 18. The max keeps the longer end when a part lies inside the rail before it.
        if (!rails.empty() && r.x0 <= rails.back().x1 + 0.5f) {
            rails.back().x1 = std::max(rails.back().x1, r.x1);
        } else {
            rails.push_back(r);
        }
    }
    const float x = game_.skater->transform().position().x;
    const float d = static_cast<float>(game_.skater->HorizontalDirection());
    std::optional<Span> best;
    for (const Reach& r : rails) {
        // Facing left swaps the ends: from x 30, a rail from 10 to 18 starts 12 ahead and ends 20
        // ahead.
        const Span s = d > 0.0f ? Span{r.x0 - x, r.x1 - x} : Span{x - r.x1, x - r.x0};
        // Also drops rails under or behind the skater, whose start is below zero.
        if (s.from < tuning_.leadMetres) continue;
        if (!best || s.from < best->from) best = s;
    }
    return best;
}

// The nearest lip offering a transfer the way the skater faces.
std::optional<float> BotTrainer::rampAhead() const {
    const float x = game_.skater->transform().position().x;
    const int d = game_.skater->HorizontalDirection();
    std::optional<float> best;
    for (const CTriggerTransfer* t : ActiveIn<CTriggerTransfer>(game_)) {
        // Only the landing on the side the skater faces counts, and it needs a type other than
        // NONE.
        const bool offers = d > 0 ? t->RightLanding && t->RightLandingType != CTriggerTransfer::NONE
                                  : t->LeftLanding && t->LeftLandingType != CTriggerTransfer::NONE;
        // The direction's sign makes distances ahead positive both ways: from x 52 facing left, a
        // lip at 40 is 12 ahead.
        const float ahead = (t->transform().position().x - x) * static_cast<float>(d);
        if (!offers || ahead < tuning_.leadMetres) continue;
        if (!best || ahead < *best) best = ahead;
    }
    return best;
}

bool BotTrainer::boostAhead() const {
    const float x = game_.skater->transform().position().x;
    const float d = static_cast<float>(game_.skater->HorizontalDirection());
    const auto boosts = ActiveIn<CTriggerBoost>(game_);
    return std::any_of(boosts.begin(), boosts.end(), [&](const CTriggerBoost* b) {
        // No line is timed to a boost, so it needs far less room than a rail or ramp.
        return (b->transform().position().x - x) * d > 2.0f;
    });
}

void BotTrainer::startMove(int step) {
    const CSkater& s = *game_.skater;
    const float speed = std::max(1.0f, std::abs(s.Velocity.x)) /
                        static_cast<float>(engine::Clock::kFixedStepSeconds);
    switch (step) {
        case T::OLLIE:
        case T::SPIN:
            // A spin starts as a plain ollie; airMoves adds the spin key once the skater flies.
            return ride("ollie@3");
        case T::KICKFLIP:
            return ride("ollie@3 trick:N@3.4");
        case T::MAXOLLIE:
            return ride(fmt::format("charge@1-{:.1f}", 1.0f + speed * tuning_.chargeSeconds));
        case T::MANUAL:
            return ride("ollie@3 manual:S@3.5-14");
        case T::GRIND:
        case T::NOSEGRIND:
        case T::BOARDSLIDE: {
            const auto rail = railAhead();
            // Nothing usable this way, so the other direction is searched after the turn.
            if (!rail) return turnAround();
            const char* slot = step == T::BOARDSLIDE ? "W" : "S";
            // A rail from 10 to 18 ahead gives an ollie at 5.5 and a grind held from 5.5 to 18.0.
            // The default lead of 7 keeps the take-off at least 2.5 metres away.
            const float off = rail->from - 4.5f;
            return ride(
                fmt::format("ollie@{:.1f} grind:{}@{:.1f}-{:.1f}", off, slot, off, rail->to));
        }
        case T::TRANSFER: {
            const auto lip = rampAhead();
            if (!lip) return turnAround();
            // The window opens just before the lip and closes past it: a lip at 10 gives 9.7 to
            // 14.0.
            return ride(fmt::format("transfer@{:.1f}-{:.1f}", *lip - 0.3f, *lip + 4.0f));
        }
        case T::TURNAROUND:
            return turnAround();
        case T::BOOST:
        case T::GRAB:
        case T::FLIP:
            // With a boost ahead the skater just rolls on into it; grabs and flips follow in
            // airMoves.
            if (!boostAhead()) turnAround();
            return;
        default:
            return;
    }
}

// What a step asks for in the air: a spin off the ollie (a boardslide lands
// sideways off one), a grab or a flip off a boost while it still rises.
void BotTrainer::airMoves(const CMenuHudTraining& training) {
    const CSkater& s = *game_.skater;
    const int step = training.state;
    if (onGround()) {
        // Landing allows the next flight its one move.
        airMoveDone_ = false;
        return;
    }
    if (airMoveDone_ || !s.IsFlying()) return;
    // A slide is a landing on the rail half way round a spin: turned as it falls.
    const bool slide = step == T::BOARDSLIDE && rider_ && s.VerticalDirection() < 0;
    if (step == T::SPIN || slide) {
        tap(kSpinKey);
        airMoveDone_ = true;
    }
    // The HUD must have seen the boost, and the skater must still be rising, or there is too
    // little air left for the move.
    if (!training.didBoost || s.VerticalDirection() < 1) return;
    if (step == T::FLIP) {
        tap(kFlipKey);
        airMoveDone_ = true;
    } else if (step == T::GRAB && !rider_) {
        ride("grab:S@0.3-3");
        airMoveDone_ = true;
    }
}

void BotTrainer::BeforeFrame() {
    // The key goes up before anything else, and the frame ends there, so a press and its release
    // always fall in separate calls.
    if (keyDown_) {
        if (auto* input = game_.world().GetSystem<engine::Input>()) input->FeedKey(keyDown_, false);
        keyDown_ = nullptr;
        return;
    }
    const CMenuHudTraining* training = HudTrainingOf(&game_);
    if (!game_.skater || !training || training->state == T::DEFAULT) return;
    const int step = training->state;
    // Comes before the rider, whose branch returns early; later, a spin could not be added during
    // an ollie line.
    airMoves(*training);
    // A finished rider goes first, so the step can start its next move without a leftover in the
    // way.
    if (rider_ && rider_->Done()) {
        rider_->Release();
        rider_.reset();
    }
    if (rider_) {
        rider_->BeforeFrame();
        return;
    }
    // The count is of unbroken ground frames, and any frame in the air sets it back to 0. With the
    // default 40, the fortieth in a row is the first that may start a move.
    groundFrames_ = onGround() ? groundFrames_ + 1 : 0;
    if (groundFrames_ < tuning_.settleFrames) return;
    // The edge check outranks the step, so no move is begun towards missing ground.
    if (!groundAhead()) return turnAround();
    startMove(step);
}

void BotTrainer::AfterFrame() {
    if (rider_) rider_->AfterFrame();
}

void BotTrainer::Release() {
    if (rider_) rider_->Release();
    rider_.reset();
    // A key tapped in the last frame would otherwise stay down, as no BeforeFrame follows to lift
    // it. Clearing both members makes a second call harmless.
    if (keyDown_) {
        if (auto* input = game_.world().GetSystem<engine::Input>()) input->FeedKey(keyDown_, false);
    }
    keyDown_ = nullptr;
}

}  // namespace zandrel
