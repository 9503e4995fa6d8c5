#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/WorldSystem.h"

namespace engine {

class SceneObject;
class Transform;

// The named eases, in the order of their names in kEaseNames.
// clang-format off
enum class EaseType : int {
    easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce, easeOutBounce,
    easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic,
    easeInOutElastic
};
// clang-format on
inline constexpr std::size_t kEaseCount = 32;
extern const std::array<std::string_view, kEaseCount> kEaseNames;

enum class LoopType : int { none, loop, pingPong };
inline constexpr std::array<std::string_view, 3> kLoopNames = {"none", "loop", "pingPong"};

// Progress along the ease for t in 0..1: 0 at 0 and 1 at 1; back, elastic
// and spring overshoot in between.
float Ease(EaseType ease, float t);
std::optional<EaseType> EaseFromName(std::string_view name);
std::optional<LoopType> LoopFromName(std::string_view name);

// One named parameter of a tween: a number ("x", "time", "delay") or a name
// ("easetype", "looptype").
struct TweenParam {
    std::string key;
    float number = 0.0f;
    std::string name;
    bool isName = false;
};
using TweenTable = std::vector<TweenParam>;

// The tweens of the scene, advanced after every frame's updates by the
// frame's game time (slow motion and pause stretch them).
//
// From-tweens set the axis to the "from" value at once and, after "delay"
// seconds, ease it back to where it stood over "time" seconds. Punches add a
// decaying shake of "x", "y", "z" (scale, local position, or Euler degrees)
// to where the object stood. Loops: none ends there, loop starts again,
// pingPong runs back and forth. Missing keys: time 1 s, delay 0, easetype
// easeOutExpo, looptype none; a table naming no axis does nothing.
class TweenSystem : public WorldSystem {
public:
    enum class Kind { MoveFrom, RotateFrom, PunchScale, PunchPosition, PunchRotation };

    void MoveFrom(SceneObject& object, const TweenTable& table);
    void RotateFrom(SceneObject& object, const TweenTable& table);
    void PunchScale(SceneObject& object, const TweenTable& table);
    void PunchPosition(SceneObject& object, const TweenTable& table);
    void PunchRotation(SceneObject& object, const TweenTable& table);
    // Ends every tween on the object where it stands.
    void StopAll(const SceneObject& object);
    std::size_t Count() const { return tweens_.size(); }
    std::size_t CountOn(const SceneObject& object) const;

    // Advances every tween by `seconds`; the loop calls it with the frame's delta.
    void Advance(float seconds);
    void AfterUpdate(World& world) override;

private:
    struct Tween {
        Ref<Transform> target;
        Kind kind = Kind::MoveFrom;
        Vector3 mask{0.0f};  // which axes the tween drives
        Vector3 from{0.0f};  // from-tweens: the start; punches: the amount
        Vector3 to{0.0f};    // where the object stood
        float time = 1.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        EaseType ease = EaseType::easeOutExpo;
        LoopType loop = LoopType::none;
        bool reverse = false;
    };

    void Start(SceneObject& object, Kind kind, const TweenTable& table);
    static Vector3 Read(const Transform& transform, Kind kind);
    static void Write(Transform& transform, Kind kind, const Vector3& mask, const Vector3& value);
    // Applies the tween at `progress` (0..1 of its time); false once its object is gone.
    static bool Apply(Tween& tween, float progress);

    std::vector<Tween> tweens_;
};

}  // namespace engine
