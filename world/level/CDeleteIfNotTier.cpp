/*
 * Compares the tier of the running game with the listed ones once, on creation, and destroys the
 * object when none matches. Where no tier can be told, the object stays.
 */
#include "world/level/CDeleteIfNotTier.h"

#include <algorithm>

#include "core/CGame.h"
#include "engine/World.h"
#include "progression/career/CCareerManager.h"

namespace zandrel {

std::optional<int> CDeleteIfNotTier::currentTier(CGame& game) {
    if (game.GameMode() == CGame::MODE_ENDLESS && game.EndlessManager)
        return static_cast<int>(game.EndlessManager->CurrentTier);
    // Endless mode without its manager ends here too, since the mode is not career, and gives no
    // tier.
    if (game.GameMode() != CGame::MODE_CAREER || !game.CareerManager) return std::nullopt;
    const CSpot* spot = game.CareerManager->CurrentSpot();
    if (!spot) return std::nullopt;
    return spot->GoalTier;
}

// A list names every tier the object belongs to, so one match keeps it.
bool CDeleteIfNotTier::Keeps(int tier) const {
    if (Tier.empty()) return true;
    return std::any_of(Tier.begin(), Tier.end(), [tier](CEndlessManager::ePieceTier t) {
        return static_cast<int>(t) == tier;
    });
}

void CDeleteIfNotTier::Awake() {
    CGame* game = GameOf(world());
    if (!game) return;
    const std::optional<int> tier = currentTier(*game);
    // An empty tier skips the test, so Keeps is asked only about a real one.
    if (tier && !Keeps(*tier)) world().Destroy(gameObject());
}

}  // namespace zandrel
