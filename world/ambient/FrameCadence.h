#pragma once

#include "engine/Random.h"

namespace zandrel {

// A mover's own interval: 3 to 8 frames skipped, so that many movers spread
// their work over frames.
inline int RandomFrameDelay(engine::Random& random) {
    return random.Range(3, 9);
}

// Counts frames towards the next working frame: true (and the count starts
// again) once `delay` frames were skipped.
inline bool WorkingFrame(int& currentFrame, int delay) {
    if (currentFrame < delay) {
        ++currentFrame;
        return false;
    }
    currentFrame = 0;
    return true;
}

}  // namespace zandrel
