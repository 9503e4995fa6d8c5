/*
 * Gives a canvas its size and maps points between canvas units and screen pixels. pixelRect and
 * scaleFactor are worked out again on each call and the conversions build on them, so none keeps a
 * stale size. Enabling adds the canvas to the world's UiSystem, if there is one, and disabling
 * removes it.
 */
#include "engine/ui/Canvas.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiCanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Vector4 Canvas::pixelRect() const {
    const Device& d = world().device();
    return {0.0f, 0.0f, static_cast<float>(d.screenWidth()), static_cast<float>(d.screenHeight())};
}

float Canvas::scaleFactor() const {
    const UiCanvasScaler* scaler = GetComponent<UiCanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    // Measured in pixels, not with size(), which divides by this factor and would recurse.
    const Vector4 r = pixelRect();
    return scaler->ScaleFor({r.z, r.w});
}

Vector2 Canvas::size() const {
    const Vector4 r = pixelRect();
    return Vector2(r.z, r.w) / scaleFactor();
}

Vector2 Canvas::CanvasToScreen(const Vector2& p) const {
    const Vector4 r = pixelRect();
    return Vector2(r.x, r.y) + p * scaleFactor();
}

Vector2 Canvas::ScreenToCanvas(const Vector2& px) const {
    const Vector4 r = pixelRect();
    return (px - Vector2(r.x, r.y)) / scaleFactor();
}

void Canvas::SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax) const {
    const Vector4 r = pixelRect();
    const SafeArea& s = world().device().safeArea();
    if (r.z <= 0 || r.w <= 0) {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        return;
    }
    // On a 1000 x 2000 screen, a full-width safe area at y 100 and 1800 high gives (0, 0.05) and
    // (1, 0.95).
    anchorMin = {(s.x - r.x) / r.z, (s.y - r.y) / r.w};
    anchorMax = {(s.x + s.width - r.x) / r.z, (s.y + s.height - r.y) / r.w};
}

void Canvas::OnEnable() {
    if (auto* ui = world().GetSystem<UiSystem>()) ui->Add(*this);
}

void Canvas::OnDisable() {
    if (auto* ui = world().GetSystem<UiSystem>()) ui->Remove(*this);
}

}  // namespace engine
