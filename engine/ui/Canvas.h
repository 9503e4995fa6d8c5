#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The root of a UI tree drawn over the cameras: its object's descendants
// with RectTransforms are laid out inside the canvas, whose size in canvas
// units is the screen size divided by `scaleFactor()`. Canvases draw in
// order of `sortingOrder` (higher on top); a canvas under another canvas is
// part of that one's tree. Canvas units and screen pixels both have y up.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    // The canvas on the screen in pixels (x, y, width, height): the whole screen.
    Vector4 pixelRect() const;
    // Screen pixels per canvas unit (a UiCanvasScaler on the object decides; else 1).
    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 size() const;
    // Canvas units to screen pixels and back.
    Vector2 CanvasToScreen(const Vector2& canvasPoint) const;
    Vector2 ScreenToCanvas(const Vector2& screenPx) const;
    // The anchors that make a rectangle filling the canvas fill the screen's
    // safe area instead (the notch and rounded corners left out).
    void SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
