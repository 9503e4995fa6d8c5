#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace zandrel {

// Fits menu rectangles to the screen's safe area (a notch, rounded corners):
// their anchors become the safe area's share of the canvas. On a phone it
// applies again whenever the safe area's size changes; elsewhere a new
// screen size only raises onResolutionChange.
class CanvasSafeAreaScaler : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<engine::RectTransform>> subMenuTransforms;
    // Raised on a change; the code binds nothing to them.
    std::vector<std::function<void()>> onOrientationChange;
    std::vector<std::function<void()>> onResolutionChange;
    engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::LandscapeLeft;
    engine::Vector2 lastResolution{0.0f, 0.0f};  // px
    engine::Vector2 lastSafeArea{0.0f, 0.0f};    // px, the safe area's size

    void Awake() override;
    void Start() override;
    void Update() override;
    void ApplySafeArea();
};

}  // namespace zandrel
