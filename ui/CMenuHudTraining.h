#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Transform;
class UiImage;
}  // namespace engine

namespace zandrel {

class CGame;

// The training HUD: walks the player through the training spots' steps,
// counting the actions the skater, the scorer and the goals report.
class CMenuHudTraining : public engine::Component {
public:
    // Both the step and the action code reported to TrackAction.
    enum eState : int {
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

    // The training page's own balance meter and ollie charge bar.
    engine::Ref<engine::SceneObject> BalanceMeterPanel;
    engine::Ref<engine::UiImage> BalanceMeterLeftImage;
    engine::Ref<engine::UiImage> BalanceMeterRightImage;
    engine::Ref<engine::UiImage> BalanceMeterPegImage;
    engine::Ref<engine::Transform> BalanceMeterPegRoot;
    engine::Ref<engine::Transform> BalanceInitialTouch;
    engine::Ref<engine::Transform> BalanceCurrentTouch;
    engine::Ref<engine::Transform> OllieBar;

    // Counts one repetition when `action` is the current step's action.
    void TrackAction(eState action);
    void SetFlip(const std::string& flip);

    // What the skater reports of its triggers and spins.
    bool inGrindTrigger = false;
    bool inBoostTrigger = false;
    bool triggeredSpin = false;

    void SetTriggeredSpin() { triggeredSpin = true; }
    void SetInGrindTrigger(bool inside) { inGrindTrigger = inside; }
    void SetInBoostTrigger(bool inside) { inBoostTrigger = inside; }
};

}  // namespace zandrel
