#include "economy/EconomyComponents.h"

#include <array>
#include <string>
#include <vector>

#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace zandrel {

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    registry.Register<CCasManager>("CCasManager", [](CCasManager& m, engine::Fields& f) {
        f.Get("skateshopCasModel", m.skateshopCasModel);
        f.Get("SkaterSkateshopPrefab", m.SkaterSkateshopPrefab);
        f.Get("SkaterRagdollPrefab", m.SkaterRagdollPrefab);
        f.Get("PedestrianPrefab", m.PedestrianPrefab);
        f.Get("BirdPrefab", m.BirdPrefab);
    });
    registry.Register<CCasModel>("CCasModel", [](CCasModel& m, engine::Fields& f) {
        f.Get("BlobShadow", m.BlobShadow);
        f.Get("SkaterAnimator", m.SkaterAnimator);
        f.Get("BoardAnimator", m.BoardAnimator);
        f.Get("SkaterRoot", m.SkaterRoot);
        f.Get("BoardRoot", m.BoardRoot);
        f.Get("SkaterPrefab", m.SkaterPrefab);
        f.Get("SkaterAnimatorController", m.SkaterAnimatorController);
        f.Get("BoardPrefab", m.BoardPrefab);
        f.Get("BoardAnimatorController", m.BoardAnimatorController);
    });
}

}  // namespace zandrel
