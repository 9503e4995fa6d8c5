/*
 * Runs the reward state of a skating run and the progress that outlasts it. Initialize loads the
 * tables and restores the daily challenge, then OnBeginRun resets the per-run counters and copies
 * the pickup chances so that buffs change the copies. During the run, pickup requests are answered
 * from those chances, and collected letters, drinks, crates and gaps are recorded. Crates and gaps
 * reach the save in OnEndRun, while letters and achievement counts can be written as they happen.
 * The view is optional throughout, and a missing save skips the stored part.
 */
#include "progression/rewards/CRewardManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CPerksManager.h"
#include "economy/DPerks.h"
#include "engine/CallTrace.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "progression/achievements/DAchievements.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/IRewardView.h"
#include "skater/CSkater.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {

// Anything other than epic or rare reads as common. foundCrateUnlock makes the same choice, so a
// new crate grade needs a case in both.
const char* crateText(CRewardManager::eRewardType crate) {
    switch (crate) {
        case CRewardManager::REWARD_EPICCRATE:
            return "Epic!";
        case CRewardManager::REWARD_RARECRATE:
            return "Rare!";
        default:
            return "Common!";
    }
}

CUnlock::eUnlockType foundCrateUnlock(CRewardManager::eRewardType crate) {
    switch (crate) {
        case CRewardManager::REWARD_EPICCRATE:
            return CUnlock::UNLOCK_FOUNDEPICCRATE;
        case CRewardManager::REWARD_RARECRATE:
            return CUnlock::UNLOCK_FOUNDRARECRATE;
        default:
            return CUnlock::UNLOCK_FOUNDCOMMONCRATE;
    }
}

}  // namespace

// Returns null until a game, its save manager and a save exist, so callers test the result. The
// save manager keeps ownership.
CSave* CRewardManager::save() const {
    return game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
}

// Scales the draw to percent, the scale on which the pickup chances are compared.
float CRewardManager::roll() {
    return world().random().Value() * 100.0f;
}

void CRewardManager::Initialize(CGame& g) {
    // Set first, because save() and the calls below reach the rest of the game through it.
    game = &g;
    data = DRewards(g);
    // Each achievement is given its position in the list, and IncrementAchievement uses the type's
    // value as that same position, so the list has to follow the order of the enum.
    for (int i = 0; i < static_cast<int>(data.Achievements.size()); ++i)
        data.Achievements[i].Init(*this, i);
    data.UpdateAchievementNames(world().localization());
    const engine::Settings& settings = world().settings();
    for (std::size_t i = 0; i < socialAchievementsAndroid.size(); ++i)
        socialAchievementsAndroid[i] =
            settings.GetString("services.achievement." + std::to_string(i));
    for (std::size_t i = 0; i < socialLeaderboardsAndroid.size(); ++i)
        socialLeaderboardsAndroid[i] =
            settings.GetString("services.leaderboard." + std::to_string(i));
    if (CSave* s = save()) {
        // A stored portion may exceed the current maximum from the tables, so it is cut down to
        // it.
        s->GemPortion = std::min(s->GemPortion, data.GemPortionMax);
        s->CoinPalletPortion = std::min(s->CoinPalletPortion, data.CoinPalletPortionMax);
        s->DrinkPalletPortion = std::min(s->DrinkPalletPortion, data.DrinkPalletPortionMax);
    }
    cratePickups.clear();
    setDailyChallengeRewards();
    UpdateDailyChallenge();
    gapsThisRun.clear();
    engine::TraceCall(*this, "CRewardManager::Initialize");
}

void CRewardManager::PostInitialize() {}

void CRewardManager::OnBeginRun() {
    engine::TraceCall(*this, "CRewardManager::OnBeginRun");
    gotAllLettersThisRun = false;
    // Negative means that no crate sequence is open, and GetNextDailyChallengeCrateReward returns
    // REWARD_NONE until this is changed.
    numDailyChallengeRewardCratesTaken = -1;
    gotDrinkThisRun = false;
    chanceOfDrinkPickupThisRun = data.ChanceOfDrinkPickup();
    chanceOfCratePickupThisRun = data.ChanceOfCratePickup();
    cratePickups.clear();
    cratePickupsOpenedThisRun = 0;
    totalCratesAcquiredThisRun = 0;
    bestCratePickup = REWARD_NONE;
    maxCratePickupsThisRun = data.MaxCratePickups();
    crateCoinMultiplierThisRun = data.CrateCoinMultiplier();
    if (IRewardView* view = RewardViewOf(game)) view->ClearCrate();
    gapsThisRun.clear();
}

// Needs a non-null game, which the callers check. Outside career mode the unlock goes to the
// endless manager, and if the chosen manager is missing the unlock is dropped.
void CRewardManager::addRunUnlock(CUnlock::eUnlockType type, const std::string& text) {
    auto unlock = std::make_shared<CUnlock>(type, text);
    if (game->GameMode() == CGame::MODE_CAREER) {
        if (game->CareerManager) game->CareerManager->AddUnlockUnlockedThisRun(unlock);
    } else if (game->EndlessManager) {
        game->EndlessManager->AddUnlockUnlockedThisRun(unlock);
    }
}

// Pays out what the run collected. The crate and gap lists are not emptied here, so a second call
// without OnBeginRun between would credit them again.
void CRewardManager::OnEndRun() {
    engine::TraceCall(*this, "CRewardManager::OnEndRun");
    if (!game) return;
    if (game->GameMode() == CGame::MODE_CAREER) {
        if (IRewardView* view = RewardViewOf(game)) view->ResetShopCategory();
    }
    CSave* s = save();
    for (const eRewardType crate : cratePickups) {
        addRunUnlock(foundCrateUnlock(crate), crateText(crate));
        // Without a save the unlock is still announced, but no crate is credited.
        if (!s) continue;
        if (crate == REWARD_EPICCRATE)
            engine::math::CountUp(s->EarnedEpicCrates);
        else if (crate == REWARD_RARECRATE)
            engine::math::CountUp(s->EarnedRareCrates);
        else
            engine::math::CountUp(s->EarnedCommonCrates);
    }
    if (gotAllLettersThisRun) addRunUnlock(CUnlock::UNLOCK_BEATDAILYCHALLENGE, "S.K.A.T.E!");
    if (!s) return;
    IRewardView* view = RewardViewOf(game);
    const bool records = view && view->HasRecords();
    for (const auto& [name, times] : gapsThisRun) {
        // Has to be read before the next line, because indexing the map creates the entry and
        // would make each gap look known.
        const bool known = s->Gaps.Contains(name);
        int& landed = s->Gaps[name];
        landed = engine::math::SaturatingAdd(landed, times);
        if (!records) continue;
        view->ShowGap(name, landed, known);
    }
    // Sorted once, after all rows have their new counts.
    if (records) view->SortGaps(true);
}

// Offers special pickups in a fixed order: the missing letters, then the run's drink, then crates.
// A coin is the answer when a roll fails or the crate limit is reached.
CTriggerPickup::ePickupType CRewardManager::GetNextSpecialPickupType() {
    // LetterIndex advances only in GotPickup, so a letter that was offered but missed is offered
    // again. The cast needs the letter enumerators to be consecutive and in spelling order.
    if (LetterIndex <= kLetters - 1)
        return static_cast<CTriggerPickup::ePickupType>(CTriggerPickup::LETTER_S + LetterIndex);
    if (!gotDrinkThisRun) {
        if (roll() < chanceOfDrinkPickupThisRun) return CTriggerPickup::DRINK;
        // Crates come only after the run's drink.
        return CTriggerPickup::COIN;
    }
    // Opened crates count towards the limit as well as those still held. With a limit of 2, one
    // held and one opened leave room for none.
    if (CratesPickedUp() + cratePickupsOpenedThisRun >= maxCratePickupsThisRun)
        return CTriggerPickup::COIN;
    if (!(chanceOfCratePickupThisRun > roll())) return CTriggerPickup::COIN;
    // One roll picks the grade, so the thresholds are cumulative and the rare one has to include
    // the epic one. With 5 and 25, a roll of 3 gives epic, 10 gives rare and 60 gives common,
    // which makes rare 20 percent likely.
    const float v = roll();
    if (v < data.ChanceOfEpicCrate()) return CTriggerPickup::CRATE_EPIC;
    if (v < data.ChanceOfRareCrate()) return CTriggerPickup::CRATE_RARE;
    return CTriggerPickup::CRATE_COMMON;
}

// Decides what a pickup placed in a career level becomes. A placed CRATE_COMMON stands for a crate
// of any grade, and other types apart from the drink turn into coins. Unlike the endless choice,
// neither the run's drink nor the crate limit is consulted.
CTriggerPickup::ePickupType CRewardManager::TryGetCareerSpecialPickup(
    CTriggerPickup::ePickupType pickupType) {
    if (pickupType == CTriggerPickup::DRINK)
        return roll() < chanceOfDrinkPickupThisRun ? CTriggerPickup::DRINK : CTriggerPickup::COIN;
    if (pickupType != CTriggerPickup::CRATE_COMMON) return CTriggerPickup::COIN;
    if (!(roll() < chanceOfCratePickupThisRun)) return CTriggerPickup::COIN;
    const float v = roll();
    if (v < data.ChanceOfEpicCrate()) return CTriggerPickup::CRATE_EPIC;
    if (v < data.ChanceOfRareCrate()) return CTriggerPickup::CRATE_RARE;
    return CTriggerPickup::CRATE_COMMON;
}

void CRewardManager::GotPickup(CTriggerPickup::ePickupType type) {
    engine::TraceCall(*this, "CRewardManager::GotPickup({})", CTriggerPickup::NameOf(type));
    switch (type) {
        case CTriggerPickup::DRINK:
            gotDrinkThisRun = true;
            return;
        case CTriggerPickup::LETTER_S:
        case CTriggerPickup::LETTER_K:
        case CTriggerPickup::LETTER_A:
        case CTriggerPickup::LETTER_T:
        case CTriggerPickup::LETTER_E:
            // A sixth letter (a stale pickup after the word) changes nothing.
            if (GotAllLetterPickups()) return;
            // Any letter type advances the word by one, whichever letter was touched. The check
            // above keeps the index from passing the end of the word.
            ++LetterIndex;
            if (CSave* s = save()) s->DailyLetter = LetterIndex;
            // Reached once per word, since further letters return early, so the goal manager is
            // told a single time.
            if (GotAllLetterPickups()) {
                gotAllLettersThisRun = true;
                if (game && game->GoalManager) game->GoalManager->OnCompleteDailyChallenge();
            }
            if (IRewardView* view = RewardViewOf(game)) view->GotLetter();
            return;
        case CTriggerPickup::CRATE_COMMON:
        case CTriggerPickup::CRATE_RARE:
        case CTriggerPickup::CRATE_EPIC: {
            const eRewardType crate = type == CTriggerPickup::CRATE_EPIC   ? REWARD_EPICCRATE
                                      : type == CTriggerPickup::CRATE_RARE ? REWARD_RARECRATE
                                                                           : REWARD_COMMONCRATE;
            // Only held for now: the crate is credited to the save in OnEndRun.
            cratePickups.push_back(crate);
            // Taking the maximum relies on the reward enum rising from none through common and
            // rare to epic.
            bestCratePickup = std::max(bestCratePickup, crate);
            if (IRewardView* view = RewardViewOf(game)) view->GotCrate(bestCratePickup);
            return;
        }
        default:
            return;
    }
}

void CRewardManager::ResetGotAllLettersThisRun() {
    engine::TraceCall(*this, "CRewardManager::ResetGotAllLettersThisRun");
    gotAllLettersThisRun = false;
}

// Held crates that were not yet paid by OnEndRun are lost. The opened count is left alone, so it
// still uses up the run's limit.
void CRewardManager::ResetCratesPickedUp() {
    engine::TraceCall(*this, "CRewardManager::ResetCratesPickedUp");
    cratePickups.clear();
    bestCratePickup = REWARD_NONE;
    if (IRewardView* view = RewardViewOf(game)) view->ClearCrate();
}

void CRewardManager::BuffChanceOfDrink(float amount) {
    // Replaces the run's chance instead of adding to it, so the amount has to be the full
    // percentage.
    chanceOfDrinkPickupThisRun = amount;
}

// One amount serves as both the coin multiplier and the crate limit, the latter cut to a whole
// number: 2.5 gives a multiplier of 2.5 and a limit of 2. These two are replaced, while the crate
// chance is added to on each call.
void CRewardManager::BuffMaxCratesAndCrateCoins(float amount, int upgradePurchaseIndex) {
    crateCoinMultiplierThisRun = amount;
    maxCratePickupsThisRun = static_cast<int>(amount);
    if (IRewardView* view = RewardViewOf(game)) view->UpdateCrateAmount();
    const CPerksManager* perks = game ? game->PerksManager.get() : nullptr;
    const int increment = perks && perks->data ? perks->data->BuffCrateChanceIncrement() : 0;
    // With an increment of 5, purchase index 0 adds 5 points and index 1 adds 10, so buying both
    // in one run adds 15.
    chanceOfCratePickupThisRun += static_cast<float>(increment * (upgradePurchaseIndex + 1));
}

// Credits the crate at once instead of waiting for the end of the run. Types other than the three
// ad crates credit nothing but are still passed on as an unlock.
void CRewardManager::GetAdRewardCrate(CUnlock::eUnlockType unlockType) {
    engine::TraceCall(*this, "CRewardManager::GetAdRewardCrate({})", CUnlock::NameOf(unlockType));
    CSave* s = save();
    std::string text;
    if (unlockType == CUnlock::UNLOCK_ADCRATECOMMON) {
        text = "Common!";
        if (s) engine::math::CountUp(s->EarnedCommonCrates);
    } else if (unlockType == CUnlock::UNLOCK_ADCRATERARE) {
        text = "Rare!";
        if (s) engine::math::CountUp(s->EarnedRareCrates);
    } else if (unlockType == CUnlock::UNLOCK_ADCRATEEPIC) {
        text = "Epic!";
        if (s) engine::math::CountUp(s->EarnedEpicCrates);
    }
    if (game) addRunUnlock(unlockType, text);
}

void CRewardManager::GotGap(const std::string& gapName) {
    IncrementAchievement(CAchievement::GAPS);
    // A gap seen for the first time starts at zero, so this makes it 1. The achievement counts
    // immediately, whereas these totals wait for OnEndRun.
    ++gapsThisRun[gapName];
}

// Starts a new distance measurement at the skater's current position, so movement before the
// balance is not counted.
void CRewardManager::OnBeginBalance() {
    engine::TraceCall(*this, "CRewardManager::OnBeginBalance");
    if (game && game->skater) achievementBalancePrevious = game->skater->transform().position().x;
    achievementBalanceDistance = 0.0f;
    achievementIntBalanceDistance = 0;
}

void CRewardManager::OnUpdateBalance() {
    if (!game || !game->skater) return;
    const float x = game->skater->transform().position().x;
    // Movement in either direction along x adds to the distance.
    achievementBalanceDistance += std::fabs(x - achievementBalancePrevious);
    achievementBalancePrevious = x;
    // Only whole metres are passed on, and the fraction stays in the running total. Going from 2.9
    // to 5.2 raises the whole part from 2 to 5 and adds 3.
    const int metres = static_cast<int>(achievementBalanceDistance);
    if (metres == achievementIntBalanceDistance) return;
    const int added = metres - achievementIntBalanceDistance;
    // Updated before the action is looked up, so metres covered without an action manager are not
    // credited later.
    achievementIntBalanceDistance = metres;
    const CSkaterActionManager* actions = game->SkaterActionManager.get();
    if (!actions) return;
    const auto action = actions->currentSkaterActionEnum;
    // Stands for no counter. IncrementAchievement ignores it as long as the list holds no more
    // than NUM_ACHIEVEMENTS entries.
    CAchievement::eType counter = CAchievement::NUM_ACHIEVEMENTS;
    if (action == CSkaterActionManager::ACTION_MANUAL)
        counter = CAchievement::MANUALDISTANCE;
    else if (action == CSkaterActionManager::ACTION_NOSEMANUAL)
        counter = CAchievement::NOSEMANUALDISTANCE;
    else if (actions->IsGrinding())
        counter = CAchievement::GRINDDISTANCE;
    else if (actions->IsSliding())
        counter = CAchievement::SLIDEDISTANCE;
    // Increment takes no amount, so it is called once per metre.
    for (int i = 0; i < added; ++i)
        IncrementAchievement(counter);
}

void CRewardManager::UpdateTokensToNextEpicCrate(int numTokens) {
    // A value of -1 means one more token, and any other value replaces the count. With 3 held and
    // 10 needed, -1 gives the text 4/10.
    hudTokensToNextCrate = numTokens == -1 ? hudTokensToNextCrate + 1 : numTokens;
    TokensToNExtEpicCrateString =
        std::to_string(hudTokensToNextCrate) + "/" + std::to_string(TokensToNextEpicCrate);
    const std::string& text = TokensToNExtEpicCrateString;
    if (IRewardView* view = RewardViewOf(game)) view->ShowTokensToNextCrate(text);
    engine::TraceCall(*this, "CRewardManager::UpdateTokensToNextEpicCrate({})", numTokens);
}

int CRewardManager::HudTokensToNextCrate() const {
    // Capped at the number needed, while the text above is built from the uncapped count.
    return std::min(TokensToNextEpicCrate, hudTokensToNextCrate);
}

namespace {

// A missing manager counts as no progress, so the overall figure can be computed at any time.
int careerPercent(const CGame* game) {
    return game && game->CareerManager ? game->CareerManager->GetCareerProgression() : 0;
}

int endlessPercent(const CGame* game) {
    return game && game->EndlessManager ? game->EndlessManager->GetEndlessProgression() : 0;
}

}  // namespace

// The average of both percentages, cut to a whole number: 75 and 50 give 62, where
// GlobalProgressionText shows 62.5%.
int CRewardManager::GetGlobalProgression() const {
    const float mean =
        static_cast<float>(careerPercent(game) + endlessPercent(game)) / 200.0f * 100.0f;
    return static_cast<int>(mean);
}

// The parameters hide the helper functions of the same names inside this body.
std::string CRewardManager::GlobalProgressionText(int careerPercent, int endlessPercent) {
    // Handled apart so that full completion reads without a decimal.
    if (careerPercent == 100 && endlessPercent == 100) return "100%";
    const float mean = static_cast<float>(careerPercent + endlessPercent) / 200.0f * 100.0f;
    return fmt::format("{:.1f}%", mean);
}

void CRewardManager::UpdateGlobalProgression() {
    engine::TraceCall(*this, "CRewardManager::UpdateGlobalProgression");
    IRewardView* view = RewardViewOf(game);
    // The percentages are gathered only when the view has somewhere to show them.
    if (view && view->ShowsGlobalProgression())
        view->ShowGlobalProgression(
            GlobalProgressionText(careerPercent(game), endlessPercent(game)));
}

void CRewardManager::UpdateAchievements() {
    engine::TraceCall(*this, "CRewardManager::UpdateAchievements");
    // The achievements are brought up to date before the view is told to redraw them.
    for (CAchievement& achievement : data.Achievements)
        achievement.Update();
    if (IRewardView* view = RewardViewOf(game)) view->UpdateAchievements();
}

// The row table maps an index to a member of the save, so its order decides which counter is
// written. An index outside the table is ignored. This changes the save in memory and leaves
// writing it out to others.
void CRewardManager::SaveAchievementCount(int index, int count) {
    CSave* s = save();
    const auto& rows = DAchievements::Rows();
    if (!s || index < 0 || index >= static_cast<int>(rows.size())) return;
    s->*rows[index].field = count;
}

// Reads through the same row table as SaveAchievementCount. Zero can mean a missing save or a bad
// index as well as an empty counter.
int CRewardManager::GetSavedAchievementCount(int index) const {
    const CSave* s = save();
    const auto& rows = DAchievements::Rows();
    if (!s || index < 0 || index >= static_cast<int>(rows.size())) return 0;
    return s->*rows[index].field;
}

void CRewardManager::IncrementAchievement(CAchievement::eType achievementType) {
    // Also filters out sentinel types, which OnUpdateBalance passes when no counted action is
    // under way.
    if (achievementType < 0 || achievementType >= static_cast<int>(data.Achievements.size()))
        return;
    data.Achievements[achievementType].Increment();
}

int CRewardManager::AchievementCount(CAchievement::eType achievementType) const {
    if (achievementType < 0 || achievementType >= static_cast<int>(data.Achievements.size()))
        return 0;
    return data.Achievements[achievementType].Count();
}

}  // namespace zandrel

namespace zandrel {

int CRewardManager::GetTotalGoalProgress() const {
    const CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!save) return 0;
    const int careerGoals = game->GoalManager ? game->GoalManager->GetNumCareerGoals() : 0;
    const int endlessGoals = game->EndlessManager ? game->EndlessManager->GetNumEndlessGoals() : 0;
    const int total = careerGoals + endlessGoals;
    // Without goals there is nothing to divide by, so progress is zero.
    if (total <= 0) return 0;
    // Career checks beyond the number of career goals do not count. With 50 goals of each kind, 60
    // career checks and 25 endless ones give 75 of 100, so 75. Holding the sum as a double keeps
    // the division below from being cut to an integer.
    const double done = save->TotalEndlessChecks + std::min(careerGoals, save->TotalCareerChecks);
    return static_cast<int>(done / total * 100.0);
}

}  // namespace zandrel
