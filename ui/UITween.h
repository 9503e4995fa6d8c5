#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace zandrel {

// A list of tweens a template puts on a widget, played together through the
// engine's tweens: moves and turns from a value back to where the widget
// stands, and punches of its scale, position or rotation.
class UITween : public engine::Component {
public:
    enum eEaseType : int {
        easeInQuad = 0,
        easeOutQuad = 1,
        easeInOutQuad = 2,
        easeInCubic = 3,
        easeOutCubic = 4,
        easeInOutCubic = 5,
        easeInQuart = 6,
        easeOutQuart = 7,
        easeInOutQuart = 8,
        easeInQuint = 9,
        easeOutQuint = 10,
        easeInOutQuint = 11,
        easeInSine = 12,
        easeOutSine = 13,
        easeInOutSine = 14,
        easeInExpo = 15,
        easeOutExpo = 16,
        easeInOutExpo = 17,
        easeInCirc = 18,
        easeOutCirc = 19,
        easeInOutCirc = 20,
        linear = 21,
        spring = 22,
        easeInBounce = 23,
        easeOutBounce = 24,
        easeInOutBounce = 25,
        easeInBack = 26,
        easeOutBack = 27,
        easeInOutBack = 28,
        easeInElastic = 29,
        easeOutElastic = 30,
        easeInOutElastic = 31
    };
    enum eLoopType : int { none = 0, loop = 1, pingPong = 2 };
    enum eMoveType : int { horizontal = 0, vertical = 1 };
    enum eRotateType : int { pitch = 0, yaw = 1, roll = 2 };
    enum ePunchType : int { scale = 0, position = 1, rotation = 2 };
    enum ePlayTrigger : int { menuOpens = 0, isCalled = 1 };

    struct CTweenMove {
        std::string Description;  // for the template's author
        eMoveType MoveType = horizontal;
        float From = 0.0f;   // canvas units on the axis
        float Time = 1.0f;   // s
        float Delay = 0.0f;  // s
        eEaseType EaseType = easeOutExpo;
        eLoopType LoopType = none;
        ePlayTrigger PlaysWhen = isCalled;
        bool Is3DModel = false;  // not used by the code
        engine::TweenTable hash;
    };
    struct CTweenPunch {
        std::string Description;
        ePunchType punchType = scale;
        engine::Vector3 Amount{0.0f};
        float Time = 1.0f;   // s
        float Delay = 0.0f;  // s
        eLoopType LoopType = none;
        ePlayTrigger PlaysWhen = isCalled;
        engine::TweenTable hash;
        engine::Vector3 originalScale{0.0f};
    };
    struct CTweenRotate {
        std::string Description;
        eRotateType RotateType = roll;
        float From = 0.0f;   // degrees
        float Time = 1.0f;   // s
        float Delay = 0.0f;  // s
        eEaseType EaseType = easeOutExpo;
        eLoopType LoopType = none;
        ePlayTrigger PlaysWhen = isCalled;
        engine::TweenTable hash;
    };

    std::array<std::string, 32> EaseTypeStrings;
    std::array<std::string, 3> LoopTypeStrings;
    std::array<std::string, 2> MoveTypeStrings;
    std::array<std::string, 3> RotateTypeStrings;
    std::vector<CTweenMove> Move;
    std::vector<CTweenPunch> Punch;
    std::vector<CTweenRotate> Rotate;
    ePlayTrigger playTrigger = isCalled;

    UITween();
    // Builds every entry's parameter table; menuOpens when any entry plays so.
    void Init();
    // Plays every entry one physics step from now, when the trigger is the
    // object's and the widget shows; stops what runs on it first.
    void Play(ePlayTrigger trigger);

private:
    engine::Routine playing();
};

}  // namespace zandrel
