/*
 * Provides stateless rotation, angle and interpolation helpers on top of glm, with angles in
 * degrees outside and radians inside. Euler and EulerAngles are inverses that share one rotation
 * order, so a change to either needs the matching change in the other. The rotation builders pass
 * directions through SafeNormalize, which turns a near-zero vector into zero, and interpolation
 * factors go through Clamp01, so results stay between the end points.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quaternion Euler(const Vector3& d) {
    const Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, kRight);
    const Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, kUp);
    const Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, kForward);
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -30 becomes 330 here. The second correction catches a
    // tiny negative such as -1e-9, where adding 360 rounds to exactly 360 and must come out as 0.
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; solve for x first (m21 = -sin x).
    const glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::fabs(sinX) < 0.99999f) {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        x = sinX > 0 ? kPi / 2 : -kPi / 2;
        // Yaw and roll now turn about the same axis, so only their combination can be recovered:
        // Euler(90, 50, 20) comes back as about (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, SafeNormalize(axis));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = SafeNormalize(from);
    const Vector3 t = SafeNormalize(to);
    const float d = glm::dot(f, t);
    if (d >= 1.0f - 1e-6f) return kIdentity;
    if (d <= -1.0f + 1e-6f) {
        // Half a turn about a perpendicular axis does it; the cross product with right vanishes
        // when f lies along x, so up takes over there.
        Vector3 axis = glm::cross(kRight, f);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kUp, f);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    return glm::rotation(f, t);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = SafeNormalize(forward);
    if (glm::dot(f, f) < 1e-12f) return kIdentity;
    Vector3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(kRight, f);  // up parallel to forward
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(kForward, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the dot product is the cosine of
    // half the angle, hence the doubling. Rotations less than about 0.16 degrees apart read as 0.
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

float Angle(const Vector3& a, const Vector3& b) {
    const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // Turning from forward to right about up gives +90, the reverse -90; a zero cross product
    // counts as positive.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return angle * sign;
}

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference is -340, which becomes 20, the short way round.
    float d = std::fmod(target - current, 360.0f);
    if (d <= -180.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDelta || len < 1e-12f) return target;
    return current + d / len * maxDelta;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    const float sq = glm::dot(normal, normal);
    if (sq < 1e-12f) return v;
    // Dividing by the squared length lets the normal have a length other than 1.
    return v - normal * (glm::dot(v, normal) / sq);
}

Vector3 SafeNormalize(const Vector3& v) {
    const float len = glm::length(v);
    return len > 1e-12f ? v / len : kZero;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000; the tiny floor keeps the
    // strict comparison true for two zeros.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-30f * 8.0f);
}

}  // namespace engine::math
