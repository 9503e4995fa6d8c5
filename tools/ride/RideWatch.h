#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "engine/Math.h"

namespace zandrel {
class CGame;
class CSkater;
}  // namespace zandrel

namespace zandrel::tools {

// What fails any ride, looked at after each frame: a bail, going back, a
// standstill; and the trace line of a frame.
class RideWatch {
public:
    struct Tuning {
        float standstillSeconds = 1.0f;  // moving less than standstillMetres in this long
        float standstillMetres = 0.1f;   // is a standstill
        float backMetres = 5.0f;         // this far left of the farthest x is going back
    };

    explicit RideWatch(Tuning tuning);

    // "bailed: ..." when the skater is bailing.
    static std::optional<std::string> Bail(const CGame& game);
    // Going back or standing still, with the skater at `x` along the ride.
    std::optional<std::string> Motion(const CSkater& skater, float x);
    // A frame's line: x, y, state, action, and whether time runs slowed.
    static void TraceFrame(std::ostream& out, int frame, float x, const CSkater& skater);
    static const char* StateName(const CSkater& skater);

private:
    Tuning tuning_;
    int standstillFrames_ = 0;
    std::deque<engine::Vector3> recent_;
    float farthest_ = -std::numeric_limits<float>::max();
};

}  // namespace zandrel::tools
