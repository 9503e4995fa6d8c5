#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/level/CTriggerGap.h"

namespace zandrel {

class CGame;
class CTriggerPickup;
class CSkaterAction;

// Goal types and goal tracking for career and endless runs.
class CGoalManager : public engine::Component {
public:
    CGame* game = nullptr;
    // Goals completed in the run so far.
    int GoalsCompletedThisRun = 0;

    void Initialize(CGame& game);
    void PostInitialize();
    // Picks the run's goals and sets the career run timer; restarts the in-run progress.
    void OnBeginRun();
    void OnEndRun();
    // Counts one objective for each open bail goal.
    void OnBail();
    void OnTurnaround();
    void OnEnterAir();
    void OnFinish();
    // Draws three new endless goals for the player's endless progression.
    void SetEndlessGoals();

    // A scored trick (spins only through their half turns): trick and gap-trick goals count it.
    void OnTrick(const CSkaterAction& skaterAction);
    // A combo ended with `lastCombo` points and the run stands at `currentScore`.
    void OnEndCombo(int lastCombo, int currentScore);
    // --- what the skater and its colliders report ---
    void OnApex(float apex);
    void OnEndJump(float distance);
    void OnBeginGrab();
    void OnUpdateGrab();
    void OnBeginBalance();
    void OnUpdateBalance();
    void OnCollectCoin();
    void OnCollectCareerPickup(CTriggerPickup& pickup);
    // The board left one end of a gap: a passage opens at one end and is
    // cleared, scoring the gap, at the other.
    void OnEnterGap(CTriggerGap& gap);
    // The end of the open gap passage; none between passages.
    engine::Ref<CTriggerGap> gap;

private:
    bool skaterMatchingRequiredGapState(CTriggerGap::eRequiredState state) const;
    void onGotGap();
};

}  // namespace zandrel
