#pragma once

#include <array>

#include "core/CSave.h"
#include "progression/achievements/CAchievement.h"

namespace zandrel {

// The achievement table, one row per CAchievement::eType in its order: the
// first name, the ten thresholds, the save field that holds the count and
// the localised name's term.
struct DAchievements {
    struct Row {
        CAchievement::eType type;
        const char* text;
        std::array<int, CAchievement::kSteps> steps;
        int CSave::*field;
        const char* term;
    };
    static const std::array<Row, CAchievement::NUM_ACHIEVEMENTS>& Rows();
};

}  // namespace zandrel
