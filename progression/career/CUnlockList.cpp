/*
 * Carries a run's unlocks from collection to reveal. Add appends to the list, Sort moves the
 * entries into the queue, and GetNext takes them off its front while keeping them in the revealed
 * history.
 */
#include "progression/career/CUnlockList.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace zandrel {

// Drops null entries, which lets RemoveFirst and Sort dereference each one unchecked.
void CUnlockList::Add(Unlock unlock) {
    if (unlock) unlocksUnlockedThisRun.push_back(std::move(unlock));
}

void CUnlockList::RemoveFirst(CUnlock::eUnlockType type) {
    const auto it = std::find_if(unlocksUnlockedThisRun.begin(), unlocksUnlockedThisRun.end(),
                                 [type](const Unlock& u) { return u->UnlockType == type; });
    if (it != unlocksUnlockedThisRun.end()) unlocksUnlockedThisRun.erase(it);
}

CUnlockList::Unlock CUnlockList::GetNext() {
    if (sortedUnlocksUnlockedThisRun.empty()) return nullptr;
    Unlock next = std::move(sortedUnlocksUnlockedThisRun.front());
    sortedUnlocksUnlockedThisRun.pop_front();
    revealed.push_back(next);
    return next;
}

void CUnlockList::Sort(std::string_view unknownTypesLine) {
    sortedUnlocksUnlockedThisRun.clear();
    for (int type = 0; type < CUnlock::UNLOCK_NUMUNLOCKS && !unlocksUnlockedThisRun.empty();
         ++type) {
        // Walked from the back, so within a type the one added last is revealed first.
        for (auto it = unlocksUnlockedThisRun.rbegin(); it != unlocksUnlockedThisRun.rend();) {
            if ((*it)->UnlockType != type) {
                ++it;
                continue;
            }
            sortedUnlocksUnlockedThisRun.push_back(std::move(*it));
            // Erasing needs the forward iterator to this same element, which is
            // std::next(it).base(). Wrapping the result resumes the walk one element nearer the
            // front: after erasing b from a, b, c it continues at a.
            it = std::make_reverse_iterator(unlocksUnlockedThisRun.erase(std::next(it).base()));
        }
    }
    if (!unlocksUnlockedThisRun.empty()) engine::Log::Error(unknownTypesLine);
}

}  // namespace zandrel
