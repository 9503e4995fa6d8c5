#pragma once

#include <concepts>
#include <limits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Axis conventions: +x right, +y up, +z forward. Euler angles are degrees and
// apply z, then x, then y (roll, pitch, yaw), as the game's tuning expects.
namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline const Vector3 kZero{0.0f, 0.0f, 0.0f};
inline const Vector3 kOne{1.0f, 1.0f, 1.0f};
inline const Vector3 kRight{1.0f, 0.0f, 0.0f};
inline const Vector3 kUp{0.0f, 1.0f, 0.0f};
inline const Vector3 kForward{0.0f, 0.0f, 1.0f};
inline const Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Counters stop at their type's largest (or smallest) value instead of
// wrapping round, whatever a stored record held.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
template <std::integral T>
constexpr void CountUp(T& counter) {
    counter = SaturatingAdd(counter, T{1});
}
// `value` in To's range, the nearest end when it lies outside.
template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value) {
    if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(value, std::numeric_limits<To>::max()))
        return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3{x, y, z});
}
// Degrees in [0, 360) for each axis.
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation that turns `from` onto `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Angle between two rotations in degrees.
float Angle(const Quaternion& a, const Quaternion& b);
// Unsigned angle between two vectors in degrees.
float Angle(const Vector3& a, const Vector3& b);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
// Difference of two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
Vector3 SafeNormalize(const Vector3& v);
bool Approximately(float a, float b);

}  // namespace math
}  // namespace engine
