/*
 * Works out a camera's viewport, matrices and point conversions from its public fields, its
 * transform and the current screen size. Nothing is cached, so changes to any of these count from
 * the next call. Points go out through view, projection and viewport, and ScreenPointToRay runs
 * the same chain backwards.
 */
#include "engine/render/Camera.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// A right-half rect of (0.5, 0, 0.5, 1) on a 1920x1080 screen gives (960, 0, 960, 1080).
Vector4 Camera::pixelRect() const {
    const float w = static_cast<float>(world().device().screenWidth());
    const float h = static_cast<float>(world().device().screenHeight());
    return {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

float Camera::aspect() const {
    const Vector4 r = pixelRect();
    return r.w > 0 ? r.z / r.w : 1.0f;
}

Matrix4 Camera::projectionMatrix() const {
    // Keeps the projection finite: near stays above zero and far stays beyond near. Near 0.3 with
    // far 0.1 uses a far of 0.3003.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect(),
                            nearPlane, farPlane);
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out, so scaling a camera's object does not stretch its view.
    const Matrix4 pose = glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The world is left-handed with +z forward; OpenGL's view looks down -z.
    return glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(p, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    const Vector3 v = WorldToViewportPoint(p);
    const Vector4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screenPx) const {
    const Vector4 r = pixelRect();
    // Maps pixels to -1..1 across the viewport: with x 960 and width 960, pixel 1440 gives 0, the
    // middle.
    const float nx = r.z > 0 ? (screenPx.x - r.x) / r.z * 2.0f - 1.0f : 0.0f;
    const float ny = r.w > 0 ? (screenPx.y - r.y) / r.w * 2.0f - 1.0f : 0.0f;
    const Matrix4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    Vector4 nearPoint = inv * Vector4(nx, ny, -1.0f, 1.0f);
    Vector4 farPoint = inv * Vector4(nx, ny, 1.0f, 1.0f);
    // The inverse projection leaves w other than 1, so each point must be divided by it before the
    // two are subtracted. The ray starts on the near plane, not at the camera's position.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {Vector3(nearPoint), math::SafeNormalize(Vector3(farPoint - nearPoint))};
}

void Camera::OnEnable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Add(*this);
}

void Camera::OnDisable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Remove(*this);
}

}  // namespace engine
