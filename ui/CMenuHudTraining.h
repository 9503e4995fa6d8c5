#pragma once

#include <string>

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The training HUD: walks the player through the training spots' steps,
// counting the actions the skater, the scorer and the goals report.
class CMenuHudTraining : public engine::Component {
public:
    // Both the step and the action code reported to TrackAction.
    enum eState {
        DEFAULT = 0,
        OLLIE = 1,
        KICKFLIP = 2,
        MAXOLLIE = 3,
        GRIND = 4,
        TRANSFER = 5,
        TURNAROUND = 6,
        MANUAL = 7,
        NOSEGRIND = 8,
        SPIN = 9,
        BOARDSLIDE = 10,
        BOOST = 11,
        GRAB = 12,
        FLIP = 13
    };

    CGame* game = nullptr;
    eState state = DEFAULT;
    int targetNumber = 0;
    int currentNumber = 0;
    // The last flip or roll's name, for the tutorial text.
    std::string didflip;

    // Counts one repetition when `action` is the current step's action.
    void TrackAction(eState action);
    void SetFlip(const std::string& flip);
};

}  // namespace zandrel
