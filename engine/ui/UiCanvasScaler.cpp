/*
 * Works out how many screen pixels one canvas unit takes, falling back to 1 for sizes that can't
 * be divided.
 */
#include "engine/ui/UiCanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float UiCanvasScaler::ScaleFor(const Vector2& screenPx) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPx.x <= 0 ||
        screenPx.y <= 0)
        return 1.0f;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screenPx.x / referenceResolution.x, screenPx.y / referenceResolution.y);
    // For a 1280x720 reference on a 2560x720 screen the logs are 1 and 0; match 0.5 gives 2^0.5,
    // about 1.41.
    const float byWidth = std::log2(screenPx.x / referenceResolution.x);
    const float byHeight = std::log2(screenPx.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace engine
