#include "presentation/PresentationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/EffectsComponents.h"

namespace zandrel {

// The camera rig and the effects' managers carry their scene settings; the
// other managers of this folder come from the loading steps alone.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
    registry.Register<CCameraManager>("CCameraManager",
                                      {
                                          {"MoveFunction", &CCameraManager::MoveFunction},
                                          {"GameCamera", &CCameraManager::GameCamera},
                                          {"CameraTransform", &CCameraManager::CameraTransform},
                                      });
    RegisterEffectsComponents(registry);
}

}  // namespace zandrel
