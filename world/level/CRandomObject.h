#pragma once

#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/render/MeshRenderer.h"
#include "world/level/CContainer.h"

namespace engine {
class Fields;
}

namespace zandrel {

// A placement that loads one of up to sixteen resources, drawn uniformly at
// each load. Stored as "record RandomData Object0Name=A Object1Name=B ...".
struct CRandomObject {
    static constexpr int kNames = 16;

    // Object0Name to Object15Name; an empty Object0Name still counts as a
    // candidate (it places nothing), the other empty ones do not.
    std::array<std::string, kNames> ObjectNames;
    CContainer::eObjectType ObjectType = CContainer::NONE;
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation = engine::math::kIdentity;
    engine::Vector3 Scale{0.0f};  // zero until set; loads as (1, 1, 1)
    std::string Path;
    engine::MeshRenderer::ShadowCasting CastShadows = engine::MeshRenderer::ShadowCasting::On;
    bool ReceiveShadows = true;
    bool IsModel = false;

    // As CStaticObject::Read.
    bool Read(engine::Fields& fields);
};

}  // namespace zandrel
