// Career progression: the career checks the goal manager banks are spent on
// locked spots strictly in career order (a spot the checks cannot pay for
// stops every later one); a spot with all its goals done is beaten; each
// spot's goal tier follows its completed goals; a run that brings the
// current spot to 3, 6 or 9 completed goals grants the city's tier crates.
// With `logUnlocked` every opening and grant joins the run's unlock list.
#include <algorithm>
#include <memory>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "economy/CCasManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/Math.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/ICareerView.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel {

// Tiers change at 3 and 6 completed goals: 2 gives 0, 3 gives 1, and 6 and 9 both give 2. The last
// tier is open-ended, so the result stays within the three tiers a spot has.
int CCareerManager::TierForCompletedGoals(int completed) {
    if (completed <= 2) return 0;
    if (completed <= 5) return 1;
    return 2;
}

// Returns null without a game or goal manager, or when either index is out of range. The pointer
// goes into the goal manager's own list, so OnEndRun can write completed flags through it; it must
// not be kept across a change to that list.
CSpotGoals* CCareerManager::spotGoals(int c, int s) const {
    CGoalManager* goals = game ? game->GoalManager.get() : nullptr;
    if (!goals || c < 0 || c >= static_cast<int>(goals->CareerGoals.size())) return nullptr;
    auto& spots = goals->CareerGoals[c].SpotGoals;
    if (s < 0 || s >= static_cast<int>(spots.size())) return nullptr;
    return &spots[s];
}

// Counts the flags in the spot's full list, not in the per-tier copies. A spot without a goal list
// counts 0 and so falls into tier 0.
int CCareerManager::completedGoals(int c, int s) const {
    const CSpotGoals* goals = spotGoals(c, s);
    if (!goals) return 0;
    return static_cast<int>(std::count_if(goals->Goals.begin(), goals->Goals.end(),
                                          [](const CGoal& g) { return g.Completed; }));
}

// Cities 0 and 1 share one reward. An index outside 0 to 3 gives 0, so the grant loop in
// UpdateProgression adds nothing.
int CCareerManager::crateRewardForCity(int c) const {
    switch (c) {
        case 0:
        case 1:
            return streetsCrateReward;
        case 2:
            return subwaysCrateReward;
        case 3:
            return rooftopsCrateReward;
        default:
            return 0;
    }
}

// Neither checks nor deducts the cost: UpdateProgression does both around this call. Each flag
// goes to the live spot and, where there is one, to its save record.
void CCareerManager::openSpot(CCity& city, CSpot& spot, int c, int s, bool logUnlocked) {
    // Reads city.Unlocked before it is set below, so the layer is logged for just the first spot
    // opened in a city. City 1 logs no layer.
    if (logUnlocked && c != 1 && !city.Unlocked) {
        auto layer = std::make_shared<CUnlock>(CUnlock::UNLOCK_ENDLESSLAYER, city.DisplayName);
        layer->LayerIndex = CEndlessManager::LayerIndexForCityIndex(c);
        layer->TierIndex = c;
        AddUnlockUnlockedThisRun(std::move(layer));
    }
    // City 0 and the first spot of city 1 open without a line of their own: spot 0 of city 1 is
    // silent, spot 1 of it is logged.
    if (logUnlocked && c != 0 && !(c == 1 && s == 0))
        AddUnlockUnlockedThisRun(
            std::make_shared<CUnlock>(CUnlock::UNLOCK_CAREERSPOT, spot.DisplayName));
    city.Unlocked = true;
    spot.Unlocked = true;
    if (spot.SaveSpot) spot.SaveSpot->Unlocked = true;
    if (spot.PurchaseCost == 0) {
        spot.Purchased = true;
        if (spot.SaveSpot) spot.SaveSpot->Purchased = true;
    }
}

// Works in two passes: the first spends checks and marks beaten spots, the second sets tiers and
// grants crates. Open spots are not paid for again. With 5 checks and locked spots costing 2, 4
// and 1, the first opens and leaves 3, the second blocks, and the third stays locked although 3
// would pay for it.
void CCareerManager::UpdateProgression(bool logUnlocked) {
    showSplash("Post Initializing:\n\tCAREER PROG UPDATE");
    CSave* record = save();
    // Spending happens on this local count, which is written back after the first pass. Without a
    // save record it is 0, so a spot with a positive cost blocks.
    int checks = record ? record->CareerChecks : 0;
    bool blocked = false;
    // The cities read, whatever the document's count says.
    for (int c = 0; c < static_cast<int>(Cities.size()); ++c) {
        CCity& city = Cities[c];
        for (int s = 0; s < static_cast<int>(city.Spots.size()); ++s) {
            CSpot& spot = city.Spots[s];
            // Blocking stops the openings but not the loop, so later spots that are already open
            // still get their beaten check.
            if (!spot.Unlocked && !blocked) {
                if (checks < spot.UnlockCost) {
                    // Set at most once per call, because blocked then closes this branch; it names
                    // the first locked spot the remaining checks cannot pay for.
                    NextSpotCityIndex = c;
                    NextSpotIndex = s;
                    blocked = true;
                } else {
                    openSpot(city, spot, c, s, logUnlocked);
                    checks -= spot.UnlockCost;
                }
            }
            const int done = completedGoals(c, s);
            // A spot without goals is never beaten (the document check rejects one).
            if (done > 0 && spotGoals(c, s) &&
                done == static_cast<int>(spotGoals(c, s)->Goals.size()) && !spot.Beaten) {
                // The flag keeps the spot's pieces from being logged twice. A call without
                // logUnlocked marks the spot silently, and later calls do not log its pieces while
                // the flag stays set.
                spot.Beaten = true;
                if (spot.SaveSpot) spot.SaveSpot->Beaten = true;
                if (logUnlocked) {
                    for (const CUnlock& piece : spot.Unlocks)
                        AddUnlockUnlockedThisRun(std::make_shared<CUnlock>(piece));
                }
            }
        }
    }
    if (record) record->CareerChecks = checks;
    if (ICareerView* view = CareerViewOf(game)) view->UpdateCityTabChecks();

    const CGoalManager* goals = game ? game->GoalManager.get() : nullptr;
    // A spot's count stays at 3 after the run that reached it. Without this condition, a later
    // logged call would grant the same crates again.
    const bool completedThisRun = goals && goals->GoalsCompletedThisRun() > 0;
    for (int c = 0; c < static_cast<int>(Cities.size()); ++c) {
        for (int s = 0; s < static_cast<int>(Cities[c].Spots.size()); ++s) {
            CSpot& spot = Cities[c].Spots[s];
            const int done = completedGoals(c, s);
            const int tier = TierForCompletedGoals(done);
            if (spot.GoalTier != tier) {
                spot.GoalTier = tier;
                if (spot.SaveSpot) spot.SaveSpot->GoalTier = tier;
            }
            const bool current = c == CurrentCityIndex && s == CurrentSpotIndex;
            if (!logUnlocked || !current || !completedThisRun) continue;
            // Tests the count and not a tier change, because 9 goals finish the last tier while
            // the tier number stays at 2.
            if (done != 3 && done != 6 && done != 9) continue;
            // Adds one list entry per crate: a reward of 2 gives two entries and raises the saved
            // counter by 2.
            for (int n = crateRewardForCity(c); n > 0; --n) {
                AddUnlockUnlockedThisRun(
                    std::make_shared<CUnlock>(CUnlock::UNLOCK_BEATCAREERGOALTIER, "Epic Crate!"));
                // The saturating add holds the counter at its limit instead of letting it
                // overflow.
                if (record)
                    record->EarnedEpicCrates =
                        engine::math::SaturatingAdd(record->EarnedEpicCrates, 1);
            }
        }
    }
    if (logUnlocked && game && game->RewardManager) game->RewardManager->UpdateGlobalProgression();
}

// The order matters: the run's completed goals are first copied to the save record and the live
// list, then UpdateProgression counts that list, and the sort comes last so that it includes what
// was just added.
void CCareerManager::OnEndRun() {
    engine::TraceCall(*this, "CCareerManager::OnEndRun");
    const CGame::eContinueContext context = game ? game->ContinueContext() : CGame::NONE;
    // Pedestrians stay in place for these three contexts; with any other, they are cleared.
    const bool continues =
        context == CGame::GETREWARDS || context == CGame::DRINK || context == CGame::AD;
    if (!continues && game && game->CasManager) game->CasManager->ClearPedestrians();
    CGoalManager* goals = game ? game->GoalManager.get() : nullptr;
    CSpot* spot = CurrentSpot();
    // The run counted on the tier's copies: the spot's own list and its record follow.
    CSpotGoals* all = spotGoals(CurrentCityIndex, CurrentSpotIndex);
    if (goals && spot && spot->SaveSpot) {
        std::vector<bool>& flags = spot->SaveSpot->Goals;
        for (const int index : goals->GoalIndexesCompletedThisRun) {
            if (index < 0) continue;
            // Grows the saved flags to reach the index: 3 flags and index 5 give 6 flags, with 3
            // and 4 false. The live list is never grown, so an index beyond its end is only saved.
            if (index >= static_cast<int>(flags.size())) flags.resize(index + 1, false);
            flags[index] = true;
            if (all && index < static_cast<int>(all->Goals.size()))
                all->Goals[index].Completed = true;
        }
    }
    if (goals && !goals->GoalIndexesCompletedThisRun.empty()) UpdateProgression(true);
    unlocks.Sort("Career unlocksUnlockedThisRun has unknown unlock types in it");
}

// Practice runs update the practice records and leave the spot alone. Records need a strictly
// higher value, so equalling one neither changes it nor adds an unlock.
void CCareerManager::UpdateSpotRecords(int score, int combo) {
    CSave* record = save();
    if (InPractice()) {
        if (record && score > record->RecordPracticeScore) record->RecordPracticeScore = score;
        if (record && combo > record->RecordPracticeCombo) record->RecordPracticeCombo = combo;
    } else if (CSpot* spot = CurrentSpot()) {
        if (score > spot->HighScore) {
            spot->HighScore = score;
            if (spot->SaveSpot) spot->SaveSpot->RecordScore = score;
            AddUnlockUnlockedThisRun(std::make_shared<CUnlock>(CUnlock::UNLOCK_HIGHSCORE,
                                                               engine::format::Thousands(score)));
        }
        if (combo > spot->HighCombo) {
            spot->HighCombo = combo;
            if (spot->SaveSpot) spot->SaveSpot->RecordCombo = combo;
            AddUnlockUnlockedThisRun(std::make_shared<CUnlock>(CUnlock::UNLOCK_HIGHCOMBO,
                                                               engine::format::Thousands(combo)));
        }
    }
    recordScore = std::max(recordScore, score);
    recordCombo = std::max(recordCombo, combo);
    // Reached from practice too, so a practice combo can raise the overall record.
    if (record && combo > record->RecordOverallCombo) {
        record->RecordOverallCombo = combo;
        if (ICareerView* view = CareerViewOf(game)) view->UpdateOverallHighCombo(combo);
    }
    if (game && game->RewardManager)
        game->RewardManager->ReportSocialLeaderboard(CRewardManager::COMBO, combo);
}

// Returns a whole percentage, rounded down: 10 checks of 30 goals give 33. The smaller of goals
// and checks is used, which caps the result at 100, and the early return prevents a division by
// zero.
int CCareerManager::GetCareerProgression() const {
    const int goals = game && game->GoalManager ? game->GoalManager->GetNumCareerGoals() : 0;
    const CSave* record = save();
    if (goals <= 0 || !record) return 0;
    const float share = static_cast<float>(std::min(goals, record->TotalCareerChecks)) /
                        static_cast<float>(goals) * 100.0f;
    return static_cast<int>(share);
}

}  // namespace zandrel
