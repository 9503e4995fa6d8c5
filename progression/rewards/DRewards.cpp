#include "progression/rewards/DRewards.h"

#include "engine/World.h"

namespace zandrel {

void DRewards::loadAdSettings(CGame& game) const {
    game.SetAdSettings(adSettings, game.world().settings().GetString("sponsor.contactUsLink"));
}

void DRewards::UpdateAchievementNames() {}

}  // namespace zandrel
