#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;
class CSkaterAction;

// Goal types and goal tracking for career and endless runs.
class CGoalManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    // Picks the run's goals and sets the career run timer; restarts the in-run progress.
    void OnBeginRun();
    void OnEndRun();
    // Counts one objective for each open bail goal.
    void OnBail();
    // Draws three new endless goals for the player's endless progression.
    void SetEndlessGoals();

    // A scored trick (spins only through their half turns): trick and gap-trick goals count it.
    void OnTrick(const CSkaterAction& skaterAction);
    // A combo ended with `lastCombo` points and the run stands at `currentScore`.
    void OnEndCombo(int lastCombo, int currentScore);
};

}  // namespace zandrel
