/*
 * Checks that a filled crate outlives the game that filled it and is paid exactly once. Successive
 * GameWorld objects boot on the same temporary data directory, so the save on disk is all that
 * links them. Booting pays the cards still owed and empties the saved list, while the paid cards
 * stay visible in CrateRewards. The first test kills a forked child to end the game, and the
 * others let the world go out of scope.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <fstream>

#include "RewardRig.h"

namespace zandrel::testing {
namespace {

using R = CRewardManager;

// One line of the child's report, read back by the parent for comparison with the relaunched game.
struct Card {
    int type, value;
    std::string level;
};

// The full pallet's payout, and large coins when the special found nothing.
int expectedCoinsOf(const std::vector<Card>& cards) {
    int coins = 0;
    for (const Card& c : cards) {
        // Value 0 marks the portion that filled the pallet, and only then is the level read as a
        // number. The other portion shows 1 and adds no coins.
        if (c.type == R::REWARD_COINPALLETPORTION && c.value == 0) coins += std::stoi(c.level);
        if (c.type == R::REWARD_COINLARGE) coins += c.value;
    }
    return coins;
}

// An epic crate of a special and two coin-pallet portions, the first filling
// the pallet, filled in a game that is killed before any card is opened.
void FillAndDie(const std::string& dataDir, const std::string& report) {
    GameWorld::Setup setup;
    setup.world.dataDir = dataDir;
    GameWorld g(setup);
    // _exit skips the exit handlers and buffers copied from the parent test process, and the
    // status lets the parent tell a failed boot from the kill.
    if (!g.Boot()) _exit(3);
    CRewardManager& rewards = *g.game().RewardManager;
    CSave& save = *g.game().SaveManager->Save;
    save.CoinPalletPortion = 19;
    save.GemPortion = 2;
    // Puts the bar positions on disk before the crate is filled, so the relaunch starts from 19
    // and 2.
    g.game().SaveManager->SaveGame();
    rewards.data.EpicCrateRewardTypes = {CRewardType(R::REWARD_COINPALLETPORTION, 100.0f, 1, 1)};
    rewards.SetCrateRewards(3, R::CRATE_EPIC);
    std::ofstream out(report);
    // An empty level is written as a dash, since reading with >> skips blanks and would take the
    // next line's type instead.
    for (const CReward& r : rewards.CrateRewards)
        out << r.Type << ' ' << r.Value << ' ' << (r.SpecialLevel.empty() ? "-" : r.SpecialLevel)
            << '\n';
    // SIGKILL runs no destructors, so the report has to be flushed by hand.
    out.close();
    // This signal cannot be caught, so nothing is saved on the way out: what the relaunch finds
    // was written by the fill itself.
    raise(SIGKILL);
}

TEST(CrateRelaunch, ACrateFilledAndNotOpenedWhenTheGameDiesPaysOnceAfterTheRelaunch) {
    TempDir dir;
    const std::string report = dir.File("crate.txt");
    const std::string data = dir.path() + "/data";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never returns from this call, so the checks below run only in the parent.
    if (child == 0) FillAndDie(data, report);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    std::vector<Card> filled;
    std::ifstream in(report);
    for (Card c; in >> c.type >> c.value >> c.level;)
        filled.push_back(c);
    ASSERT_EQ(filled.size(), 3u);

    // The relaunch pays the owed cards before the front end: no page could
    // reach them, since the crates button shows only with crates in stock.
    GameWorld::Setup setup;
    setup.world.dataDir = data;
    int coinsAfter = 0, gemsAfter = 0;
    {
        // The inner scope ends this game before the next one boots on the same directory.
        GameWorld g(setup);
        ASSERT_TRUE(g.Boot());
        CRewardManager& rewards = *g.game().RewardManager;
        CSave& save = *g.game().SaveManager->Save;
        ASSERT_EQ(rewards.CrateRewards.size(), 3u);
        int special = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(rewards.CrateRewards[i].Type, filled[i].type);
            EXPECT_TRUE(rewards.CrateRewards[i].Acquired);
            special += rewards.CrateRewards[i].Type == R::REWARD_SPECIAL;
        }
        // The special may have turned into a large prize at the fill, so none is allowed as well.
        EXPECT_LE(special, 1);
        EXPECT_TRUE(save.CrateRewards.empty());
        // The pallet's payout as its card showed it, and the bar moved once.
        EXPECT_GT(expectedCoinsOf(filled), 0);
        // From 19 the first portion fills the pallet and the second leaves it at 1. Paying the
        // cards twice would move it further.
        EXPECT_EQ(save.CoinPalletPortion, 1);
        EXPECT_EQ(save.GemPortion, 2);
        coinsAfter = save.Coins;
        gemsAfter = save.Gems;
        // The child never changed Coins, so 6000 is the balance of a new save and the rest comes
        // from the cards.
        EXPECT_EQ(coinsAfter, 6000 + expectedCoinsOf(filled));
    }
    GameWorld g(setup);
    ASSERT_TRUE(g.Boot());
    EXPECT_TRUE(g.game().RewardManager->CrateRewards.empty());
    EXPECT_EQ(g.game().SaveManager->Save->Coins, coinsAfter);
    EXPECT_EQ(g.game().SaveManager->Save->Gems, gemsAfter);
}

// Killed again after one card: that card is paid, the rest at the relaunch.
TEST(CrateRelaunch, ACardPaidBeforeTheGameDiesIsNotPaidAgain) {
    TempDir dir;
    GameWorld::Setup setup;
    setup.world.dataDir = dir.path();
    int coins = 0;
    {
        GameWorld g(setup);
        ASSERT_TRUE(g.Boot());
        CRewardManager& rewards = *g.game().RewardManager;
        rewards.data.RareCrateRewardTypes = {CRewardType(R::REWARD_COIN, 100.0f, 40, 40)};
        rewards.SetCrateRewards(2, R::CRATE_RARE);
        coins = g.game().SaveManager->Save->Coins;
        // False because one card is still unpaid; the opened card itself has been paid.
        ASSERT_FALSE(rewards.OpenCrateReward(0));
        EXPECT_TRUE(g.game().SaveManager->Save->CrateRewards.at(0).Acquired) << "saved at once";
    }
    GameWorld g(setup);
    ASSERT_TRUE(g.Boot());
    // Coins were read before either card was paid: 40 for the opened card and 40 for the owed one.
    // Paying the first again would give 120.
    EXPECT_EQ(g.game().SaveManager->Save->Coins, coins + 40 + 40);
    EXPECT_TRUE(g.game().SaveManager->Save->CrateRewards.empty());
}

TEST(CrateRelaunch, ATamperedSavedCrateIsCutToThreeCardsOfBoundedValue) {
    TempDir dir;
    GameWorld::Setup setup;
    setup.world.dataDir = dir.path();
    {
        GameWorld g(setup);
        ASSERT_TRUE(g.Boot());
        CSave& save = *g.game().SaveManager->Save;
        CSaveReward coins;
        coins.Type = R::REWARD_COIN;
        coins.Value = 2'000'000'000;
        // Only the first three entries matter after the cut: the oversized coins, the unknown type
        // and the special without an item.
        save.CrateRewards.assign(50, coins);
        CSaveReward unknown;
        unknown.Type = 99;
        save.CrateRewards[1] = unknown;
        CSaveReward special;
        special.Type = R::REWARD_SPECIAL;
        special.UnlockType = CCrateUnlock::CAS;
        special.UnlockKey = "no such item";
        save.CrateRewards[2] = special;
        g.game().SaveManager->SaveGame();
    }
    std::vector<std::string> logged;
    // Added before Boot, because the saved crate is checked and reported during the boot. The
    // listener holds a reference to logged, so it is removed once the boot is done.
    const int listener = engine::Log::AddListener(
        [&](engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
    GameWorld g(setup);
    ASSERT_TRUE(g.Boot());
    engine::Log::RemoveListener(listener);
    const auto& cards = g.game().RewardManager->CrateRewards;
    // Of the three entries kept, the unknown type is dropped. The coins are capped at 1,000,000,
    // and the special that matches no item becomes a large prize.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].Value, 1'000'000);
    EXPECT_TRUE(cards[1].Type == R::REWARD_COINLARGE || cards[1].Type == R::REWARD_DRINKLARGE);
    auto said = [&](const std::string& part) {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(said("holds 50 rewards"));
    EXPECT_TRUE(said("kind 99 is unknown"));
    EXPECT_TRUE(said("names nothing the game has"));
}

}  // namespace
}  // namespace zandrel::testing
