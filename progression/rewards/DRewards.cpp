#include "progression/rewards/DRewards.h"

#include "core/CGame.h"
#include "engine/World.h"

namespace zandrel {

void DRewards::loadAdSettings(CGame& game) const {
    // tipThreshold, chanceAdThreshold, chance (percent), minimumTimeSinceAd, sponsorAdRewardTime.
    game.SetAdSettings(5, 15, 30, 40, 30,
                       game.world().settings().GetString("sponsor.contactUsLink"));
}

}  // namespace zandrel
