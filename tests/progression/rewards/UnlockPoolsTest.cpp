/*
 * Tests how crate draws pick an unlock from the common, rare and epic lists, and what happens when
 * a list runs dry. The fixture empties the pools the boot filled, and each test adds just the
 * entries it needs or reloads the real progression. A draw takes its entry out of the pool, so
 * lists are made longer than the number of draws where the odds are measured. Marking the drawn
 * item or trick as unlocked is left to the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "RewardRig.h"
#include "economy/CCasItem.h"
#include "economy/CPerk.h"
#include "economy/CPerksManager.h"
#include "economy/DPerks.h"
#include "skater/CSkaterAction.h"
#include "skater/DActions.h"

namespace zandrel::testing {
namespace {

using PM = CProgressionManager;
using Pool = PM::eEpicItemPool;

class UnlockPools : public RewardRig {
protected:
    void SetUp() override {
        RewardRig::SetUp();
        // Runs after the boot, which fills the pools. Seeding comes last so that the draws do not
        // depend on random numbers used up while booting.
        Clear();
        Seed(42);
    }
    void Clear() {
        for (auto& pool : pools().EpicCrateUnlocks) {
            for (auto& list : pool)
                list.clear();
        }
        pools().RareCrateUnlocks.clear();
        pools().CommonCrateUnlocks.clear();
    }
    PM::UnlockList& Epic(Pool pool, PM::eEpicItemType type) {
        return pools().EpicCrateUnlocks[static_cast<std::size_t>(pool)][type];
    }
    // `count` locked items of that class appended to `list`.
    void Items(PM::UnlockList& list, CCasManager::eCasClass casClass, int count) {
        for (int i = 0; i < count; ++i) {
            auto item = std::make_unique<CCasItem>();
            // Numbered by the items made so far in the fixture, so ids stay unique across several
            // calls.
            item->id = item->displayName = "item" + std::to_string(items.size());
            item->Class = casClass;
            CCrateUnlock unlock;
            // The unlock refers to the item by raw pointer. Moving the unique_ptr into `items`
            // leaves the item at its address, and the vector keeps it alive for the rest of the
            // test.
            unlock.Item = item.get();
            list.push_back(unlock);
            items.push_back(std::move(item));
        }
    }
    // How many draws of that crate class came from each item class; "none" counts misses.
    std::map<int, int> Draws(CCasManager::eCasClass casClass, int n) {
        std::map<int, int> out;
        for (int i = 0; i < n; ++i) {
            const auto unlock = pools().GetCrateUnlock(casClass);
            // A result without an item, such as a trick or a perk level, is counted under -1
            // together with the misses.
            ++out[unlock && unlock->Item ? unlock->Item->Class : -1];
        }
        return out;
    }
    // The table's tricks all start unlocked; the first unlockable one, locked again.
    CSkaterAction& LockedTrick() {
        for (CSkaterAction& trick : game().SkaterActionManager->Data().Rows()) {
            // Spins are passed over too, because the pools leave them out.
            if (!trick.IsUnlockable() || CSkaterActionManager::IsSpin(trick.SkaterActionEnum))
                continue;
            trick.SetUnlocked(false);
            // A reference into the game's own table, so locking the trick here is what the pools
            // see.
            return trick;
        }
        throw std::runtime_error("no unlockable trick in the table");
    }
    std::vector<std::unique_ptr<CCasItem>> items;
};

TEST_F(UnlockPools, ACommonCratesSpecialIsRareOneTimeInFiveAndNeverEpic) {
    Items(pools().CommonCrateUnlocks, CCasManager::CAS_COMMON, 3000);
    Items(pools().RareCrateUnlocks, CCasManager::CAS_RARE, 3000);
    Items(Epic(Pool::EARLY, PM::CLOTHING), CCasManager::CAS_EPIC, 3000);
    auto draws = Draws(CCasManager::CAS_COMMON, 2000);
    // One in five of 2000 draws is 400. The epic list is filled as well, so its zero is a rule of
    // the common crate and not a lack of stock.
    EXPECT_NEAR(draws[CCasManager::CAS_RARE], 400, 60);
    EXPECT_EQ(draws[CCasManager::CAS_EPIC], 0);
    EXPECT_EQ(draws[CCasManager::CAS_COMMON] + draws[CCasManager::CAS_RARE], 2000);

    // With no rare entry left the special roll falls back to the common list instead of coming up
    // empty.
    pools().RareCrateUnlocks.clear();
    draws = Draws(CCasManager::CAS_COMMON, 500);
    EXPECT_EQ(draws[CCasManager::CAS_COMMON], 500);
}

TEST_F(UnlockPools, ARareCratesSpecialIsEpicSixteenTimesInAHundred) {
    Items(pools().RareCrateUnlocks, CCasManager::CAS_RARE, 3000);
    Items(Epic(Pool::EARLY, PM::CLOTHING), CCasManager::CAS_EPIC, 3000);
    Items(Epic(Pool::EARLY, PM::TRICKUPGRADES), CCasManager::CAS_EPIC, 3000);
    Items(Epic(Pool::EARLY, PM::PERKUPGRADES), CCasManager::CAS_EPIC, 3000);
    auto draws = Draws(CCasManager::CAS_RARE, 2000);
    // 16 % of 2000 is 320. Several epic kinds are stocked so that a special finds an epic entry.
    EXPECT_NEAR(draws[CCasManager::CAS_EPIC], 320, 50);
    EXPECT_EQ(draws[CCasManager::CAS_EPIC] + draws[CCasManager::CAS_RARE], 2000);

    pools().RareCrateUnlocks.clear();
    Items(pools().CommonCrateUnlocks, CCasManager::CAS_COMMON, 3000);
    draws = Draws(CCasManager::CAS_RARE, 1000);
    EXPECT_EQ(draws[CCasManager::CAS_RARE], 0);
    // The epic share is unaffected by the missing rares; the other 84 %, about 840 of 1000, drops
    // to the common list.
    EXPECT_NEAR(draws[CCasManager::CAS_COMMON], 840, 50);
}

TEST_F(UnlockPools, EpicSpecialsDrainTheEarlyPoolBeforeTheMassPool) {
    Items(Epic(Pool::EARLY, PM::CLOTHING), CCasManager::CAS_EPIC, 5);
    Items(Epic(Pool::MASS, PM::CLOTHING), CCasManager::CAS_EPIC, 50);
    Items(Epic(Pool::MASS, PM::TRICKUPGRADES), CCasManager::CAS_EPIC, 50);
    Items(pools().RareCrateUnlocks, CCasManager::CAS_RARE, 200);
    EXPECT_EQ(pools().getUnlockTierIndex(), 0);
    int early = 0;
    // Draws that do not hit clothing are met from the rare list, so this can take more than five
    // rounds. Throughout, both mass lists must keep their 50 entries.
    while (!Epic(Pool::EARLY, PM::CLOTHING).empty()) {
        ASSERT_EQ(Epic(Pool::MASS, PM::CLOTHING).size(), 50u);
        ASSERT_EQ(Epic(Pool::MASS, PM::TRICKUPGRADES).size(), 50u);
        const auto unlock = pools().GetCrateUnlock(CCasManager::CAS_EPIC);
        ASSERT_TRUE(unlock);
        early += unlock->Item->Class == CCasManager::CAS_EPIC;
        // Drawn entries are unlocked when paid; the pools follow them.
        unlock->Item->SetUnlocked(true);
    }
    // The five epic items drawn are exactly the five of the early pool, and the tier then moves
    // from 0 to 1.
    EXPECT_EQ(early, 5);
    EXPECT_EQ(pools().getUnlockTierIndex(), 1);
    const std::size_t rare = pools().RareCrateUnlocks.size();
    ASSERT_TRUE(pools().GetCrateUnlock(CCasManager::CAS_EPIC));
    // One draw removes exactly one entry, from either mass list or from the rares, so the three
    // sizes together fall by one.
    EXPECT_EQ(Epic(Pool::MASS, PM::CLOTHING).size() + Epic(Pool::MASS, PM::TRICKUPGRADES).size() +
                  pools().RareCrateUnlocks.size(),
              100u + rare - 1u);
}

TEST_F(UnlockPools, WithEveryListEmptyNothingIsDrawn) {
    // A tier of -1 says that no epic pool has anything left.
    EXPECT_EQ(pools().getUnlockTierIndex(), -1);
    for (auto casClass : {CCasManager::CAS_COMMON, CCasManager::CAS_RARE, CCasManager::CAS_EPIC})
        EXPECT_FALSE(pools().GetCrateUnlock(casClass));
}

TEST_F(UnlockPools, AListOfUpgradesOfLockedTricksCountsAsEmptyAndTheDrawEnds) {
    CSkaterAction& trick = LockedTrick();
    CCrateUnlock upgrade;
    upgrade.Type = CCrateUnlock::TRICKUPGRADE;
    upgrade.Action = &trick;
    CCrateUnlock newTrick = upgrade;
    newTrick.Type = CCrateUnlock::TRICK;
    Epic(Pool::EARLY, PM::TRICKS).push_back(newTrick);
    // The trick they belong to is locked, so none of these ten may be drawn. The draw has to treat
    // the list as empty and still come to an end.
    for (int i = 0; i < 10; ++i)
        Epic(Pool::EARLY, PM::TRICKUPGRADES).push_back(upgrade);
    Items(pools().CommonCrateUnlocks, CCasManager::CAS_COMMON, 500);
    int tricks = 0, common = 0;
    for (int i = 0; i < 300; ++i) {
        const auto unlock = pools().GetCrateUnlock(CCasManager::CAS_EPIC);
        ASSERT_TRUE(unlock);
        ASSERT_NE(unlock->Type, CCrateUnlock::TRICKUPGRADE);
        tricks += unlock->Type == CCrateUnlock::TRICK;
        common += unlock->Type == CCrateUnlock::CAS;
        // Put back after each hit, so the single entry does not run out and the share can be
        // measured over 300 draws.
        if (unlock->Type == CCrateUnlock::TRICK) Epic(Pool::EARLY, PM::TRICKS).push_back(newTrick);
    }
    // The clothing roll (25 %) passes to the trick list; the rest falls to the common list.
    EXPECT_NEAR(tricks, 75, 25);
    EXPECT_EQ(tricks + common, 300);
    EXPECT_EQ(Epic(Pool::EARLY, PM::TRICKUPGRADES).size(), 10u);
}

TEST_F(UnlockPools, ThePoolsFollowTheTrickTableAndThePerks) {
    pools().loadProgression();
    std::map<const CSkaterAction*, int> upgrades;
    for (const auto& pool : pools().EpicCrateUnlocks) {
        for (const auto& list : pool) {
            for (const CCrateUnlock& unlock : list) {
                if (!unlock.Action) continue;
                EXPECT_FALSE(CSkaterActionManager::IsSpin(unlock.Action->SkaterActionEnum));
                if (unlock.Type == CCrateUnlock::TRICKUPGRADE) ++upgrades[unlock.Action];
            }
        }
    }
    ASSERT_FALSE(upgrades.empty());
    // One entry is left for each level still to be gained: a trick whose upgrade index is 2 has 7
    // entries.
    for (const auto& [trick, count] : upgrades)
        EXPECT_EQ(count, 9 - trick->UpgradeUnlockedIndex()) << trick->DisplayName;
    // Eight perks at level 0, nine levels each, all from the mass pool.
    EXPECT_EQ(Epic(Pool::MASS, PM::PERKUPGRADES).size(), 72u);
    EXPECT_TRUE(Epic(Pool::EARLY, PM::PERKUPGRADES).empty());

    // Drawing and paying never hands out a level of a trick still locked.
    for (int i = 0; i < 400; ++i) {
        const auto unlock = pools().GetCrateUnlock(CCasManager::CAS_EPIC);
        // The pools can be exhausted before 400 draws, which is a valid end.
        if (!unlock) break;
        if (unlock->Type == CCrateUnlock::TRICKUPGRADE) {
            EXPECT_TRUE(unlock->Action->Unlocked());
        }
        // Unlocked as paying would do, which makes the trick's own upgrades eligible for later
        // draws.
        if (unlock->Type == CCrateUnlock::TRICK) unlock->Action->SetUnlocked(true);
    }
}

TEST_F(UnlockPools, ASavedRewardFindsItsUnlockAgain) {
    pools().loadProgression();
    CSkaterAction& trick = LockedTrick();
    CCrateUnlock unlock;
    unlock.Type = CCrateUnlock::TRICK;
    unlock.Action = &trick;
    // A saved reward is known by its type and key. Looking it up must lead back to the same trick
    // object, not merely to an equal one.
    const auto found = pools().FindUnlock(CCrateUnlock::TRICK, PM::UnlockKey(unlock));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Action, &trick);
    CPerk& perk = *game().PerksManager->data->Perks[CPerksManager::PERK_CRATE];
    CCrateUnlock level;
    level.Type = CCrateUnlock::PERKUPGRADE;
    level.Perk = &perk;
    EXPECT_EQ(pools().FindUnlock(CCrateUnlock::PERKUPGRADE, PM::UnlockKey(level))->Perk, &perk);
    EXPECT_FALSE(pools().FindUnlock(CCrateUnlock::CAS, "no such item"));
    // An unknown type gives no unlock, just like an unknown key.
    EXPECT_FALSE(pools().FindUnlock(17, "1"));
    const std::size_t before = Epic(Pool::MASS, PM::PERKUPGRADES).size();
    pools().RemoveFromPools(level);
    // The perk has an entry for each level, but removing one unlock takes away a single entry and
    // leaves the others.
    EXPECT_EQ(Epic(Pool::MASS, PM::PERKUPGRADES).size(), before - 1);
}

}  // namespace
}  // namespace zandrel::testing
