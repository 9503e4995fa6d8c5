/*
 * Adds up ridden time until x passes the farthest point by more than stepMetres, which restarts
 * the count.
 */
#include "skater/CProgressWatch.h"

namespace zandrel {

void CProgressWatch::Begin(float x) {
    farthest_ = x;
    idle_ = 0.0f;
}

bool CProgressWatch::Step(float x, float seconds) {
    if (x > farthest_ + stepMetres) {
        Begin(x);
        return false;
    }
    idle_ += seconds;
    return idle_ > stuckSeconds;
}

}  // namespace zandrel
