#pragma once

#include <string>

namespace zandrel {

// One reward of a filled crate, kept in CSave::CrateRewards until it is paid.
// The unlock behind a special is named by its kind (CCrateUnlock::eType, -1
// none) and its key: the wardrobe item's id, the trick's animation-state
// name or the perk's table name.
class CSaveReward {
public:
    int Type = 0;
    int Value = 0;
    std::string SpecialText;
    std::string SpecialTitle;
    std::string SpecialLevel;
    bool Acquired = false;
    int UnlockType = -1;
    std::string UnlockKey;

    // Every stored member, in stored order.
    template <class R, class V>
    static void Fields(R& r, V&& v) {
        v("Type", r.Type);
        v("Value", r.Value);
        v("SpecialText", r.SpecialText);
        v("SpecialTitle", r.SpecialTitle);
        v("SpecialLevel", r.SpecialLevel);
        v("Acquired", r.Acquired);
        v("UnlockType", r.UnlockType);
        v("UnlockKey", r.UnlockKey);
    }

    friend bool operator==(const CSaveReward&, const CSaveReward&) = default;
};

}  // namespace zandrel
