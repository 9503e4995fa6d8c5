/*
 * Owns the perk table, fills the three run slots and passes each activated perk's buff to the
 * score, skater, inventory or reward object it changes. Initialize must run first, since it stores
 * the game and builds the table that the other methods look perks up in. OnBeginRun then clears
 * the slots, and ActivatePerk takes them in order. The total of bought upgrades is a cached count,
 * refreshed by UpdateUpgradesPurchased whenever a perk's bought level is set.
 */
#include "economy/CPerksManager.h"

#include <numeric>
#include <stdexcept>

#include "core/CGame.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerk.h"
#include "economy/DPerks.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"

namespace zandrel {

CPerksManager::CPerksManager() = default;
CPerksManager::~CPerksManager() = default;

void CPerksManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CPerksManager::Initialize");
    // Building the table constructs every perk, and each one binds its save record in its
    // constructor, so the save has to be in place by now for levels to be read and kept.
    data = std::make_unique<DPerks>(g);
    data->UpdatePerkTexts();
    UpdateUpgradesPurchased();
    ActivePerks.fill(0);
    usedPerkIndex = 0;
}

void CPerksManager::PostInitialize() {
    engine::TraceCall(*this, "CPerksManager::PostInitialize");
}

void CPerksManager::OnBeginRun() {
    engine::TraceCall(*this, "CPerksManager::OnBeginRun");
    isPro = true;
    usedPerkIndex = 0;
    // An empty slot is -1 because 0 is a real perk index, PERK_SCORE.
    ActivePerks.fill(-1);
}

void CPerksManager::OnEndRun() {}

CPerk* CPerksManager::GetPerk(int perkIndex) const {
    // Covers a call before Initialize as well as PERK_MAX, which is one past the last of the eight
    // rows.
    if (!data || perkIndex < 0 || perkIndex >= static_cast<int>(data->Perks.size())) return nullptr;
    return data->Perks[static_cast<std::size_t>(perkIndex)].get();
}

bool CPerksManager::ActivatePerk(int perkIndex) {
    CPerk* perk = GetPerk(perkIndex);
    if (!perk) {
        engine::Log::Warningf("CPerksManager: no perk {} to activate", perkIndex);
        return false;
    }
    // Three slots a run; a fourth would write past them.
    if (usedPerkIndex >= kRunSlots) {
        engine::Log::Warningf("CPerksManager: a fourth perk ({}) this run; refused", perk->Name);
        return false;
    }
    ActivePerks[static_cast<std::size_t>(usedPerkIndex++)] = perkIndex;
    engine::TraceCall(*this, "CPerksManager::ActivatePerk({})", perkIndex);
    const float b = perk->Buff();
    CGame& g = *game;
    switch (perk->Type) {
        case PERK_SCORE:
            if (g.ScoreManager) g.ScoreManager->SetScoreBuffMultiplier(b);
            break;
        case PERK_MULTIPLIER:
            // The cast drops the fraction, so the first level's 10.1 arrives as 10.
            if (g.ScoreManager) g.ScoreManager->SetStartMultiplierBuff(static_cast<int>(b));
            break;
        // At the top level b is 1.0, which gives 1 / 2: the full charge takes half the time.
        case PERK_OLLIE:
            // "+b x 100 %" faster: the full charge takes charge time / (1 + b).
            if (g.skater) g.skater->BuffBigOllieTime(1.0f / (1.0f + b));
            break;
        case PERK_ROTATION:
            if (g.skater) g.skater->BuffRotationSpeed(b);
            break;
        case PERK_COIN:
            if (g.InventoryManager) g.InventoryManager->SetCoinBuffMultiplier(b);
            break;
        case PERK_DRINK:
            if (g.RewardManager) g.RewardManager->BuffChanceOfDrink(b);
            break;
        case PERK_CRATE:
            if (g.RewardManager)
                g.RewardManager->BuffMaxCratesAndCrateCoins(b, perk->UpgradePurchasedIndex());
            break;
        case PERK_CONTINUE:
            if (g.InventoryManager) g.InventoryManager->NerfRunDrinkCost(static_cast<int>(b));
            break;
        case PERK_MAX:
            break;
    }
    return true;
}

void CPerksManager::UnlockPerkUpgrade(ePerkType perkType, int upgradeIndex) {
    if (CPerk* perk = GetPerk(perkType)) perk->SetUpgradeUnlockedIndex(upgradeIndex);
}

void CPerksManager::UpdateUpgradesPurchased() {
    // Reset before the table check, so the total reads 0 while there is no table.
    totalUpgradesPurchased = 0;
    if (!data) return;
    for (const auto& perk : data->Perks)
        totalUpgradesPurchased += perk->UpgradePurchasedIndex();
}

int CPerksManager::TotalUpgradesPurchasable() const {
    // A perk starts at its first level, so ten levels mean nine purchases: 8 x 9 = 72 for the full
    // table.
    return (data ? static_cast<int>(data->Perks.size()) : PERK_MAX) * (MAX - 1);
}

int CPerksManager::GetRespinCost() const {
    const int progress =
        game && game->RewardManager ? game->RewardManager->GetTotalGoalProgress() : 0;
    const float c = static_cast<float>(data ? data->RespinPerksCost() : 100);
    const float m = static_cast<float>(data ? data->RespinPerksCostMaxMultiplier() : 5);
    // The price rises in a straight line from c at 0 progress to c * m at 100. With 100 and 5,
    // progress 38 gives 38 x 400 / 100 + 100 = 252, which rounds to 300; progress 37 gives 248,
    // which rounds to 200.
    const int v =
        static_cast<int>(interpolate(static_cast<float>(progress), 0.0f, 100.0f, c, c * m));
    return round(v, 100);
}

int CPerksManager::round(int i, int nearest) {
    if (nearest <= 0 || nearest % 10 != 0)
        throw std::out_of_range("nearest: Must round to a positive multiple of 10");
    // Adds half a step, then cuts down to a multiple: 150 to the nearest 100 becomes 200 and stays
    // 200, while 149 becomes 199 and drops to 100. Multiples of 10 keep the half step a whole
    // number.
    const int sum = i + nearest * 5 / 10;
    return sum - sum % nearest;
}

float CPerksManager::interpolate(float x, float a, float b, float y1, float y2) {
    // The result is not clamped: an x outside a to b extends the line past y1 or y2. a and b must
    // differ, as their difference is the divisor.
    return (x - a) * (y2 - y1) / (b - a) + y1;
}

}  // namespace zandrel
