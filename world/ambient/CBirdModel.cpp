/*
 * Gives a bird its look by making one randomly chosen visual under the matching root; when that
 * fails, BirdAnimator stays empty and the bird has no clips to play.
 */
#include "world/ambient/CBirdModel.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "world/ambient/CBirdAnimator.h"

namespace zandrel {

void CBirdModel::Initialize() {
    BirdAnimator = nullptr;
    if (BirdPrefabs.empty() || BirdRoots.size() < BirdPrefabs.size()) {
        engine::Log::Errorf("CBirdModel on {}: {} bird visuals for {} roots; the bird shows none",
                            gameObject().Path(), BirdPrefabs.size(), BirdRoots.size());
        return;
    }
    // Relies on Range leaving out its upper end: three prefabs give 0, 1 or 2. The size check
    // above makes each of these a valid root index too.
    const auto k =
        static_cast<std::size_t>(world().random().Range(0, static_cast<int>(BirdPrefabs.size())));
    engine::Transform* root = BirdRoots[k].get();
    const engine::Template* visual = BirdPrefabs[k].get();
    if (!root || !visual) {
        engine::Log::Errorf("CBirdModel on {}: bird visual {} or its root is missing",
                            gameObject().Path(), k);
        return;
    }
    engine::SceneObject* made = world().resources().Instantiate(*visual, root);
    if (!made) return;
    BirdAnimator = made->GetComponentInChildren<CBirdAnimator>(true);
    engine::Transform& t = made->transform();
    // Puts the visual exactly on its root, whatever offset, turn or scale its template carries.
    t.SetLocalPosition(engine::math::kZero);
    t.SetLocalRotation(engine::math::kIdentity);
    t.SetLocalScale(engine::math::kOne);
}

}  // namespace zandrel
