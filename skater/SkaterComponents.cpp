#include "skater/SkaterComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "skater/CSkater.h"
#include "skater/CTouchController.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterActionManager.h"

namespace zandrel {

void RegisterSkaterComponents(engine::ComponentRegistry& registry) {
    registry.Register<CSkater>("CSkater", [](CSkater& s, engine::Fields& f) {
        f.Get("pitch", s.pitch);
        f.Get("yaw", s.yaw);
        f.Get("roll", s.roll);
    });
    registry.Register<CTouchController>("CTouchController");
    registry.Register<CScoreManager>("CScoreManager");
    registry.Register<CSkaterActionManager>("CSkaterActionManager");
    (void)registry;
}

}  // namespace zandrel
