#pragma once

#include <vector>

namespace zandrel {

// A career spot's saved state, keyed in CSave::Spots by the spot's level name.
class CSaveSpot {
public:
    bool Unlocked = false;
    bool Purchased = false;
    bool Beaten = false;
    bool RewardPurchased = false;
    int GoalTier = 0;
    std::vector<bool> Goals;           // one completed flag per goal, in the spot's goal order
    std::vector<bool> PurchasedGoals;  // one bought flag per goal
    int RecordScore = 0;
    int RecordCombo = 0;

    // Every stored member, in stored order.
    template <class R, class V>
    static void Fields(R& r, V&& v) {
        v("Unlocked", r.Unlocked);
        v("Purchased", r.Purchased);
        v("Beaten", r.Beaten);
        v("RewardPurchased", r.RewardPurchased);
        v("GoalTier", r.GoalTier);
        v("Goals", r.Goals);
        v("PurchasedGoals", r.PurchasedGoals);
        v("RecordScore", r.RecordScore);
        v("RecordCombo", r.RecordCombo);
    }

    friend bool operator==(const CSaveSpot&, const CSaveSpot&) = default;
};

}  // namespace zandrel
