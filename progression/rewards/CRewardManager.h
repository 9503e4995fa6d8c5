#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/services/GameServices.h"
#include "progression/achievements/CAchievement.h"
#include "progression/rewards/DRewards.h"
#include "world/level/CTriggerPickup.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// Pickups, crates and crate packs, daily challenges and return rewards,
// achievements and leaderboards.
class CRewardManager : public engine::Component {
public:
    enum eSocialLeaderboard : int { COMBO = 0, GOALS = 1, DAILYCHALLENGES = 2, CRATES = 3 };
    // Platform achievements; the first four are incremental.
    enum eSocialAchievement : int {
        DAILYSKATER = 0,
        CRATEMASTER = 1,
        RAREFINDS = 2,
        COMMONER = 3,
        ENDLESSTIER2 = 4,
        ENDLESSTIER3 = 5,
        ENDLESSTIER4 = 6,
        ENDLESSTIER5 = 7,
        CAREERSUBWAYS = 8,
        CAREERROOFTOPS = 9
    };
    // What a crate screen opens; also the inventory's crate stocks. TOTAL: no crate.
    enum eCrateType : int {
        CRATEPACK_EPIC = 0,
        CRATEPACK_RARE = 1,
        CRATEPACK_COMMON = 2,
        CRATE_EPIC = 3,
        CRATE_RARE = 4,
        CRATE_COMMON = 5,
        TOTAL = 6
    };
    // Endless goal tokens that buy one epic crate.
    static constexpr int TokensToNextEpicCrate = 5;

    CGame* game = nullptr;
    DRewards Rewards;

    // Builds the reward tables (which pass the advert tuning to the game root).
    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Moves the return-reward dates forward from today and schedules their notifications.
    void UpdateReturnRewards();
    // Writes the achievement counts to the save and refreshes the records screen.
    void UpdateAchievements();
    void ResetGotAllLettersThisRun();
    void ResetCratesPickedUp();
    // Posts the amount to that platform leaderboard.
    void ReportSocialLeaderboard(eSocialLeaderboard leaderboard, int amount);
    using Labels = std::vector<engine::Ref<engine::UiText>>;
    using Markers = std::vector<engine::Ref<engine::SceneObject>>;
    // --- daily challenge ---
    // Expires or advances today's challenge by the clock.
    void UpdateDailyChallenge();
    // All five letters of today's challenge are taken.
    bool GotAllLetterPickups() const { return LetterIndex > 4; }
    // Label i (from 1) yellow once i letters are taken, grey before.
    void UpdateDailyChallengeProgressUI(const Labels& letters) const;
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
    // Refreshes the header's progression percentage.
    void UpdateGlobalProgression();

    // One more of that achievement counter.
    void IncrementAchievement(CAchievement::eType achievementType);
    int AchievementCount(CAchievement::eType achievementType) const;
    // The save field of an achievement's row; other indices store nothing and read 0.
    void SaveAchievementCount(int index, int count);
    int GetSavedAchievementCount(int index) const;
    // A gap was cleared: the GAPS counter and this run's count of that gap.
    void GotGap(const std::string& gapName);
    const std::map<std::string, int>& GapsThisRun() const { return gapsThisRun; }

    // --- what the skater and its colliders report ---
    void OnBeginBalance();
    void OnUpdateBalance();
    void GotPickup(CTriggerPickup::ePickupType type);

    // --- special pickups and epic-crate tokens ---
    // The letters collected towards today's S.K.A.T.E. (0 to 5).
    int LetterIndex = 0;
    // What an endless piece entered for the first time shows at one of its
    // spots; COIN shows nothing. The letters come first, one per piece.
    CTriggerPickup::ePickupType GetNextSpecialPickupType();
    // -1 adds one token, any other value sets the count; the token text follows.
    void UpdateTokensToNextEpicCrate(int numTokens);
    int hudTokensToNextCrate = 0;
    std::string TokensToNExtEpicCrateString;

    // --- what the perks and the inventory read and change for a run ---
    bool GotDrinkThisRun = false;
    int NumDrinksSpawned = 0;           // drinks placed in the career level
    float chanceOfDrinkThisRun = 0.0f;  // %
    float crateCoinMultiplierThisRun = 1.0f;
    int MaxCratePickupsThisRun = 0;
    float chanceOfCrateThisRun = 0.0f;  // %
    // The drink perk: the run's drink pickup chance becomes `amount` percent.
    void BuffChanceOfDrink(float amount);
    // The crate perk: crate coin factor, crate pickups at most trunc(amount),
    // crate chance up by the perk table's step per bought level.
    void BuffMaxCratesAndCrateCoins(float amount, int upgradePurchaseIndex);
    // Goals completed over endless and career, in whole percent.
    int GetTotalGoalProgress() const;
    // Crates placed in the career level.
    int NumCratesSpawned = 0;
    // DRINK or a crate kind when the career level may place one of that
    // kind (DRINK or CRATE_COMMON asked), else COIN.
    CTriggerPickup::ePickupType TryGetCareerSpecialPickup(CTriggerPickup::ePickupType pickupType);

private:
    std::map<std::string, int> gapsThisRun;
    // The load each answer belongs to; only the newest writes its rows.
    std::uint64_t leaderboardToken = 0;
    void socialLeaderboardLoaded(std::uint64_t token, const engine::LeaderboardPage& page,
                                 const LeaderboardRows& rows);
};

}  // namespace zandrel
