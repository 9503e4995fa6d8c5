/*
 * Holds one counter and its thresholds. Init has to come first, as it links the reward manager and
 * loads the count; after that Increment changes only the value in memory until Update passes it to
 * the manager.
 */
#include "progression/achievements/CAchievement.h"

#include <algorithm>
#include <utility>

#include "engine/Math.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel {

CAchievement::CAchievement(std::string displayName, const std::array<int, kSteps>& steps)
    : DisplayName(std::move(displayName)), Steps(steps) {}

void CAchievement::Init(CRewardManager& owner, int row) {
    rewardManager = &owner;
    index = row;
    // Rows 0 to 26 write their own count; from row 27, EPICCRATES, the count is only read.
    shouldSave = row < kFirstMirrored;
    count = owner.GetSavedAchievementCount(row);
}

void CAchievement::Increment() {
    count = engine::math::SaturatingAdd(count, 1);
}

void CAchievement::Update() {
    if (!rewardManager) return;
    if (shouldSave) {
        rewardManager->SaveAchievementCount(index, count);
    } else {
        // The saved total wins here, so local increments of a mirrored counter are replaced.
        count = rewardManager->GetSavedAchievementCount(index);
    }
}

// Reaching a threshold exactly counts: with steps 10, 50, 100 and so on, a count of 50 gives 2 and
// a count of 49 gives 1.
int CAchievement::Pips() const {
    return static_cast<int>(
        std::count_if(Steps.begin(), Steps.end(), [this](int step) { return count >= step; }));
}

}  // namespace zandrel
