#pragma once

#include <memory>

#include "engine/Ref.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace zandrel {

class CMenuSplash;

// The splash page's place in the scene and the page made from it at launch,
// there until the first front end ends it.
class CSplashScene {
public:
    engine::Ref<engine::Transform> xFormSplash;
    std::shared_ptr<const engine::Template> pfbSplash;
    engine::Ref<CMenuSplash> menuSplash;
};

}  // namespace zandrel
