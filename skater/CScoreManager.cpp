/*
 * Turns tricks, gaps and held tricks into points and keeps the run's totals and records. Points
 * collect in baseScore while multiplier counts the combo; Land() and OnEndRun() add their product
 * to score and then call ClearCombo(). healingTrickScores keeps the wear of recent tricks:
 * AddTrick() worsens it on a repeat and Update() lets it recover, once SetScoreSettings() has made
 * the slots. The setters store a value and pass it on to the view, which may be absent without
 * changing the scoring.
 */
#include "skater/CScoreManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/DActions.h"
#include "skater/IScoreView.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {
using A = CSkaterActionManager;
using Training = IScoreView::eTrainingAction;

constexpr const char* kTextWhite = "<#FFFFFF>";

}  // namespace

CScoreManager::CScoreManager() = default;

// Limits are exclusive and tested from low to high: 13 still has no prefix, 14 gives "Good ", 24
// "Great " and 99 "Epic ". A single trick gets a sound but no effect.
CScoreManager::Grade CScoreManager::GradeForMultiplier(int n) {
    if (n <= 1) return {"", ISoundPlayer::LANDCOMBO01, IEffectsPlayer::NONE};
    if (n < 14) return {"", ISoundPlayer::LANDCOMBO02, IEffectsPlayer::LAND_COMBO};
    if (n < 24) return {"Good ", ISoundPlayer::LANDCOMBO03, IEffectsPlayer::LAND_COMBO};
    if (n < 99) return {"Great ", ISoundPlayer::LANDCOMBO04, IEffectsPlayer::LAND_BIGCOMBO};
    return {"Epic ", ISoundPlayer::LANDCOMBO05, IEffectsPlayer::LAND_BIGCOMBO};
}

// --- life cycle ---

void CScoreManager::Initialize(CGame& g) {
    game = &g;
    if (view) view->BindPages(true);
}

void CScoreManager::SetScoreSettings(const ScoreSettings& settings) {
    grindSlideScorePerMeter = settings.grindSlideScorePerMeter;
    grabScoreDelay = settings.grabScoreDelay;
    grabScorePerDelay = settings.grabScorePerDelay;
    healTime = settings.healTime;
    healthFactors = settings.healthFactors;
    // Every slot is replaced, so a second call drops the wear gathered so far. Before the first
    // call there are no slots, and tricks score at full health.
    healingTrickScores.assign(kTrickSlots, CTrickScore(healTime));
    initialized = true;
}

void CScoreManager::PostInitialize() {
    if (!game) return;
    if (view) view->BindPages(false);
    if (game->skater) skaterXForm = game->skater->transform();
    const CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!save) {
        engine::Log::Error("CScoreManager::PostInitialize(), no save record: records start at 0");
        return;
    }
    recordScore = save->RecordScore;
    recordCombo = save->RecordCombo;
    recordDistance = save->RecordDistance;
}

void CScoreManager::OnBeginRun() {
    engine::TraceCall(*this, "CScoreManager::OnBeginRun");
    // The buff and the start multiplier go back to 1 here, so a value meant for this run has to be
    // set after this call.
    scoreBuffMultiplier = 1.0f;
    startMultiplier = 1;
    usedStartMultiplier = false;
    highRunCombo = 0;
}

void CScoreManager::OnEndRun() {
    engine::TraceCall(*this, "CScoreManager::OnEndRun");
    const CGame::eContinueContext context = game ? game->ContinueContext() : CGame::NONE;
    // These contexts return before anything is banked, so the open combo, the score and the
    // records stay as they are.
    if (context == CGame::GETREWARDS || context == CGame::AD || context == CGame::DRINK) return;

    // A combo still open at the end counts in full: base 300 at multiplier 4 adds 1200. Unlike in
    // Land(), no effect, sound or OnComboBanked goes with it.
    const int pending = baseScore * multiplier;
    highRunCombo = std::max(highRunCombo, pending);
    score += pending;
    // Banked now: a run that starts without the HUD's clear must not land it again.
    ClearCombo();

    if (!game) return;
    if (game->GameMode() != CGame::MODE_CAREER) {
        endlessRecords();
    } else if (game->CareerManager) {
        game->CareerManager->UpdateSpotRecords(score, highRunCombo);
    }
}

void CScoreManager::endlessRecords() {
    // game is used untested here; OnEndRun() has checked it before the call. Records are compared
    // strictly, so equalling one announces nothing, and they rise in memory even without a save.
    CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    CEndlessManager* endless = game->EndlessManager ? &*game->EndlessManager : nullptr;
    const auto unlock = [&](CUnlock::eUnlockType type, int record) {
        if (endless)
            endless->AddUnlockUnlockedThisRun(
                std::make_shared<CUnlock>(type, engine::format::Thousands(record)));
    };
    if (score > recordScore) {
        recordScore = score;
        if (save) save->RecordScore = score;
        unlock(CUnlock::UNLOCK_HIGHSCORE, recordScore);
    }
    if (highRunCombo > recordCombo) {
        recordCombo = highRunCombo;
        if (save) save->RecordCombo = highRunCombo;
        unlock(CUnlock::UNLOCK_HIGHCOMBO, recordCombo);
    }
    // This best lives in the save alone, so without a save there is nothing to compare, and no
    // unlock is announced for it.
    if (save && highRunCombo > save->RecordOverallCombo) {
        save->RecordOverallCombo = highRunCombo;
        if (view) view->UpdateOverallHighCombo(highRunCombo);
    }
    // Reported whether or not a record fell.
    if (game->RewardManager)
        game->RewardManager->ReportSocialLeaderboard(CRewardManager::COMBO, highRunCombo);
    if (distance > recordDistance) {
        recordDistance = distance;
        if (save) save->RecordDistance = distance;
        unlock(CUnlock::UNLOCK_HIGHDISTANCE, recordDistance);
    }
}

// --- scoring ---

void CScoreManager::AddTrick(const CSkaterAction& skaterAction) {
    const A::eSkaterAction action = skaterAction.SkaterActionEnum;
    const bool spin = A::IsSpin(action);
    // Spins neither raise the multiplier nor use up the start multiplier. Once per run, the first
    // other trick made outside a running combo takes startMultiplier; later combos begin at the 1
    // that ClearCombo() leaves.
    if (comboRunning()) {
        if (!spin) SetMultiplier(multiplier + 1);
    } else if (!spin && !usedStartMultiplier) {
        SetMultiplier(startMultiplier);
        usedStartMultiplier = true;
    }
    CCareerManager* career = game && game->CareerManager ? &*game->CareerManager : nullptr;
    if (spin && career && view && view->HasTraining() && career->InTrainingStreet())
        view->TrackTraining(Training::Spin);

    // Has to come before the part is stored below, which copies activeTrick. classify() also
    // restarts the measures that IncrementTrick() pays by.
    SetActiveTrick(classify(skaterAction));

    // Tricks that map to the same key share one slot and so wear out together.
    const A::eSkaterAction key = A::GetNonAirVariant(action);
    float health = 1.0f;
    if (CTrickScore* slot = slotFor(key)) {
        // A repeat degrades the slot before its health is read, so it already pays at the new
        // level. A free or taken-over slot is reset for its new trick.
        if (slot->SkaterActionEnum == key) {
            slot->Degrade(now());
        } else {
            slot->SkaterActionEnum = key;
            slot->Reset(now());
        }
        health = healthFactors[slot->HealthIndex];
    }
    const float points = scoreBuffMultiplier * static_cast<float>(skaterAction.Score()) * health;
    // A trick is worth at least one point: 100 at buff 1 and health 0.5 adds 50, while a product
    // of 0.4 is cut to 0 and raised to 1.
    const int added = std::max(1, static_cast<int>(points));
    SetBaseScore(baseScore + added);
    currentCombo.parts.push_back({activeTrick, added, key});

    if (!spin && game && game->GoalManager) game->GoalManager->OnTrick(skaterAction);
}

// Returns the trick's label and does the bookkeeping for its kind on the way: training steps,
// achievement counts and the start values for IncrementTrick(). The first matching test wins, so
// their order matters wherever two kinds could overlap.
std::string CScoreManager::classify(const CSkaterAction& row) {
    const A::eSkaterAction action = row.SkaterActionEnum;
    CCareerManager* career = game && game->CareerManager ? &*game->CareerManager : nullptr;
    CRewardManager* rewards = game && game->RewardManager ? &*game->RewardManager : nullptr;
    const auto track = [&](bool inSpot, Training action) {
        if (inSpot && view) view->TrackTraining(action);
    };
    const auto count = [&](CAchievement::eType type) {
        if (rewards) rewards->IncrementAchievement(type);
    };
    const bool basics = career && career->InTrainingBasics();
    const bool street = career && career->InTrainingStreet();
    const bool airs = career && career->InTrainingAirs();

    if (A::IsFlipTrick(action)) {
        track(basics, Training::Kickflip);
        count(CAchievement::FLIPTRICKS);
        return row.DisplayName;
    }
    if (A::IsManualTrick(action)) {
        track(street, Training::Manual);
        count(action == A::ACTION_MANUAL ? CAchievement::MANUALS : CAchievement::NOSEMANUALS);
        ++numManuals;
        // Distance is paid from where this manual began, not from a spot left by an earlier trick.
        previousSkaterPos = skaterPosition();
        return row.DisplayName;
    }
    // Relies on the order of the enum: an action placed outside these two bounds would miss the FS
    // or BS prefix and the grind bookkeeping.
    if (action >= A::ACTION_5050 && action <= A::ACTION_FSCASPERSLIDE) {
        const bool grind = A::IsGrindTrick(action);
        track(basics, Training::Grind);
        track(street, grind ? Training::Nosegrind : Training::Boardslide);
        count(grind ? CAchievement::GRINDS : CAchievement::SLIDES);
        ++numGrinds;
        previousSkaterPos = skaterPosition();
        const bool frontside = game && game->skater && game->skater->IsFrontside();
        return (frontside ? "FS " : "BS ") + row.DisplayName;
    }
    if (A::IsFlip(action) || A::IsRoll(action)) {
        if (airs && view) view->SetTrainingFlip(row.DisplayName);
        count(A::IsFlip(action) ? CAchievement::FLIPS : CAchievement::ROLLS);
        return row.DisplayName;
    }
    if (A::IsGrabTrick(action)) {
        track(airs, Training::Grab);
        count(CAchievement::GRABS);
        // A new grab has to last the full delay before its first held points.
        previousGrabScoreTime = 0.0f;
        return row.DisplayName;
    }
    return row.DisplayName;
}

CTrickScore* CScoreManager::slotFor(A::eSkaterAction key) {
    if (healingTrickScores.empty()) return nullptr;
    CTrickScore* firstFree = nullptr;
    for (CTrickScore& slot : healingTrickScores) {
        if (slot.SkaterActionEnum == key) return &slot;
        // Only remembered for now, as a later slot may hold the key; taking the free one at once
        // could give a trick two slots.
        if (!firstFree && slot.Free()) firstFree = &slot;
    }
    if (firstFree) return firstFree;
    // All busy: the least repeated trick gives way, the latest slot among equals.
    CTrickScore* weakest = &healingTrickScores.front();
    for (CTrickScore& slot : healingTrickScores) {
        // With HealthIndex values 2, 1, 1 the third slot is chosen, because <= lets a later equal
        // replace an earlier one.
        if (slot.HealthIndex <= weakest->HealthIndex) weakest = &slot;
    }
    return weakest;
}

// Looks up without claiming or wearing a slot. Null is a normal answer, and IncrementTrick() then
// pays at full health.
const CTrickScore* CScoreManager::heldSlot(A::eSkaterAction key) const {
    for (const CTrickScore& slot : healingTrickScores) {
        if (slot.SkaterActionEnum == key) return &slot;
    }
    return nullptr;
}

void CScoreManager::IncrementTrick(const CSkaterAction& action) {
    // Grabs are paid by time and everything else by distance, with at most one payment per call.
    const bool grab = A::IsGrabTrick(action.SkaterActionEnum);
    const engine::Vector3 position = skaterPosition();
    if (grab) {
        previousGrabScoreTime += world().clock().deltaTime();
        // The delay must be exceeded, not just met. With a delay of 0.5, a timer at 0.52 pays and
        // restarts from 0, so the extra 0.02 is not carried over.
        if (!(previousGrabScoreTime > grabScoreDelay)) return;
    } else {
        const engine::Vector3 moved = position - previousSkaterPos;
        // The squared length is compared, which spares the root: more than one unit from the last
        // paid position, in any direction.
        if (!(glm::dot(moved, moved) > 1.0f)) return;
    }
    previousGrabScoreTime = 0.0f;
    previousSkaterPos = position;

    // This has to equal the key AddTrick() stored. Otherwise no slot is found, full health applies
    // and recordHeld() opens a new part.
    const A::eSkaterAction key =
        grab ? A::GetGrab(action.SkaterActionEnum) : action.SkaterActionEnum;
    const CTrickScore* slot = heldSlot(key);
    const float health = slot ? healthFactors[slot->HealthIndex] : 1.0f;
    const float per = static_cast<float>(grab ? grabScorePerDelay : grindSlideScorePerMeter);
    const float points = health * ((action.UpgradeScoreFactor() * per) * scoreBuffMultiplier);
    const int added = std::max(1, static_cast<int>(points));
    SetBaseScore(baseScore + added);
    recordHeld(key, added);
}

// A held trick's steps add to the part it started with.
void CScoreManager::recordHeld(A::eSkaterAction key, int points) {
    auto& parts = currentCombo.parts;
    // Searched from the newest part back, so a trick done twice in a combo gets its held points on
    // the later one.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (it->key != key) continue;
        it->points += points;
        return;
    }
    parts.push_back({activeTrick, points, key});
}

void CScoreManager::AddGap(const std::string& gapName, int gapScore, bool isInteraction) {
    if (!isInteraction && game && game->RewardManager) game->RewardManager->GotGap(gapName);
    if (comboRunning()) {
        // A gap counts towards the multiplier like a trick, and can be what uses up the start
        // multiplier.
        SetMultiplier(multiplier + 1);
    } else if (!usedStartMultiplier) {
        SetMultiplier(startMultiplier);
        usedStartMultiplier = true;
    }
    CSkaterActionManager* tricks =
        game && game->SkaterActionManager ? &*game->SkaterActionManager : nullptr;
    const float average = tricks ? tricks->AverageTrickUpgrade() : 1.0f;
    // Rounds to the nearest 50 by integer division: 120 becomes 145 / 50 = 2 and so 100, while 130
    // becomes 155 / 50 = 3 and so 150. Values under 25 end at 0.
    const int value = (static_cast<int>(average * static_cast<float>(gapScore)) + 25) / 50 * 50;

    std::string color = "<#00FFFFFF>";
    if (tricks) color = isInteraction ? tricks->InteractionTextColor() : tricks->GapTextColor();
    // The switch back to white keeps the gap's colour off the names that follow it once it is
    // joined into the trick log.
    SetActiveTrick(color + gapName + kTextWhite);

    if (view) view->PlayGap(activeTrick);
    const int added = static_cast<int>(scoreBuffMultiplier * static_cast<float>(value));
    SetBaseScore(baseScore + added);
    // The part keeps the plain name without colour tags.
    currentCombo.parts.push_back({gapName, added, A::ACTION_NONE});
}

void CScoreManager::Land() {
    // Kept in a local because ClearCombo() resets both factors before the goals are told the
    // result.
    const int combo = baseScore * multiplier;
    if (combo > 0) {
        const Grade grade = GradeForMultiplier(multiplier);
        // A single trick shows its own name; a multiplier of 15 shows "Good 15x Combo!".
        const std::string gradeText =
            multiplier == 1 ? activeTrick : grade.prefix + std::to_string(multiplier) + "x Combo!";
        if (view) view->PlayLanded(engine::format::Thousands(combo), gradeText);
        IEffectsPlayer* fx = EffectsPlayerOf(game);
        if (grade.effect != IEffectsPlayer::NONE && fx) fx->DoSkaterEffect(grade.effect);
        if (ISoundPlayer* sound = SoundPlayerOf(game)) sound->SoundEvent(grade.sound);
        highRunCombo = std::max(highRunCombo, combo);
        currentCombo.baseScore = baseScore;
        currentCombo.multiplier = multiplier;
        currentCombo.points = combo;
        // Called before ClearCombo() empties the record, so its base score, multiplier and points
        // are filled in.
        if (OnComboBanked) OnComboBanked(currentCombo);
    }
    // A landing worth nothing passes through here too: it still clears the combo and reports to
    // the goals.
    SetScore(score + combo);
    ClearCombo();
    if (!game) return;
    if (game->GoalManager) game->GoalManager->OnEndCombo(combo, score);
    // Tested after banking, so the last combo is in the score and the goals before OutOfTime()
    // runs.
    if (game->GameMode() == CGame::MODE_CAREER && game->TimeEnded() && game->skater &&
        game->skater->SkaterState != CSkater::SKATER_FINISH) {
        game->OutOfTime();
    }
}

void CScoreManager::ClearCombo() {
    currentCombo = {};
    SetMultiplier(1);
    SetBaseScore(0);
    ClearBalanceCounters();
    clearActiveTrick();
    SetTrickLog("");
}

void CScoreManager::ClearBalanceCounters() {
    numManuals = 0;
    numGrinds = 0;
}

void CScoreManager::ClearAll() {
    currentCombo = {};
    SetScore(0);
    SetMultiplier(1);
    SetBaseScore(0);
    ClearBalanceCounters();
    // Minus infinity stands for no finish until the finish-line branch below sets a real position.
    careerEndPos = engine::Vector3{-std::numeric_limits<float>::infinity()};
    previousSkaterPos = skaterPosition();
    previousGrabScoreTime = 0.0f;

    // Without a game the endless branch is taken, and the distance starts at 0.
    const CGame::eGameMode mode = game ? game->GameMode() : CGame::MODE_ENDLESS;
    CCareerManager* career = game && game->CareerManager ? &*game->CareerManager : nullptr;
    const CSpot* spot = career ? career->CurrentSpot() : nullptr;
    const CLevel* level = career ? career->currentCLevel.get() : nullptr;
    const bool finishLine =
        mode == CGame::MODE_CAREER && level && spot && spot->LevelType == CSpot::FINISHLINE;
    if (mode == CGame::MODE_ENDLESS) {
        SetDistance(0);
        actualDistance = 0.0f;
        if (view) view->ToggleDistance(true);
    } else if (finishLine && !level->checkpoints.empty() && level->checkpoints.back()) {
        careerEndPos = level->checkpoints.back()->transform().position();
        // The start shows the straight line; the run then counts down along x.
        actualDistance = glm::distance(skaterPosition(), careerEndPos);
        SetDistance(static_cast<int>(actualDistance));
        if (view) view->ToggleDistance(true);
    } else {
        if (finishLine) engine::Log::Error("ClearAll(), the career level has no finish checkpoint");
        if (view) view->ToggleDistance(false);
    }

    clearActiveTrick();
    SetTrickLog("");
    // Clearing the key is enough: AddTrick() resets a slot when a new trick claims it, so old wear
    // does not carry over.
    for (CTrickScore& slot : healingTrickScores)
        slot.SkaterActionEnum = A::ACTION_NONE;
    if (view) view->ClearHudActions();
}

void CScoreManager::UpdateDistance(float xPos) {
    if (!game) return;
    if (game->GameMode() == CGame::MODE_ENDLESS) {
        // The endless distance only grows, so rolling back from 42.7 to 40 changes nothing.
        if (!(xPos > actualDistance)) return;
        actualDistance = xPos;
        // The label is set only when the whole metre changes; 42.7 to 42.9 leaves it alone.
        if (static_cast<int>(actualDistance) != distance)
            SetDistance(static_cast<int>(actualDistance));
    } else if (game->GameMode() == CGame::MODE_CAREER && hasCareerEnd()) {
        // Only x counts here: a finish at 120 with the skater at 20.5 leaves 99.5, shown as 99.
        actualDistance = careerEndPos.x - xPos;
        if (static_cast<int>(actualDistance) != distance)
            SetDistance(static_cast<int>(actualDistance));
    }
}

void CScoreManager::Update() {
    // Outside GAME_PLAY no slot heals or is released.
    if (!initialized || !game || game->GameState() != CGame::GAME_PLAY) return;
    const float time = now();
    for (CTrickScore& slot : healingTrickScores) {
        if (slot.Free() || !(slot.HealTime < time)) continue;
        // Once Heal() reports true the slot loses its key, and the trick's next use starts afresh.
        if (slot.Heal(time)) slot.SkaterActionEnum = A::ACTION_NONE;
    }
}

int CScoreManager::round(int i, int nearest) {
    return CSkaterActionManager::round(i, nearest);
}

// --- properties ---

void CScoreManager::SetScore(int value) {
    score = value;
    if (view) view->SetScore(value == 0 ? "0" : engine::format::Thousands(value));
}

void CScoreManager::SetDistance(int value) {
    distance = value;
    if (view) view->SetDistance(value == 0 ? "0 m" : engine::format::Distance(value));
}

void CScoreManager::SetMultiplier(int value) {
    multiplier = value;
    if (view) view->SetMultiplier(value, value > 1 ? std::to_string(value) : "");
}

void CScoreManager::SetBaseScore(int value) {
    baseScore = value;
    if (view) view->SetBaseScore(value == 0 ? "" : engine::format::Thousands(value));
}

void CScoreManager::SetActiveTrick(const std::string& value) {
    // The outgoing name goes to the front of the log, newest first: after A, B and C, C is active
    // and the log reads " + B + A".
    if (!activeTrick.empty()) SetTrickLog(" + " + activeTrick + trickLog);
    activeTrick = value;
    if (view) view->SetActiveTrick(activeTrick);
}

void CScoreManager::SetTrickLog(const std::string& value) {
    trickLog = value;
    if (view) view->SetTrickLog(trickLog);
}

void CScoreManager::clearActiveTrick() {
    // Cleared directly, because SetActiveTrick("") would push the old name into the log.
    activeTrick.clear();
    if (view) view->SetActiveTrick("");
}

engine::Vector3 CScoreManager::skaterPosition() const {
    // Without a skater, positions are measured from the origin.
    return skaterXForm ? skaterXForm->position() : engine::Vector3{0.0f};
}

float CScoreManager::now() const {
    return world().clock().time();
}

}  // namespace zandrel
