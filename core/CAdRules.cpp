/*
 * Decides whether an advert may show, from tuning stored by Set and the crate count and clock the
 * caller passes.
 */
#include "core/CAdRules.h"

#include "engine/Random.h"

namespace zandrel {

void CAdRules::Set(const Settings& settings, const std::string& contactUsLink) {
    tipThreshold = settings.tipThreshold;
    chanceAdThreshold = settings.chanceAdThreshold;
    chanceOfAdBeforeChanceOfAdThreshold = settings.chanceOfAdBeforeChanceOfAdThreshold / 100.0f;
    minimumTimeSinceAd = static_cast<float>(settings.minimumTimeSinceAd);
    sponsorAdRewardTime = settings.sponsorAdRewardTime;
    sponsorContactUsLink = contactUsLink;
}

bool CAdRules::IsPlayerOverAdThreshold(int epicCrates, engine::Random& random) const {
    // With thresholds 5 and 10 and a chance of 0.25, 4 crates fail, 10 pass, and 7 pass on a draw
    // below 0.25.
    if (epicCrates < tipThreshold) return false;
    if (epicCrates >= chanceAdThreshold) return true;
    return random.Value() < chanceOfAdBeforeChanceOfAdThreshold;
}

bool CAdRules::PastRecentAdWindow(double now) const {
    // At time 0, kNoAdYet counts as 999 s elapsed.
    return now - lastAdTime >= minimumTimeSinceAd;
}

}  // namespace zandrel
