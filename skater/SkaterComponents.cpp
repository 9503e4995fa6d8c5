/*
 * Registers the skater's component classes with the engine's registry, each under a string name,
 * and gives CSkater a table that ties field names to its members.
 */
#include "skater/SkaterComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldTable.h"
#include "skater/CRagdollContact.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CSkaterColliderBoard.h"
#include "skater/CSkaterColliderPickups.h"
#include "skater/CTouchController.h"

namespace zandrel {

void RegisterSkaterComponents(engine::ComponentRegistry& registry) {
    // The quoted names are plain strings that the compiler does not check against the class or
    // member beside them, so renaming a member in C++ leaves its string as it was.
    registry.Register<CSkater>("CSkater", {
                                              {"pitch", &CSkater::pitch},
                                              {"yaw", &CSkater::yaw},
                                              {"roll", &CSkater::roll},
                                              {"boardCollider", &CSkater::boardCollider},
                                              {"pickupCollider", &CSkater::pickupCollider},
                                              {"practiceDirection", &CSkater::practiceDirection},
                                          });
    // From here on no field table is passed, so these calls name no members.
    registry.Register<CTouchController>("CTouchController");
    registry.Register<CScoreManager>("CScoreManager");
    registry.Register<CSkaterActionManager>("CSkaterActionManager");
    registry.Register<CSkaterColliderBoard>("CSkaterColliderBoard");
    registry.Register<CSkaterColliderPickups>("CSkaterColliderPickups");
    registry.Register<CRagdollContact>("CRagdollContact");
    (void)registry;
}

}  // namespace zandrel
