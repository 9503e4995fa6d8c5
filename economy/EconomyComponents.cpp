#include "economy/EconomyComponents.h"

#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "economy/CMenuIapDetail.h"
#include "economy/CMenuShop.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"

namespace zandrel {

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuShop>("CMenuShop", [](CMenuShop& p, engine::Fields& f) {
        f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
    });
    registry.Register<CMenuIapDetail>("CMenuIapDetail");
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
