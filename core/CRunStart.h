#pragma once

#include <array>

namespace zandrel {

// The bookkeeping of the run being got ready: the get-ready sheet opens again
// after the upsell's back or an advert, and its start is recorded once (cleared
// when the run rides or is left unridden).
class CRunStart {
public:
    using Key = std::array<int, 3>;  // mode, city and spot: another one is a new run

    bool runStarting = false;
    bool runStartRepeated = false;  // the latest start is such a repeat
    Key runStartKey{-1, -1, -1};
    int runStarts = 0;           // starts counted, repeats included
    double runStartTime = 0.0;   // game-clock s
    int runStartCoins = 0;       // coins in hand
    int preRunEarnedCrates = 0;  // the save's earned crates at the start

    // Counts a start; true when it starts a new run, whose time and coins the
    // caller then records.
    bool Begin(const Key& key);
    void Cancel() { runStarting = false; }
};

}  // namespace zandrel
