#pragma once

#include <vector>

namespace zandrel {

class CGame;

// The launch's loading chain: one step per frame, in this order.
class DLoadingSteps {
public:
    // The memory collection at the end of a step.
    enum class Collect { None, Unforced, Forced };
    // How the next step gets armed.
    enum class Arm {
        BySaveManager,  // the save manager arms it when the record is ready; runs once start-up is
                        // done
        AfterDelay,     // the game's step delay
        AfterShop,      // one second, so the skateshop settles
        Last            // nothing follows
    };

    struct Step {
        bool CGame::*flag;
        const char* text;
        void (CGame::*run)();
        Collect collect;
        Arm arm;
    };

    DLoadingSteps();
    const std::vector<Step>& Steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace zandrel
