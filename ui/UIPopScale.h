#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}

namespace zandrel {

// A timed scale pop of a widget: around scale 1 by `amplitude` on a sine of
// the game time, then back to the widget's own scale. The sine runs on the
// absolute time, so pops one after another start at different phases.
class UIPopScale : public engine::Component {
public:
    float amplitude = 0.2f;   // scale swing either side of 1
    float frequency = 20.0f;  // radians per second of game time
    float duration = 0.5f;    // s
    engine::Ref<engine::Transform> xForm;
    float originalScale = 1.0f;
    float currentScale = 1.0f;
    float endTime = 0.0f;  // game time
    engine::RoutineHandle popRoutine;

    void Awake() override;
    // Restarts the pop; nothing on a hidden widget.
    void Pop();
    // Ends the pop at the widget's own scale.
    void Stop();
    bool Popping() const { return popRoutine.valid(); }

private:
    void takeRect();
    void setScale(float scale);
    engine::Routine popping();
};

}  // namespace zandrel
