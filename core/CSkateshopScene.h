#pragma once

#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

class CContainer;

// The skateshop's place in the scene: its piece, where the skater and the
// cameras stand for each shop view, and the props the trick views show.
class CSkateshopScene {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    Ref<engine::SceneObject> SkateshopObject;
    Ref<engine::Transform> SkateshopMainNode;
    Ref<engine::Transform> SkateshopOutfitsNode;
    Ref<engine::Transform> SkateshopTricksNode;
    Ref<engine::Transform> SkateshopInfoNode;
    Ref<engine::Transform> SkateshopRecordsNode;
    Ref<engine::Transform> SkateshopPracticeNode;
    Ref<engine::SceneObject> TricksPropsParent;
    Ref<CContainer> TricksPropRailContainer;
    Ref<CContainer> TricksPropPlatformContainer;
    Ref<CContainer> TricksPropFanContainer;
};

}  // namespace zandrel
