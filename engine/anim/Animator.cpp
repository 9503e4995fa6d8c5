/*
 * Plays controller states on a fixed set of layers and turns them into local transforms. Enabling
 * fetches the controller, records the target's rest pose and registers with the animation system.
 * Every play and cross-fade call ends in StartState, which only changes a layer's current and
 * previous states. Advance then moves the clocks, and ApplyPose blends the layers and writes the
 * result. Poses are offsets from the stored rest pose, so nothing builds up from frame to frame.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/AnimationSystem.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // The cast matters where char is signed: a byte above 127 would otherwise sign-extend,
        // flip the upper bits of h and give another hash.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::OnEnable() {
    // A controller handed over through SetController, or kept from an earlier enable, is not
    // loaded again.
    if (!controller_ && !controller.empty()) {
        if (auto* system = world().GetSystem<AnimationSystem>()) {
            controller_ = system->LoadController(world(), controller);
        } else {
            controller_ = AnimationSystem::LoadControllerUncached(world(), controller);
        }
    }
    CaptureRestPose();
    if (auto* system = world().GetSystem<AnimationSystem>()) system->Add(*this);
    // Only an empty layer 0 gets the default state, so a re-enabled animator carries on with the
    // state it had.
    if (!defaultState.empty() && !layers_[0].current.state) Play(defaultState, 0, 0.0f);
}

void Animator::OnDisable() {
    if (auto* system = world().GetSystem<AnimationSystem>()) system->Remove(*this);
}

void Animator::CaptureRestPose() {
    Transform* t = poseTarget.empty() ? &transform() : transform().Find(poseTarget);
    if (!t) {
        Log::Errorf("Animator on {}: no pose target \"{}\"", gameObject().name(), poseTarget);
        return;
    }
    // Enabling again with the same target keeps the first rest pose. By then the transform may
    // hold an animated pose, and taking that as rest would apply the offsets twice.
    if (target_.get() == t) return;
    target_ = t;
    restPosition_ = t->localPosition();
    restRotation_ = t->localRotation();
    restScale_ = t->localScale();
    // Makes the next ApplyPose search for the joints again, below the new target.
    jointsOf_ = nullptr;
}

namespace {
// Depth first, parent before children, children in order.
Transform* FindJoint(SceneObject& under, std::string_view name) {
    for (const auto& child : under.children()) {
        if (child->name() == name) return &child->transform();
        if (Transform* t = FindJoint(*child, name)) return t;
    }
    return nullptr;
}
}  // namespace

// The joints the controller's states move, found once per controller and target.
void Animator::CaptureJoints() {
    if (jointsOf_ == controller_.get()) return;
    // Noted before the search, so a missing joint is logged once per capture and not on each
    // frame.
    jointsOf_ = controller_.get();
    joints_.clear();
    Transform* t = target_.get();
    if (!controller_ || !t) return;
    for (const std::string& name : controller_->joints()) {
        Transform* joint = FindJoint(t->gameObject(), name);
        if (!joint) {
            Log::Errorf("Animator on {}: no joint \"{}\" in \"{}\"", gameObject().name(), name,
                        controller);
            // A missing joint is left out of the list; the others still move.
            continue;
        }
        JointPose pose;
        pose.name = name;
        pose.transform = joint;
        pose.position = joint->localPosition();
        pose.rotation = joint->localRotation();
        pose.scale = joint->localScale();
        joints_.push_back(std::move(pose));
    }
}

const AnimatorController::State* Animator::Resolve(int hash) {
    const AnimatorController::State* s = controller_ ? controller_->Find(hash) : nullptr;
    // Remembering the last missing hash keeps a caller that asks for it each frame from filling
    // the log; a different missing hash is logged again.
    if (!s && hash != lastMissingHash_) {
        lastMissingHash_ = hash;
        Log::Errorf("Animator on {}: no state with hash {} in \"{}\"", gameObject().name(), hash,
                    controller);
    }
    return s;
}

void Animator::StartState(int stateHash, int layer, float normalizedTime, float fadeSeconds) {
    if (layer < 0) layer = 0;
    if (layer >= kLayers) {
        Log::Errorf("Animator on {}: no layer {}", gameObject().name(), layer);
        return;
    }
    const AnimatorController::State* s = Resolve(stateHash);
    if (!s) return;
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    const bool same = l.current.state == s;
    // A state that does not loop counts as finished from time 1. With kKeepTime, one at 0.6 is
    // left running, while one at 1.2 starts again from 0.
    const bool stillPlaying = same && (s->loop || l.current.time < 1.0f);
    if (normalizedTime == kKeepTime && stillPlaying) return;
    // A fade needs a different state to fade from; restarting the same state, or a fade of zero,
    // switches at once. A layer holds only two states, so a fade begun during another drops the
    // older outgoing one.
    if (fadeSeconds > 0 && l.current.state && !same) {
        l.previous = l.current;
        l.fadeSeconds = fadeSeconds;
        l.fadeElapsed = 0;
    } else {
        l.previous = {};
        l.fadeSeconds = l.fadeElapsed = 0;
    }
    l.current.state = s;
    // kKeepTime is minus infinity and must not reach the clock, where no later step could bring it
    // back.
    l.current.time = normalizedTime == kKeepTime ? 0.0f : normalizedTime;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    StartState(stateHash, layer, normalizedTime, 0);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTime) {
    // The clamp only keeps this lookup inside the array; StartState still gets the caller's layer
    // and rejects one that is too high.
    const Layer& l = layers_[static_cast<std::size_t>(std::clamp(layer, 0, kLayers - 1))];
    // A share of 0.25 over a current state of 0.4 s fades for 0.1 s. With nothing playing the base
    // is 0, so the new state starts without a fade.
    const float base = l.current.state ? l.current.state->length : 0.0f;
    StartState(stateHash, layer, normalizedTime,
               std::max(0.0f, normalizedTransitionDuration) * base);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedTime) {
    StartState(stateHash, layer, normalizedTime, std::max(0.0f, seconds));
}

AnimatorStateInfo Animator::Info(const Playing& p) {
    AnimatorStateInfo info;
    if (!p.state) return info;
    info.shortNameHash = p.state->hash;
    // Points into the controller's state, so it must not be used after that controller is gone.
    info.name = &p.state->name;
    info.normalizedTime = p.time;
    info.length = p.state->length;
    info.loop = p.state->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= kLayers) return {};
    return Info(layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetPreviousAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return Info(layers_[static_cast<std::size_t>(layer)].previous);
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= kLayers) return false;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    // fadeElapsed is never negative, so a true result also means fadeSeconds is above zero;
    // TransitionWeight relies on this for its division.
    return l.previous.state && l.fadeElapsed < l.fadeSeconds;
}

float Animator::TransitionWeight(int layer) const {
    if (!IsInTransition(layer)) return 1.0f;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return std::clamp(l.fadeElapsed / l.fadeSeconds, 0.0f, 1.0f);
}

bool Animator::HasState(int stateHash) const {
    return controller_ && controller_->Find(stateHash);
}

void Animator::Advance(float seconds) {
    const float dt = seconds * speed;
    for (Layer& l : layers_) {
        // Time is a share of the clip: 0.1 s of a 0.4 s state adds 0.25. It is left to run past 1,
        // because the finished test in StartState needs it and PoseTime wraps or holds it when
        // sampling.
        if (l.current.state) l.current.time += dt / l.current.state->length;
        if (l.previous.state) {
            l.previous.time += dt / l.previous.state->length;
            // The size of dt counts, so a fade still completes when a negative speed runs the
            // clips backwards.
            l.fadeElapsed += std::fabs(dt);
            if (l.fadeElapsed >= l.fadeSeconds) l.previous = {};
        }
    }
}

namespace {
float PoseTime(const AnimatorController::State& s, float t) {
    if (!s.loop) return std::clamp(t, 0.0f, 1.0f);
    return t - std::floor(t);
}
}  // namespace

// The layers' blend of one set of channels: the base layer, the others added to it.
template <class Sample>
bool Animator::Blend(std::array<float, AnimatorController::kChannelCount>& v,
                     const Sample& sample) const {
    // ApplyPose reuses one array for the target and each joint, so every call has to start from
    // the rest values.
    for (int c = 0; c < AnimatorController::kChannelCount; ++c)
        v[c] = AnimatorController::RestValue(static_cast<AnimatorController::Channel>(c));
    bool any = false;
    for (int li = 0; li < kLayers; ++li) {
        const Layer& l = layers_[static_cast<std::size_t>(li)];
        if (!l.current.state) continue;
        any = true;
        const float w = TransitionWeight(li);
        for (int c = 0; c < AnimatorController::kChannelCount; ++c) {
            const auto ch = static_cast<AnimatorController::Channel>(c);
            float value = sample(*l.current.state, ch, PoseTime(*l.current.state, l.current.time));
            if (w < 1.0f && l.previous.state) {
                const float before =
                    sample(*l.previous.state, ch, PoseTime(*l.previous.state, l.previous.time));
                // Linear from the outgoing value: 10 towards 30 at weight 0.25 gives 15.
                value = before + (value - before) * w;
            }
            // Higher layers add only their difference from rest. With scaleY 1.2 on layer 0 and
            // 1.1 on layer 1 the result is 1.2 + 1.1 - 1 = 1.3, and a channel without keys changes
            // nothing.
            v[c] = li == 0 ? value : v[c] + value - AnimatorController::RestValue(ch);
        }
    }
    return any;
}

void Animator::ApplyPose() {
    Transform* t = target_.get();
    if (!t) return;
    std::array<float, AnimatorController::kChannelCount> v{};
    const bool any = Blend(v, [](const AnimatorController::State& s, AnimatorController::Channel c,
                                 float time) { return s.Sample(c, time); });
    // With no state on any layer the transforms are left as they are, not reset to rest.
    if (!any) return;
    Place(*t, restPosition_, restRotation_, restScale_, v);
    // Has to come before the loop below: the first capture reads the joints' rest poses, which the
    // loop then overwrites.
    CaptureJoints();
    for (const JointPose& joint : joints_) {
        if (!joint.transform) continue;
        // The result is not needed, as the same layers were just found to be playing.
        Blend(v, [&](const AnimatorController::State& s, AnimatorController::Channel c,
                     float time) { return s.SampleJoint(joint.name, c, time); });
        Place(*joint.transform, joint.position, joint.rotation, joint.scale, v);
    }
    if (afterPose) afterPose();
}

void Animator::Place(Transform& t, const Vector3& position, const Quaternion& rotation,
                     const Vector3& scale,
                     const std::array<float, AnimatorController::kChannelCount>& v) {
    t.SetLocalPosition(position + Vector3(0.0f, v[AnimatorController::PosY], 0.0f));
    // Rest rotation first, so the clip turns the target about its own resting axes; swapped, it
    // would turn about the parent's.
    t.SetLocalRotation(rotation * math::Euler(v[AnimatorController::RotX],
                                              v[AnimatorController::RotY],
                                              v[AnimatorController::RotZ]));
    t.SetLocalScale(scale * Vector3(1.0f, v[AnimatorController::ScaleY], 1.0f));
}

}  // namespace engine
