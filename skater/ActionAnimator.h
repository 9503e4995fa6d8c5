#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/Component.h"

namespace zandrel {

// The part of an animator the trick manager uses: start a state by hash,
// either by plain play or on a layer at a normalised time, and say which
// state was started last. It stands in for the engine's animator, whose
// names (StringToHash, Play) it uses, until that lands; the calls then go
// to the engine's component unchanged.
class ActionAnimator : public engine::Component {
public:
    // Plain play: the state's own layer, keeping its time when it already runs.
    static constexpr int kDefaultLayer = -1;
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    struct StateStart {
        int stateHash = 0;
        int layer = kDefaultLayer;
        float normalizedTime = kKeepTime;
    };

    // The hash animators address a state by; the same name always gives the same hash.
    static int StringToHash(std::string_view name);

    void Play(int stateHash) { Play(stateHash, kDefaultLayer, kKeepTime); }
    void Play(int stateHash, int layer, float normalizedTime);

    // The last state started, and how many starts there have been.
    const StateStart& LastStart() const { return lastStart; }
    std::int64_t StartCount() const { return startCount; }
    bool IsPlaying(int stateHash) const { return startCount > 0 && lastStart.stateHash == stateHash; }

private:
    StateStart lastStart;
    std::int64_t startCount = 0;
};

}  // namespace zandrel
