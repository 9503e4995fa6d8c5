#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "progression/career/CUnlock.h"

namespace zandrel {

// A run's unlocks: the list in the order the producers add them, and the
// reveal queue the run end sorts it into. The career and the endless manager
// each keep one.
class CUnlockList {
public:
    using Unlock = std::shared_ptr<CUnlock>;

    const std::vector<Unlock>& UnlocksUnlockedThisRun() const { return unlocksUnlockedThisRun; }
    const std::deque<Unlock>& SortedUnlocksUnlockedThisRun() const {
        return sortedUnlocksUnlockedThisRun;
    }
    // What the reveal has taken off the queue since the last Reset, in order.
    const std::vector<Unlock>& Revealed() const { return revealed; }

    void Add(Unlock unlock);
    // Takes the first unlock of that type out of the list, searching from the front.
    void RemoveFirst(CUnlock::eUnlockType type);
    void Reset() {
        unlocksUnlockedThisRun.clear();
        revealed.clear();
    }
    bool HasNext() const { return !sortedUnlocksUnlockedThisRun.empty(); }
    // The queue's head, taken off it; none when the queue is empty.
    Unlock GetNext();

    // Replaces the queue by the list sorted by ascending type, the one added
    // last first within a type; unlocks of an unknown type stay in the list
    // and `unknownTypesLine` is logged.
    void Sort(std::string_view unknownTypesLine);

private:
    std::vector<Unlock> unlocksUnlockedThisRun;
    std::deque<Unlock> sortedUnlocksUnlockedThisRun;
    std::vector<Unlock> revealed;
};

}  // namespace zandrel
