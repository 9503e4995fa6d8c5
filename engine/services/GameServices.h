#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/EnumNames.h"
#include "engine/WorldSystem.h"
#include "engine/services/AnswerQueue.h"
#include "engine/services/ServiceRecord.h"

namespace engine {

struct GameServicesConfig {
    bool savedGames = false;
    bool debugLog = false;
};

// How a saved-game request ended; everything but Success is a failure.
enum class SavedGameStatus {
    Success,
    AuthenticationError,
    BadInputError,
    InternalError,
    TimeoutError
};

// What the service knows of one saved game. An open game (from an open
// answer) is what reads and commits take.
struct SavedGameMetadata {
    std::string name;
    bool isOpen = false;
    TimeSpan totalTimePlayed;
    DateTime lastModifiedUtc;
};

// A commit's metadata change: the played time, left alone when not given.
struct SavedGameUpdate {
    std::optional<TimeSpan> playedTime;
};

// Where an open may take a saved game's data from.
enum class SavedGameSource { CacheOrNetwork, NetworkOnly };

// Leaderboards: which scores a page holds and over what time.
#define ZANDREL_LEADERBOARD_STARTS(X) X(TopScores, 0) X(PlayerCentered, 1)
#define ZANDREL_LEADERBOARD_SPANS(X) X(Daily, 1) X(Weekly, 2) X(AllTime, 3)
enum class LeaderboardStart { ZANDREL_LEADERBOARD_STARTS(ZANDREL_ENUM_MEMBER) };
enum class LeaderboardSpan { ZANDREL_LEADERBOARD_SPANS(ZANDREL_ENUM_MEMBER) };
// Their names for call records and logs; "?" for a number without one.
constexpr std::string_view NameOf(LeaderboardStart start) {
    constexpr EnumName kNames[] = {ZANDREL_LEADERBOARD_STARTS(ZANDREL_ENUM_NAME)};
    return NameIn(kNames, static_cast<int>(start));
}
constexpr std::string_view NameOf(LeaderboardSpan span) {
    constexpr EnumName kNames[] = {ZANDREL_LEADERBOARD_SPANS(ZANDREL_ENUM_NAME)};
    return NameIn(kNames, static_cast<int>(span));
}
struct LeaderboardScore {
    std::string userId;
    std::int64_t value = 0;
    long rank = 0;
};
struct LeaderboardPage {
    std::vector<LeaderboardScore> scores;    // in rank order
    std::optional<LeaderboardScore> player;  // the local user's, when it has one
};
struct UserProfile {
    std::string id;
    std::string userName;  // as the user wrote it: not markup-safe
};

// The game-services SDK as far as the game needs it: configuration, becoming
// the active social platform, the local user's sign-in and the saved games.
// Every answer comes later, on the main thread.
class GameServices : public WorldSystem {
public:
    using OpenAnswer = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using ReadAnswer = std::function<void(SavedGameStatus, const std::optional<std::string>& data)>;
    using CommitAnswer = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;

    virtual void Initialize(const GameServicesConfig& config) = 0;
    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool success)> answer) = 0;

    // Opens (or creates) the saved game `name`. When copies disagree the one
    // with the longest played time wins and the others are dropped.
    virtual void OpenWithAutomaticConflictResolution(const std::string& name,
                                                     SavedGameSource source, OpenAnswer answer) = 0;
    // The open game's data; none when it holds no data at all.
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadAnswer answer) = 0;
    // Replaces the open game's data and applies `update`; the game is closed afterwards.
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                              std::string data, CommitAnswer answer) = 0;
    // The service's own leaderboard and achievement screens.
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;

    // Achievements and leaderboards; each answer tells whether it went through.
    using DoneAnswer = std::function<void(bool success)>;
    virtual void IncrementAchievement(const std::string& id, int steps, DoneAnswer answer) = 0;
    // 100 percent unlocks it.
    virtual void ReportProgress(const std::string& id, double percent, DoneAnswer answer) = 0;
    virtual void ReportScore(const std::string& board, std::int64_t score, DoneAnswer answer) = 0;
    virtual void LoadScores(const std::string& board, LeaderboardStart start, LeaderboardSpan span,
                            int rowCount,
                            std::function<void(bool success, const LeaderboardPage&)> answer) = 0;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(const std::vector<UserProfile>&)> answer) = 0;
};

// The stand-in: what it is told goes to a record file; saved games are files
// in a folder of the data directory (in memory only without one). Tests can
// make any step fail, answer without data, or never answer.
class LocalGameServices : public GameServices {
public:
    enum class Step { SignIn, Open, Read, Commit };
    enum class Outcome { Normal, Fail, NoData, NoAnswer };

    // `recordFile` names a file of the data folder (empty: memory only); the
    // saved games live in the folder "savedgames" beside it.
    explicit LocalGameServices(std::string recordFile);

    void Initialize(const GameServicesConfig& config) override;
    void Activate() override;
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(std::function<void(bool)> answer) override;
    void OpenWithAutomaticConflictResolution(const std::string& name, SavedGameSource source,
                                             OpenAnswer answer) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadAnswer answer) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                      std::string data, CommitAnswer answer) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;
    void IncrementAchievement(const std::string& id, int steps, DoneAnswer answer) override;
    void ReportProgress(const std::string& id, double percent, DoneAnswer answer) override;
    void ReportScore(const std::string& board, std::int64_t score, DoneAnswer answer) override;
    void LoadScores(const std::string& board, LeaderboardStart start, LeaderboardSpan span,
                    int rowCount,
                    std::function<void(bool, const LeaderboardPage&)> answer) override;
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(const std::vector<UserProfile>&)> answer) override;
    void BeginFrame(World&) override { answers_.Deliver(); }

    // The local user's id on the stand-in's boards.
    static constexpr const char* kLocalUserId = "local";

    // Names the stand-in accepts: 1 to 100 of A-Z a-z 0-9 . _ -, not starting with a dot.
    static bool IsValidName(std::string_view name);

    // --- for tests ---
    // Another user's score on a board, and the profile that names them.
    void AddRemoteScore(const std::string& board, const LeaderboardScore& score,
                        const std::string& userName);
    // The best score the local user reported to `board`; none before any.
    std::optional<std::int64_t> BestScore(const std::string& board) const;
    void SetOutcome(Step step, Outcome outcome) { outcomes_[static_cast<int>(step)] = outcome; }
    void SetSignInSucceeds(bool succeeds) {
        SetOutcome(Step::SignIn, succeeds ? Outcome::Normal : Outcome::Fail);
    }
    void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
    // Adds a copy of `name` as another device would have written it; the
    // next open resolves the conflict.
    void AddCopy(const std::string& name, std::optional<std::string> data, TimeSpan playedTime);
    // The copies the service holds for `name` (none when it does not exist
    // or is damaged); it only reads.
    struct Copy {
        std::optional<std::string> data;
        TimeSpan playedTime;
        DateTime modifiedUtc;
    };
    std::vector<Copy> Copies(const std::string& name) const;
    const GameServicesConfig& config() const { return config_; }
    bool active() const { return active_; }
    int signIns() const { return signIns_; }
    int commits() const { return commits_; }
    // The service screens shown, in order ("leaderboards", "achievements").
    const std::vector<std::string>& screensShown() const { return screensShown_; }
    bool idle() const { return answers_.empty(); }
    const std::string& folder() const { return folder_; }

private:
    Outcome OutcomeOf(Step step) const { return outcomes_[static_cast<int>(step)]; }
    std::optional<std::vector<Copy>> Load(const std::string& name);
    static std::optional<std::vector<Copy>> ParseCopies(std::string_view text);
    void KeepAside(const std::string& name);
    bool Store(const std::string& name, const std::vector<Copy>& copies);
    std::string PathOf(const std::string& name) const;

    ServiceRecord record_;
    std::string folder_;
    AnswerQueue answers_{"Game services"};
    GameServicesConfig config_;
    std::array<Outcome, 4> outcomes_{Outcome::Normal, Outcome::Normal, Outcome::Normal,
                                     Outcome::Normal};
    bool active_ = false;
    bool signedIn_ = false;
    int signIns_ = 0;
    int commits_ = 0;
    std::vector<std::string> screensShown_;
    // Saved games when there is no folder.
    std::vector<std::pair<std::string, std::vector<Copy>>> memory_;
    // Saved games whose file was damaged (and kept aside) since their last commit.
    std::set<std::string> damaged_;
    // Leaderboards in memory: per board, the best score of each user.
    std::vector<std::pair<std::string, std::vector<LeaderboardScore>>> boards_;
    std::vector<UserProfile> users_{{kLocalUserId, "Me"}};
    std::vector<LeaderboardScore>& board(const std::string& name);
};

}  // namespace engine
