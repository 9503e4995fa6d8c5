#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace engine {

// A ribbon behind a moving object: points of its path live `time` seconds
// and the ribbon narrows from `startWidth` at the object to `endWidth` and
// fades from `startColor` to `endColor`. Drawn facing the camera.
class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position{0.0f};
        float bornAt = 0;  // game clock
    };

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Vector4 startColor{1.0f};
    Vector4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    std::shared_ptr<const Texture> texture;
    BlendMode blend = BlendMode::Alpha;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    const std::vector<Point>& points() const { return points_; }
    // Width and colour at an age of `t` in 0..1 along the trail.
    float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }
    Vector4 ColorAt(float t) const { return startColor + (endColor - startColor) * t; }

    // Adds the object's position, drops points older than `time`.
    void Sample(float now);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
