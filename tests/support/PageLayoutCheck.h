#pragma once

#include <string>
#include <vector>

#include "support/GameWorld.h"

namespace zandrel::testing {

// The layout of the pages showing now, checked as a player would see it:
// a label that overflows its box at its font size (after shrinking to its
// floor), two elements that overlap where neither is meant to be over the
// other (a UiOverlay marks a badge or a popup, meant to lie over what is not
// part of it), an element partly under a panel drawn over it, a control outside the safe area or
// smaller than a finger (88 canvas units, about 7 mm on a phone), and the run's score panel or the
// HUD showing in the front end or on the way into a run. One line a problem:
// "<page> <size>: <element>: <what>".
class PageLayoutCheck {
public:
    static constexpr float kTouchSize = 88.0f;  // canvas units: 88 px at 1280 x 720

    static std::vector<std::string> Check(GameWorld& g, const std::string& page,
                                          const std::string& size);
};

}  // namespace zandrel::testing
