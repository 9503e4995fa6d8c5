#pragma once

namespace zandrel {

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
