#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/CCasManager.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/services/GameServices.h"
#include "progression/achievements/CAchievement.h"
#include "progression/career/CUnlock.h"
#include "progression/rewards/CCrateUnlock.h"
#include "progression/rewards/CReward.h"
#include "progression/rewards/DRewards.h"
#include "progression/rewards/RewardKinds.h"
#include "world/level/CTriggerPickup.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CSave;
class CSaveReward;

// CRewardManager::eSocialLeaderboard
// clang-format off
#define ZANDREL_SOCIAL_LEADERBOARDS(X) \
    X(COMBO,           0) \
    X(GOALS,           1) \
    X(DAILYCHALLENGES, 2) \
    X(CRATES,          3)
// clang-format on

// CRewardManager::eSocialAchievement
// clang-format off
#define ZANDREL_SOCIAL_ACHIEVEMENTS(X) \
    X(DAILYSKATER,    0) \
    X(CRATEMASTER,    1) \
    X(RAREFINDS,      2) \
    X(COMMONER,       3) \
    X(ENDLESSTIER2,   4) \
    X(ENDLESSTIER3,   5) \
    X(ENDLESSTIER4,   6) \
    X(ENDLESSTIER5,   7) \
    X(CAREERSUBWAYS,  8) \
    X(CAREERROOFTOPS, 9)
// clang-format on

// Pickups, crates and crate packs, daily challenges and return rewards,
// achievements and leaderboards.
class CRewardManager : public engine::Component {
public:
    using eRewardType = RewardKinds::eRewardType;
    using enum RewardKinds::eRewardType;
    using eCrateType = RewardKinds::eCrateType;
    using enum RewardKinds::eCrateType;
    enum eSocialLeaderboard : int { ZANDREL_SOCIAL_LEADERBOARDS(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eSocialLeaderboard value);
    // Platform achievements; the first four are incremental.
    enum eSocialAchievement : int { ZANDREL_SOCIAL_ACHIEVEMENTS(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eSocialAchievement value);
    // The ids of the game's local notifications.
    enum eDailyChallengeNotification : int {
        UNLOCK = 0,
        EXPIRE = 1,
        RETURN_SHORT = 2,
        RETURN_SHORTEXPIRING = 3,
        RETURN_MEDIUM = 4,
        RETURN_MEDIUMEXPIRING = 5,
        RETURN_LONG = 6,
        RETURN_LONGEXPIRING = 7,
        SOON_DCDAY = 8,
        RETURN_DAY01 = 9,
        RETURN_DAY30 = 10,
        RETURN_DAY60 = 11
    };
    // Endless goal tokens that buy one epic crate.
    static constexpr int TokensToNextEpicCrate = 5;
    static constexpr int kLetters = 5;
    static constexpr int kDailyDays = 5;
    // A daily letter's colour once collected today, and before.
    static inline const engine::Vector4 kLetterLit{1.0f, 0.92f, 0.016f, 1.0f};
    static inline const engine::Vector4 kLetterUnlit{0.5f, 0.5f, 0.5f, 1.0f};

    std::array<CReward, kDailyDays> DailyChallengeRewards;
    std::vector<CReward> CrateRewards;
    int TodayIndex = 0;   // day of the streak, 0 to 4
    int LetterIndex = 0;  // S.K.A.T.E letters collected today, 0 to 5
    CGame* game = nullptr;
    int NumDrinksSpawned = 0;  // drinks the career level placed
    int NumCratesSpawned = 0;  // crates the career level placed
    DRewards data;
    // A clock this far behind the latest time seen is set back, not corrected.
    double clockBackSlackMinutes = 10.0;

    // --- life cycle ---
    // Builds the reward tables (which pass the advert tuning to the game
    // root), clamps the collection bars, draws the daily rewards and brings
    // the streak up to date.
    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    // Found crates and the daily challenge into the run's unlocks, the
    // earned crate totals and the run's gaps into the save.
    void OnEndRun();
    using Labels = std::vector<engine::Ref<engine::UiText>>;
    using Markers = std::vector<engine::Ref<engine::SceneObject>>;
    // One step of an incremental platform achievement, or the unlock of another.
    void UpdateSocialAchievement(eSocialAchievement achievement);
    // The platform ids by entry, from the settings ("services.achievement.N",
    // "services.leaderboard.N"); an empty id switches its reports off.
    std::array<std::string, 10> socialAchievementsAndroid;
    std::array<std::string, 4> socialLeaderboardsAndroid;
    // A page of public scores into menu rows: every row "---" and "0" at once,
    // then the loaded names (markup escaped) and scores, the player's row
    // marked and `playerLine` its "(rank) Me:" line. An answer is dropped when
    // a later load for the same rows began or CancelSocialLeaderboard ran.
    struct LeaderboardRows {
        std::vector<engine::UiText*> nameTexts;
        std::vector<engine::UiText*> scoreTexts;
        std::vector<engine::SceneObject*> playerIndicators;
        engine::UiText* playerName = nullptr;
        engine::UiText* playerScore = nullptr;
    };
    void LoadSocialLeaderboard(engine::LeaderboardStart start, engine::LeaderboardSpan timeSpan,
                               eSocialLeaderboard leaderboard, int rowCount,
                               const LeaderboardRows& rows);
    // A page's row labels and markers as the rows a load fills.
    static LeaderboardRows Rows(const Labels& names, const Labels& scores,
                                const Markers& indicators, engine::UiText* playerName = nullptr,
                                engine::UiText* playerScore = nullptr);
    // The screen that showed the rows closed: a late answer writes nothing.
    void CancelSocialLeaderboard() { ++leaderboardToken; }
    // Counts above 9 with thousands separators, smaller ones plainly.
    static std::string ScoreText(std::int64_t value);

    // --- special pickups ---
    // What an endless piece entered for the first time shows at one of its
    // spots; COIN shows nothing. The letters come first, one per piece, then
    // a drink by chance, then, after the drink, a crate by chance.
    CTriggerPickup::ePickupType GetNextSpecialPickupType();
    // Whether a career level may place a drink or a crate of the kind it asks.
    CTriggerPickup::ePickupType TryGetCareerSpecialPickup(CTriggerPickup::ePickupType pickupType);
    void GotPickup(CTriggerPickup::ePickupType type);
    bool GotAllLetterPickups() const { return LetterIndex > kLetters - 1; }

    bool GotAllLettersThisRun() const { return gotAllLettersThisRun; }
    bool GotDrinkThisRun() const { return gotDrinkThisRun; }
    int MaxCratePickupsThisRun() const { return maxCratePickupsThisRun; }
    int CratesPickedUp() const { return static_cast<int>(cratePickups.size()); }
    eRewardType BestCratePickup() const { return bestCratePickup; }
    int CratePickupsOpenedThisRun() const { return cratePickupsOpenedThisRun; }
    int TotalCratesAcquiredThisRun() const { return totalCratesAcquiredThisRun; }
    const std::vector<eRewardType>& CratePickups() const { return cratePickups; }
    float ChanceOfDrinkPickupThisRun() const { return chanceOfDrinkPickupThisRun; }
    float ChanceOfCratePickupThisRun() const { return chanceOfCratePickupThisRun; }
    float CrateCoinMultiplierThisRun() const { return crateCoinMultiplierThisRun; }
    // A continued run does not repeat the daily-challenge unlock.
    void ResetGotAllLettersThisRun();
    // Drops the crates picked up and not opened; the opened ones still count.
    void ResetCratesPickedUp();
    void IncrementCratePickupsOpenedThisRun() { ++cratePickupsOpenedThisRun; }

    // --- perk hooks, after the run start ---
    void BuffChanceOfDrink(float amount);
    void BuffMaxCratesAndCrateCoins(float amount, int upgradePurchaseIndex);

    // A rewarded advert's crate: its unlock for the reveal and the earned count.
    void GetAdRewardCrate(CUnlock::eUnlockType unlockType);

    // --- gaps and balances ---
    // A gap was cleared: the GAPS counter and this run's count of that gap.
    void GotGap(const std::string& gapName);
    const std::map<std::string, int>& GapsThisRun() const { return gapsThisRun; }
    void OnBeginBalance();
    // Each new whole metre of the balance along x counts for its achievement.
    void OnUpdateBalance();

    // --- tokens and progression ---
    // -1 adds one token, any other value sets the count; the token text follows.
    void UpdateTokensToNextEpicCrate(int numTokens);
    int HudTokensToNextCrate() const;
    int hudTokensToNextCrate = 0;
    std::string TokensToNExtEpicCrateString;
    int GetGlobalProgression() const;
    // Goals completed over endless and career, in whole percent.
    int GetTotalGoalProgress() const;
    // The header's progression label.
    void UpdateGlobalProgression();
    // "100%" when both halves are done, else the mean with one decimal.
    static std::string GlobalProgressionText(int careerPercent, int endlessPercent);

    // --- crates ---
    // Fills CrateRewards: 1, 2 or 3 rewards for a common, rare or epic crate,
    // 3 crate counts for a pack. What the last crate still owed is paid first.
    void SetCrateRewards(int numRewards, eCrateType crateType);
    // Pays that card; true once every card of the crate is paid.
    bool OpenCrateReward(int index);
    void openReward(CReward& reward);
    const std::optional<CCrateUnlock>& GetCurrentCrateUnlock() const { return crateUnlock; }
    // The next multiple of ten strictly above x (80 becomes 90).
    static int roundUp(int x) { return x - x % 10 + 10; }
    // After the pools are built: the saved crate that was not paid out.
    void RestoreCrateRewards();
    // Once the balances are loaded: pays the restored crate's unpaid cards,
    // which no page could reach any more (the crates button shows with stock).
    void PayOwedCrateRewards();

    // --- daily challenge and return rewards ---
    void setDailyChallengeRewards();
    void resetDailyChallengeRewards();
    void UpdateDailyChallenge();
    void OpenDailyChallengeReward();
    void TakeFirstDailyChallengeCrateReward() { numDailyChallengeRewardCratesTaken = 0; }
    eRewardType GetNextDailyChallengeCrateReward();
    void UpdateDailyChallengeProgressUI(const Labels& letters) const;
    // Moves the return-reward dates forward from today and schedules their notifications.
    void UpdateReturnRewards();

    // --- achievements and leaderboards ---
    // Writes the achievement counts to the save and refreshes the records screen.
    void UpdateAchievements();
    // Posts the amount to that platform leaderboard.
    void ReportSocialLeaderboard(eSocialLeaderboard leaderboard, int amount);
    // One more of that achievement counter.
    void IncrementAchievement(CAchievement::eType achievementType);
    int AchievementCount(CAchievement::eType achievementType) const;
    // The save field of an achievement's row; other indices store nothing and read 0.
    void SaveAchievementCount(int index, int count);
    int GetSavedAchievementCount(int index) const;

private:
    CSave* save() const;
    float roll();
    void addRunUnlock(CUnlock::eUnlockType type, const std::string& text);

    // crates
    CReward createCrateRandomReward(eCrateType crateType);
    void fillCratePack(eCrateType crateType);
    void setSpecialReward(CCasManager::eCasClass casClass, CReward& reward, eCrateType crateType);
    std::optional<CCrateUnlock> getNewCrateUnlock(CCasManager::eCasClass casClass);
    static std::string getCrateUnlockText(const std::optional<CCrateUnlock>& unlock);
    static void setRemainingCrateUnlockText(CReward& reward);
    void setSpecialReplacementReward(CReward& reward, eCrateType crateType);
    int getPerkAdjustedCoinValue(int baseValue) const;
    bool isSaveUp(eRewardType type);
    void setPortionLevel(CReward& reward) const;
    void setPortion(CReward& reward);
    void renumberPortions();
    void payPortion(CReward& reward);
    void paySpecial(const CReward& reward);
    int pendingPortions(eRewardType type) const;
    void storeCrateRewards();
    void payLeftoverCrateRewards();

    // daily challenge and return rewards
    engine::DateTime now() const;
    void noteClock(CSave& save, const engine::DateTime& today) const;
    void refreshDate();
    // The save's next-day unlock and expiry are those taking a reward writes.
    bool unlockSetByTaking(const CSave& save) const;
    std::string nextDayCratesText() const;
    void scheduleNotification(int id, const engine::DateTime& when, const std::string& title,
                              const std::string& text) const;

    bool gotAllLettersThisRun = false;
    float chanceOfDrinkPickupThisRun = 0.0f;  // %
    bool gotDrinkThisRun = false;
    float chanceOfCratePickupThisRun = 0.0f;  // %
    int maxCratePickupsThisRun = 0;
    float crateCoinMultiplierThisRun = 1.0f;
    std::vector<eRewardType> cratePickups;
    eRewardType bestCratePickup = REWARD_NONE;
    int cratePickupsOpenedThisRun = 0;
    int totalCratesAcquiredThisRun = 0;
    float achievementBalancePrevious = 0.0f;  // world x, m
    float achievementBalanceDistance = 0.0f;  // m
    int achievementIntBalanceDistance = 0;    // whole m counted
    std::optional<CCrateUnlock> crateUnlock;
    std::map<std::string, int> gapsThisRun;
    // The load each answer belongs to; only the newest writes its rows.
    std::uint64_t leaderboardToken = 0;
    void socialLeaderboardLoaded(std::uint64_t token, const engine::LeaderboardPage& page,
                                 const LeaderboardRows& rows);
    int numDailyChallengeRewardCratesTaken = -1;
    bool createdSpecialRandomReward = false;
    bool didSaveUp = false;
};

}  // namespace zandrel
