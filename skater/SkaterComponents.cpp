#include "skater/SkaterComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "skater/CRagdollContact.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CSkaterColliderBoard.h"
#include "skater/CSkaterColliderPickups.h"
#include "skater/CTouchController.h"

namespace zandrel {

void RegisterSkaterComponents(engine::ComponentRegistry& registry) {
    registry.Register<CSkater>("CSkater", [](CSkater& s, engine::Fields& f) {
        f.Get("pitch", s.pitch);
        f.Get("yaw", s.yaw);
        f.Get("roll", s.roll);
        f.Get("boardCollider", s.boardCollider);
        f.Get("pickupCollider", s.pickupCollider);
        f.Get("practiceDirection", s.practiceDirection);
    });
    registry.Register<CTouchController>("CTouchController");
    registry.Register<CScoreManager>("CScoreManager");
    registry.Register<CSkaterActionManager>("CSkaterActionManager");
    registry.Register<CSkaterColliderBoard>("CSkaterColliderBoard");
    registry.Register<CSkaterColliderPickups>("CSkaterColliderPickups");
    registry.Register<CRagdollContact>("CRagdollContact");
    (void)registry;
}

}  // namespace zandrel
