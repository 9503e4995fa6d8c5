/*
 * Tells a repeated start from a new run by comparing keys, counting both.
 */
#include "core/CRunStart.h"

namespace zandrel {

bool CRunStart::Begin(const Key& key) {
    ++runStarts;
    runStartRepeated = runStarting && key == runStartKey;
    if (runStartRepeated) return false;
    runStarting = true;
    runStartKey = key;
    return true;
}

}  // namespace zandrel
