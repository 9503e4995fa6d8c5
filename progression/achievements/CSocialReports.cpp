// The reward manager's platform reports: achievements and leaderboards on
// the game services, and leaderboard pages into menu rows. Every answer
// comes later on the main thread; a page's answers carry the token of their
// load, so an answer for a load that another has replaced writes nothing.
#include <memory>
#include <string>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel {

ZANDREL_NAME_OF(CRewardManager, eSocialAchievement, ZANDREL_SOCIAL_ACHIEVEMENTS)

ZANDREL_NAME_OF(CRewardManager, eSocialLeaderboard, ZANDREL_SOCIAL_LEADERBOARDS)

namespace {

// A remote name can hold no colour tag: "<" becomes a look-alike.
std::string EscapeMarkup(const std::string& name) {
    // The replacement takes several bytes in UTF-8, so strings are appended, not single chars.
    // Other bytes pass unchanged, and multi-byte names survive because no byte inside a UTF-8
    // sequence equals "<".
    std::string out;
    for (const char c : name)
        out += c == '<' ? std::string("\u2039") : std::string(1, c);
    return out;
}

// A row may come without a text object, so null is skipped here and the callers need no check.
void Write(engine::UiText* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Values up to 9, negative ones included, are printed as they are; from 10 on the thousands format
// is used. The cast to double is exact up to 2 to the power of 53.
std::string CRewardManager::ScoreText(std::int64_t value) {
    return value > 9 ? engine::format::Thousands(static_cast<double>(value))
                     : std::to_string(value);
}

// The enum value indexes the id table, so the range check comes before the lookup. An empty id or
// absent game services ends the call with nothing but its trace.
void CRewardManager::UpdateSocialAchievement(eSocialAchievement achievement) {
    engine::TraceCall(*this, "CRewardManager::UpdateSocialAchievement({})", NameOf(achievement));
    if (achievement < 0 || achievement >= static_cast<int>(socialAchievementsAndroid.size()))
        return;
    const std::string& id = socialAchievementsAndroid[achievement];
    auto* services = world().GetSystem<engine::GameServices>();
    if (id.empty() || !services) return;
    const std::string name(NameOf(achievement));
    // Values up to COMMONER advance by one step for each call; the later ones are reported as
    // 100.0 in a single call.
    if (achievement <= COMMONER) {
        services->IncrementAchievement(id, 1, [name](bool ok) {
            engine::Log::Info(std::string(ok ? "Achievement Increment SUCCEEDED: "
                                             : "Achievement Increment FAILED: ") +
                              name + ": 100");
        });
        // Without this return a stepped achievement would also be reported as 100.0 below.
        return;
    }
    services->ReportProgress(id, 100.0, [name](bool ok) {
        engine::Log::Info(
            std::string(ok ? "Achievement Report SUCCEEDED: " : "Achievement Report FAILED: ") +
            name + ": 100");
    });
}

void CRewardManager::ReportSocialLeaderboard(eSocialLeaderboard leaderboard, int amount) {
    engine::TraceCall(*this, "CRewardManager::ReportSocialLeaderboard({}, {})", NameOf(leaderboard),
                      amount);
    if (leaderboard < 0 || leaderboard >= static_cast<int>(socialLeaderboardsAndroid.size()))
        return;
    const std::string& id = socialLeaderboardsAndroid[leaderboard];
    auto* services = world().GetSystem<engine::GameServices>();
    if (id.empty() || !services) return;
    const std::string name(NameOf(leaderboard));
    // The callback holds copies of the name and amount and no pointer to the manager, so a late
    // answer depends on nothing from this call.
    services->ReportScore(id, amount, [name, amount](bool ok) {
        engine::Log::Info(
            std::string(ok ? "Leaderboard Post SUCCEEDED: " : "Leaderboard Post FAILED: ") + name +
            ": " + std::to_string(amount));
    });
}

// Collects plain pointers and takes no ownership, so the menu objects must live until the load
// that uses them has been answered. Null entries keep their place, so index i means the same row
// in the three lists.
CRewardManager::LeaderboardRows CRewardManager::Rows(const Labels& names, const Labels& scores,
                                                     const Markers& indicators,
                                                     engine::UiText* playerName,
                                                     engine::UiText* playerScore) {
    LeaderboardRows rows;
    for (const auto& name : names)
        rows.nameTexts.push_back(name.get());
    for (const auto& score : scores)
        rows.scoreTexts.push_back(score.get());
    for (const auto& marker : indicators)
        rows.playerIndicators.push_back(marker.get());
    rows.playerName = playerName;
    rows.playerScore = playerScore;
    return rows;
}

void CRewardManager::LoadSocialLeaderboard(engine::LeaderboardStart start,
                                           engine::LeaderboardSpan timeSpan,
                                           eSocialLeaderboard leaderboard, int rowCount,
                                           const LeaderboardRows& rows) {
    engine::TraceCall(*this, "CRewardManager::LoadSocialLeaderboard({}, {}, {}, {})",
                      engine::NameOf(start), engine::NameOf(timeSpan), NameOf(leaderboard),
                      rowCount);
    // Raised before the rows are reset, and even if the call returns early below, so that an older
    // load cannot write over the placeholders. If the earlier load got 5, this one gets 6, and the
    // answer carrying 5 is dropped.
    const std::uint64_t token = ++leaderboardToken;
    // The name list sets the number of rows. The score and marker lists may be shorter, so each
    // index is checked against its own list.
    for (std::size_t i = 0; i < rows.nameTexts.size(); ++i) {
        Write(rows.nameTexts[i], "---");
        if (i < rows.scoreTexts.size()) Write(rows.scoreTexts[i], "0");
        if (i < rows.playerIndicators.size() && rows.playerIndicators[i])
            rows.playerIndicators[i]->SetActive(false);
    }
    Write(rows.playerName, "(-) Me:");
    Write(rows.playerScore, "0");
    auto* services = world().GetSystem<engine::GameServices>();
    // The placeholders are already in place, so without services or with a leaderboard out of
    // range the page simply stays on them.
    if (!services || leaderboard < 0 ||
        leaderboard >= static_cast<int>(socialLeaderboardsAndroid.size()))
        return;
    // The rows are copied into the callback because the caller's object may be gone by then, while
    // the manager is held by plain pointer and must still exist. A failed load keeps the
    // placeholders.
    services->LoadScores(socialLeaderboardsAndroid[leaderboard], start, timeSpan, rowCount,
                         [this, token, rows](bool ok, const engine::LeaderboardPage& page) {
                             if (ok) socialLeaderboardLoaded(token, page, rows);
                         });
}

void CRewardManager::socialLeaderboardLoaded(std::uint64_t token,
                                             const engine::LeaderboardPage& page,
                                             const LeaderboardRows& rows) {
    if (token != leaderboardToken) return;
    std::vector<std::string> ids;
    for (const engine::LeaderboardScore& score : page.scores)
        ids.push_back(score.userId);
    // The player's own line needs no user lookup, so it is filled before the second request. If
    // the page has no player entry, the line keeps its dash and 0.
    if (page.player) {
        Write(rows.playerName, "(" + std::to_string(page.player->rank) + ") Me:");
        Write(rows.playerScore, ScoreText(page.player->value));
    }
    auto* services = world().GetSystem<engine::GameServices>();
    if (!services) return;
    // The names shown come from the user profiles, so a second request is made with the ids
    // gathered from the scores.
    services->LoadUsers(ids, [this, token, rows,
                              page](const std::vector<engine::UserProfile>& users) {
        // Checked again because another load may have started between the page's answer and this
        // one.
        if (token != leaderboardToken) return;
        // The shorter list ends the loop: with 10 rows and 4 scores, rows 0 to 3 are written and
        // the rest keep their placeholders.
        for (std::size_t i = 0; i < rows.nameTexts.size() && i < page.scores.size(); ++i) {
            const engine::LeaderboardScore& score = page.scores[i];
            std::string name = "---";
            std::string value = "0";
            // Profiles are matched by id and not by position, so the answer's order does not
            // matter. A score whose user is not among them shows the placeholder name and 0, even
            // though its value is known.
            for (const engine::UserProfile& user : users) {
                if (user.id != score.userId) continue;
                name = "(" + std::to_string(score.rank) + ") " + EscapeMarkup(user.userName) + ":";
                value = ScoreText(score.value);
                const bool mine = page.player && page.player->userId == score.userId;
                // The load switched the markers off, so only the player's own row has to be
                // switched on.
                if (mine && i < rows.playerIndicators.size() && rows.playerIndicators[i])
                    rows.playerIndicators[i]->SetActive(true);
                break;
            }
            Write(rows.nameTexts[i], name);
            if (i < rows.scoreTexts.size()) Write(rows.scoreTexts[i], value);
        }
    });
}

}  // namespace zandrel
