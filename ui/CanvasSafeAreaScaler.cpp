/*
 * Turns the device's safe area into anchors for the menu rectangles, once at Start and again from
 * Update. Awake records the current screen values first, so the first Update compares with real
 * ones and reports no false change.
 */
#include "ui/CanvasSafeAreaScaler.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zandrel {

namespace {
engine::Vector2 ScreenSize(const engine::Device& d) {
    return {static_cast<float>(d.screenWidth()), static_cast<float>(d.screenHeight())};
}
engine::Vector2 SafeSize(const engine::Device& d) {
    return {d.safeArea().width, d.safeArea().height};
}
// Empty handlers are skipped, since calling an empty std::function throws.
void Raise(const std::vector<std::function<void()>>& event) {
    for (const auto& handler : event) {
        if (handler) handler();
    }
}
}  // namespace

void CanvasSafeAreaScaler::Awake() {
    const engine::Device& d = world().device();
    lastOrientation = d.orientation();
    lastResolution = ScreenSize(d);
    lastSafeArea = SafeSize(d);
}

void CanvasSafeAreaScaler::Start() {
    ApplySafeArea();
}

void CanvasSafeAreaScaler::ApplySafeArea() {
    const engine::Canvas* c = canvas.get();
    if (!c) return;
    const engine::Vector4 pixels = c->pixelRect();
    // A canvas without a size yet would mean dividing by zero, so the anchors keep their values.
    if (pixels.z <= 0.0f || pixels.w <= 0.0f) return;
    const engine::SafeArea& s = world().device().safeArea();
    // On a canvas 2000 wide, a safe area at x 100 with width 1800 gives anchors 0.05 and 0.95.
    const engine::Vector2 min{s.x / pixels.z, s.y / pixels.w};
    const engine::Vector2 max{(s.x + s.width) / pixels.z, (s.y + s.height) / pixels.w};
    for (const auto& rect : subMenuTransforms) {
        if (!rect) continue;
        rect->anchorMin = min;
        rect->anchorMax = max;
    }
}

void CanvasSafeAreaScaler::Update() {
    const engine::Device& d = world().device();
    if (!d.isMobile()) {
        const engine::Vector2 resolution = ScreenSize(d);
        if (resolution == lastResolution) return;
        // Stored before the handlers run, so one change is raised once.
        lastResolution = resolution;
        Raise(onResolutionChange);
        return;
    }
    // Doesn't return, so a turn that also changes the safe area's size is applied in the same
    // frame.
    if (d.orientation() != lastOrientation) {
        lastOrientation = d.orientation();
        lastResolution = ScreenSize(d);
        Raise(onOrientationChange);
    }
    const engine::Vector2 safe = SafeSize(d);
    if (safe == lastSafeArea) return;
    lastSafeArea = safe;
    ApplySafeArea();
}

}  // namespace zandrel
