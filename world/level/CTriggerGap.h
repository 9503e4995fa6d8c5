#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

// One end of a gap (tag "gap"), acting when the board leaves it. A gap is a
// pair of volumes naming each other as OtherSide; the goal tracker opens it
// at one end and scores it at the other.
class CTriggerGap : public engine::Component {
public:
    enum eRequiredState : int { NONE = 0, AIR = 1, MANUAL = 2, GRINDSLIDE = 3 };
    enum eDirection : int { LEFT = -1, BOTH = 0, RIGHT = 1 };
    // Scoped, as its members share their names with the direction's.
    enum class eSide { LEFT = 0, RIGHT = 1 };

    // What the skater must be doing.
    eRequiredState RequiredState = NONE;
    // The gap's name in the combo text.
    std::string Name;
    int Score = 100;  // points
    // The direction of travel in which it counts.
    eDirection Direction = BOTH;
    eSide Side = eSide::LEFT;
    engine::Ref<CTriggerGap> OtherSide;
    // A trick already counted for this passage (kept by the goal tracker).
    bool GotGapTrick = false;
};

}  // namespace zandrel
