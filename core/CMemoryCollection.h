#pragma once

namespace zandrel {

// When the game last freed its unused templates and heap, and how often an
// unforced collection may run.
class CMemoryCollection {
public:
    float collectDelay = 10.0f;      // s between unforced collections
    double heapUseToCollect = 0.75;  // used share of the heap above which they collect
    double collectTime = -1.0;       // game-clock s of the last collection; none yet below 0

    bool CollectedYet() const { return collectTime >= 0.0; }
    bool PastDelay(double now) const { return now - collectTime > collectDelay; }
    bool HeapFull(double usedBytes, double reservedBytes) const {
        return reservedBytes > 0.0 && usedBytes > heapUseToCollect * reservedBytes;
    }
};

}  // namespace zandrel
