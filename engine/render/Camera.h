#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// A perspective view from its object along +z. Cameras draw in order of
// `depth` (higher on top), each on its viewport rectangle of the screen.
// Screen points are pixels with y upwards, as touches are.
class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws layer n
    ClearFlags clearFlags = ClearFlags::Skybox;
    Vector4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Vector4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport x, y, width, height in 0..1
    // This camera's own sky; none: the scene's (RenderSettings::skybox).
    std::shared_ptr<Material> skybox;

    // The viewport in pixels (x, y, width, height) on the current screen.
    Vector4 pixelRect() const;
    float aspect() const;
    Matrix4 projectionMatrix() const;
    // World to view space (OpenGL's, looking down -z).
    Matrix4 worldToCameraMatrix() const;
    // Pixels (x right, y up) and the distance in front of the camera as z;
    // a point behind the camera has z < 0.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector2& screenPx) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
