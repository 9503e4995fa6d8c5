#pragma once

#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

// The scene's top objects: the ones the loading chain finds managers on, and
// the places levels and test pieces load under.
class CSceneRoots {
public:
    engine::Ref<engine::SceneObject> AmbienceObject;
    engine::Ref<engine::SceneObject> CameraObject;
    engine::Ref<engine::SceneObject> CanvasObject;
    engine::Ref<engine::SceneObject> SkaterObject;
    engine::Ref<engine::Transform> LevelRoot;
    engine::Ref<engine::Transform> TestPieceRoot;
};

}  // namespace zandrel
