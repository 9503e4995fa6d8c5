/*
 * Answers sign-in, saved games, achievements and leaderboards locally. A request is recorded, its
 * result is worked out at once, and the answer is posted to answers_ to be given later. Saved
 * games need a sign-in, then an open, then a read or commit with the metadata that the open
 * returned; they live in files beside the record, or in memory_ when there is no record path.
 * damaged_ links these steps: Load marks a name whose file cannot be parsed, and a successful
 * Store to a file clears it.
 */
#include "engine/services/GameServices.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxNameLength = 100;

// The copy played longest wins, and equal times go to the one modified last; if both match, the
// first in the list. An empty list gives end(), so callers rule that out before they dereference.
std::vector<LocalGameServices::Copy>::const_iterator Longest(
    const std::vector<LocalGameServices::Copy>& copies) {
    return std::max_element(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
        if (a.playedTime != b.playedTime) return a.playedTime < b.playedTime;
        return a.modifiedUtc < b.modifiedUtc;
    });
}

// A missing key, a string or a fraction such as 12.5 all give 0.
std::int64_t NumberOr0(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Metadata for failed opens: only the name is filled in, the rest keeps its defaults.
SavedGameMetadata Closed(const std::string& name) {
    SavedGameMetadata meta;
    meta.name = name;
    return meta;
}

SavedGameMetadata MetadataOf(const std::string& name, const LocalGameServices::Copy& copy,
                             bool open) {
    return SavedGameMetadata{name, open, copy.playedTime, copy.modifiedUtc};
}

}  // namespace

LocalGameServices::LocalGameServices(std::string recordFile) : record_(recordFile) {
    // An empty record path leaves folder_ empty, which is what switches Load, Store and Copies to
    // memory_.
    if (!recordFile.empty()) folder_ = files::Join(files::Parent(recordFile), "savedgames");
}

void LocalGameServices::Initialize(const GameServicesConfig& config) {
    config_ = config;
    record_.Append({{"call", "initialize"}, {"savedGames", config.savedGames}});
}

void LocalGameServices::Activate() {
    active_ = true;
    record_.Append({{"call", "activate"}});
}

void LocalGameServices::SignIn(std::function<void(bool)> answer) {
    ++signIns_;
    record_.Append({{"call", "signIn"}});
    // The outcome is settled at the call, but signedIn_ changes only when the answer is delivered.
    // An open made in the same frame as the first sign-in therefore still gets
    // AuthenticationError.
    const Outcome outcome = OutcomeOf(Step::SignIn);
    if (outcome == Outcome::NoAnswer) return;
    // Only Fail refuses the sign-in; every other outcome that answers counts as success.
    const bool succeeds = outcome != Outcome::Fail;
    answers_.Post([this, answer = std::move(answer), succeeds] {
        // Set before the callback runs, so the callback can open a saved game straight away.
        signedIn_ = succeeds;
        if (answer) answer(succeeds);
    });
}

// The name becomes a file name, so separators are kept out and a leading dot is refused: "slot_1"
// passes, ".." and "a/b" do not. Letters are compared by range, which keeps the locale out of it.
bool LocalGameServices::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

void LocalGameServices::OpenWithAutomaticConflictResolution(const std::string& name,
                                                            SavedGameSource /*source*/,
                                                            OpenAnswer answer) {
    record_.Append({{"call", "open"}, {"name", name}});
    const Outcome outcome = OutcomeOf(Step::Open);
    if (outcome == Outcome::NoAnswer) return;
    // Moves the caller's answer into the queue, so it may run only once per call; each path below
    // posts and then ends.
    auto post = [this, &answer](SavedGameStatus status, SavedGameMetadata meta) {
        answers_.Post([answer = std::move(answer), status, meta = std::move(meta)] {
            if (answer) answer(status, meta);
        });
    };
    // The order decides which error is reported: being signed out hides a bad name, and a bad name
    // hides a scripted failure.
    if (!signedIn_) return post(SavedGameStatus::AuthenticationError, Closed(name));
    if (!IsValidName(name)) return post(SavedGameStatus::BadInputError, Closed(name));
    if (outcome == Outcome::Fail) return post(SavedGameStatus::InternalError, Closed(name));

    std::vector<Copy> copies = Load(name).value_or(std::vector<Copy>{});
    // Has to follow Load, which is what marks the name as damaged.
    if (damaged_.count(name) != 0) {
        // Its file is kept aside; the game is open for a commit, and a read fails.
        return post(SavedGameStatus::Success, MetadataOf(name, Copy{}, true));
    }
    // Reached when the saved game does not exist yet and also when its file holds an empty list.
    if (copies.empty()) {
        // A new saved game exists from its first open, with empty data.
        copies.push_back(Copy{std::string(), TimeSpan(), DateTime::SystemUtcNow()});
    }
    // With copies of 90 and 40 minutes the 90-minute one is kept, and the store below drops the
    // other for good.
    const Copy winner = *Longest(copies);
    if (copies.size() > 1) {
        Log::Infof("Game services: {} had {} copies; kept the one played {:.0f} minutes", name,
                   copies.size(), winner.playedTime.TotalMinutes());
    }
    // Writing the winner back alone settles the conflict, so a later read or commit finds a single
    // copy.
    if (!Store(name, {winner})) return post(SavedGameStatus::InternalError, Closed(name));
    post(SavedGameStatus::Success, MetadataOf(name, winner, true));
}

void LocalGameServices::ReadBinaryData(const SavedGameMetadata& game, ReadAnswer answer) {
    record_.Append({{"call", "read"}, {"name", game.name}});
    const Outcome outcome = OutcomeOf(Step::Read);
    if (outcome == Outcome::NoAnswer) return;
    auto post = [this, &answer](SavedGameStatus status, std::optional<std::string> data) {
        answers_.Post([answer = std::move(answer), status, data = std::move(data)] {
            if (answer) answer(status, data);
        });
    };
    if (!signedIn_) return post(SavedGameStatus::AuthenticationError, std::nullopt);
    // Whether a game is open is known only from the metadata the caller passes in; nothing here
    // tracks it.
    if (!game.isOpen || !IsValidName(game.name))
        return post(SavedGameStatus::BadInputError, std::nullopt);
    if (outcome == Outcome::Fail) return post(SavedGameStatus::InternalError, std::nullopt);
    // A success without data, which the caller must tell apart from a failed read.
    if (outcome == Outcome::NoData) return post(SavedGameStatus::Success, std::nullopt);
    // Checked before Load, which would otherwise parse a file that could not be moved and try to
    // set it aside again.
    if (damaged_.count(game.name) != 0) return post(SavedGameStatus::InternalError, std::nullopt);
    const auto copies = Load(game.name);
    if (!copies || copies->empty()) return post(SavedGameStatus::InternalError, std::nullopt);
    // The chosen copy may itself hold no data; the answer is then a success with none.
    post(SavedGameStatus::Success, Longest(*copies)->data);
}

void LocalGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                     std::string data, CommitAnswer answer) {
    // The size has to be taken here, before the data is moved into the copy.
    record_.Append({{"call", "commit"}, {"name", game.name}, {"bytes", data.size()}});
    const Outcome outcome = OutcomeOf(Step::Commit);
    if (outcome == Outcome::NoAnswer) return;
    auto post = [this, &answer](SavedGameStatus status, SavedGameMetadata meta) {
        answers_.Post([answer = std::move(answer), status, meta = std::move(meta)] {
            if (answer) answer(status, meta);
        });
    };
    if (!signedIn_) return post(SavedGameStatus::AuthenticationError, game);
    if (!game.isOpen || !IsValidName(game.name)) return post(SavedGameStatus::BadInputError, game);
    if (outcome == Outcome::Fail) return post(SavedGameStatus::InternalError, game);
    // Besides giving the old playing time, this moves a damaged file aside, without which Store
    // would refuse to write.
    const auto old = Load(game.name);
    Copy copy;
    copy.data = std::move(data);
    // An update without a playing time keeps the longest one stored: copies of 90 and 40 minutes
    // give 90. With nothing stored it starts at zero.
    copy.playedTime =
        update.playedTime.value_or(old && !old->empty() ? Longest(*old)->playedTime : TimeSpan());
    copy.modifiedUtc = DateTime::SystemUtcNow();
    if (!Store(game.name, {copy})) return post(SavedGameStatus::InternalError, game);
    ++commits_;
    // The returned metadata is closed, so another commit needs a new open.
    post(SavedGameStatus::Success, MetadataOf(game.name, copy, false));
}

// Adds a copy without settling anything, which is how a saved game comes to have several; the next
// open picks the winner. An invalid name is ignored.
void LocalGameServices::AddCopy(const std::string& name, std::optional<std::string> data,
                                TimeSpan playedTime) {
    if (!IsValidName(name)) return;
    std::vector<Copy> copies = Load(name).value_or(std::vector<Copy>{});
    copies.push_back(Copy{std::move(data), playedTime, DateTime::SystemUtcNow()});
    Store(name, copies);
}

// A look that changes nothing: unlike Load, it leaves a damaged file in place and only warns.
// Missing, unreadable and damaged games all come back as an empty list.
std::vector<LocalGameServices::Copy> LocalGameServices::Copies(const std::string& name) const {
    if (folder_.empty()) {
        for (const auto& [key, copies] : memory_) {
            if (key == name) return copies;
        }
        return {};
    }
    const auto text = files::ReadAll(PathOf(name), files::FileKind::Record);
    if (!text) return {};
    auto copies = ParseCopies(*text);
    if (!copies) Log::Warningf("Game services: the saved game {} is damaged", name);
    return copies.value_or(std::vector<Copy>{});
}

std::string LocalGameServices::PathOf(const std::string& name) const {
    return files::Join(folder_, name + ".json");
}

// None when the saved game does not exist. A damaged file (not the
// stand-in's JSON, or data that is not Base64) is moved aside, never
// overwritten; until the next commit the game opens and its read fails.
std::optional<std::vector<LocalGameServices::Copy>> LocalGameServices::Load(
    const std::string& name) {
    if (folder_.empty()) {
        for (const auto& [key, copies] : memory_) {
            if (key == name) return copies;
        }
        return std::nullopt;
    }
    if (!files::ExistsAsName(PathOf(name))) return std::nullopt;
    const auto text = files::ReadAll(PathOf(name), files::FileKind::Record);
    if (!text) return std::nullopt;
    auto copies = ParseCopies(*text);
    // None also stands for damaged here; callers that need the difference look in damaged_.
    if (!copies) {
        KeepAside(name);
        return std::nullopt;
    }
    return copies;
}

// None means the text is damaged, while an empty list is a valid result. The outer shape must be
// right, but an entry that is not an object is skipped and missing numbers become 0.
std::optional<std::vector<LocalGameServices::Copy>> LocalGameServices::ParseCopies(
    std::string_view text) {
    const Json doc = jsontext::ParseOrdered(text);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("copies") ||
        !doc["copies"].is_array())
        return std::nullopt;
    std::vector<Copy> copies;
    for (const auto& c : doc["copies"]) {
        if (!c.is_object()) continue;
        Copy copy;
        if (c.contains("data") && c["data"].is_string()) {
            copy.data = crypto::Base64Decode(c["data"].get<std::string>());
            // One copy that does not decode rejects the whole file, so that it is set aside with
            // all its copies instead of being rewritten without this one.
            if (!copy.data) return std::nullopt;
        }
        copy.playedTime = TimeSpan(NumberOr0(c, "playedTicks"));
        copy.modifiedUtc = DateTime::FromFileTimeUtc(NumberOr0(c, "modifiedFileTime"));
        copies.push_back(std::move(copy));
    }
    return copies;
}

void LocalGameServices::KeepAside(const std::string& name) {
    const DateTime utc = DateTime::SystemUtcNow();
    const std::string path = PathOf(name);
    std::string aside = fmt::format("{}.corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", path, utc.Year(),
                                    utc.Month(), utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
    // The name is exact only to the second, so a second damaged file of the same game within that
    // second gets "-2", the next "-3".
    for (int n = 2; files::ExistsAsName(aside); ++n)
        aside = fmt::format("{}.corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}-{}", path, utc.Year(),
                            utc.Month(), utc.Day(), utc.Hour(), utc.Minute(), utc.Second(), n);
    // Marked before the rename, so the mark holds even when the rename fails; Store then refuses
    // to write while the file is still there.
    damaged_.insert(name);
    if (files::Rename(path, aside)) {
        Log::Errorf("Game services: the saved game {} is damaged; kept as {}", name,
                    files::FileName(aside));
    } else {
        Log::Errorf("Game services: the saved game {} is damaged and could not be moved aside",
                    name);
    }
}

// Replaces the whole list of copies; to add one, the caller loads the list first, as AddCopy does.
// False means that nothing was stored under the name.
bool LocalGameServices::Store(const std::string& name, const std::vector<Copy>& copies) {
    if (folder_.empty()) {
        for (auto& [key, stored] : memory_) {
            if (key == name) {
                stored = copies;
                return true;
            }
        }
        memory_.emplace_back(name, copies);
        return true;
    }
    Json list = Json::array();
    for (const auto& copy : copies) {
        Json c = Json::object();
        // Null marks a copy without data. ParseCopies accepts only strings here, so null reads
        // back as none.
        c["data"] = copy.data ? Json(crypto::Base64Encode(*copy.data)) : Json(nullptr);
        c["playedTicks"] = copy.playedTime.ticks();
        // ParseCopies reads this back with FromFileTimeUtc and the ticks with TimeSpan, so a
        // change of unit or key has to be made in both.
        c["modifiedFileTime"] = copy.modifiedUtc.ToFileTimeUtc();
        list.push_back(std::move(c));
    }
    // A damaged file that could not be moved aside is not written over.
    if (damaged_.count(name) != 0 && files::ExistsAsName(PathOf(name))) {
        Log::Errorf("Game services: the saved game {} is damaged; not storing over it", name);
        return false;
    }
    if (!files::CreateDirectories(folder_) ||
        !files::WriteAtomic(PathOf(name), Json{{"copies", list}}.dump())) {
        Log::Errorf("Game services: could not store the saved game {}", name);
        return false;
    }
    // A good file is in place again, so reads of this game stop failing.
    damaged_.erase(name);
    return true;
}

// ---------------------------------------------------------------------------
// Achievements and leaderboards: what the game reports goes to the record;
// the boards live in memory for the session.

void LocalGameServices::IncrementAchievement(const std::string& id, int steps, DoneAnswer answer) {
    record_.Append({{"call", "incrementAchievement"}, {"id", id}, {"steps", steps}});
    // The sign-in state is captured at the call; signing in before the answer is delivered does
    // not change it.
    answers_.Post([answer = std::move(answer), ok = signedIn_] {
        if (answer) answer(ok);
    });
}

void LocalGameServices::ReportProgress(const std::string& id, double percent, DoneAnswer answer) {
    record_.Append({{"call", "reportProgress"}, {"id", id}, {"percent", percent}});
    answers_.Post([answer = std::move(answer), ok = signedIn_] {
        if (answer) answer(ok);
    });
}

// Finds the board or adds an empty one, so merely loading the scores of an unknown name creates
// it.
std::vector<LeaderboardScore>& LocalGameServices::board(const std::string& name) {
    for (auto& [key, scores] : boards_) {
        if (key == name) return scores;
    }
    boards_.emplace_back(name, std::vector<LeaderboardScore>{});
    return boards_.back().second;
}

void LocalGameServices::ReportScore(const std::string& name, std::int64_t score,
                                    DoneAnswer answer) {
    record_.Append({{"call", "reportScore"}, {"board", name}, {"score", score}});
    const bool ok = signedIn_;
    // A score reported while signed out is recorded but does not reach the board.
    if (ok) {
        std::vector<LeaderboardScore>& scores = board(name);
        auto mine = std::find_if(scores.begin(), scores.end(), [](const LeaderboardScore& s) {
            return s.userId == kLocalUserId;
        });
        if (mine == scores.end()) {
            // The rank is only a placeholder; LoadScores works out ranks on every load.
            scores.push_back({kLocalUserId, score, 0});
        } else {
            // The player has one row that can only rise: 50 reported after 80 leaves 80.
            mine->value = std::max(mine->value, score);
        }
    }
    answers_.Post([answer = std::move(answer), ok] {
        if (answer) answer(ok);
    });
}

void LocalGameServices::LoadScores(const std::string& name, LeaderboardStart /*start*/,
                                   LeaderboardSpan span, int rowCount,
                                   std::function<void(bool, const LeaderboardPage&)> answer) {
    record_.Append({{"call", "loadScores"},
                    {"board", name},
                    {"span", static_cast<int>(span)},
                    {"rows", rowCount}});
    // A copy, so sorting and ranking leave the board in the order in which scores were added.
    std::vector<LeaderboardScore> scores = board(name);
    // Stable, so equal scores stay in the order they were added, yet each row gets its own rank:
    // 80, 80 and 50 become 1, 2 and 3.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const auto& a, const auto& b) { return a.value > b.value; });
    LeaderboardPage page;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        scores[i].rank = static_cast<long>(i) + 1;
        // Taken before the row limit applies: a player ranked fifth on a page of three rows is
        // missing from the rows but still reported here.
        if (scores[i].userId == kLocalUserId) page.player = scores[i];
        // Compared as signed numbers, so a row count of zero or less gives no rows.
        if (static_cast<int>(i) < rowCount) page.scores.push_back(scores[i]);
    }
    answers_.Post([answer = std::move(answer), page = std::move(page), ok = signedIn_] {
        // When signed out the caller gets false and an empty page, although the scores were worked
        // out.
        if (answer) answer(ok, ok ? page : LeaderboardPage{});
    });
}

// Profiles follow the order of the ids, and unknown ids are left out. The result can be shorter
// than the request, so callers must match by id and not by position. No sign-in is needed.
void LocalGameServices::LoadUsers(const std::vector<std::string>& ids,
                                  std::function<void(const std::vector<UserProfile>&)> answer) {
    record_.Append({{"call", "loadUsers"}, {"count", ids.size()}});
    std::vector<UserProfile> found;
    for (const std::string& id : ids) {
        const auto it = std::find_if(users_.begin(), users_.end(),
                                     [&](const UserProfile& u) { return u.id == id; });
        if (it != users_.end()) found.push_back(*it);
    }
    answers_.Post([answer = std::move(answer), found = std::move(found)] {
        if (answer) answer(found);
    });
}

// Each call adds a row and a profile without looking for earlier ones. A user added twice has two
// rows, and LoadUsers finds the name given first.
void LocalGameServices::AddRemoteScore(const std::string& name, const LeaderboardScore& score,
                                       const std::string& userName) {
    board(name).push_back(score);
    users_.push_back({score.userId, userName});
}

// None covers both an unknown board and one without a score of the local player. Unlike board(),
// the search does not create the board.
std::optional<std::int64_t> LocalGameServices::BestScore(const std::string& name) const {
    for (const auto& [key, scores] : boards_) {
        if (key != name) continue;
        for (const LeaderboardScore& s : scores) {
            if (s.userId == kLocalUserId) return s.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine

namespace engine {

// No screen is drawn: the request is noted in screensShown_ and in the record, signed in or not.
void LocalGameServices::ShowLeaderboardUI() {
    screensShown_.emplace_back("leaderboards");
    record_.Append({{"call", "showLeaderboardUI"}});
}

void LocalGameServices::ShowAchievementsUI() {
    screensShown_.emplace_back("achievements");
    record_.Append({{"call", "showAchievementsUI"}});
}

}  // namespace engine
