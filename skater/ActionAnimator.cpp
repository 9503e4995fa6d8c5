/*
 * Records each state start so that callers can ask which came last; nothing is animated here.
 */
#include "skater/ActionAnimator.h"

namespace zandrel {

int ActionAnimator::StringToHash(std::string_view name) {
    // FNV-1a: cheap, stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast gives bytes above 127 the same hash whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void ActionAnimator::Play(int stateHash, int layer, float normalizedTime) {
    lastStart = StateStart{stateHash, layer, normalizedTime};
    ++startCount;
}

}  // namespace zandrel
