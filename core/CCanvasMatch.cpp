/*
 * Switches the listed canvas scalers to height matching when the screen is wide enough.
 */
#include "core/CCanvasMatch.h"

#include "engine/ui/UiCanvasScaler.h"

namespace zandrel {

void CCanvasMatch::Match(int width, int height) {
    const double aspect = height > 0 ? static_cast<double>(width) / height : 0.0;
    // 1440 by 2960 has an aspect near 0.49, so only its explicit test lets it through.
    swapCanvasScaleMatch = aspect >= wideAspect || (width == 2960 && height == 1440) ||
                           (width == 1440 && height == 2960);
    if (!swapCanvasScaleMatch) return;
    for (const auto& scaler : CanvasScalars) {
        if (scaler) scaler->matchWidthOrHeight = 1.0f;
    }
}

}  // namespace zandrel
