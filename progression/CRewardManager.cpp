/*
 * Counts achievements by type and, for the current run, gaps by name. GotGap feeds both: the
 * achievement count carries on from run to run, while OnBeginRun empties the counts by name.
 */
#include "progression/CRewardManager.h"

#include "core/CGame.h"

namespace zandrel {

void CRewardManager::Initialize(CGame& g) { game = &g; }

void CRewardManager::PostInitialize() {}

void CRewardManager::OnBeginRun() { gapsThisRun.clear(); }

void CRewardManager::OnEndRun() {}

void CRewardManager::IncrementAchievement(CAchievement::eType achievementType) {
    // The type is used as an array index, so values below 0 or from NUM_ACHIEVEMENTS up are
    // dropped before the access.
    if (achievementType < 0 || achievementType >= CAchievement::NUM_ACHIEVEMENTS) return;
    ++achievementCounts[achievementType];
}

int CRewardManager::AchievementCount(CAchievement::eType achievementType) const {
    if (achievementType < 0 || achievementType >= CAchievement::NUM_ACHIEVEMENTS) return 0;
    return achievementCounts[achievementType];
}

void CRewardManager::GotGap(const std::string& gapName) {
    IncrementAchievement(CAchievement::GAPS);
    // A name not yet in the map starts at 0, so its first gap gives 1.
    ++gapsThisRun[gapName];
}

// No game services on this platform yet: nothing to post to.
void CRewardManager::ReportSocialLeaderboard(eSocialLeaderboard /*leaderboard*/, int /*amount*/) {}

}  // namespace zandrel
