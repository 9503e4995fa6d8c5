#include "presentation/PresentationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "presentation/CMusicManager.h"
#include "presentation/CSoundManager.h"
#include "presentation/CFxManager.h"
#include "presentation/CCameraManager.h"
#include "presentation/CSkyboxManager.h"
#include "presentation/CAmbienceManager.h"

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
