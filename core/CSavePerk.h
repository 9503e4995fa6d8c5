#pragma once

namespace zandrel {

// A perk's saved levels, keyed in CSave::Perks by the perk's name.
class CSavePerk {
public:
    int UpgradeUnlockedIndex = 0;
    int UpgradePurchasedIndex = 0;

    // Every stored member, in stored order.
    template <class R, class V>
    static void Fields(R& r, V&& v) {
        v("UpgradeUnlockedIndex", r.UpgradeUnlockedIndex);
        v("UpgradePurchasedIndex", r.UpgradePurchasedIndex);
    }

    friend bool operator==(const CSavePerk&, const CSavePerk&) = default;
};

}  // namespace zandrel
