#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {
class UiCanvasScaler;
}

namespace zandrel {

// Wide screens scale the canvases by their height, so the pages keep their
// vertical layout; other screens keep the canvases' own match.
class CCanvasMatch {
public:
    double wideAspect = 2.0;  // width over height from which canvases match height

    std::vector<engine::Ref<engine::UiCanvasScaler>> CanvasScalars;
    bool swapCanvasScaleMatch = false;  // the screen was wide enough

    void Match(int screenWidth, int screenHeight);
};

}  // namespace zandrel
