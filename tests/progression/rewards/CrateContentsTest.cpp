/*
 * Checks what crates hold and what opening their cards pays. SetCrateRewards draws the cards into
 * CrateRewards and OpenCrateReward pays one of them into the save, so the tests compare the save
 * before and after. The unlock pools start empty and a reward table can be cut to one row, which
 * leaves the outcome under test as the main thing that varies. A new fill first pays cards that
 * were left unopened, so loops that measure payouts open the whole crate before the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "RewardRig.h"
#include "economy/CCasItem.h"
#include "economy/CShopManager.h"
#include "economy/DShop.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel::testing {
namespace {

class CrateContents : public RewardRig {
protected:
    void SetUp() override {
        RewardRig::SetUp();
        EmptyPools();
    }
    void EmptyPools() {
        // Only the innermost lists are cleared, so the nested structure of the epic pools keeps
        // its shape.
        for (auto& pool : pools().EpicCrateUnlocks) {
            for (auto& list : pool)
                list.clear();
        }
        pools().RareCrateUnlocks.clear();
        pools().CommonCrateUnlocks.clear();
    }
    // A locked wardrobe item in the rare list.
    CCasItem& RareItem(const std::string& name) {
        auto item = std::make_unique<CCasItem>();
        item->id = name;
        item->displayName = name;
        item->Class = CCasManager::CAS_RARE;
        CCrateUnlock unlock;
        unlock.Item = item.get();
        pools().RareCrateUnlocks.push_back(unlock);
        // Moving the pointer does not move the item, so the address stored in the pool and the
        // returned reference hold for as long as items owns it, even when the vector grows.
        items.push_back(std::move(item));
        return *items.back();
    }
    // Every draw of that crate's table takes this one row.
    void OnlyRow(std::vector<CRewardType>& table, R::eRewardType type, float low, float high) {
        // With low equal to high the drawn value is fixed along with the type.
        table = {CRewardType(type, 100.0f, low, high)};
    }
    void OpenAll() {
        for (int i = 0; i < static_cast<int>(rewards().CrateRewards.size()); ++i)
            rewards().OpenCrateReward(i);
    }
    int CountOf(R::eRewardType type) {
        int n = 0;
        for (const CReward& r : rewards().CrateRewards)
            n += r.Type == type;
        return n;
    }
    std::vector<std::unique_ptr<CCasItem>> items;
};

TEST_F(CrateContents, AnEpicCrateHoldsOneSpecialShuffledOntoAnyCard) {
    // Filling a crate takes its special out of the pool. Sixty crates use sixty items, so 200 keep
    // the rare list from running out. The epic lists are empty, which is why the title is Rare
    // Gear.
    for (int i = 0; i < 200; ++i)
        RareItem("jacket" + std::to_string(i));
    std::set<std::size_t> places;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Seed(seed);
        rewards().SetCrateRewards(3, R::CRATE_EPIC);
        ASSERT_EQ(rewards().CrateRewards.size(), 3u);
        EXPECT_EQ(CountOf(R::REWARD_SPECIAL), 1);
        for (std::size_t i = 0; i < 3; ++i) {
            const CReward& r = rewards().CrateRewards[i];
            if (r.Type == R::REWARD_SPECIAL) {
                places.insert(i);
                EXPECT_EQ(r.SpecialTitle, "Rare Gear");
                ASSERT_TRUE(r.Unlock);
                EXPECT_EQ(r.Unlock->Item->displayName, r.SpecialText);
            }
        }
        OpenAll();
    }
    // Over the 60 seeds the special has to turn up on each of the three cards, so a fixed place
    // would fail here.
    EXPECT_EQ(places, (std::set<std::size_t>{0, 1, 2}));
}

TEST_F(CrateContents, ASpecialWithNothingToUnlockIsALargePrize) {
    // The row asks for a special while the pools are empty, so every draw has to fall back to
    // large drinks or large coins.
    OnlyRow(rewards().data.CommonCrateRewardTypes, R::REWARD_SPECIAL, 0, 0);
    int drinks = 0, coins = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Seed(seed);
        rewards().SetCrateRewards(1, R::CRATE_COMMON);
        const CReward& r = rewards().CrateRewards.at(0);
        if (r.Type == R::REWARD_DRINKLARGE) {
            ++drinks;
            EXPECT_TRUE(r.Value == 2 || r.Value == 3) << r.Value;
        } else {
            ASSERT_EQ(r.Type, R::REWARD_COINLARGE);
            ++coins;
            EXPECT_GE(r.Value, 800);
            EXPECT_LE(r.Value, 999);
        }
        OpenAll();
    }
    // 30 % of 300 draws is 90. The seeds are fixed, so a run repeats its result; the margin allows
    // for the spread of the draws.
    EXPECT_NEAR(drinks, 90, 30);  // 30 %
    EXPECT_EQ(drinks + coins, 300);
}

TEST_F(CrateContents, ASecondSpecialInOneCrateIsALargePrize) {
    // Two items are available, so the second card misses out because of the limit of one special
    // per crate and not for lack of stock.
    RareItem("cap");
    RareItem("hoodie");
    OnlyRow(rewards().data.RareCrateRewardTypes, R::REWARD_SPECIAL, 0, 0);
    Seed(5);
    rewards().SetCrateRewards(2, R::CRATE_RARE);
    EXPECT_EQ(rewards().CrateRewards[0].Type, R::REWARD_SPECIAL);
    EXPECT_TRUE(rewards().CrateRewards[1].Type == R::REWARD_COINLARGE ||
                rewards().CrateRewards[1].Type == R::REWARD_DRINKLARGE);
    // One item is left: the second card took nothing from the pool before it became a large prize.
    EXPECT_EQ(pools().RareCrateUnlocks.size(), 1u);
}

TEST_F(CrateContents, EachSpecialPaysItsOwnItemWhenAnotherCrateIsFilledFirst) {
    CCasItem& cap = RareItem("cap");
    CCasItem& hoodie = RareItem("hoodie");
    OnlyRow(rewards().data.RareCrateRewardTypes, R::REWARD_SPECIAL, 0, 0);
    Seed(11);
    rewards().SetCrateRewards(2, R::CRATE_RARE);
    // The name is copied, because the next fill replaces the cards.
    const std::string first = rewards().CrateRewards[0].SpecialText;
    // The crate screen fills the next crate before this one's cards were opened.
    rewards().SetCrateRewards(2, R::CRATE_RARE);
    const std::string second = rewards().CrateRewards[0].SpecialText;
    // The first item left the pool when its crate was filled, so the second crate has to hold the
    // other one.
    ASSERT_NE(first, second);
    // The draw decides which item comes first, so it is looked up by name. The second fill has
    // already paid the first item, while the second stays locked until its card is opened.
    EXPECT_TRUE((first == "cap" ? cap : hoodie).Unlocked());
    EXPECT_FALSE((second == "cap" ? cap : hoodie).Unlocked());
    EXPECT_TRUE(Logged("were not opened; paid now"));
    rewards().OpenCrateReward(0);
    EXPECT_TRUE(cap.Unlocked());
    EXPECT_TRUE(hoodie.Unlocked());
}

TEST_F(CrateContents, TheFifthGemPortionFillsTheBarAndPaysAGemWhenOpened) {
    OnlyRow(rewards().data.CommonCrateRewardTypes, R::REWARD_GEMPORTION, 1, 1);
    save().GemPortion = 0;
    const int gems = save().Gems;
    for (int i = 1; i <= 5; ++i) {
        rewards().SetCrateRewards(1, R::CRATE_COMMON);
        // The card shows where the bar will stand: 1, 2, 3, 4, then 0 for a full bar. On the fifth
        // round the save still reads 4 until the card is opened, which sets it to 0 and adds the
        // gem.
        EXPECT_EQ(rewards().CrateRewards[0].Value, i % 5);
        // The bar moves when the card is paid, not when the crate is filled.
        EXPECT_EQ(save().GemPortion, i - 1);
        // True because this was the crate's last unpaid card.
        EXPECT_TRUE(rewards().OpenCrateReward(0));
        EXPECT_EQ(save().GemPortion, i % 5);
        EXPECT_EQ(save().Gems, gems + (i == 5 ? 1 : 0));
    }
}

TEST_F(CrateContents, AFullPalletPaysFromItsRangeExcludingTheTop) {
    OnlyRow(rewards().data.CommonCrateRewardTypes, R::REWARD_COINPALLETPORTION, 1, 1);
    OnlyRow(rewards().data.RareCrateRewardTypes, R::REWARD_DRINKPALLETPORTION, 1, 1);
    std::set<int> coins, drinks;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Seed(seed);
        // One portion short: the coin pallet is full at 20, so the card shows 0 and carries its
        // payout as text in SpecialLevel. The drink pallet below fills at 30 in the same way.
        save().CoinPalletPortion = 19;
        const int coinsBefore = save().Coins;
        rewards().SetCrateRewards(1, R::CRATE_COMMON);
        const CReward& coin = rewards().CrateRewards.at(0);
        ASSERT_EQ(coin.Value, 0);
        coins.insert(std::stoi(coin.SpecialLevel));
        const int paid = std::stoi(coin.SpecialLevel);
        OpenAll();
        EXPECT_EQ(save().CoinPalletPortion, 0);
        EXPECT_EQ(save().Coins - coinsBefore, paid);

        save().DrinkPalletPortion = 29;
        const int drinksBefore = save().Drinks;
        rewards().SetCrateRewards(1, R::CRATE_RARE);
        const int poured = std::stoi(rewards().CrateRewards.at(0).SpecialLevel);
        drinks.insert(poured);
        OpenAll();
        EXPECT_EQ(save().Drinks - drinksBefore, poured);
    }
    // 300 draws cannot cover a thousand coin amounts, so only the limits are checked. Drinks have
    // ten possible amounts, so both 20 and 29 are expected to turn up.
    EXPECT_GE(*coins.begin(), 2000);
    EXPECT_LE(*coins.rbegin(), 2999);
    EXPECT_EQ(*drinks.begin(), 20);
    EXPECT_EQ(*drinks.rbegin(), 29);
}

TEST_F(CrateContents, CardsOpenedInAnyOrderPayThePalletTheyShowed) {
    OnlyRow(rewards().data.EpicCrateRewardTypes, R::REWARD_COINPALLETPORTION, 1, 1);
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Seed(seed);
        // The crate holds two pallet portions and one special. The first portion fills the pallet
        // and shows 0, the second starts it again at 1.
        save().CoinPalletPortion = 19;
        rewards().SetCrateRewards(3, R::CRATE_EPIC);
        int shown = 0, zeros = 0;
        for (const CReward& r : rewards().CrateRewards) {
            if (r.Type == R::REWARD_COINPALLETPORTION && r.Value == 0) {
                shown += std::stoi(r.SpecialLevel);
                ++zeros;
            }
            // With the pools empty the special becomes a large prize. Its coins count towards the
            // total; large drinks do not.
            if (r.Type == R::REWARD_COINLARGE) shown += r.Value;
        }
        EXPECT_EQ(zeros, 1);
        const int coins = save().Coins;
        // Opening out of order must change neither the payout fixed at the fill nor the final bar,
        // which ends at 1 either way.
        for (int i : {2, 0, 1})
            rewards().OpenCrateReward(i);
        EXPECT_EQ(save().Coins - coins, shown);
        EXPECT_EQ(save().CoinPalletPortion, 1);
    }
}

// One row of the coin rule, where paid is the value on the card. At the end-of-run reveal 100
// times 2.0 is 200 and moves up to 210. A whole ten moves up as well, so both 80 and 85 give 90.
// Elsewhere 85 stays 85 despite the multiplier.
struct CoinCase {
    bool endOfRunReveal;
    float multiplier;
    int drawn, paid;
};

class CrateCoins : public CrateContents, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CrateCoins, FoundCratesScaleAndRoundTheirCoinsElsewhereTheyStand) {
    const CoinCase c = GetParam();
    OnlyRow(rewards().data.CommonCrateRewardTypes, R::REWARD_COIN, static_cast<float>(c.drawn),
            static_cast<float>(c.drawn));
    // With the save-ups used up, no draw can be raised to a large prize, so the card keeps the
    // coins of its row.
    save().SaveUps = rewards().data.SaveUpsMax;
    game().SetGameMode(CGame::MODE_ENDLESS);
    rewards().OnBeginRun();
    rewards().BuffMaxCratesAndCrateCoins(c.multiplier, 0);
    CMenuEndUnlock& reveal = *game().MenuManager->menuEnd->menuEndUnlock;
    if (c.endOfRunReveal) {
        game().MenuManager->SetState(CMenuManager::MENU_END);
        // The end menu and a found crate as the current unlock together mark this fill as an
        // end-of-run reveal.
        reveal.CurrentUnlock = std::make_shared<CUnlock>(CUnlock::UNLOCK_FOUNDCOMMONCRATE, "");
    }
    rewards().SetCrateRewards(1, R::CRATE_COMMON);
    EXPECT_EQ(rewards().CrateRewards[0].Value, c.paid);
    reveal.CurrentUnlock.reset();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CrateCoins, ::testing::Values(
    CoinCase{true,  2.0f, 100, 210},
    CoinCase{true,  1.0f, 100, 110},
    CoinCase{true,  1.0f,  85,  90},
    CoinCase{true,  1.0f,  80,  90},
    CoinCase{false, 2.0f,  85,  85}));
// clang-format on

TEST_F(CrateContents, ACratePackHoldsItsAmountEvenWhenItsWeightsFallShort) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        rewards().SetCrateRewards(3, R::CRATEPACK_EPIC);
        const auto& c = rewards().CrateRewards;
        EXPECT_EQ(c[0].Type, R::REWARD_EPICCRATE);
        EXPECT_EQ(c[1].Type, R::REWARD_RARECRATE);
        EXPECT_EQ(c[2].Type, R::REWARD_COMMONCRATE);
        EXPECT_GE(c[0].Value, 20);
        // The three cards give the number of epic, rare and common crates, and together they must
        // make up the pack's 65.
        EXPECT_EQ(c[0].Value + c[1].Value + c[2].Value, 65);
        OpenAll();
    }
    // These chances add up to 80 instead of 100, yet the pack must still hold its six crates.
    game().ShopManager->data->CratePackItems[2].CrateChances = {10.0f, 30.0f, 40.0f};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        rewards().SetCrateRewards(3, R::CRATEPACK_COMMON);
        const auto& c = rewards().CrateRewards;
        EXPECT_EQ(c[0].Value + c[1].Value + c[2].Value, 6);
        OpenAll();
    }
    const int rare = save().CratesRare;
    rewards().SetCrateRewards(3, R::CRATEPACK_RARE);
    // Read before opening, so the stock can be compared with what the card promised.
    const int packRare = rewards().CrateRewards[1].Value;
    OpenAll();
    EXPECT_EQ(save().CratesRare, rare + packRare);
}

TEST_F(CrateContents, SaveUpsStopAtFourAndWaitForFivePercentProgression) {
    OnlyRow(rewards().data.CommonCrateRewardTypes, R::REWARD_COIN, 100, 100);
    const int goals = game().EndlessManager->GetNumEndlessGoals();
    // Multiplying first matters in whole numbers, since 8 / 100 alone would be 0.
    save().TotalEndlessChecks = goals * 8 / 100;  // 8 % endless, 4 % overall
    ASSERT_EQ(rewards().GetGlobalProgression(), 4);
    Seed(2);
    for (int i = 0; i < 100; ++i) {
        rewards().SetCrateRewards(1, R::CRATE_COMMON);
        EXPECT_EQ(rewards().CrateRewards[0].Value, 100);
    }
    EXPECT_EQ(save().SaveUps, 0);

    save().TotalEndlessChecks = goals;
    ASSERT_GE(rewards().GetGlobalProgression(), 5);
    int large = 0;
    for (int i = 0; i < 200; ++i) {
        rewards().SetCrateRewards(1, R::CRATE_COMMON);
        // The table has only a plain coin row, so a card of another type is a draw that was raised
        // by a save-up.
        large += rewards().CrateRewards[0].Type != R::REWARD_COIN;
    }
    // In 200 fills exactly four are raised; after that SaveUps stays at 4 and the plain coins come
    // back.
    EXPECT_EQ(large, 4);
    EXPECT_EQ(save().SaveUps, 4);
}

TEST_F(CrateContents, AnIndexOutsideTheCrateIsLoggedAndPaysNothing) {
    rewards().SetCrateRewards(1, R::CRATE_COMMON);
    const int coins = save().Coins;
    EXPECT_FALSE(rewards().OpenCrateReward(3));
    EXPECT_FALSE(rewards().OpenCrateReward(-1));
    EXPECT_EQ(save().Coins, coins);
    EXPECT_TRUE(Logged("no crate card 3"));
    // A negative amount gives an empty crate. The coins are compared before this call, because a
    // new fill pays the card still unopened.
    rewards().SetCrateRewards(-2, R::CRATE_COMMON);
    EXPECT_TRUE(rewards().CrateRewards.empty());
}

}  // namespace
}  // namespace zandrel::testing
