#pragma once

namespace zandrel {

// A wardrobe item's saved state, keyed in CSave::Cas by the item's id.
class CSaveCas {
public:
    bool Unlocked = false;
    bool Purchased = false;

    // Every stored member, in stored order.
    template <class R, class V>
    static void Fields(R& r, V&& v) {
        v("Unlocked", r.Unlocked);
        v("Purchased", r.Purchased);
    }

    friend bool operator==(const CSaveCas&, const CSaveCas&) = default;
};

}  // namespace zandrel
