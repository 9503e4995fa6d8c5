#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// How big a canvas unit is on the screen. ScaleWithScreenSize fits a
// `referenceResolution` layout to the screen: by width (match 0), by height
// (match 1) or a blend between them, averaged in log space so a screen
// twice as wide and half as high comes out unscaled at match 0.5. Expand
// instead keeps the whole reference layout on any screen: a wider screen
// gets a wider canvas, a squarer one a taller canvas.
class UiCanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.0f;  // 0 width, 1 height
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;

    // Screen pixels per canvas unit on a screen of `screenPx`.
    float ScaleFor(const Vector2& screenPx) const;
};

}  // namespace engine
