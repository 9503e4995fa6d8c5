/*
 * Checks how a requested trick becomes a performed action, an animation state, points and sounds,
 * and then the rules and tables behind that choice: variants, category ranges, assigned slots,
 * upgrade copying and random names. Each test gets a freshly booted game from the fixture. Tests
 * that need the HUD open call StartRun first, and Ride has to come before an action whose variant
 * depends on side or lip. The category ranges are written as raw enum numbers, so inserting an
 * action shifts them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TrickGame.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/achievements/CAchievement.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CMenuManager;
using Tricks = zandrel::testing::TrickGame;
using A = zandrel::CSkaterActionManager;

// Each case requests one action under a given side and lip and lists what should come out. The
// recorded action and the state played are separate expectations: a LANDMANUAL request is recorded
// as MANUAL, yet both animators play "LandManual".
TEST_F(Tricks, DoActionPlaysTheVariantOnBothAnimatorsAndScoresIt) {
    StartRun(zandrel::CGame::MODE_ENDLESS);
    struct Case {
        A::eSkaterAction requested;
        bool frontside, lipslide;
        A::eSkaterAction performed;
        const char* state;
        float startTime;  // normalised
        int points;
    };
    // BSBOARDSLIDE is the request where both flags matter: side picks FS or BS, and lip picks the
    // lipslide or the boardslide. For BSTAILSLIDE the lip changes nothing and only the side is
    // swapped, while 5050 stays itself when ridden frontside. FSNOSESLIDE ridden backside also
    // stays as requested. The air kick flip starts 0.15 into its state, the ordinary one at 0.
    const Case cases[] = {
        {A::ACTION_LANDMANUAL, false, false, A::ACTION_MANUAL, "LandManual", 0.0f, 100},
        {A::ACTION_LANDNOSEMANUAL, false, false, A::ACTION_NOSEMANUAL, "LandNoseManual", 0.0f, 100},
        {A::ACTION_BSBOARDSLIDE, true, true, A::ACTION_FSLIPLIDE, "FSLipSlide", 0.0f, 100},
        {A::ACTION_BSBOARDSLIDE, false, true, A::ACTION_BSLIPLIDE, "BSLipSlide", 0.0f, 100},
        {A::ACTION_BSBOARDSLIDE, true, false, A::ACTION_FSBOARDSLIDE, "FSBoardSlide", 0.0f, 100},
        {A::ACTION_BSBOARDSLIDE, false, false, A::ACTION_BSBOARDSLIDE, "BSBoardSlide", 0.0f, 100},
        {A::ACTION_BSSMITH, true, false, A::ACTION_FSSMITH, "FSSmith", 0.0f, 200},
        {A::ACTION_BSSMITH, false, false, A::ACTION_BSSMITH, "BSSmith", 0.0f, 200},
        {A::ACTION_5050, true, false, A::ACTION_5050, "5050", 0.0f, 100},
        {A::ACTION_BSTAILSLIDE, true, true, A::ACTION_FSTAILSLIDE, "FSTailSlide", 0.0f, 200},
        {A::ACTION_FSNOSESLIDE, false, false, A::ACTION_FSNOSESLIDE, "FSNoseSlide", 0.0f, 200},
        {A::ACTION_KICKFLIP_AIR, false, false, A::ACTION_KICKFLIP_AIR, "KickFlipAir", 0.15f, 100},
        {A::ACTION_KICKFLIP, false, false, A::ACTION_KICKFLIP, "KickFlip", 0.0f, 100},
        {A::ACTION_IDLE, false, false, A::ACTION_IDLE, "Idle", 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Ride(c.frontside, c.lipslide);
        // Without this the base would still hold the previous case's points.
        scorer().ClearAll();
        // Gives every case the same known previous action and moves both animators off the last
        // case's state. The points checked below cover both calls, so this one must score nothing:
        // the IDLE case expects a total of 0.
        tricks().DoAction(A::ACTION_OLLIEIDLE);
        tricks().DoAction(c.requested);
        EXPECT_EQ(tricks().currentSkaterActionEnum, c.performed);
        EXPECT_EQ(tricks().previousSkaterActionEnum, A::ACTION_OLLIEIDLE);
        for (engine::Animator* anim : {skaterAnim, boardAnim}) {
            const engine::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
            EXPECT_TRUE(info.IsName(c.state)) << (info.name ? *info.name : "nothing");
            // No frame runs between DoAction and this read, so the time is still the one playback
            // was started at.
            EXPECT_FLOAT_EQ(info.normalizedTime, c.startTime);
        }
        EXPECT_EQ(scorer().BaseScore(), c.points);
    }
}

// One open combo meets two landings. With the pause screen up, LAND animates but the 100 points
// stay in the base; with the HUD back, LANDCROUCH moves them to Score and leaves the base at 0.
TEST_F(Tricks, ALandingBanksTheComboOnlyWithTheHudUp) {
    StartRun(zandrel::CGame::MODE_ENDLESS);
    tricks().DoAction(A::ACTION_KICKFLIP);
    game().MenuManager->SetState(CMenuManager::MENU_PAUSE);
    tricks().DoAction(A::ACTION_LAND);
    EXPECT_TRUE(skaterAnim->GetCurrentAnimatorStateInfo(0).IsName("Land"));
    EXPECT_EQ(scorer().BaseScore(), 100) << "the pause screen only animates";
    // StartRun emptied the trace before the kick flip, so this list also shows that the flip
    // raises no SoundEvent of its own.
    EXPECT_EQ(Calls("CSoundManager::SoundEvent"),
              std::vector<std::string>{"CSoundManager::SoundEvent(PAUSE)"})
        << "only the pause screens' own PAUSE";

    game().MenuManager->SetState(CMenuManager::MENU_HUD);
    tricks().DoAction(A::ACTION_LANDCROUCH);
    EXPECT_TRUE(boardAnim->GetCurrentAnimatorStateInfo(0).IsName("LandCrouch"));
    EXPECT_EQ(scorer().Score(), 100);
    EXPECT_EQ(scorer().BaseScore(), 0);
    // The trace was not cleared in between, so the first PAUSE appears again. Order counts here:
    // LAND has to come before the combo sound.
    EXPECT_EQ(Calls("CSoundManager::SoundEvent"),
              (std::vector<std::string>{
                  "CSoundManager::SoundEvent(PAUSE)", "CSoundManager::SoundEvent(UNPAUSE)",
                  "CSoundManager::SoundEvent(LAND)", "CSoundManager::SoundEvent(LANDCOMBO01)"}))
        << "the resume's UNPAUSE, LAND, then the one-trick stinger";
}

TEST_F(Tricks, SpinsSlotsAndInteractionNames) {
    // Degrees that match no spin fall back to 180 instead of rounding down, so 450 gives 180 and
    // not 360. The sign counts too, as -360 also gives 180. Beyond the largest spin the answer
    // stays at 1080, which is what 1260 gets.
    for (auto [degrees, spin] : {std::pair{0, A::ACTION_180},
                                 {180, A::ACTION_180},
                                 {450, A::ACTION_180},
                                 {-360, A::ACTION_180},
                                 {360, A::ACTION_360},
                                 {540, A::ACTION_540},
                                 {720, A::ACTION_720},
                                 {900, A::ACTION_900},
                                 {1080, A::ACTION_1080},
                                 {1260, A::ACTION_1080}}) {
        EXPECT_EQ(tricks().GetSpinAction(degrees).SkaterActionEnum, spin) << degrees;
    }

    struct Slot {
        A::eSkaterAction category, action;
        int slot;
    };
    // The result is the action's position in its category's table, or -1 when it is not there:
    // KICKFLIP is third among the flips, hence 2. A variant is not traced back to its twin, so
    // FSSMITH gives -1 although BSSMITH sits in slot 5. The category matters as well: MELON is
    // slot 7 under GRABTRICKS_IN but -1 under GRABTRICKS_IDLE.
    for (const Slot& c : {Slot{A::ACTION_SLIDETRICKS, A::ACTION_BSBOARDSLIDE, 0},
                          Slot{A::ACTION_SLIDETRICKS, A::ACTION_BSLIPLIDE, -1},
                          Slot{A::ACTION_SLIDETRICKS, A::ACTION_BSBLUNTSLIDE, 7},
                          Slot{A::ACTION_GRINDTRICKS, A::ACTION_5050, 4},
                          Slot{A::ACTION_GRINDTRICKS, A::ACTION_FSSMITH, -1},
                          Slot{A::ACTION_FLIPTRICKS, A::ACTION_KICKFLIP, 2},
                          Slot{A::ACTION_FLIPTRICKS, A::ACTION_KICKFLIP_AIR, -1},
                          Slot{A::ACTION_GRABTRICKS_IN, A::ACTION_MELON, 7},
                          Slot{A::ACTION_GRABTRICKS_IDLE, A::ACTION_MELON, -1}}) {
        EXPECT_EQ(tricks().GetAssignedIndexForAction(c.category, c.action), c.slot)
            << c.category << " " << c.action;
    }
    using Slots = A::SlotTable;
    // Whole tables are compared, so moving a trick to another slot fails here even if the same
    // tricks remain.
    EXPECT_EQ(tricks().AssignedFlipTricks,
              (Slots{A::ACTION_POPSHOVEIT, A::ACTION_VARIALKICKFLIP, A::ACTION_KICKFLIP,
                     A::ACTION_HARDFLIP, A::ACTION_IMPOSSIBLE, A::ACTION_360FLIP,
                     A::ACTION_HEELFLIP, A::ACTION_VARIALHEELFLIP}));
    EXPECT_EQ(tricks().AssignedGrabTricks,
              (Slots{A::ACTION_INDY, A::ACTION_JAPAN, A::ACTION_NOSEGRAB, A::ACTION_MADONNA,
                     A::ACTION_METHOD, A::ACTION_BENIHANA, A::ACTION_TAILGRAB, A::ACTION_MELON}));
    EXPECT_EQ(
        tricks().AssignedGrindTricks,
        (Slots{A::ACTION_BSSALAD, A::ACTION_BSOVERCROOKED, A::ACTION_NOSEGRIND, A::ACTION_BSCROOKED,
               A::ACTION_5050, A::ACTION_BSSMITH, A::ACTION_50, A::ACTION_BSFEEBLE}));
    // BSBOARDSLIDE fills slots 0 and 4; the lookup above expects 0, the first match.
    EXPECT_EQ(tricks().AssignedSlideTricks,
              (Slots{A::ACTION_BSBOARDSLIDE, A::ACTION_BSNOSEBLUNTSLIDE, A::ACTION_BSNOSESLIDE,
                     A::ACTION_BSCASPERSLIDE, A::ACTION_BSBOARDSLIDE, A::ACTION_BSDARKSLIDE,
                     A::ACTION_BSTAILSLIDE, A::ACTION_BSBLUNTSLIDE}));

    using zandrel::CAchievement;
    EXPECT_EQ(A::GetInteractionText(CAchievement::RAMPSSMASHED), "RAMP THRASHED!");
    EXPECT_EQ(A::GetInteractionText(CAchievement::CAMERASSMASHED), "CAMERA SMASHED!");
    EXPECT_EQ(A::GetInteractionText(CAchievement::DONUTSSMASHED), "DONUT POPPED!");
    EXPECT_EQ(A::GetInteractionText(CAchievement::GRATESSMASHED), "GRATE SMASHED!");
    EXPECT_EQ(A::GetInteractionText(CAchievement::GAPS), "THRASHED!");
}

// The first two tables call static rules and need no manager state. The last part drives the
// manager, and there the order matters, since each step leaves a current and a previous action for
// the next check.
TEST_F(Tricks, VariantRulesAndCategoryEdges) {
    struct Variant {
        A::eSkaterAction (*rule)(A::eSkaterAction);
        A::eSkaterAction in, out;
    };
    // The side and air rules return their input when there is nothing to change: NOSEGRIND and
    // FSSMITH both come back from the frontside rule as they went in. The grab rules differ.
    // GetGrab leaves INDY_OUT alone, but GetGrabIdle and GetGrabOut fall back to Indy for a value
    // that is no grab, so KICKFLIP gives INDY_IDLE and NONE gives INDY_OUT.
    const Variant variants[] = {
        {A::GetFrontSideVariant, A::ACTION_BSCROOKED, A::ACTION_FSCROOKED},
        {A::GetFrontSideVariant, A::ACTION_BSCASPERSLIDE, A::ACTION_FSCASPERSLIDE},
        {A::GetFrontSideVariant, A::ACTION_NOSEGRIND, A::ACTION_NOSEGRIND},
        {A::GetFrontSideVariant, A::ACTION_FSSMITH, A::ACTION_FSSMITH},
        {A::GetBackSideVariant, A::ACTION_FSLIPLIDE, A::ACTION_BSLIPLIDE},
        {A::GetBackSideVariant, A::ACTION_BSLIPLIDE, A::ACTION_BSLIPLIDE},
        {A::GetBackSideVariant, A::ACTION_50, A::ACTION_50},
        {A::GetAirVariant, A::ACTION_POPSHOVEIT, A::ACTION_POPSHOVEIT_AIR},
        {A::GetAirVariant, A::ACTION_IMPOSSIBLE, A::ACTION_IMPOSSIBLE_AIR},
        {A::GetAirVariant, A::ACTION_KICKFLIP_AIR, A::ACTION_KICKFLIP_AIR},
        {A::GetNonAirVariant, A::ACTION_IMPOSSIBLE_AIR, A::ACTION_IMPOSSIBLE},
        {A::GetNonAirVariant, A::ACTION_GRABTRICKS_IN, A::ACTION_GRABTRICKS_IN},
        {A::GetNonAirVariant, A::ACTION_FLIPTRICKS, A::ACTION_FLIPTRICKS},
        {A::GetGrab, A::ACTION_INDY_IDLE, A::ACTION_INDY},
        {A::GetGrab, A::ACTION_MADONNA_IDLE, A::ACTION_MADONNA},
        {A::GetGrab, A::ACTION_INDY_OUT, A::ACTION_INDY_OUT},
        {A::GetGrabIdle, A::ACTION_INDY, A::ACTION_INDY_IDLE},
        {A::GetGrabIdle, A::ACTION_MADONNA_IDLE, A::ACTION_MADONNA_IDLE},
        {A::GetGrabIdle, A::ACTION_KICKFLIP, A::ACTION_INDY_IDLE},
        {A::GetGrabOut, A::ACTION_JAPAN, A::ACTION_JAPAN_OUT},
        {A::GetGrabOut, A::ACTION_JAPAN_IDLE, A::ACTION_JAPAN_OUT},
        {A::GetGrabOut, A::ACTION_NONE, A::ACTION_INDY_OUT},
    };
    for (const Variant& v : variants)
        EXPECT_EQ(v.rule(v.in), v.out) << v.in;

    // Each category by its first and last member and the values just outside.
    struct Range {
        bool (*test)(A::eSkaterAction);
        int first, last;
    };
    // Both bounds are inclusive. Some ranges touch: 115 is the last flip and 116 the first roll,
    // so 116 must fail one test and pass the other. Others leave a gap, such as 46 between the
    // grinds and the slides, which must fail both.
    for (const Range& r : {Range{A::IsManualTrick, 28, 31}, Range{A::IsGrindTrick, 33, 45},
                           Range{A::IsSlideTrick, 47, 62}, Range{A::IsFlipTrick, 64, 79},
                           Range{A::IsGrabTrick, 81, 106}, Range{A::IsSpin, 108, 113},
                           Range{A::IsFlip, 114, 115}, Range{A::IsRoll, 116, 117}}) {
        EXPECT_FALSE(r.test(static_cast<A::eSkaterAction>(r.first - 1))) << r.first;
        EXPECT_TRUE(r.test(static_cast<A::eSkaterAction>(r.first))) << r.first;
        EXPECT_TRUE(r.test(static_cast<A::eSkaterAction>(r.last))) << r.last;
        EXPECT_FALSE(r.test(static_cast<A::eSkaterAction>(r.last + 1))) << r.last;
        EXPECT_FALSE(r.test(A::ACTION_NONE));
    }
    // Landing into a manual already counts as balancing, while the values that name the grind and
    // slide categories do not.
    EXPECT_TRUE(A::IsBalanceTrick(A::ACTION_LANDMANUAL));
    EXPECT_FALSE(A::IsBalanceTrick(A::ACTION_GRINDTRICKS));
    EXPECT_FALSE(A::IsBalanceTrick(A::ACTION_SLIDETRICKS));
    // Unlike those, these two grab category values lie inside the grab range and pass as grabs.
    EXPECT_TRUE(A::IsGrabTrick(A::ACTION_GRABTRICKS_IDLE) &&
                A::IsGrabTrick(A::ACTION_GRABTRICKS_OUT));

    // The current-action tests follow DoAction and SetAction.
    tricks().SetAction(A::ACTION_MADONNA_IDLE);
    // Holding a grab counts as grabbing and letting go does not, hence the opposite answer for
    // MADONNA_OUT below.
    EXPECT_TRUE(tricks().IsGrabbing());
    tricks().SetAction(A::ACTION_MADONNA_OUT);
    EXPECT_FALSE(tricks().IsGrabbing());
    // Has to come before SetAction, which picks the side just as DoAction does: BSFEEBLE ridden
    // frontside is stored as FSFEEBLE.
    Ride(true);
    tricks().SetAction(A::ACTION_BSFEEBLE);
    EXPECT_EQ(tricks().currentSkaterActionEnum, A::ACTION_FSFEEBLE);
    EXPECT_TRUE(tricks().IsGrinding() && tricks().IsBalancing() && !tricks().IsSliding());
    tricks().SetAction(A::ACTION_BSDARKSLIDE);
    // WasGrinding looks at the previous action, which is FSFEEBLE now that the slide has replaced
    // it.
    EXPECT_TRUE(tricks().IsSliding() && tricks().WasGrinding());
    // Only the current action becomes NONE. The slide is not moved into the previous place, so
    // FSFEEBLE is still there for WasGrinding to find.
    tricks().Reset();
    EXPECT_EQ(tricks().currentSkaterActionEnum, A::ACTION_NONE);
    EXPECT_TRUE(tricks().WasGrinding()) << "Reset leaves the previous action";
    EXPECT_FALSE(tricks().IsBalancing());
}

// A twin row keeps its own levels until SyncActionVariantUpgrades copies them over, so changing
// HEELFLIP alone leaves HEELFLIP_AIR at -1, the level with nothing bought. Any code that changes a
// row's upgrades has to sync it afterwards, or the variant goes on scoring at the old level.
TEST_F(Tricks, TwinRowsFollowTheirTwinsUpgrades) {
    EXPECT_EQ(row(A::ACTION_HEELFLIP_AIR).UpgradePurchasedIndex(), -1);
    row(A::ACTION_HEELFLIP).SetUpgradeUnlockedIndex(5);
    row(A::ACTION_HEELFLIP).SetUpgradePurchasedIndex(3);
    row(A::ACTION_BSNOSEBLUNTSLIDE).SetUpgradePurchasedIndex(0);
    EXPECT_EQ(row(A::ACTION_HEELFLIP_AIR).UpgradePurchasedIndex(), -1) << "until the shop asks";
    tricks().SyncActionVariantUpgrades(row(A::ACTION_HEELFLIP));
    tricks().SyncActionVariantUpgrades(row(A::ACTION_BSNOSEBLUNTSLIDE));
    tricks().SyncActionVariantUpgrades(row(A::ACTION_5050));  // no twin: nothing moves
    EXPECT_EQ(row(A::ACTION_HEELFLIP_AIR).UpgradeUnlockedIndex(), 5);
    EXPECT_EQ(row(A::ACTION_HEELFLIP_AIR).UpgradePurchasedIndex(), 3);
    EXPECT_EQ(row(A::ACTION_HEELFLIP_AIR).Score(), 460);
    EXPECT_EQ(row(A::ACTION_FSNOSEBLUNTSLIDE).Score(), 380);
    // ACTION_50 is a trick of its own and not a twin of 5050, so the sync above must leave it
    // untouched.
    EXPECT_EQ(row(A::ACTION_50).UpgradePurchasedIndex(), -1);
    // The air twin has no save record, so callers must expect null here; its levels reach it
    // through the sync.
    EXPECT_EQ(row(A::ACTION_HEELFLIP_AIR).SaveTrick(), nullptr);

    // The average counts (level + 2) over the 41 unlockable rows in integers.
    tricks().UpdateAverageTrickUpgrade();
    // HEELFLIP at level 3 adds 5, BSNOSEBLUNTSLIDE at level 0 adds 2, and the other 39 rows at -1
    // add 1 each. That makes 46, and 46 / 41 is cut down to 1. The synced twins are not among the
    // 41 rows, or their levels would be counted twice.
    EXPECT_FLOAT_EQ(tricks().AverageTrickUpgrade(), 1.0f) << "(5 + 2 + 39) / 41";
    for (auto& r : tricks().Data().Rows()) {
        if (r.IsUnlockable()) r.SetUpgradePurchasedIndex(9);
    }
    tricks().UpdateAverageTrickUpgrade();
    // Every counted row now adds 9 + 2 = 11, so the average is exactly 11 with nothing cut off.
    EXPECT_FLOAT_EQ(tricks().AverageTrickUpgrade(), 11.0f);
    for (auto& r : tricks().Data().Rows()) {
        if (r.IsUnlockable())
            r.SetUpgradePurchasedIndex(r.SkaterActionEnum == A::ACTION_KICKFLIP ? 9 : -1);
    }
    tricks().UpdateAverageTrickUpgrade();
    // One row at level 9 adds 11 and the other 40 add 1 each, so even a single trick at level 9
    // does not lift the average above 1.
    EXPECT_FLOAT_EQ(tricks().AverageTrickUpgrade(), 1.0f) << "51 / 41";
}

TEST_F(Tricks, RandomTrickNamesComeFromInsideTheRange) {
    std::set<std::string> seen;
    // The expected set must match exactly, so there have to be enough draws for every name to turn
    // up; with only a few the test would fail by chance. Repeated names merge in the set.
    for (int i = 0; i < 200; ++i)
        seen.insert(
            tricks().GetRandomActionFromRange(A::ACTION_GRINDTRICKS, A::ACTION_SLIDETRICKS));
    EXPECT_EQ(seen, (std::set<std::string>{"50-50", "5-0", "Nose Grind", "Crooked Grind",
                                           "Over Crook Grind", "Smith Grind", "Feeble Grind",
                                           "Salad Grind"}));
    // Both ends of the range are left out. FRONTROLL to END therefore leaves only BackRoll, and
    // two neighbouring values leave nothing, which gives an empty string.
    EXPECT_EQ(tricks().GetRandomActionFromRange(A::ACTION_FRONTROLL, A::ACTION_END), "BackRoll");
    EXPECT_EQ(tricks().GetRandomActionFromRange(A::ACTION_FRONTROLL, A::ACTION_BACKROLL), "")
        << "nothing between";
}

}  // namespace
