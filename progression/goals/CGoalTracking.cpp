// The goal manager's event handlers: what the skater, the scorer, the
// colliders and the pickups report, counted on the run's working goals.
#include <cmath>

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "progression/achievements/CAchievement.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/goals/IGoalView.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "world/level/CTriggerGap.h"

namespace zandrel {

namespace {

using K = CGoalKeywords;
using Actions = CSkaterActionManager;

// Drops the fraction, so measured floats meet the goals' whole-number thresholds only once the
// full unit is reached: 9.99 becomes 9 and misses a threshold of 10, while 10.0 passes.
int Whole(float value) {
    return static_cast<int>(value);
}

// The action being performed; none between actions (ACTION_NONE is no row).
const CSkaterAction* CurrentAction(const Actions& actions) {
    // The row check has to come before the lookup. Callers read null as no trick under way and
    // match nothing by name.
    if (!actions.IsRow(actions.currentSkaterActionEnum)) return nullptr;
    return &actions.GetAction(actions.currentSkaterActionEnum);
}

}  // namespace

// ---------------------------------------------------------------------------
// Objectives and completion

void CGoalManager::onGotObjective(CGoal& goal, bool isGapTrick, int activeGoalIndex) {
    if (goal.Completed) {
        engine::Log::Info(goal.Description + " ALREADY COMPLETE");
        return;
    }
    // Distance and grab time restart with each objective, so a goal with Times of 2 needs its full
    // distance or time twice, and any excess over the first is not carried over.
    goal.BalanceDistance = 0.0f;
    goal.GrabTime = 0.0f;
    // Marks the open passage as having had its trick, which stops OnTrick from counting another
    // gap trick until OnEnterGap clears the flag.
    if (isGapTrick && gap) gap->GotGapTrick = true;
    ++goal.CurrentTimes;
    // Reached by an AndFinish goal that is full but still open. With Times of 3, a fourth
    // objective raises the count to 4, and it is put back to 3 without telling the view.
    if (goal.CurrentTimes > goal.Times) {
        goal.CurrentTimes = goal.Times;
        return;
    }
    // An AndFinish goal stays open with a full count, and OnFinish completes it at the line.
    if (goal.CurrentTimes == goal.Times && !goal.AndFinish) {
        onCompletedGoal(goal, activeGoalIndex, false);
        return;
    }
    if (IGoalView* view = GoalViewOf(game)) view->GotGoalObjective(goal, activeGoalIndex);
}

// Closes a goal exactly once. The Completed guard keeps the run counters, the view and the
// achievement from being driven twice for the same goal. wasForced tells a completion granted from
// outside play from one earned by tracking.
void CGoalManager::onCompletedGoal(CGoal& goal, int activeGoalIndex, bool wasForced) {
    if (goal.Completed) {
        engine::Log::Info(goal.Description + " ALREADY COMPLETE");
        return;
    }
    goal.Completed = true;
    ++goalsCompletedThisRun;
    const bool endless = game && game->GameMode() == CGame::MODE_ENDLESS;
    // A forced completion in endless mode counts for this run but not for the entire run. In other
    // modes it counts for both.
    if (!(wasForced && endless)) ++goalsCompletedThisEntireRun;
    if (!game) return;
    if (IGoalView* view = GoalViewOf(game)) view->GotGoal(goal, activeGoalIndex);
    if (game->GameState() == CGame::GAME_MENU) {
        if (IGoalView* view = GoalViewOf(game)) view->UpdateGoalItems();
    }
    if (!wasForced && game->RewardManager)
        game->RewardManager->IncrementAchievement(CAchievement::GOALS);
    if (!inCareer() || !game->CareerManager) return;
    const CSpot* spot = game->CareerManager->CurrentSpot();
    // From here on the code only decides whether a career session is over; other spot types end
    // here.
    if (!spot || spot->LevelType != CSpot::SESSION) return;
    // A tutorial ends its own session once its last step is done.
    if (game->CareerManager->InTrainingLevel() && !wasForced) return;
    // Completed was set above, so the goal just closed passes this check too, and the last open
    // goal of the session is the one that gets through to OnLastSessionGoal.
    for (const CGoal& g : activeGoals) {
        if (!g.Completed) return;
    }
    game->CareerManager->OnLastSessionGoal();
}

bool CGoalManager::evaluateTrick(const CGoal& goal, const CSkaterAction& skaterAction) const {
    // A goal that names a trick is matched on the display name alone and its TrickType is ignored.
    // Only the name "any" falls through to the family test below.
    if (!K::SameText(goal.TrickName, "any"))
        return K::SameText(goal.TrickName, skaterAction.DisplayName);
    const Actions::eSkaterAction a = skaterAction.SkaterActionEnum;
    switch (goal.TrickType) {
        case TRICK_FLIPTRICK:
            return Actions::IsFlipTrick(a);
        case TRICK_GRIND:
            return Actions::IsGrindTrick(a);
        case TRICK_SLIDE:
            return Actions::IsSlideTrick(a);
        case TRICK_GRINDORSLIDE:
            return Actions::IsGrindTrick(a) || Actions::IsSlideTrick(a);
        case TRICK_MANUAL:
            return Actions::IsManualTrick(a);
        case TRICK_GRAB:
            return Actions::IsGrabTrick(a);
        case TRICK_SPIN:
            return Actions::IsSpin(a);
        case TRICK_FLIP:
            return Actions::IsFlip(a);
        case TRICK_ROLL:
            return Actions::IsRoll(a);
        default:
            return false;
    }
}

// A goal nothing can complete (no type, a special trick family) is left alone.
static bool Countable(const CGoal& goal) {
    return !goal.Completed && goal.GoalType != K::GOAL_NONE &&
           !K::IsSpecialTrickType(goal.TrickType);
}

void CGoalManager::countOpenGoals(eGoalType type) {
    // Loops by index rather than by element because onGotObjective passes the slot on to the view.
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (Countable(goal) && goal.GoalType == type) onGotObjective(goal, false, i);
    }
}

void CGoalManager::refreshGoalLabel(const CGoal& goal, int index) const {
    if (IGoalView* view = GoalViewOf(game))
        view->SetGoalItemDescription(index, GetGoalDescription(goal));
}

// ---------------------------------------------------------------------------
// Tricks and jumps

void CGoalManager::OnTrick(const CSkaterAction& skaterAction) {
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (!Countable(goal)) continue;
        // While a passage is open and has had no trick yet, a gap goal with a trick name is judged
        // only here. The continue keeps the same trick from also being counted as an ordinary
        // count goal below.
        if (gap && goal.GoalType == GOAL_GAP && !gap->GotGapTrick && !goal.TrickName.empty()) {
            if (evaluateTrick(goal, skaterAction)) onGotObjective(goal, true, i);
            continue;
        }
        if (goal.IsCountGoal() && evaluateTrick(goal, skaterAction)) onGotObjective(goal, false, i);
    }
}

void CGoalManager::OnTurnaround() {
    engine::TraceCall(*this, "CGoalManager::OnTurnaround");
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (Countable(goal) && goal.GoalType == GOAL_TRICK &&
            K::SameText(goal.TrickName, "turnaround"))
            onGotObjective(goal, false, i);
    }
}

void CGoalManager::OnApex(float apex) {
    engine::TraceCall(*this, "CGoalManager::OnApex");
    const int h = Whole(apex);
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        // A Height of zero means the jump goal asks for no height. Without that test every apex
        // would satisfy it. With Height 5, an apex of 4.9 gives 4 and fails, and 5.2 gives 5 and
        // counts.
        if (Countable(goal) && goal.GoalType == GOAL_JUMP && goal.Height > 0 && h >= goal.Height)
            onGotObjective(goal, false, i);
    }
}

void CGoalManager::OnEnterAir() {
    engine::TraceCall(*this, "CGoalManager::OnEnterAir");
    if (!game) return;
    const bool basics =
        inCareer() && game->CareerManager && game->CareerManager->InTrainingBasics();
    if (basics && game->skater && game->skater->SkaterState == CSkater::SKATER_OLLIE) {
        if (IGoalView* view = GoalViewOf(game)) view->TrackOllie();
    }
    // Taking off breaks a passage that had to be crossed in a manual, grind or slide. Passages
    // that need air, or nothing, stay open.
    if (gap && (gap->RequiredState == CTriggerGap::MANUAL ||
                gap->RequiredState == CTriggerGap::GRINDSLIDE))
        gap = nullptr;
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        // Leaving the ground ends the balance, so a distance that must be covered in one balance
        // starts again from zero and its label is redrawn.
        if (goal.Completed || !goal.InOneBalance) continue;
        goal.BalanceDistance = 0.0f;
        goal.IntBalanceDistance = 0;
        refreshGoalLabel(goal, i);
    }
}

void CGoalManager::OnEndJump(float distance) {
    engine::TraceCall(*this, "CGoalManager::OnEndJump");
    // Landing before the far end is reached ends a passage that had to be crossed in the air.
    if (gap && gap->RequiredState == CTriggerGap::AIR) gap = nullptr;
    const int d = Whole(distance);
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (goal.Completed) continue;
        if (Countable(goal) && goal.GoalType == GOAL_JUMP && goal.Distance > 0 &&
            d >= goal.Distance)
            onGotObjective(goal, false, i);
        // Progress that must fit in one jump does not carry into the next: with Times of 2, one
        // trick in this jump and one in the next leave the count short.
        if (!goal.InOneJump) continue;
        goal.CurrentTimes = 0;
        if (IGoalView* view = GoalViewOf(game)) view->UpdateGoalObjective(goal, i);
    }
}

void CGoalManager::OnEndCombo(int lastCombo, int currentScore) {
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (goal.Completed) continue;
        // Goals bound to one combo are restarted before the points are tested below, so an
        // objective earned by banking this combo is added after the restart and not wiped by it.
        if (goal.InOneCombo) {
            restartProgress(goal);
            if (IGoalView* view = GoalViewOf(game)) view->UpdateGoalObjective(goal, i);
            if (isBalanceDistanceGoal(goal)) refreshGoalLabel(goal, i);
        }
        if (goal.InOneBalance) {
            goal.BalanceDistance = 0.0f;
            goal.IntBalanceDistance = 0;
            refreshGoalLabel(goal, i);
        }
        if (!Countable(goal)) continue;
        // The combo test uses only the points just banked, the score test the run's total.
        // Reaching Amount exactly is enough for both.
        if (goal.GoalType == GOAL_COMBO && lastCombo >= goal.Amount) onGotObjective(goal, false, i);
        if (goal.GoalType == GOAL_SCORE && currentScore >= goal.Amount)
            onGotObjective(goal, false, i);
    }
}

// ---------------------------------------------------------------------------
// Balances and grabs

bool CGoalManager::isMatchingBalanceGoal(const CGoal& goal) const {
    if (!goal.IsDistanceGoal() || !game || !game->SkaterActionManager) return false;
    const Actions& actions = *game->SkaterActionManager;
    if (!K::SameText(goal.TrickName, "any")) {
        const CSkaterAction* current = CurrentAction(actions);
        return current && K::SameText(goal.TrickName, current->DisplayName);
    }
    switch (goal.TrickType) {
        case TRICK_MANUAL:
            return actions.IsInManual();
        case TRICK_GRIND:
            return actions.IsGrinding();
        case TRICK_SLIDE:
            return actions.IsSliding();
        case TRICK_GRINDORSLIDE:
            return actions.IsGrinding() || actions.IsSliding();
        default:
            return false;
    }
}

void CGoalManager::OnBeginBalance() {
    engine::TraceCall(*this, "CGoalManager::OnBeginBalance");
    if (!game || !game->skater) return;
    const float x = game->skater->transform().position().x;
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (!Countable(goal) || !isMatchingBalanceGoal(goal)) continue;
        // Sets the starting point for OnUpdateBalance. Without it the first update would add the
        // ground covered since the previous balance. Goals without InOneBalance keep their earlier
        // distance and go on adding to it.
        goal.BalancePrevious = x;
        if (!goal.InOneBalance) continue;
        goal.BalanceDistance = 0.0f;
        goal.IntBalanceDistance = 0;
        refreshGoalLabel(goal, i);
    }
}

void CGoalManager::OnUpdateBalance() {
    if (!game || !game->skater) return;
    const float x = game->skater->transform().position().x;
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (!Countable(goal) || !isMatchingBalanceGoal(goal)) continue;
        // The absolute difference makes travel in either direction count: moving from 3.0 to 5.5
        // and back to 4.0 adds 2.5 and 1.5, giving 4.0.
        goal.BalanceDistance += std::fabs(x - goal.BalancePrevious);
        goal.BalancePrevious = x;
        if (Whole(goal.BalanceDistance) >= goal.Distance) onGotObjective(goal, false, i);
        // A completed goal shows its plain description instead of the running progress text.
        if (goal.Completed) {
            if (IGoalView* view = GoalViewOf(game))
                view->SetGoalItemDescription(i, goal.Description);
            continue;
        }
        // The label is rebuilt only when the whole number changes, not on each update. Going from
        // 4.2 to 4.8 redraws nothing, and reaching 5.0 does.
        if (goal.IntBalanceDistance == Whole(goal.BalanceDistance)) continue;
        goal.IntBalanceDistance = Whole(goal.BalanceDistance);
        refreshGoalLabel(goal, i);
    }
}

void CGoalManager::OnBeginGrab() {
    if (!game || !game->SkaterActionManager) return;
    const Actions& actions = *game->SkaterActionManager;
    const CSkaterAction* action = CurrentAction(actions);
    const std::string current = action ? action->DisplayName : std::string();
    for (CGoal& goal : activeGoals) {
        // Only goals whose time must fit in one grab are reset when a grab begins. The others keep
        // GrabTime and add up over several grabs.
        if (!Countable(goal) || goal.GoalType != GOAL_TRICK || goal.TrickType != TRICK_GRAB ||
            goal.Time <= 0 || !goal.InOneGrab)
            continue;
        if (K::SameText(goal.TrickName, "any") || (action && K::SameText(goal.TrickName, current)))
            goal.GrabTime = 0.0f;
    }
}

void CGoalManager::OnUpdateGrab() {
    if (!game) return;
    // Each call adds one fixed step, so the total matches real time only if this runs once per
    // fixed update while the grab is held.
    const float step = world().clock().fixedDeltaTime();
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (!Countable(goal) || goal.GoalType != GOAL_TRICK || goal.TrickType != TRICK_GRAB ||
            goal.Time <= 0)
            continue;
        goal.GrabTime += step;
        if (Whole(goal.GrabTime) >= goal.Time) onGotObjective(goal, false, i);
    }
}

// ---------------------------------------------------------------------------
// Gaps

void CGoalManager::OnEnterGap(CTriggerGap& trigger) {
    engine::TraceCall(*this, "CGoalManager::OnEnterGap");
    const CSkater* skater = game ? game->skater.get() : nullptr;
    if (!skater || skater->SkaterState == CSkater::SKATER_RUNSTART ||
        skater->SkaterState == CSkater::SKATER_CONTINUE)
        return;
    const int d = skater->HorizontalDirection();
    // A one-way trigger ignores a skater heading the other way. The comparison relies on the
    // Direction values other than BOTH equalling what HorizontalDirection returns.
    if (trigger.Direction != CTriggerGap::BOTH && static_cast<int>(trigger.Direction) != d) return;
    trigger.GotGapTrick = false;
    if (gap) gap->GotGapTrick = false;
    // It is a finish only if the stored end is this trigger's own partner. An end of a different
    // gap is treated as a new start and replaces or drops the open passage.
    const bool finishing = gap && trigger.OtherSide == gap.get();
    const bool ok = skaterMatchingRequiredGapState(trigger.RequiredState);
    const bool leftSide = trigger.Side == CTriggerGap::eSide::LEFT;
    if (finishing) {
        // Leaving the far end away from the gap clears it.
        if (ok && ((leftSide && d < 0) || (!leftSide && d > 0))) {
            // Must run before gap is cleared, because onGotGap reads the name and score from it.
            onGotGap();
            gap = nullptr;
        } else {
            gap = &trigger;
        }
    } else {
        // Leaving the near end over the gap opens a passage.
        gap = ok && ((leftSide && d > 0) || (!leftSide && d < 0)) ? &trigger : nullptr;
    }
    if (!gap || !game->SkaterActionManager) return;
    const Actions& actions = *game->SkaterActionManager;
    const CSkaterAction* current = CurrentAction(actions);
    if (!current) return;
    // A trick already under way when the passage opens was reported before gap was set, so it is
    // counted here against the gap goals that name a trick.
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (!Countable(goal) || goal.GoalType != GOAL_GAP || goal.TrickName.empty()) continue;
        if (evaluateTrick(goal, *current)) onGotObjective(goal, true, i);
    }
}

// Tells whether the skater is in the state a gap demands at the moment an end is left. Without a
// skater or action manager, only gaps that demand nothing pass.
bool CGoalManager::skaterMatchingRequiredGapState(CTriggerGap::eRequiredState state) const {
    const CSkater* skater = game ? game->skater.get() : nullptr;
    const CSkaterActionManager* tricks = game ? game->SkaterActionManager.get() : nullptr;
    switch (state) {
        case CTriggerGap::NONE:
            return true;
        case CTriggerGap::AIR:
            return skater && (skater->SkaterState == CSkater::SKATER_TRANSFER ||
                              skater->SkaterState == CSkater::SKATER_AIR ||
                              skater->SkaterState == CSkater::SKATER_VERT ||
                              skater->SkaterState == CSkater::SKATER_WALLDROP);
        case CTriggerGap::MANUAL:
            return tricks && tricks->IsInManual();
        case CTriggerGap::GRINDSLIDE:
            return tricks && (tricks->IsGrinding() || tricks->IsSliding());
    }
    return false;
}

// Run while the stored gap is still the starting end, whose name and points count.
void CGoalManager::onGotGap() {
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (Countable(goal) && goal.GoalType == GOAL_GAP && goal.TrickName.empty())
            onGotObjective(goal, false, i);
    }
    if (ISoundPlayer* sound = SoundPlayerOf(game)) sound->SoundEvent(ISoundPlayer::CLEARGAP);
    if (game && game->ScoreManager) game->ScoreManager->AddGap(gap->Name, gap->Score, false);
}

// ---------------------------------------------------------------------------
// The finish line and the simple counters

void CGoalManager::OnFinish() {
    engine::TraceCall(*this, "CGoalManager::OnFinish");
    bool completedHere = false;
    for (int i = 0; i < static_cast<int>(activeGoals.size()); ++i) {
        CGoal& goal = activeGoals[i];
        if (!Countable(goal) || !(goal.GoalType == GOAL_FINISH || goal.AndFinish)) continue;
        // A full count completes at the line, such as an AndFinish goal standing at 2 of 2. At 1
        // of 2 it stays open, while a finish goal takes the crossing itself as one objective.
        if (goal.CurrentTimes >= goal.Times) {
            onCompletedGoal(goal, i, false);
            completedHere = true;
        } else if (goal.GoalType == GOAL_FINISH) {
            onGotObjective(goal, false, i);
        }
    }
    // Counts the completed goals of the whole run, not just those closed at the line, to choose
    // the sound: with 2 completed, the offset is 1 from GOALCOMPLETE01. This needs the three
    // sounds to be consecutive in the enum, and totals above 3 play none.
    int n = 0;
    for (const CGoal& goal : activeGoals)
        n += goal.Completed ? 1 : 0;
    ISoundPlayer* sound = SoundPlayerOf(game);
    if (!completedHere || !sound || n < 1 || n > 3) return;
    sound->SoundEvent(static_cast<ISoundPlayer::eSoundEvent>(
        static_cast<int>(ISoundPlayer::GOALCOMPLETE01) + n - 1));
}

void CGoalManager::OnBail() {
    engine::TraceCall(*this, "CGoalManager::OnBail");
    countOpenGoals(GOAL_BAIL);
}

// A large coin counts as one coin.
void CGoalManager::OnCollectCoin() {
    engine::TraceCall(*this, "CGoalManager::OnCollectCoin");
    countOpenGoals(GOAL_FINDCOINS);
}

// Each pickup adds one objective, whichever pickup it is.
void CGoalManager::OnCollectCareerPickup(CTriggerPickup& /*pickup*/) {
    engine::TraceCall(*this, "CGoalManager::OnCollectCareerPickup");
    countOpenGoals(GOAL_FINDCAREERPICKUP);
}

void CGoalManager::OnBuyGoal() {
    countOpenGoals(GOAL_BUYGOAL);
}

void CGoalManager::OnUseDrink() {
    countOpenGoals(GOAL_USEDRINK);
}

void CGoalManager::OnCompleteDailyChallenge() {
    countOpenGoals(GOAL_DODAILYCHALLENGE);
}

void CGoalManager::OnUsePerk() {
    countOpenGoals(GOAL_USEPERK);
}

}  // namespace zandrel
