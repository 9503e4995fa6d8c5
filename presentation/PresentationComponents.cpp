#include "presentation/PresentationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CCameraManager.h"

namespace zandrel {

// The camera rig carries its scene settings; the other managers of this
// folder come from the loading steps alone.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
    registry.Register<CCameraManager>("CCameraManager", [](CCameraManager& c, engine::Fields& f) {
        f.Get("MoveFunction", c.MoveFunction);
        f.Get("GameCamera", c.GameCamera);
        f.Get("CameraTransform", c.CameraTransform);
    });
}

}  // namespace zandrel
