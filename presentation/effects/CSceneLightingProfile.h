#pragma once

#include "engine/Math.h"

namespace zandrel {

// An area's ambient light: from above, the sides and below.
class CSceneLightingProfile {
public:
    engine::Vector4 AmbientSkyColor{0.52f, 0.58f, 0.68f, 1.0f};
    engine::Vector4 AmbientEquatorColor{0.38f, 0.40f, 0.42f, 1.0f};
    engine::Vector4 AmbientGroundColor{0.20f, 0.19f, 0.17f, 1.0f};
};

}  // namespace zandrel
