/*
 * Registers the two outfit component types with the engine's registry, each under a name and with
 * a list of its fields. An entry pairs a field's name as text with a pointer to the member, which
 * links a name in a template to the C++ object.
 */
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
    // The strings are separate from the member names. Renaming a member without updating its
    // pointer fails to compile, but a changed string still compiles and no longer matches
    // templates that use the old one.
    registry.Register<CCasManager>(
        "CCasManager", {
                           {"skateshopCasModel", &CCasManager::skateshopCasModel},
                           {"SkaterSkateshopPrefab", &CCasManager::SkaterSkateshopPrefab},
                           {"SkaterRagdollPrefab", &CCasManager::SkaterRagdollPrefab},
                           {"PedestrianPrefab", &CCasManager::PedestrianPrefab},
                           {"BirdPrefab", &CCasManager::BirdPrefab},
                       });
    // The skater and the board each have their own animator, root, prefab and animator controller
    // entry, so a new field for one often needs its counterpart for the other.
    registry.Register<CCasModel>(
        "CCasModel", {
                         {"BlobShadow", &CCasModel::BlobShadow},
                         {"SkaterAnimator", &CCasModel::SkaterAnimator},
                         {"BoardAnimator", &CCasModel::BoardAnimator},
                         {"SkaterRoot", &CCasModel::SkaterRoot},
                         {"BoardRoot", &CCasModel::BoardRoot},
                         {"SkaterPrefab", &CCasModel::SkaterPrefab},
                         {"SkaterAnimatorController", &CCasModel::SkaterAnimatorController},
                         {"BoardPrefab", &CCasModel::BoardPrefab},
                         {"BoardAnimatorController", &CCasModel::BoardAnimatorController},
                     });
}

}  // namespace zandrel
