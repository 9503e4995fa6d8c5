#pragma once

#include <cstddef>

namespace zandrel {

// How far the loading chain has come: the steps run in table order, so the
// count of steps done is every step's completion flag at once.
class CLoadingProgress {
public:
    float initDelay = 0.1f;          // s between two loading steps
    double shopSettleSeconds = 1.0;  // s between the SKATESHOP and FINISHED steps

    bool startCompleted = false;  // the launch reached the loading state
    std::size_t loadingStepsDone = 0;
    bool initContinue = false;    // the next step is armed
    double transitionTime = 0.0;  // game-clock s after which an armed step runs

    // Armed, the next step runs once `now` is past transitionTime.
    bool ArmedAndDue(double now) const { return initContinue && now > transitionTime; }
    void Arm(double now, double delaySeconds) {
        initContinue = true;
        transitionTime = now + delaySeconds;
    }
    void StepDone() {
        ++loadingStepsDone;
        initContinue = false;
    }
};

}  // namespace zandrel
