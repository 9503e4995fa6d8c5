/*
 * Drives an endless run from start-up to reward reveal: it prepares the tuning data, starts and
 * clears the streamed level, and turns completed goals into tokens, crates and unlocks. Initialize
 * has to run before PostInitialize, which gives up without the game and the data. OnBeginRun
 * resets the start layer and start speed that LoadLevel later reads, so a different start has to
 * be set between those two calls. The token count lives in the save's EndlessChecks, and the
 * reward manager is told the new count whenever it changes here. Unlocks gather during the run and
 * are sorted once in OnEndRun, after the last one is added.
 */
#include "world/endless/CEndlessManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "economy/CCasManager.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "world/endless/CEndlessPiece.h"
#include "world/endless/DEndless.h"
#include "world/endless/IAmbience.h"

namespace zandrel {

namespace {

// Indexed by ePieceType, so the order must follow that enum. It has one entry more than NUM_POOLS
// because LAYER has a name to log but no pool.
constexpr std::array<std::string_view, 6> kTypeNames = {"SKATESHOP",  "NORMAL",          "LAYER_UP",
                                                        "LAYER_DOWN", "TIER_TRANSITION", "LAYER"};

}  // namespace

// ---------------------------------------------------------------------------
// The pools

const std::string& CEndlessManager::CPiecePrefabTier::GetPiece(ePieceType type,
                                                               engine::Random& random) const {
    // Static, because the method returns a reference and the empty result must outlive the call.
    static const std::string none;
    // LAYER is 5, equal to NUM_POOLS, so it is turned away here before it can index past the last
    // pool.
    if (type < 0 || type >= NUM_POOLS || Types[type].empty()) return none;
    const auto& pool = Types[type];
    // The draw relies on Range leaving out its upper bound: a pool of three names must give 0, 1
    // or 2. The reference points into the pool and does not survive a change to that pool.
    return pool[random.Range(0, static_cast<int>(pool.size()))];
}

std::string_view CEndlessManager::LayerName(int layer) {
    return layer >= 0 && layer < NUM_LAYERS ? kLayerNames[layer] : "UNKNOWN";
}

std::string_view CEndlessManager::TierName(int tier) {
    // Built on the first call and kept for good, since the returned views point into these
    // strings.
    static const std::array<std::string, 20> names = [] {
        std::array<std::string, 20> out;
        // The padding zero stops at index 8: 8 gives TIER_09 and 9 gives TIER_10.
        for (int i = 0; i < 20; ++i)
            out[i] = (i < 9 ? "TIER_0" : "TIER_") + std::to_string(i + 1);
        return out;
    }();
    return tier >= 0 && tier < 20 ? std::string_view(names[tier]) : "UNKNOWN";
}

std::string_view CEndlessManager::TypeName(int type) {
    return type >= 0 && type < static_cast<int>(kTypeNames.size()) ? kTypeNames[type] : "UNKNOWN";
}

// Defined here and not in the header, where DEndless is only declared: destroying the unique_ptr
// needs the complete type.
CEndlessManager::CEndlessManager() = default;
CEndlessManager::~CEndlessManager() = default;

// ---------------------------------------------------------------------------
// Start-up

void CEndlessManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CEndlessManager::Initialize");
    // Falls back to false on a repeated Initialize, because the fresh data has no pieces until
    // PostInitialize fills it.
    PostInitialized = false;
    activePieces.clear();
    data = std::make_unique<DEndless>();
    dataLimitPiecesListKeys.clear();
    for (const auto& [name, drawn] : data->LimitPiecesList)
        dataLimitPiecesListKeys.push_back(name);
    Initialized = true;
}

void CEndlessManager::PostInitialize() {
    engine::TraceCall(*this, "CEndlessManager::PostInitialize");
    if (!game || !data) return;
    skateshopPiece = game->skateshop.SkateshopObject
                         ? game->skateshop.SkateshopObject->GetComponent<CEndlessPiece>()
                         : nullptr;
    CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // A negative count in the save is treated as no tokens.
    int tokens = save ? std::max(0, save->EndlessChecks) : 0;
    // Tokens a reveal did not take (the game closed first) become crates now.
    const int crates = tokens / CRewardManager::TokensToNextEpicCrate;
    if (save && crates > 0) {
        // The remainder stays as progress towards the next crate. If a crate took 10 tokens, 23
        // would give 2 crates and leave 3.
        tokens %= CRewardManager::TokensToNextEpicCrate;
        save->EndlessChecks = tokens;
        if (game->InventoryManager)
            game->InventoryManager->AddCratesOrPacks(CRewardManager::CRATE_EPIC, crates);
    }
    // Also runs when no crate was due or there is no save, so the reward manager starts from a
    // known count, zero in the latter case.
    if (game->RewardManager) game->RewardManager->UpdateTokensToNextEpicCrate(tokens);
    data->SetEndlessPieces(*game);
    PostInitialized = true;
}

// ---------------------------------------------------------------------------
// The run

void CEndlessManager::OnBeginRun() {
    engine::TraceCall(*this, "CEndlessManager::OnBeginRun");
    StartLayer = STREETS;
    TierNumber = 1;
    if (game && game->skater) game->skater->SetStartSpeedIndex(0);
    ResetUnlocksUnlockedThisRun();
    if (CCasManager* pool = game ? game->CasManager.get() : nullptr) {
        // The last run's pedestrians are cleared before new ones are drawn. OnEndRun leaves them
        // in place when it expects the run to continue.
        pool->ClearPedestrians();
        pool->RandomizePedestrians();
    }
}

void CEndlessManager::OnEndRun() {
    engine::TraceCall(*this, "CEndlessManager::OnEndRun");
    if (!game) return;
    const CGame::eContinueContext context = game->ContinueContext();
    // In these three contexts the run may resume, so the pedestrians are kept.
    const bool runGoesOn =
        context == CGame::GETREWARDS || context == CGame::DRINK || context == CGame::AD;
    if (!runGoesOn && game->CasManager) game->CasManager->ClearPedestrians();
    const int goals = game->GoalManager ? game->GoalManager->GoalsCompletedThisRun() : 0;
    CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (goals > 0 && save) {
        const std::string plus = "+" + std::to_string(goals) + "!";
        // Saturating, so that a very large total stays at the limit and does not wrap to a
        // negative number.
        save->TotalEndlessChecks = engine::math::SaturatingAdd(save->TotalEndlessChecks, goals);
        const int tokens = engine::math::SaturatingAdd(save->EndlessChecks, goals);
        // One run adds a single token unlock: the plain goals one below the threshold, the epic
        // crate one from the threshold on. With a threshold of 10 and 8 tokens saved, 1 goal gives
        // the first and 2 goals the second.
        if (tokens < CRewardManager::TokensToNextEpicCrate) {
            AddUnlockUnlockedThisRun(
                std::make_shared<CUnlock>(CUnlock::UNLOCK_BEATENDLESSGOALS, plus));
        } else {
            AddUnlockUnlockedThisRun(
                std::make_shared<CUnlock>(CUnlock::UNLOCK_EARNEDEPICCRATE, "Epic!"));
            engine::math::CountUp(save->EarnedEpicCrates);
        }
        // The reveal takes the crate's tokens off when it shows it.
        save->EndlessChecks = tokens;
        if (game->RewardManager) game->RewardManager->UpdateTokensToNextEpicCrate(tokens);
        if (context == CGame::GETREWARDS) {
            auto newGoals = std::make_shared<CUnlock>(CUnlock::UNLOCK_GOTNEWGOALS, plus);
            // TierNumber carries the number of new goals here, not a tier.
            newGoals->TierNumber = goals;
            AddUnlockUnlockedThisRun(std::move(newGoals));
        }
    }
    // Must follow every AddUnlockUnlockedThisRun above, or a late unlock would miss the reveal
    // queue. It runs even when no goal was completed, since other unlocks may have been added
    // during the run.
    unlocks.Sort("Endless unlocksUnlockedThisRun has unknown unlock types in it");
    if (game->RewardManager) game->RewardManager->UpdateGlobalProgression();
}

void CEndlessManager::LoadLevel() {
    engine::TraceCall(*this, "CEndlessManager::LoadLevel");
    // Comes first because it stops a running load and resets currentPiece, which is set again
    // below.
    UnloadLevel();
    horizontalPieceIndex = 0;
    CurrentLayer = StartLayer;
    const int start = game && game->skater ? game->skater->StartSpeedIndex() : 0;
    // The skater's start speed index doubles as the start tier: index 2 gives TIER_03 and the
    // shown tier number 3.
    CurrentTier = static_cast<ePieceTier>(start);
    TierNumber = start + 1;
    currentPiece = skateshopPiece;
    // Needs CurrentLayer and the default currentPiece already set: it replaces that piece, or
    // leaves it if none can be made.
    if (CurrentLayer != STREETS) startOnLayerShop();
    if (IAmbience* ambience = AmbienceOf(game)) ambience->SetLayer(CurrentLayer);
    // Last, because the row is streamed for the layer and tier chosen above and joins
    // currentPiece.
    streamTier(ePendingStreamType::NEXT_TIER, CCheckpoint::RIGHT, CCheckpoint::RIGHT);
}

// Another layer starts on its own shop piece, whose right join is the world origin.
void CEndlessManager::startOnLayerShop() {
    if (game && game->skateshop.SkateshopObject) game->skateshop.SkateshopObject->SetActive(false);
    // The shop is drawn from the first tier's pool whatever tier the run starts in.
    CEndlessPiece* start = addPiece(getRandomPiecePrefab(CurrentLayer, TIER_01, SKATESHOP));
    if (!start) return;  // logged; the row then joins the shop scenery
    currentPiece = start;
    // A piece's origin is its left join, so a shop 40 units wide stands at x = -40 and its right
    // join falls on 0.
    start->transform().SetPosition({-start->width, 0.0f, 0.0f});
}

void CEndlessManager::UnloadLevel() {
    engine::TraceCall(*this, "CEndlessManager::UnloadLevel");
    // A load still running would stream a row into a level that is gone.
    StopRoutine(loadRoutine);
    // No piece is spared and the removal is immediate, unlike a tier load, which keeps the
    // skater's piece.
    removeActivePieces(nullptr, true);
    activePieces.clear();
    currentPiece.reset();
    // The shop scenery outlives the row, so its link to the removed piece on its right has to be
    // dropped by hand.
    if (CEndlessPiece* shop = skateshopPiece.get()) shop->rightNeighbor.reset();
}

// ---------------------------------------------------------------------------
// The run's unlocks

void CEndlessManager::AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock) {
    unlocks.Add(std::move(unlock));
}

void CEndlessManager::ResetUnlocksUnlockedThisRun() {
    engine::TraceCall(*this, "CEndlessManager::ResetUnlocksUnlockedThisRun");
    unlocks.Reset();
}

// ---------------------------------------------------------------------------
// Tuning and progression

int CEndlessManager::MaxTiers() const {
    return data ? data->MaxTiers() : DEndless::kMaxTiers;
}

int CEndlessManager::GetNumEndlessGoals() const {
    return data ? data->MaxGoals() : 0;
}

int CEndlessManager::GetGoalCost(int progressTier) const {
    return data ? data->GoalCosts(progressTier) : 0;
}

int CEndlessManager::BaseRegenGoalsCost() const {
    return data ? data->BaseRegenGoalsCost() : 0;
}

int CEndlessManager::MaxRegenGoalsCostMuliplier() const {
    return data ? data->MaxRegenGoalsMultiplier() : 0;
}

int CEndlessManager::GetEndlessProgression() const {
    const CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // The check on MaxGoals also guards the division below.
    if (!data || !save || data->MaxGoals() <= 0) return 0;
    const auto goals = static_cast<float>(data->MaxGoals());
    // Capped at the goal total, so the result never passes 100 even though the saved count can
    // keep growing.
    const float done = std::min(goals, static_cast<float>(save->TotalEndlessChecks));
    // The cast drops the fraction: 50 of 300 goals is 16.67 percent and returns 16.
    return static_cast<int>(done / goals * 100.0f);
}

// City 0 and unknown cities fall back to STREETS, so cityIndexForLayer does not always lead back:
// 0 becomes STREETS, which becomes 1.
int CEndlessManager::LayerIndexForCityIndex(int cityIndex) {
    switch (cityIndex) {
        case 1:
            return STREETS;
        case 2:
            return SUBWAYS;
        case 3:
            return ROOFTOPS;
        default:
            return STREETS;
    }
}

// Layers without a city of their own, such as SPACE or MINES, give -1, which callers must not use
// as an index.
int CEndlessManager::cityIndexForLayer(eLayer layer) {
    switch (layer) {
        case STREETS:
            return 1;
        case SUBWAYS:
            return 2;
        case ROOFTOPS:
            return 3;
        default:
            return -1;
    }
}

CEndlessManager::eLayer CEndlessManager::LayerForAmbienceSound(
    ISoundPlayer::eAmbienceSound ambienceSound) {
    switch (ambienceSound) {
        case ISoundPlayer::ROOFTOPS:
            return ROOFTOPS;
        case ISoundPlayer::SUBWAYS:
            return SUBWAYS;
        default:
            return STREETS;
    }
}

void CEndlessManager::UnlockSpotReward(const CUnlock& reward) {
    if (!data) return;
    const int city = game && game->CareerManager ? game->CareerManager->CurrentCityIndex : 0;
    const auto layer = static_cast<eLayer>(LayerIndexForCityIndex(city));
    // The likely place is tried first, with the reward's own tier. The search below ignores that
    // tier and goes by the Id alone.
    if (data->UnlockSpotReward(layer, reward.TierIndex, reward.Id)) return;
    // The city's layer is not always where its rewards sit (city 0's are on
    // the rooftops), so look through every layer and tier before giving up.
    for (int l = 0; l < NUM_LAYERS; ++l) {
        // Layers are searched from SPACE down and tiers upwards, and the first match ends the
        // search, so one call unlocks at most one piece.
        for (int tier = 0; tier < data->MaxTiers(); ++tier) {
            if (data->UnlockSpotReward(static_cast<eLayer>(l), tier, reward.Id)) return;
        }
    }
    engine::Log::Errorf("UnlockSpotReward(), no locked endless piece: {}", reward.Id);
}

}  // namespace zandrel
