#pragma once

#include <string>

namespace engine {
class Random;
}

namespace zandrel {

// When the game may show an advert: the tuning the reward tables hand over once,
// the time of the last advert and what the current run did that the rules read.
class CAdRules {
public:
    // As the reward tables give it: a player with fewer earned epic crates than
    // tipThreshold is never over the advert threshold, one with chanceAdThreshold
    // or more always is, one in between is by the chance.
    struct Settings {
        int tipThreshold = 0;                              // earned epic crates
        int chanceAdThreshold = 0;                         // earned epic crates
        float chanceOfAdBeforeChanceOfAdThreshold = 0.0f;  // %
        int minimumTimeSinceAd = 0;                        // s from one advert to the next
        int sponsorAdRewardTime = 0;                       // s until our reward advert's skip
    };

    static constexpr double kNoAdYet = -999.0;  // lastAdTime before the first advert

    int tipThreshold = 0;
    int chanceAdThreshold = 0;
    float chanceOfAdBeforeChanceOfAdThreshold = 0.0f;  // a fraction
    float minimumTimeSinceAd = 0.0f;                   // s
    int sponsorAdRewardTime = 0;                       // s
    std::string sponsorContactUsLink;
    // Game-clock times are kept in double, as the clock itself counts.
    double lastAdTime = 0.0;
    // Start and end of the measured stretch of a run (game-clock s).
    double minimumTimeForAdStart = 0.0;
    double minimumTimeForAdEnd = 0.0;
    bool purchasedGoal = false;    // a goal was bought with drinks in this run
    bool watchedRewardAd = false;  // a rewarded video paid out in this run

    // Stores the tuning, the percentage as a fraction.
    void Set(const Settings& settings, const std::string& contactUsLink);
    // Draws from `random` only for a player between the two thresholds.
    bool IsPlayerOverAdThreshold(int epicCrates, engine::Random& random) const;
    bool PastRecentAdWindow(double now) const;
};

}  // namespace zandrel
