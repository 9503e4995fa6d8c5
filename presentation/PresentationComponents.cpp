#include "presentation/PresentationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "presentation/audio/CMusicManager.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/CAmbienceManager.h"
#include "presentation/effects/CFxManager.h"
#include "presentation/effects/CSkyboxManager.h"

namespace zandrel {

void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMusicManager>("CMusicManager");
    registry.Register<CSoundManager>("CSoundManager");
    registry.Register<CFxManager>("CFxManager");
    registry.Register<CCameraManager>("CCameraManager");
    registry.Register<CSkyboxManager>("CSkyboxManager");
    registry.Register<CAmbienceManager>("CAmbienceManager");
    (void)registry;
}

}  // namespace zandrel
