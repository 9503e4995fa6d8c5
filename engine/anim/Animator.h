#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

// What one layer of an animator is playing.
struct AnimatorStateInfo {
    int shortNameHash = 0;  // Animator::StringToHash of the state's name; 0 when none
    const std::string* name = nullptr;
    float normalizedTime = 0.0f;  // 0 at the start, 1 at the end of one pass; goes on past 1
    float length = 0.0f;          // seconds of one pass at speed 1
    bool loop = false;
    bool IsName(std::string_view n) const { return name && *name == n; }
};

// Plays named states of a controller (clip lengths and procedural poses, see
// AnimatorController). Time advances once per frame with the scaled clock
// times `speed`; the pose is applied to `poseTarget` afterwards.
class Animator : public Component {
public:
    static constexpr int kLayers = 4;
    // Play's default start: restart a state unless it is already playing.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    std::string controller;    // "Skater" reads assets/Animation/Skater.anim
    std::string poseTarget;    // child path posed by the states; empty: this object
    std::string defaultState;  // played on layer 0 when enabled
    float speed = 1.0f;
    // Runs after each ApplyPose that posed the target: a game may correct the
    // pose (plant feet) before the frame is drawn.
    std::function<void()> afterPose;

    // Stable 32-bit hash of a state name (FNV-1a), the same on every run.
    static int StringToHash(std::string_view name);

    // Plays a state on a layer (-1: layer 0) from a normalised time. With
    // kKeepTime the state starts from 0 unless it is the layer's current
    // state and still playing (looping, or before its end).
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    // Blends from the current state over a share of the current state's length.
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTime = kKeepTime);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1,
                              float normalizedTime = kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded out, while a cross-fade runs.
    AnimatorStateInfo GetPreviousAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // 0 at the start of a cross-fade, 1 once it is done (or without one).
    float TransitionWeight(int layer) const;
    bool HasState(int stateHash) const;
    const AnimatorController* controllerData() const { return controller_.get(); }
    // Uses this controller instead of loading `controller` (tests, tools).
    void SetController(std::shared_ptr<const AnimatorController> c) { controller_ = std::move(c); }

    // Advances time by `seconds` of game time (the animation system calls it each frame).
    void Advance(float seconds);
    // Moves the pose target to the current blend of states.
    void ApplyPose();
    // What the states pose (the object itself without a poseTarget); none before enabling.
    Transform* PoseTarget() const { return target_.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        const AnimatorController::State* state = nullptr;
        float time = 0.0f;  // normalised
    };
    struct Layer {
        Playing current, previous;
        float fadeSeconds = 0.0f, fadeElapsed = 0.0f;
    };
    const AnimatorController::State* Resolve(int hash);
    void StartState(int stateHash, int layer, float normalizedTime, float fadeSeconds);
    static AnimatorStateInfo Info(const Playing& p);
    void CaptureRestPose();
    void CaptureJoints();
    template <class Sample>
    bool Blend(std::array<float, AnimatorController::kChannelCount>& v, const Sample& sample) const;
    static void Place(Transform& t, const Vector3& position, const Quaternion& rotation,
                      const Vector3& scale,
                      const std::array<float, AnimatorController::kChannelCount>& v);
    struct JointPose {
        std::string name;
        Ref<Transform> transform;
        Vector3 position{0.0f}, scale{1.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::vector<JointPose> joints_;
    const AnimatorController* jointsOf_ = nullptr;

    std::shared_ptr<const AnimatorController> controller_;
    std::array<Layer, kLayers> layers_;
    Ref<Transform> target_;
    Vector3 restPosition_{0.0f}, restScale_{1.0f};
    Quaternion restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    int lastMissingHash_ = 0;
};

}  // namespace engine
