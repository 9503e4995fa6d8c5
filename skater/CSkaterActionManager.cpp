/*
 * Runs the skater's actions: a requested action is resolved to its frontside or backside row,
 * recorded as current, played on the skater and board animators, and passed on for scoring.
 * Initialize builds the trick table and must come before PostInitialize, which fetches the skater
 * and score manager and copies upgrades to the twin rows. Much of the rest is arithmetic on enum
 * values, which double as indexes into the table, so reordering the enum or the rows breaks it.
 */
#include "skater/CSkaterActionManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "economy/CCasModel.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/DActions.h"
#include "skater/IEffectsPlayer.h"
#include "skater/ISkaterView.h"

namespace zandrel {

namespace {
using A = CSkaterActionManager;

// Backside grind and slide rows; each one's frontside twin is the next value.
bool isBackSideRow(int a) {
    // The parity changes between the two blocks because 46 belongs to no pair: 44 pairs with 45,
    // then 47 with 48, up to 61 with 62.
    return (a >= 36 && a <= 44 && a % 2 == 0) || (a >= 47 && a <= 61 && a % 2 == 1);
}
bool isFrontSideRow(int a) {
    // Derived from the backside test, so the two cannot drift apart: 37 is frontside because 36 is
    // backside.
    return isBackSideRow(a - 1);
}
bool isGroundFlip(int a) {
    // Ground and air flips alternate from 64 to 79, the even value being the ground flip and the
    // next odd one its air version.
    return a >= 64 && a <= 78 && a % 2 == 0;
}
bool isAirFlip(int a) {
    return isGroundFlip(a - 1);
}
bool isGrabRow(int a) {
    return a >= A::ACTION_INDY && a <= A::ACTION_MADONNA;
}
bool isGrabIdleRow(int a) {
    return a >= A::ACTION_INDY_IDLE && a <= A::ACTION_MADONNA_IDLE;
}
A::eSkaterAction offset(A::eSkaterAction a, int by) {
    return static_cast<A::eSkaterAction>(a + by);
}
}  // namespace

CSkaterActionManager::CSkaterActionManager() = default;
CSkaterActionManager::~CSkaterActionManager() = default;

void CSkaterActionManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSkaterActionManager::Initialize");
    data = std::make_unique<DActions>(g);
    data->SetActions();
    currentSkaterActionEnum = ACTION_NONE;
    previousSkaterActionEnum = ACTION_NONE;
    DefaultGrindAction = ACTION_5050;
    DefaultSlideAction = ACTION_BSBOARDSLIDE;
    // Reads the rows, so it has to come after the table is created and set up.
    UpdateAverageTrickUpgrade();
}

void CSkaterActionManager::PostInitialize() {
    engine::TraceCall(*this, "CSkaterActionManager::PostInitialize");
    if (!game || !data) {
        engine::Log::Error("CSkaterActionManager::PostInitialize(), not initialized");
        return;
    }
    scoreManager = game->ScoreManager;
    skater = game->skater;
    // Without a skater this stays null, and playState then does nothing while actions are still
    // recorded and scored.
    casModel = skater ? skater->CasModel : nullptr;
    // Brings each twin in line with its base row once at startup, so differing levels loaded from
    // the save do not survive.
    for (const CSkaterAction& row : data->Rows())
        SyncActionVariantUpgrades(row);
}

bool CSkaterActionManager::IsRow(int action) const {
    // Also false before Initialize has created the table, so it guards both the index and the
    // pointer.
    return data && action >= 0 && action < static_cast<int>(data->Rows().size());
}

CSkaterAction& CSkaterActionManager::GetAction(eSkaterAction action) {
    // No range check here: callers with an action from outside test IsRow first.
    return data->Rows()[action];
}

const CSkaterAction& CSkaterActionManager::GetAction(eSkaterAction action) const {
    return data->Rows()[action];
}

// Linear search in which the first matching row wins. The pointer refers into the table itself,
// and is null when no row has the hash.
CSkaterAction* CSkaterActionManager::GetActionByHash(int animStateHash) {
    for (CSkaterAction& row : data->Rows()) {
        if (row.AnimStateHash == animStateHash) return &row;
    }
    return nullptr;
}

int CSkaterActionManager::GetAnimStateHash(eSkaterAction action) const {
    return GetAction(action).AnimStateHash;
}

// --- performing ---

void CSkaterActionManager::DoAction(eSkaterAction action) {
    if (!IsRow(action)) {
        engine::Log::Errorf("DoAction(), not an action: {}", static_cast<int>(action));
        return;
    }
    if (action == ACTION_LANDMANUAL || action == ACTION_LANDNOSEMANUAL) {
        // The land-into state leads into the manual; the animator plays the manual after it.
        playState(GetAction(action).AnimStateHash, false);
        previousSkaterActionEnum = currentSkaterActionEnum;
        // The manual is the enum value right after its land-into state, so the scoring below looks
        // at the manual's row and not at the state just started.
        currentSkaterActionEnum = offset(action, 1);
    } else {
        // Previous must be saved before current is overwritten. Playing comes last because
        // PlayCurrentActionAnim reads the resolved current action.
        previousSkaterActionEnum = currentSkaterActionEnum;
        currentSkaterActionEnum = checkAndSetFsVariation(action);
        PlayCurrentActionAnim();
    }

    CSkaterAction& current = GetAction(currentSkaterActionEnum);
    // Uses the resolved row, so a frontside variant scores as itself. A row with a base score of 0
    // stays at 0 at any upgrade level and goes on to the landing check.
    if (current.Score() > 0) {
        if (scoreManager) scoreManager->AddTrick(current);
        if (IEffectsPlayer* fx = EffectsPlayerOf(game))
            fx->SetBoardEffectsForAction(currentSkaterActionEnum);
        return;
    }
    const bool landing =
        currentSkaterActionEnum == ACTION_LAND || currentSkaterActionEnum == ACTION_LANDCROUCH;
    // Off the HUD a landing still changes the action and plays its animation, but gives no sound
    // and does not reach the score manager.
    if (!landing || !game || !view || !view->OnHud()) return;
    if (ISoundPlayer* sound = SoundPlayerOf(game)) sound->SoundEvent(ISoundPlayer::LAND);
    if (scoreManager) scoreManager->Land();
}

// Same bookkeeping as DoAction, but nothing is played or scored and the value is not checked,
// which is why PlayCurrentActionAnim tests IsRow itself.
void CSkaterActionManager::SetAction(eSkaterAction action) {
    previousSkaterActionEnum = currentSkaterActionEnum;
    currentSkaterActionEnum = checkAndSetFsVariation(action);
}

void CSkaterActionManager::UpdateActionScore(eSkaterAction action) {
    if (!IsRow(action)) return;
    CSkaterAction& row = GetAction(action);
    // Works on the action passed in, without resolving a frontside variant, so callers must name
    // the exact row they want incremented.
    if (row.Score() > 0 && scoreManager) scoreManager->IncrementTrick(row);
}

void CSkaterActionManager::PlayCurrentActionAnim() {
    if (!IsRow(currentSkaterActionEnum)) return;
    playState(GetAction(currentSkaterActionEnum).AnimStateHash, isAirFlip(currentSkaterActionEnum));
}

void CSkaterActionManager::playState(int stateHash, bool airFlip) {
    if (!casModel) return;
    // Both animators get the same hash, so a state has to go by the same name on skater and board
    // to play on both.
    for (engine::Animator* animator :
         {casModel->SkaterAnimator.get(), casModel->BoardAnimator.get()}) {
        if (!animator) continue;
        // The air version skips the first part of the flip, which the pop would have shown.
        animator->CrossFadeInFixedTime(
            stateHash, poseBlendSeconds, -1,
            airFlip ? data->AirFlipTrickAnimOffset() : engine::Animator::kKeepTime);
    }
}

// Changes no member despite its name; the caller stores the result. Without a skater each test
// reads false, so the backside, non-lipslide choice applies.
A::eSkaterAction CSkaterActionManager::checkAndSetFsVariation(eSkaterAction action) const {
    const bool hasSkater = static_cast<bool>(skater);
    if (IsGrindTrick(action)) {
        const bool frontside = hasSkater && skater->IsFrontside();
        // Only moves from backside to frontside. A frontside row asked for directly is returned
        // unchanged, even when the skater is not frontside.
        return frontside && isBackSideRow(action) ? offset(action, 1) : action;
    }
    // Handled ahead of the other slides because two questions decide it, side and lipslide, giving
    // four possible rows where a simple step of one gives two.
    if (action == ACTION_BSBOARDSLIDE) {
        const bool lipslide = hasSkater && skater->IsLipslide();
        const bool frontside = hasSkater && skater->IsFrontside();
        if (frontside) return lipslide ? ACTION_FSLIPLIDE : ACTION_FSBOARDSLIDE;
        return lipslide ? ACTION_BSLIPLIDE : ACTION_BSBOARDSLIDE;
    }
    if (action >= ACTION_FSBOARDSLIDE && action <= ACTION_FSCASPERSLIDE) {
        const bool frontside = hasSkater && skater->IsFrontside();
        return frontside && isBackSideRow(action) ? offset(action, 1) : action;
    }
    return action;
}

// --- lookups ---

CSkaterAction& CSkaterActionManager::GetSpinAction(int spin) {
    switch (spin) {
        case 180:
            return GetAction(ACTION_180);
        case 360:
            return GetAction(ACTION_360);
        case 540:
            return GetAction(ACTION_540);
        case 720:
            return GetAction(ACTION_720);
        case 900:
            return GetAction(ACTION_900);
        case 1080:
            return GetAction(ACTION_1080);
        default:
            // Only the exact values above match. Anything over 1080, such as 1260, takes the 1080
            // row, and everything else, including 0 and 450, takes the 180 row.
            return GetAction(spin > 1080 ? ACTION_1080 : ACTION_180);
    }
}

int CSkaterActionManager::GetAssignedIndexForAction(eSkaterAction category,
                                                    eSkaterAction action) const {
    const SlotTable* table = nullptr;
    switch (category) {
        case ACTION_GRINDTRICKS:
            table = &AssignedGrindTricks;
            break;
        case ACTION_SLIDETRICKS:
            table = &AssignedSlideTricks;
            break;
        case ACTION_FLIPTRICKS:
            table = &AssignedFlipTricks;
            break;
        case ACTION_GRABTRICKS_IN:
            table = &AssignedGrabTricks;
            break;
        default:
            // The same -1 means an unknown category here and an unassigned action below. If an
            // action sits in several slots, the lowest one is returned.
            return -1;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if ((*table)[slot] == action) return slot;
    }
    return -1;
}

std::string CSkaterActionManager::GetRandomActionFromRange(eSkaterAction start, eSkaterAction end) {
    // Both bounds are markers outside the draw, so at least one value must lie between them: 10
    // and 12 leave only 11. A bad range gives an empty string.
    if (start < ACTION_NONE || end > ACTION_END || end < start + 2 || !data) {
        engine::Log::Errorf("GetRandomActionFromRange(), no action between {} and {}",
                            static_cast<int>(start), static_cast<int>(end));
        return {};
    }
    const int drawn = world().random().Range(start + 1, static_cast<int>(end));
    return GetAction(static_cast<eSkaterAction>(drawn)).DisplayName;
}

std::string CSkaterActionManager::GetInteractionText(CAchievement::eType interactionType) {
    switch (interactionType) {
        case CAchievement::RAMPSSMASHED:
            return "RAMP THRASHED!";
        case CAchievement::CAMERASSMASHED:
            return "CAMERA SMASHED!";
        case CAchievement::DONUTSSMASHED:
            return "DONUT POPPED!";
        case CAchievement::GRATESSMASHED:
            return "GRATE SMASHED!";
        default:
            return "THRASHED!";
    }
}

// --- variant rules ---

A::eSkaterAction CSkaterActionManager::GetFrontSideVariant(eSkaterAction a) {
    // 36 becomes 37, while 37 and rows without a twin come back as they are, so applying it twice
    // is harmless. The three functions below follow the same pattern.
    return isBackSideRow(a) ? offset(a, 1) : a;
}

A::eSkaterAction CSkaterActionManager::GetBackSideVariant(eSkaterAction a) {
    return isFrontSideRow(a) ? offset(a, -1) : a;
}

A::eSkaterAction CSkaterActionManager::GetAirVariant(eSkaterAction a) {
    return isGroundFlip(a) ? offset(a, 1) : a;
}

A::eSkaterAction CSkaterActionManager::GetNonAirVariant(eSkaterAction a) {
    return isAirFlip(a) ? offset(a, -1) : a;
}

A::eSkaterAction CSkaterActionManager::GetGrab(eSkaterAction a) {
    return isGrabIdleRow(a) ? offset(a, -9) : a;
}

A::eSkaterAction CSkaterActionManager::GetGrabIdle(eSkaterAction a) {
    // Grab, idle and out rows form three blocks in the same trick order, 9 apart. Adding a grab
    // means changing these offsets along with the enum.
    if (isGrabRow(a)) return offset(a, 9);
    if (isGrabIdleRow(a)) return a;
    // Anything that is neither a grab nor an idle row, an out row included, falls back to Indy.
    return ACTION_INDY_IDLE;
}

A::eSkaterAction CSkaterActionManager::GetGrabOut(eSkaterAction a) {
    if (isGrabRow(a)) return offset(a, 18);
    if (isGrabIdleRow(a)) return offset(a, 9);
    return ACTION_INDY_OUT;
}

// --- upgrades ---

void CSkaterActionManager::SyncActionVariantUpgrades(const CSkaterAction& action) {
    const int value = action.SkaterActionEnum;
    // Copies one way only, from backside or ground flip to its twin, so an upgrade set on the twin
    // alone is overwritten at the next sync.
    if (!isBackSideRow(value) && !isGroundFlip(value)) return;
    if (!IsRow(value + 1)) return;
    CSkaterAction& twin = GetAction(offset(action.SkaterActionEnum, 1));
    twin.SetUpgradeUnlockedIndex(action.UpgradeUnlockedIndex());
    twin.SetUpgradePurchasedIndex(action.UpgradePurchasedIndex());
}

void CSkaterActionManager::UpdateAverageTrickUpgrade() {
    int sum = 0;
    int count = 0;
    for (const CSkaterAction& row : data->Rows()) {
        if (!row.IsUnlockable()) continue;
        // The getter reads a level outside -1..9 from a damaged record as the nearest end.
        sum += row.UpgradePurchasedIndex() + 2;
        ++count;
    }
    // Integer division drops the fraction before the cast: levels -1, 0 and 0 add up to 5, and 5 /
    // 3 gives 1.0. The result is a stored snapshot, so call this again after upgrades change.
    averageTrickUpgrade = count > 0 ? static_cast<float>(sum / count) : 1.0f;
}

void CSkaterActionManager::UnlockAction(eSkaterAction action) {
    if (IsRow(action)) GetAction(action).SetUnlocked(true);
}

void CSkaterActionManager::UnlockActionUpgrade(eSkaterAction action, int upgradeIndex) {
    // Touches this row only; its twin follows when SyncActionVariantUpgrades runs for it.
    if (IsRow(action)) GetAction(action).SetUpgradeUnlockedIndex(upgradeIndex);
}

bool CSkaterActionManager::displayNameAlreadyAdded(const std::string& displayName) const {
    for (const CSkaterAction& row : data->Rows()) {
        if (row.DisplayName == displayName) return true;
    }
    return false;
}

float CSkaterActionManager::interpolate(float x, float x1, float x2, float y1, float y2) {
    return (x - x1) * (y2 - y1) / (x2 - x1) + y1;
}

int CSkaterActionManager::round(int i, int nearest) {
    // A multiple of 10 makes the half added below exact. Rounding 14 to 10 gives 19 - 9 = 10, and
    // 15 gives 20 - 0 = 20.
    if (nearest <= 0 || nearest % 10 != 0) {
        throw std::out_of_range("nearest: Must round to a positive multiple of 10");
    }
    const int sum = i + nearest * 5 / 10;
    return sum - sum % nearest;
}

}  // namespace zandrel
