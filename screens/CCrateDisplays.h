#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace zandrel {

class CMenuCrateObject;

// The crate screen's displays in the scene: where they stand, the template and
// the effects of each crate type, and the displays made from them at loading.
class CCrateDisplays {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Effects = std::vector<Ref<engine::SceneObject>>;  // one per crate type

    static constexpr int kCrateTypes = 6;

    Ref<engine::Transform> CrateNode;
    Ref<engine::Transform> ContainerNode;  // the crate packs stand here
    std::vector<std::shared_ptr<const engine::Template>> CrateMenuTypePrefabs;
    Effects CrateEntering;
    Effects CrateIdle;
    Effects CrateOpening;
    Effects CrateOpen;
    Effects CrateTake;
    Ref<engine::SceneObject> CratesParent;
    std::vector<Ref<CMenuCrateObject>> CrateMenuObjects;  // by crate type, once loaded
    int preCrateAmbienceProfileIndex = 0;  // the ambience to restore when the crates close
};

}  // namespace zandrel
