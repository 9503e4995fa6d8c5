#pragma once

namespace zandrel {

// A trick's saved state, keyed in CSave::Tricks by the action's animation-state name.
class CSaveTrick {
public:
    static constexpr int kNoUpgrade = -1;
    static constexpr int kMaxUpgrade = 9;

    bool Unlocked = false;
    bool Purchased = false;
    int UpgradeUnlockedIndex = kNoUpgrade;
    int UpgradePurchasedIndex = kNoUpgrade;

    // Every stored member, in stored order.
    template <class R, class V>
    static void Fields(R& r, V&& v) {
        v("Unlocked", r.Unlocked);
        v("Purchased", r.Purchased);
        v("UpgradeUnlockedIndex", r.UpgradeUnlockedIndex);
        v("UpgradePurchasedIndex", r.UpgradePurchasedIndex);
    }

    friend bool operator==(const CSaveTrick&, const CSaveTrick&) = default;
};

}  // namespace zandrel
