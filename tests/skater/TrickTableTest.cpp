/*
 * Checks the trick table, the save entries bound to it and the animation states it names, through
 * the Trick fixture's row(), tricks() and game(). Rows are read by enum value, so the first test
 * pins the order and the offsets between related rows that the table relies on. Later tests change
 * upgrade levels, either through a row's setters or by writing the save and calling RebuildTable,
 * then read back scores, costs, durations and counters. Rows stay bound to entries in the save,
 * which is why a test can change one side and check the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "TrickGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "skater/DActions.h"

namespace {

using zandrel::CProgressionManager;
using zandrel::CSaveManager;
using zandrel::CSkaterAction;
using Trick = zandrel::testing::TrickGame;
using A = zandrel::CSkaterActionManager;

// Fixes the layout: position equals enum value, twins and grab phases sit at constant offsets, and
// the counters agree with a table where everything is bought and nothing is upgraded.
TEST_F(Trick, TableShapeTwinsTriplesAndCounters) {
    const auto& rows = tricks().Data().Rows();
    // Must be an ASSERT: the loops below index rows directly, and a short table would send them
    // past its end.
    ASSERT_EQ(rows.size(), 118u);
    std::set<std::string> names;
    int equipped = 0;
    int unlockable = 0;
    for (int i = 0; i < A::ACTION_END; ++i) {
        const CSkaterAction& r = rows[i];
        EXPECT_EQ(r.SkaterActionEnum, i);
        EXPECT_EQ(r.AnimStateHash, engine::Animator::StringToHash(r.AnimStateName));
        // The rotation rows share the state "Spin", so it is left out of the uniqueness check.
        // Other names must not repeat, since unlockable rows use the state name as their key in
        // the save.
        if (r.AnimStateName != "Spin") {
            EXPECT_TRUE(names.insert(r.AnimStateName).second) << r.AnimStateName;
        }
        // Adds a bool, so the count rises by one for a matching row.
        equipped += r.UnlockGroup() == CProgressionManager::EQUIPPED;
        unlockable += r.IsUnlockable();
        EXPECT_TRUE(r.Unlocked() && r.Purchased()) << i;
    }
    EXPECT_EQ(equipped, 47);
    // Six fewer than the equipped count: the rotation rows from 180 to 1080 are not unlockable,
    // although a row such as 1080 is in the EQUIPPED group.
    EXPECT_EQ(unlockable, 41);
    for (int a = A::ACTION_180; a <= A::ACTION_1080; ++a) {
        EXPECT_EQ(rows[a].AnimStateName, "Spin");
        EXPECT_FALSE(rows[a].IsUnlockable());
    }

    // Backside grinds and slides, then ground flips: each followed by its twin.
    for (int bs :
         {36, 38, 40, 42, 44, 47, 49, 51, 53, 55, 57, 59, 61, 64, 66, 68, 70, 72, 74, 76, 78}) {
        // A twin sits directly after its partner, so 36 is paired with 37. Only the first of the
        // pair carries the EQUIPPED group; the twin has NONE but must keep the same name and
        // score.
        const CSkaterAction& twin = rows[bs + 1];
        EXPECT_EQ(twin.DisplayName, rows[bs].DisplayName) << bs;
        EXPECT_EQ(twin.Score(), rows[bs].Score()) << bs;
        EXPECT_EQ(twin.UnlockGroup(), CProgressionManager::NONE) << bs;
        EXPECT_EQ(rows[bs].UnlockGroup(), CProgressionManager::EQUIPPED) << bs;
    }
    for (int g = A::ACTION_INDY; g <= A::ACTION_MADONNA; ++g) {
        // The grab phases are three blocks in the same order: a grab's Idle row comes 9 places
        // later and its Out row 18. Inserting a grab into one block alone would shift these pairs.
        EXPECT_EQ(rows[g + 9].AnimStateName, rows[g].AnimStateName + "Idle");
        EXPECT_EQ(rows[g + 18].AnimStateName, rows[g].AnimStateName + "Out");
    }

    const zandrel::DActions& data = tricks().Data();
    EXPECT_EQ(data.TotalPurchasable(), 41);
    // 41 unlockable rows times 10 upgrade steps, levels 0 to 9.
    EXPECT_EQ(data.TotalUpgradesPurchasable(), 410);
    EXPECT_EQ(data.TotalPurchased(), 41);
    EXPECT_EQ(data.TotalUpgradesPurchased(), 0);
}

// Compares sample rows of different kinds with literal values. Air flips have 0.85 of the ground
// flip's durations: Varial KickFlip Air ends at 0.3825, which is 0.45 x 0.85. Rows without a timed
// air trick have 0 for both limits.
TEST_F(Trick, RowsAsTheTableGivesThem) {
    struct Row {
        A::eSkaterAction value;
        const char* state;
        const char* name;
        int score;
        CProgressionManager::eUnlockGroup group;
        float durationMin, durationMax;
    };
    constexpr auto E = CProgressionManager::EQUIPPED;
    constexpr auto N = CProgressionManager::NONE;
    const Row cases[] = {
        {A::ACTION_SHOPLOOP01, "ShopLoop01", "", 0, N, 0, 0},
        {A::ACTION_TRANSFER, "Transfer", "Transfer", 50, E, 0, 0},
        {A::ACTION_PLANTTRICKS, "Planttricks", "", 0, N, 0, 0},
        {A::ACTION_NOSEMANUAL, "NoseManual", "Nose Manual", 100, E, 0, 0},
        {A::ACTION_5050, "5050", "50-50", 100, E, 0, 0},
        {A::ACTION_50, "5-0", "5-0", 200, E, 0, 0},
        {A::ACTION_FSOVERCROOKED, "FSOverCrooked", "Over Crook Grind", 200, N, 0, 0},
        {A::ACTION_BSLIPLIDE, "BSLipSlide", "Lip Slide", 100, E, 0, 0},
        {A::ACTION_FSCASPERSLIDE, "FSCasperSlide", "Casper Slide", 200, N, 0, 0},
        {A::ACTION_POPSHOVEIT, "PopShoveIt", "Pop Shove-It", 100, E, 0.3f, 0.4f},
        {A::ACTION_VARIALHEELFLIP, "VarialHeelFlip", "Inward HeelFlip", 150, E, 0.35f, 0.45f},
        {A::ACTION_VARIALKICKFLIP_AIR, "VarialKickFlipAir", "Varial KickFlip", 150, N, 0.2975f,
         0.3825f},
        {A::ACTION_IMPOSSIBLE_AIR, "ImpossibleAir", "Impossible", 100, N, 0.255f, 0.2975f},
        {A::ACTION_INDY, "Indy", "Indy Grab", 100, E, 0.3f, 0.35f},
        {A::ACTION_MADONNA, "Madonna", "Madonna", 200, E, 0.35f, 0.4f},
        {A::ACTION_MELON_IDLE, "MelonIdle", "", 25, N, 0, 0},
        {A::ACTION_JAPAN_IDLE, "JapanIdle", "", 35, N, 0, 0},
        {A::ACTION_MADONNA_OUT, "MadonnaOut", "", 0, N, 0, 0},
        {A::ACTION_ROTATIONTRICKS, "RotationTricks", "", 0, N, 0, 0},
        {A::ACTION_1080, "Spin", "1080", 1080, E, 0, 0},
        {A::ACTION_FRONTFLIP, "FrontFlip", "Frontflip", 100, E, 0, 0},
        {A::ACTION_BACKROLL, "BackRoll", "BackRoll", 100, E, 0, 0},
    };
    for (const Row& c : cases) {
        const CSkaterAction& r = row(c.value);
        // Adds the state name to a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.state);
        EXPECT_EQ(r.AnimStateName, c.state);
        EXPECT_EQ(r.DisplayName, c.name);
        EXPECT_EQ(r.Score(), c.score);
        EXPECT_EQ(r.UnlockGroup(), c.group);
        EXPECT_EQ(r.PurchaseCost(), 0);
        EXPECT_NEAR(r.DurationMin(), c.durationMin, 1e-6f);
        EXPECT_NEAR(r.DurationMax(), c.durationMax, 1e-6f);
    }
}

// A new save holds entries for exactly the unlockable rows, and a row points at its entry instead
// of keeping a copy. Entries start unlocked and bought at level -1, meaning no upgrade.
TEST_F(Trick, ANewSaveGetsOneEntryPerUnlockableRowKeyedByItsState) {
    const zandrel::CSave& save = *game().SaveManager->Save;
    ASSERT_EQ(save.Tricks.size(), 41u);
    EXPECT_EQ(save.Tricks.Find("Spin"), nullptr);
    for (const CSkaterAction& r : tricks().Data().Rows()) {
        const zandrel::CSaveTrick* entry = save.Tricks.Find(r.AnimStateName);
        if (!r.IsUnlockable()) {
            // Spin rows are skipped here because the lookup of their shared key was already
            // checked above.
            if (r.AnimStateName != "Spin") {
                EXPECT_EQ(entry, nullptr) << r.AnimStateName;
            }
            EXPECT_EQ(r.SaveTrick(), nullptr);
            continue;
        }
        // Stops the test before the null entry would be dereferenced below.
        ASSERT_NE(entry, nullptr) << r.AnimStateName;
        EXPECT_EQ(r.SaveTrick(), entry) << "bound, not copied";
        EXPECT_TRUE(entry->Unlocked && entry->Purchased);
        EXPECT_EQ(entry->UpgradeUnlockedIndex, -1);
        EXPECT_EQ(entry->UpgradePurchasedIndex, -1);
    }
    // The setters write through to the entry.
    row(A::ACTION_KICKFLIP).SetUpgradeUnlockedIndex(2);
    row(A::ACTION_KICKFLIP).SetUpgradePurchasedIndex(1);
    // Looks the entry up again by key, so the check goes through the save and not through the row
    // that was just changed.
    EXPECT_EQ(save.Tricks.Find("KickFlip")->UpgradeUnlockedIndex, 2);
    EXPECT_EQ(save.Tricks.Find("KickFlip")->UpgradePurchasedIndex, 1);
}

// Walks the levels from -1 to 9. Score is the base times a level factor: at level 4 a base of 100
// gives 550 and a base of 150 gives 825. Duration falls evenly from longest to shortest, longest -
// (longest - shortest) x level / 9, so KickFlip at level 3 takes 0.4 - 0.1 x 3 / 9 = 0.3667.
TEST_F(Trick, ScoresPricesAndDurationsByUpgradeLevel) {
    struct Level {
        int level;
        int score100, score150, cost;
        float kickflipSeconds;
    };
    const Level levels[] = {
        {-1, 100, 150, 350, 0.4f + 0.1f / 9.0f},
        {0, 190, 285, 750, 0.4f},
        {1, 280, 420, 1250, 0.38888889f},
        {2, 370, 555, 2000, 0.3777778f},
        {3, 460, 690, 3000, 0.3666667f},
        {4, 550, 825, 4500, 0.3555556f},
        {5, 640, 960, 6000, 0.3444444f},
        {6, 730, 1095, 8000, 0.3333333f},
        {7, 820, 1230, 12000, 0.3222222f},
        {8, 909, 1364, 20000, 0.3111111f},
        {9, 1000, 1500, 20000, 0.3f},
    };
    CSkaterAction& kickflip = row(A::ACTION_KICKFLIP);
    CSkaterAction& hardflip = row(A::ACTION_HARDFLIP);
    // Has to run before the loop. A freshly built row at level -1 gives the longest time, while
    // setting -1 through the setter runs the formula and gives 0.4 + 0.1 / 9, about 0.4111.
    EXPECT_FLOAT_EQ(kickflip.AirTrickDuration(), 0.4f) << "no upgrade: the longest";
    // The setter applies the level formula to any level, -1 included.
    for (std::size_t i = 0; i < std::size(levels); ++i) {
        const Level& l = levels[i];
        SCOPED_TRACE(l.level);
        kickflip.SetUpgradePurchasedIndex(l.level);
        hardflip.SetUpgradePurchasedIndex(l.level);
        EXPECT_EQ(kickflip.Score(), l.score100);
        EXPECT_EQ(hardflip.Score(), l.score150);
        EXPECT_EQ(kickflip.UpgradePurchaseCost(), l.cost);
        EXPECT_NEAR(kickflip.AirTrickDuration(), l.kickflipSeconds, 1e-6f);
        // The flip speed belongs to a row that is not upgraded here, so it must stay the same
        // while the other two rows change level.
        EXPECT_FLOAT_EQ(row(A::ACTION_BACKFLIP).FlipRollSpeed(), 550.0f);
        EXPECT_FLOAT_EQ(row(A::ACTION_BACKFLIP).NextFlipRollSpeed(), 550.0f);
        // The next score is the following line of the table; at level 9 the index is held at the
        // last line, so the next score equals the current one.
        EXPECT_EQ(kickflip.NextScore(), levels[std::min(i + 1, std::size(levels) - 1)].score100);
    }
    // Two rows times 11 setter calls. The call with -1 counts as well, so this is a count of calls
    // and not a sum of levels.
    EXPECT_EQ(tricks().Data().TotalUpgradesPurchased(), 22) << "one step counted per purchase call";

    // The air twin follows its ground row's level once the manager copies it.
    CSkaterAction& air = row(A::ACTION_KICKFLIP_AIR);
    // The twin has its own shorter limits, 0.255 to 0.34, so copying the level must also recompute
    // its duration. At -1 the formula again goes a ninth of the range past the longest time.
    for (auto [level, seconds] : {std::pair{-1, 0.34f + 0.085f / 9.0f}, {0, 0.34f}, {9, 0.255f}}) {
        kickflip.SetUpgradePurchasedIndex(level);
        tricks().SyncActionVariantUpgrades(kickflip);
        EXPECT_EQ(air.UpgradePurchasedIndex(), level);
        EXPECT_NEAR(air.AirTrickDuration(), seconds, 1e-6f) << level;
    }
    EXPECT_EQ(air.Score(), 1000);
    // The 22 from above plus the three setter calls on the ground row; the three syncs add
    // nothing.
    EXPECT_EQ(tricks().Data().TotalUpgradesPurchased(), 25) << "twins move no counter";

    CSkaterAction& indy = row(A::ACTION_INDY);
    EXPECT_FLOAT_EQ(indy.AirTrickDuration(), 0.35f);
    // The step after -1 is level 0, whose duration is still the longest, so the first upgrade
    // raises the score but does not shorten the grab.
    EXPECT_FLOAT_EQ(indy.NextAirTrickDuration(), 0.35f);
    indy.SetUpgradePurchasedIndex(9);
    EXPECT_FLOAT_EQ(indy.AirTrickDuration(), 0.3f);
    // ACTION_180 has the value 108, so a - 107 runs from 1 to 6 and the scores from 180 to 1080.
    for (int a = A::ACTION_180; a <= A::ACTION_1080; ++a)
        EXPECT_EQ(row(static_cast<A::eSkaterAction>(a)).Score(), 180 * (a - 107));
}

// Rebuilds the table from an existing save. Stored levels survive, equipped rows are forced to
// unlocked and bought, missing entries are created and unknown keys stay.
TEST_F(Trick, ALoadedSaveKeepsItsLevelsForcesEquippedRowsAndFillsMissingEntries) {
    zandrel::CSave& save = *game().SaveManager->Save;
    zandrel::CSaveTrick stored;
    stored.Unlocked = false;
    stored.Purchased = false;
    stored.UpgradeUnlockedIndex = 6;
    stored.UpgradePurchasedIndex = 4;
    save.Tricks.Set("KickFlip", stored);
    save.Tricks.Set("BSSmith", stored);
    // A record written before the wallpush had an entry, with a stray old key.
    zandrel::CSave older;
    // Copies everything but WallPush, leaving 40 entries; the stray key makes 41, and the rebuild
    // adds WallPush again for the 42 expected below.
    for (const auto& entry : save.Tricks) {
        if (entry.key != "WallPush") older.Tricks.Set(entry.key, entry.value);
    }
    older.Tricks.Set("OldTrick", stored);
    save.Tricks = older.Tricks;
    RebuildTable(CSaveManager::IN_SAVEFILE);

    const CSkaterAction& kickflip = row(A::ACTION_KICKFLIP);
    EXPECT_TRUE(kickflip.Unlocked() && kickflip.Purchased());
    EXPECT_TRUE(save.Tricks.Find("KickFlip")->Unlocked && save.Tricks.Find("KickFlip")->Purchased)
        << "equipped rows are written back as true";
    EXPECT_EQ(kickflip.UpgradeUnlockedIndex(), 6);
    EXPECT_EQ(kickflip.Score(), 550);
    EXPECT_NEAR(kickflip.AirTrickDuration(), 0.4f - 0.1f * 4 / 9, 1e-6f);
    EXPECT_EQ(row(A::ACTION_KICKFLIP_AIR).Score(), 550)
        << "the air flip follows after PostInitialize";
    // A base of 200 times the level 4 factor of 5.5.
    EXPECT_EQ(row(A::ACTION_FSSMITH).Score(), 1100)
        << "the frontside grind follows its backside twin";

    ASSERT_NE(save.Tricks.Find("WallPush"), nullptr);
    EXPECT_EQ(save.Tricks.Find("WallPush")->UpgradePurchasedIndex, -1);
    EXPECT_EQ(row(A::ACTION_WALLPUSH).SaveTrick(), save.Tricks.Find("WallPush"));
    EXPECT_EQ(save.Tricks.size(), 42u) << "the stray key is left for the save's own repairs";
    // Level 4 stands for five bought steps, 0 to 4, on both KickFlip and BSSmith. The synced twins
    // do not add to it.
    EXPECT_EQ(tricks().Data().TotalUpgradesPurchased(), 10);
}

// A damaged record can hold any level; every reader sees one within -1..9.
TEST_F(Trick, StoredLevelsOutsideTheTablesReadAsTheNearestEnd) {
    // Levels are written straight into the entries, past the setters, and the rebuild then has to
    // cope with them.
    zandrel::CSave& save = *game().SaveManager->Save;
    save.Tricks.Find("KickFlip")->UpgradePurchasedIndex = 12;
    save.Tricks.Find("KickFlip")->UpgradeUnlockedIndex = 40;
    save.Tricks.Find("Indy")->UpgradePurchasedIndex = -7;
    save.Tricks.Find("BSSmith")->UpgradePurchasedIndex = 1000000;
    RebuildTable(CSaveManager::IN_SAVEFILE);

    const CSkaterAction& kickflip = row(A::ACTION_KICKFLIP);
    // 12 and 40 both read as 9, while Indy's -7 reads as -1 and so gives the values of a row
    // without upgrades.
    EXPECT_EQ(kickflip.UpgradePurchasedIndex(), 9);
    EXPECT_EQ(kickflip.UpgradeUnlockedIndex(), 9);
    EXPECT_EQ(kickflip.Score(), 1000);
    EXPECT_EQ(kickflip.NextScore(), 1000);
    EXPECT_EQ(kickflip.UpgradePurchaseCost(), 20000);
    EXPECT_FLOAT_EQ(kickflip.AirTrickDuration(), 0.3f);
    EXPECT_EQ(row(A::ACTION_KICKFLIP_AIR).UpgradePurchasedIndex(), 9);

    const CSkaterAction& indy = row(A::ACTION_INDY);
    EXPECT_EQ(indy.UpgradePurchasedIndex(), -1);
    EXPECT_EQ(indy.Score(), 100);
    EXPECT_EQ(indy.NextScore(), 190);
    EXPECT_EQ(indy.UpgradePurchaseCost(), 350);
    EXPECT_FLOAT_EQ(indy.AirTrickDuration(), 0.35f);
    EXPECT_FLOAT_EQ(indy.NextAirTrickDuration(), 0.35f);

    EXPECT_EQ(row(A::ACTION_FSSMITH).Score(), 2000);
    // Ten steps each for KickFlip and BSSmith, none for Indy: the count uses the limited levels,
    // not the stored million.
    EXPECT_EQ(tricks().Data().TotalUpgradesPurchased(), 20);
    // A row counts as its level plus 2, so level 9 gives 11 and level -1 gives 1. The sum of 61
    // over 41 is about 1.49, but the expected average is the whole number 1.
    EXPECT_FLOAT_EQ(tricks().AverageTrickUpgrade(), 1.0f) << "(11 + 11 + 1 + 38 x 1) / 41";
    // The table lookups limit their argument too: -3 gives the cost for level -1, and 99 gives the
    // factor of level 9.
    EXPECT_EQ(tricks().Data().UpgradeCost(-3), 350);
    EXPECT_FLOAT_EQ(tricks().Data().UpgradeScoreFactor(99), 10.0f);
}

// Skater and board are looked up by the same hash, so a state missing from either would leave one
// of them without a clip for that trick.
TEST_F(Trick, EveryStateOfTheTableHasClipsOnBothAnimators) {
    for (const CSkaterAction& r : tricks().Data().Rows()) {
        EXPECT_TRUE(skaterAnim->HasState(r.AnimStateHash))
            << "Skater.anim lacks " << r.AnimStateName;
        EXPECT_TRUE(boardAnim->HasState(r.AnimStateHash)) << "Board.anim lacks " << r.AnimStateName;
    }
}

}  // namespace
