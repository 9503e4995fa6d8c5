#pragma once

#include "engine/Component.h"

namespace zandrel {

// Shows a widget for two seconds of game time, then hides it. A template
// may bind Activate and Deactivate to an event; no code calls them.
class UIHide : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.0f;  // s a widget shows after Activate
    float deactivateTime = 0.0f;                 // game time
    bool activated = false;

    void Activate();
    void Deactivate();
    void Update() override;
};

}  // namespace zandrel
