/*
 * Records a moving object's path as timed points, oldest first, and keeps the component registered
 * with the render system while it is enabled.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void TrailRenderer::Sample(float now) {
    // Runs before the emitting check, so a trail that has stopped emitting still shrinks away.
    std::erase_if(points_, [&](const Point& p) { return now - p.bornAt > time; });
    if (!emitting) return;
    const Vector3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::OnEnable() {
    points_.clear();  // no ribbon across wherever the object went while hidden
    if (auto* r = world().GetSystem<RenderSystem>()) r->Add(*this);
}

void TrailRenderer::OnDisable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Remove(*this);
}

}  // namespace engine
