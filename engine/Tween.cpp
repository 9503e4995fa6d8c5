/*
 * Computes easing curves and runs tweens on the local position, rotation or scale of scene
 * objects. Start turns a table of parameters into a Tween, with the value the target holds at that
 * moment as its end or rest value, and adds it to tweens_. AfterUpdate passes the frame's time to
 * Advance, which uses up delays, handles loops, writes the new value through Apply and Write, and
 * removes tweens that are finished or whose target is gone. The From kinds travel from the given
 * numbers to the end value; punches swing around it and come back.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

// The order must match the enumerators of EaseType, because EaseFromName turns a position in this
// list straight into an enum value.
const std::array<std::string_view, kEaseCount> kEaseNames = {
    "easeInQuad",      "easeOutQuad",     "easeInOutQuad", "easeInCubic",    "easeOutCubic",
    "easeInOutCubic",  "easeInQuart",     "easeOutQuart",  "easeInOutQuart", "easeInQuint",
    "easeOutQuint",    "easeInOutQuint",  "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",      "easeOutExpo",     "easeInOutExpo", "easeInCirc",     "easeOutCirc",
    "easeInOutCirc",   "linear",          "spring",        "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",      "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic"};

namespace {

// Sets how far the back eases pull beyond their range; with this value it is about a tenth of the
// distance.
constexpr float kBackOvershoot = 1.70158f;
// Length of one swing as a share of the whole duration.
constexpr float kElasticPeriod = 0.3f;
constexpr float kTwoPi = 2.0f * math::kPi;

// Four parabolas that each reach 1 where they meet the next. The first ends at t = 1/2.75, where
// 7.5625 * t * t is 1; the later ones dip to 0.75, 0.9375 and 0.984375 at their middle.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are returned exactly because the formula misses at t = 0, where it leaves a small
    // remainder of about 0.0005.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float s = kElasticPeriod / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / kElasticPeriod);
}

float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // A quarter of a period shifts the sine so that the curve starts at 0: at t = 0 the sine is
    // -1, and adding 1 cancels it.
    const float s = kElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / kElasticPeriod) + 1.0f;
}

// The shake of a punch: starts and ends at rest, swings by up to the amount.
float Punch(float t) {
    // At t = 1 the formula would still leave a small offset, so the exact 0 puts the target back
    // on its rest value.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // The first peak is near a quarter period: at t = 0.075 the sine is 1 and the factor 2^-0.75,
    // so the swing is about 0.59 of the amount.
    return std::pow(2.0f, -10.0f * t) * std::sin(t * kTwoPi / kElasticPeriod);
}

// The halves of an in-out ease from its in form.
template <class F>
float InOut(float t, F in) {
    // The second half is the first turned around the middle. For a square, t = 0.25 gives 0.5 *
    // 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float Power(float t, float n) {
    return std::pow(t, n);
}

// Goes below zero first, for example to about -0.088 at t = 0.5, before it rises to 1.
float InBack(float t) {
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

// Needs t within 0 to 1, which Ease ensures: beyond 1, the power of a negative number with a
// fractional exponent is not a number. The swing fades out through (1 - t), so t = 1 gives exactly
// 1.
float Spring(float t) {
    return (std::sin(t * math::kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
           (1.0f + 1.2f * (1.0f - t));
}

}  // namespace

// Maps progress to eased progress. The input is clamped to 0..1, but the output may leave that
// range for the back, elastic and spring curves.
float Ease(EaseType ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto in = [](float n) { return [n](float x) { return Power(x, n); }; };
    // Mirrors an in curve into its out form: for a square, t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    auto out = [](auto f, float x) { return 1.0f - f(1.0f - x); };
    auto inSine = [](float x) { return 1.0f - std::cos(x * math::kPi / 2.0f); };
    // The power alone would start at 2^-10 instead of 0, so the start is set exactly.
    auto inExpo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    auto inCirc = [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); };
    // Bounce is defined by its out form, so here the in form is the mirrored one.
    auto inBounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    switch (ease) {
        case EaseType::easeInQuad:
            return in(2)(t);
        case EaseType::easeOutQuad:
            return out(in(2), t);
        case EaseType::easeInOutQuad:
            return InOut(t, in(2));
        case EaseType::easeInCubic:
            return in(3)(t);
        case EaseType::easeOutCubic:
            return out(in(3), t);
        case EaseType::easeInOutCubic:
            return InOut(t, in(3));
        case EaseType::easeInQuart:
            return in(4)(t);
        case EaseType::easeOutQuart:
            return out(in(4), t);
        case EaseType::easeInOutQuart:
            return InOut(t, in(4));
        case EaseType::easeInQuint:
            return in(5)(t);
        case EaseType::easeOutQuint:
            return out(in(5), t);
        case EaseType::easeInOutQuint:
            return InOut(t, in(5));
        case EaseType::easeInSine:
            return inSine(t);
        case EaseType::easeOutSine:
            return out(inSine, t);
        case EaseType::easeInOutSine:
            return InOut(t, inSine);
        case EaseType::easeInExpo:
            return inExpo(t);
        case EaseType::easeOutExpo:
            return t >= 1.0f ? 1.0f : out(inExpo, t);
        case EaseType::easeInOutExpo:
            return InOut(t, inExpo);
        case EaseType::easeInCirc:
            return inCirc(t);
        case EaseType::easeOutCirc:
            return out(inCirc, t);
        case EaseType::easeInOutCirc:
            return InOut(t, inCirc);
        case EaseType::linear:
            return t;
        case EaseType::spring:
            return Spring(t);
        case EaseType::easeInBounce:
            return inBounce(t);
        case EaseType::easeOutBounce:
            return OutBounce(t);
        case EaseType::easeInOutBounce:
            return InOut(t, inBounce);
        case EaseType::easeInBack:
            return InBack(t);
        case EaseType::easeOutBack:
            return out(InBack, t);
        case EaseType::easeInOutBack:
            return InOut(t, InBack);
        case EaseType::easeInElastic:
            return InElastic(t);
        case EaseType::easeOutElastic:
            return OutElastic(t);
        case EaseType::easeInOutElastic:
            return InOut(t, InElastic);
    }
    // Reached only by a value that is not one of the enumerators; it then acts as linear.
    return t;
}

// The match is exact, including case. An unknown name gives nullopt, and Start then logs a warning
// and keeps the tween's own default.
std::optional<EaseType> EaseFromName(std::string_view name) {
    const auto it = std::find(kEaseNames.begin(), kEaseNames.end(), name);
    if (it == kEaseNames.end()) return std::nullopt;
    return static_cast<EaseType>(it - kEaseNames.begin());
}

std::optional<LoopType> LoopFromName(std::string_view name) {
    const auto it = std::find(kLoopNames.begin(), kLoopNames.end(), name);
    if (it == kLoopNames.end()) return std::nullopt;
    // As with the eases, the position in kLoopNames is the enum value, so both orders must agree.
    return static_cast<LoopType>(it - kLoopNames.begin());
}

void TweenSystem::MoveFrom(SceneObject& object, const TweenTable& table) {
    Start(object, Kind::MoveFrom, table);
}

void TweenSystem::RotateFrom(SceneObject& object, const TweenTable& table) {
    Start(object, Kind::RotateFrom, table);
}

void TweenSystem::PunchScale(SceneObject& object, const TweenTable& table) {
    Start(object, Kind::PunchScale, table);
}

void TweenSystem::PunchPosition(SceneObject& object, const TweenTable& table) {
    Start(object, Kind::PunchPosition, table);
}

void TweenSystem::PunchRotation(SceneObject& object, const TweenTable& table) {
    Start(object, Kind::PunchRotation, table);
}

void TweenSystem::Start(SceneObject& object, Kind kind, const TweenTable& table) {
    Tween tween;
    tween.target = &object.transform();
    tween.kind = kind;
    // For the From kinds this is where the tween ends; for punches it is the rest value that the
    // swing is added to.
    tween.to = Read(object.transform(), kind);
    for (const TweenParam& p : table) {
        const int axis = p.key == "x" ? 0 : p.key == "y" ? 1 : p.key == "z" ? 2 : -1;
        // The mask records which axes the table names, so the others are left alone. A name or a
        // number that is not finite does not count as an axis value.
        if (axis >= 0 && !p.isName && std::isfinite(p.number)) {
            tween.mask[axis] = 1.0f;
            tween.from[axis] = p.number;
        } else if (p.key == "time" && std::isfinite(p.number)) {
            tween.time = std::max(0.0f, p.number);
        } else if (p.key == "delay" && std::isfinite(p.number)) {
            tween.delay = std::max(0.0f, p.number);
        } else if (p.key == "easetype") {
            if (auto e = EaseFromName(p.name))
                tween.ease = *e;
            else
                Log::Warningf("tween: no ease named '{}'; easeOutExpo", p.name);
        } else if (p.key == "looptype") {
            if (auto l = LoopFromName(p.name))
                tween.loop = *l;
            else
                Log::Warningf("tween: no loop type named '{}'; none", p.name);
        }
    }
    // Without a usable axis there is nothing to animate, so no tween is stored.
    if (tween.mask == Vector3(0.0f)) return;
    // Punches have no ease: their shake is the curve.
    if (kind != Kind::MoveFrom && kind != Kind::RotateFrom) tween.ease = EaseType::linear;
    // Puts the target at its start value at once, even when a delay follows, so it is not seen at
    // the end position first. A punch starts at rest and needs no such step.
    if (kind == Kind::MoveFrom || kind == Kind::RotateFrom) Apply(tween, 0.0f);
    tweens_.push_back(std::move(tween));
}

// Rotations are read as Euler angles in degrees, so the rotation kinds blend angles axis by axis
// and not quaternions.
Vector3 TweenSystem::Read(const Transform& transform, Kind kind) {
    switch (kind) {
        case Kind::MoveFrom:
        case Kind::PunchPosition:
            return transform.localPosition();
        case Kind::RotateFrom:
        case Kind::PunchRotation:
            return transform.localEulerAngles();
        case Kind::PunchScale:
            return transform.localScale();
    }
    return Vector3(0.0f);
}

void TweenSystem::Write(Transform& transform, Kind kind, const Vector3& mask,
                        const Vector3& value) {
    const Vector3 now = Read(transform, kind);
    // Reads the value anew so that axes outside the mask keep what others wrote meanwhile. With
    // now (1,2,3), value (9,5,9) and mask (0,1,0), the result is (1,5,3).
    const Vector3 v = now + (value - now) * mask;
    switch (kind) {
        case Kind::MoveFrom:
        case Kind::PunchPosition:
            transform.SetLocalPosition(v);
            break;
        case Kind::RotateFrom:
        case Kind::PunchRotation:
            transform.SetLocalEulerAngles(v);
            break;
        case Kind::PunchScale:
            transform.SetLocalScale(v);
            break;
    }
}

// Returns false when the target no longer exists, which Advance uses to drop the tween.
bool TweenSystem::Apply(Tween& tween, float progress) {
    Transform* transform = tween.target.get();
    if (!transform) return false;
    // A reversed pass runs the same curve backwards, from the end value to the start.
    const float p = tween.reverse ? 1.0f - progress : progress;
    Vector3 value;
    if (tween.kind == Kind::MoveFrom || tween.kind == Kind::RotateFrom) {
        // From 10 to 0, an eased progress of 0.25 gives 10 + (0 - 10) * 0.25 = 7.5.
        value = tween.from + (tween.to - tween.from) * Ease(tween.ease, p);
    } else {
        // Here from holds the amount of the punch, not a start value.
        value = tween.to + tween.from * Punch(p);
    }
    Write(*transform, tween.kind, tween.mask, value);
    return true;
}

// Tweens whose target is gone are cleared along the way. The target stays at the value it has now;
// it is not moved to the end.
void TweenSystem::StopAll(const SceneObject& object) {
    std::erase_if(tweens_, [&object](const Tween& t) {
        return !t.target || &t.target->gameObject() == &object;
    });
}

std::size_t TweenSystem::CountOn(const SceneObject& object) const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(),
        [&](const Tween& t) { return t.target && &t.target->gameObject() == &object; }));
}

void TweenSystem::Advance(float seconds) {
    // Written as a negated comparison so that a step that is not a number is refused along with
    // zero and negative ones.
    if (!(seconds > 0.0f)) return;
    // The predicate both advances a tween and decides its fate: returning true removes it.
    std::erase_if(tweens_, [seconds](Tween& t) {
        float step = seconds;
        if (t.delay > 0.0f) {
            t.delay -= step;
            if (t.delay > 0.0f) return !t.target;
            // The part of the step beyond the delay counts as play time: a delay of 0.1 with a
            // step of 0.25 leaves 0.15.
            step = -t.delay;
            t.delay = 0.0f;
        }
        t.elapsed += step;
        if (t.time <= 0.0f || t.elapsed >= t.time) {
            if (t.loop == LoopType::none) {
                // Applied at exactly 1, so the last frame lands on the end value however far the
                // step went past the time.
                Apply(t, 1.0f);
                return true;
            }
            // A looping tween without duration is held at its end value, which also keeps the
            // divisions by time below away from zero.
            if (t.time <= 0.0f) return !Apply(t, 1.0f);
            // Time past the end carries into the next pass, so loops do not drift: with a time of
            // 1, an elapsed 1.25 becomes 0.25.
            t.elapsed = std::fmod(t.elapsed, t.time);
            if (t.loop == LoopType::pingPong) t.reverse = !t.reverse;
        }
        return !Apply(t, t.elapsed / t.time);
    });
}

void TweenSystem::AfterUpdate(World& world) {
    Advance(world.clock().deltaTime());
}

}  // namespace engine
