// The bot's tour killed at the two moments a run's or a crate's payment is
// between the screen and the save: during the last crate's reveal, and after
// the run statistics showed the run's coins but before the reveal finished.
// The relaunch pays every card once and keeps the run's coins.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "app/App.h"
#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/Log.h"
#include "progression/rewards/CRewardManager.h"

namespace zandrel::testing {
namespace {

using R = CRewardManager;

// What the killed game held when it died.
struct AtKill {
    int coins = 0;
    int coinsBeforeBanking = 0;
    int drinks = 0;
    int unpaidCoins = 0;  // the unpaid plain coin cards
    int unpaidDrinks = 0;
    bool unpaidPallet = false;
};

// A moment to kill at: true once `game` on `page` is there; `state` notes
// what the game held.
using Moment = std::function<bool(CGame& game, const std::string& page, AtKill& state)>;

// Plays the tour in a child until the moment, writes what it held and dies there.
bool KillTourAt(const std::string& data, const std::string& note, const Moment& moment) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        engine::Log::SetConsole(false);
        std::string error;
        auto options = AppOptions::Parse(
            {"--headless", "--bot", "tour", "--seed", "7", "--seconds", "900", "--data-dir", data},
            error);
        if (!options) _exit(4);
        App app(std::move(*options));
        AtKill state;
        app.WatchFrames([&](CGame& game, const std::string& page) {
            if (!moment(game, page, state)) return;
            std::ofstream out(note);
            out << state.coins << ' ' << state.coinsBeforeBanking << ' ' << state.drinks << ' '
                << state.unpaidCoins << ' ' << state.unpaidDrinks << ' ' << state.unpaidPallet;
            out.close();
            raise(SIGKILL);
        });
        app.Run();
        _exit(3);  // the moment never came
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return WIFSIGNALED(status);
}

AtKill ReadNote(const std::string& note) {
    AtKill s;
    std::ifstream in(note);
    in >> s.coins >> s.coinsBeforeBanking >> s.drinks >> s.unpaidCoins >> s.unpaidDrinks >>
        s.unpaidPallet;
    return s;
}

nlohmann::json Relaunch(const std::string& data, const std::string& report) {
    EXPECT_EQ(RunGame("--headless --seconds 8 --data-dir " + data + " --report " + report), 0);
    return ReadReport(report);
}

int StockOf(const CSave& s) {
    return s.CratesEpic + s.CratesRare + s.CratesCommon + s.CratepacksEpic + s.CratepacksRare +
           s.CratepacksCommon;
}

TEST(BotKill, DuringTheLastCratesRevealEveryCardIsPaidOnceAfterTheRelaunch) {
    TempDir dir;
    const std::string data = dir.File("data");
    const Moment lastCrate = [](CGame& game, const std::string& page, AtKill& state) {
        if (page != "FRONTEND_CRATES/REVEAL" || !game.RewardManager || !game.SaveManager)
            return false;
        const CSave& s = *game.SaveManager->Save;
        const auto& cards = game.RewardManager->CrateRewards;
        const bool owed = std::any_of(cards.begin(), cards.end(),
                                      [](const CReward& card) { return !card.Acquired; });
        // The last crate is filled (its stock taken) and a card is still to take.
        if (StockOf(s) != 0 || !owed) return false;
        state.coins = s.Coins;
        state.drinks = s.Drinks;
        for (const CReward& card : cards) {
            if (card.Acquired) continue;
            if (card.Type == R::REWARD_COIN || card.Type == R::REWARD_COINLARGE)
                state.unpaidCoins += card.Value;
            if (card.Type == R::REWARD_DRINK || card.Type == R::REWARD_DRINKLARGE)
                state.unpaidDrinks += card.Value;
            state.unpaidPallet = state.unpaidPallet || card.Type == R::REWARD_COINPALLETPORTION ||
                                 card.Type == R::REWARD_DRINKPALLETPORTION;
        }
        return true;
    };
    ASSERT_TRUE(KillTourAt(data, dir.File("note"), lastCrate));
    const AtKill at = ReadNote(dir.File("note"));

    const auto first = Relaunch(data, dir.File("r1.json"));
    const auto& progress = first["progress"];
    EXPECT_EQ(progress["crates"]["unpaidRewards"], 0);
    if (at.unpaidPallet) {
        EXPECT_GE(progress["coins"].get<int>(), at.coins + at.unpaidCoins);
    } else {
        EXPECT_EQ(progress["coins"], at.coins + at.unpaidCoins);
        EXPECT_EQ(progress["drinks"], at.drinks + at.unpaidDrinks);
    }
    // And once only.
    const auto second = Relaunch(data, dir.File("r2.json"));
    for (const char* key : {"coins", "drinks", "gems", "crates", "outfitsOwned", "tricks", "perks"})
        EXPECT_EQ(second["progress"][key], progress[key]) << key;
}

TEST(BotKill, BetweenTheRunStatisticsAndTheRevealsEndTheRunsCoinsAreKept) {
    TempDir dir;
    const std::string data = dir.File("data");
    const Moment afterStatistics = [](CGame& game, const std::string& page, AtKill& state) {
        if (!game.SaveManager || !game.SaveManager->Save) return false;
        const CSave& s = *game.SaveManager->Save;
        // The coins before the run banks them, while its statistics show.
        if (page == "END_RUNSTATS") state.coinsBeforeBanking = s.Coins;
        // A drink's continue passes the reveal too, with nothing banked.
        if (page != "END_UNLOCK" || state.coinsBeforeBanking == 0 ||
            s.Coins <= state.coinsBeforeBanking)
            return false;
        state.coins = s.Coins;
        state.drinks = s.Drinks;
        return true;
    };
    ASSERT_TRUE(KillTourAt(data, dir.File("note"), afterStatistics));
    const AtKill at = ReadNote(dir.File("note"));
    ASSERT_GT(at.coins, at.coinsBeforeBanking) << "the run banked coins";

    const auto relaunch = Relaunch(data, dir.File("r.json"));
    EXPECT_EQ(relaunch["progress"]["coins"], at.coins);
    EXPECT_EQ(relaunch["progress"]["drinks"], at.drinks);
}

}  // namespace
}  // namespace zandrel::testing
