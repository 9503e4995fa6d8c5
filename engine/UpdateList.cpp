/*
 * Keeps the components of one callback sorted by creation order, without moving entries under a
 * running walk. Join inserts at once, or parks the entry in joining_ during a walk until
 * MergeJoining adds it. Forget blanks entries and Sweep later erases them.
 */
#include "engine/UpdateList.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

bool UpdateList::Live(const Component& c) {
    return c.started_ && c.isActiveAndEnabled();
}

bool UpdateList::Overrides(const Component& c) const {
    return c.overrides_[callback_];
}

bool& UpdateList::Listed(Component& c) const {
    return c.listed_[callback_];
}

void UpdateList::Join(Component& c) {
    if (Listed(c) || !Overrides(c)) return;
    Listed(c) = true;
    const Entry entry{c.order_, &c};
    if (walking_) {
        joining_.push_back(entry);
        return;
    }
    Insert(entry);
}

void UpdateList::Insert(const Entry& entry) {
    // Nearly always the newest, so nearly always at the end.
    if (entries_.empty() || entries_.back().order < entry.order) {
        entries_.push_back(entry);
        return;
    }
    // With orders 2, 5 and 9 listed, a rejoining 7 goes in before the 9.
    const auto at =
        std::upper_bound(entries_.begin(), entries_.end(), entry.order,
                         [](std::uint64_t order, const Entry& e) { return order < e.order; });
    entries_.insert(at, entry);
}

void UpdateList::MergeJoining() {
    if (joining_.empty()) return;
    std::vector<Entry> joining;
    joining.swap(joining_);
    for (const Entry& e : joining) {
        if (e.component) Insert(e);
    }
}

void UpdateList::Forget(Component& c) {
    if (!Listed(c)) return;
    Listed(c) = false;
    stale_ = true;
    // Blanked entries keep their order, so the list stays sorted for this search. A component
    // still waiting in joining_ is not found here and is blanked below.
    const auto at =
        std::lower_bound(entries_.begin(), entries_.end(), c.order_,
                         [](const Entry& e, std::uint64_t order) { return e.order < order; });
    if (at != entries_.end() && at->component == &c) {
        at->component = nullptr;
        return;
    }
    for (Entry& e : joining_) {
        if (e.component == &c) e.component = nullptr;
    }
}

void UpdateList::Sweep() {
    if (!stale_ || walking_) return;
    stale_ = false;
    std::erase_if(entries_, [this](const Entry& e) {
        if (!e.component) return true;
        if (Live(*e.component) && Overrides(*e.component)) return false;
        // Clearing the flag lets a later Join list the component again.
        Listed(*e.component) = false;
        return true;
    });
}

}  // namespace engine
