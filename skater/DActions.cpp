/*
 * Builds the table of skater actions with their scores, prices and durations, along with the price
 * and score factor of each upgrade level. The constructor fills the upgrade tables and passes the
 * scoring settings to the score manager, which therefore has to exist before this object does.
 * SetActions then empties the table and totals and runs actions(), which feeds one row at a time
 * to action(). That method stores the row, derives the durations of air flips from the row before,
 * and counts what can be bought, so the order of the rows matters.
 */
#include "skater/DActions.h"

#include <algorithm>

#include "core/CGame.h"
#include "engine/Log.h"
#include "skater/CScoreManager.h"

namespace zandrel {

namespace {
using A = CSkaterActionManager;
constexpr auto NONE = CProgressionManager::NONE;
constexpr auto EQUIPPED = CProgressionManager::EQUIPPED;

// Tests a range of enum values, so it holds only while the flips and their _AIR twins lie together
// between these two enumerators. A flip placed outside the range would not get its air durations
// worked out.
bool isBoardFlip(int value) {
    return value >= A::ACTION_POPSHOVEIT && value <= A::ACTION_IMPOSSIBLE_AIR;
}
}  // namespace

// Sets up prices, factors and scoring settings only; the action table stays untouched until
// SetActions is called.
DActions::DActions(CGame& g) : game(&g) {
    // One price per upgrade level, the first upgrade at index 0. The prices are the same for every
    // action, since the lookup takes only a level.
    upgradeCosts = {350, 750, 1250, 2000, 3000, 4500, 6000, 8000, 12000, 20000};
    setScoreSettings();
    for (int i = 0; i < kUpgradeLevels; ++i) {
        // Single precision, divide then multiply then add: the prices shown in
        // the shop and the points scored depend on these exact values.
        const float share = static_cast<float>(i + 1) / 10.0f;
        // Spreads the factor evenly from just above 1 up to the maximum. If the maximum were 3,
        // index 4 would give a share of 0.5, 0.5 * 2 = 1 and a factor of 2, and index 9 would give
        // the full 3.
        const float scaled = share * (maxUpgradeScoreFactor - 1.0f);
        upgradeScoreFactors[i] = scaled + 1.0f;
    }
}

// Without a score manager this logs an error and returns; the constructor carries on and the
// upgrade tables are still filled.
void DActions::setScoreSettings() {
    if (!game->ScoreManager) {
        engine::Log::Error("# # # NO SCORE MANAGER FOR THE SCORE SETTINGS !!!");
        return;
    }
    // healthFactors has five entries, matching the health indices 0 to 4 that CTrickScore steps
    // through. Raising kMaxHealthIndex there calls for another factor here.
    game->ScoreManager->SetScoreSettings({
        .grindSlideScorePerMeter = 10,
        .grabScoreDelay = 0.08f,
        .grabScorePerDelay = 200,
        .healTime = 5.0f,
        .healthFactors = {1.0f, 0.75f, 0.5f, 0.25f, 0.1f},
    });
}

// An index outside the table takes the nearest end: -1 gives 350 and 10 gives 20000.
int DActions::UpgradeCost(int index) const {
    return upgradeCosts[std::clamp(index, 0, kUpgradeLevels - 1)];
}

// Clamped like the cost, so an index of -1, meaning no upgrade bought, returns the first upgrade's
// factor and not 1. A caller has to tell that case apart itself.
float DActions::UpgradeScoreFactor(int index) const {
    return upgradeScoreFactors[std::clamp(index, 0, kUpgradeLevels - 1)];
}

// Can be run again to rebuild everything, for instance to count purchases anew. Pointers and
// references to rows from before the call are invalid afterwards, because the rows are destroyed.
void DActions::SetActions() {
    skaterActions.clear();
    // Makes room in one go, so that adding rows does not keep moving the table while it grows.
    skaterActions.reserve(A::ACTION_END);
    // The four totals are only ever added to in action(), so without this reset a second run would
    // count each purchasable row twice.
    totalPurchasable = 0;
    totalUpgradesPurchasable = 0;
    totalPurchased = 0;
    totalUpgradesPurchased = 0;
    actions();
}

// Appends one row and updates the totals. The durations passed in are kept except for an air flip,
// which is known by being a board flip with group NONE.
void DActions::action(eSkaterAction actionEnum, const char* animStateName, const char* displayName,
                      int score, int cost, eUnlockGroup unlockGroup, float durationMin,
                      float durationMax) {
    CSkaterAction row(*game, *this, actionEnum, animStateName, displayName, score, cost,
                      unlockGroup, durationMin, durationMax);
    // The ground twin is read from the end of the table, so an _AIR row must directly follow its
    // ground row. The check for an empty table is needed because back() has no valid result there.
    if (unlockGroup == NONE && isBoardFlip(actionEnum) && !skaterActions.empty()) {
        // An _AIR flip starts its animation 15 % in, so it lasts 85 % of its ground twin.
        const float share = 1.0f - airFlipTrickAnimOffset;
        // Replaces the zeros given in the list. A ground flip of 0.3 to 0.4 gives its air twin
        // 0.255 to 0.34.
        row.durationMin = skaterActions.back().durationMin * share;
        row.durationMax = skaterActions.back().durationMax * share;
    }
    // The row is moved into the table, so the code below reads the stored copy through back() and
    // no longer touches the local one.
    skaterActions.push_back(std::move(row));
    // Rows without an unlock group and spins are in the table but are not counted as something to
    // buy. Spins need their own test because they are listed as EQUIPPED.
    if (unlockGroup == NONE || A::IsSpin(actionEnum)) return;
    ++totalPurchasable;
    totalUpgradesPurchasable += kUpgradeLevels;
    const CSkaterAction& added = skaterActions.back();
    if (added.Purchased()) {
        ++totalPurchased;
        // The purchased index counts from 0, with -1 for none, so adding 1 turns it into a number
        // of upgrades: -1 adds 0 and 2 adds 3.
        totalUpgradesPurchased += added.UpgradePurchasedIndex() + 1;
    }
}

// Each row gives the enum value, animation state, display name, score, cost, unlock group and
// shortest and longest duration. Every cost here is 0, and the group is either NONE or EQUIPPED. A
// NONE row stays out of the purchase totals whatever its score.
void DActions::actions() {
    // clang-format off
    action(A::ACTION_SHOPLOOP01,            "ShopLoop01",          "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_SHOPIDLE,              "ShopIdle",            "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_SHOPBOARD,             "ShopBoard",           "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_SHOPGRIP,              "ShopGrip",            "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_SHOPINFO,              "ShopInfo",            "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_SHOPRANDOMDEFAULT,     "ShopRandomDefault",   "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_SHOPRANDOMBOARD,       "ShopRandomBoard",     "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_SHOPRANDOMGRIP,        "ShopRandomGrip",      "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_RUNSTART,              "RunStart",            "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_HEADSTART,             "HeadStart",           "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_HEADSTARTOUT,          "HeadStartOut",        "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_FINISHTIME,            "FinishTime",          "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_FINISHLINESTART,       "FinishLineStart",     "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_FINISHLINEEND,         "FinishLineEnd",       "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_IDLE,                  "Idle",                "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_CROUCH,                "Crouch",              "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_OLLIE,                 "Ollie",               "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_OLLIEIDLE,             "OllieIdle",           "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_LAND,                  "Land",                "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_LANDCROUCH,            "LandCrouch",          "",                  0,    0, NONE,     0.0f,  0.0f);
    // The first row with a group, and so the first to reach the counting part of action().
    action(A::ACTION_TRANSFER,              "Transfer",            "Transfer",         50,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_TURNAROUND,            "TurnAround",          "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_CROUCHTURNAROUND,      "CrouchTurnAround",    "",                  0,    0, NONE,     0.0f,  0.0f);
    // A row named after a family of tricks, like Balancetricks and Grindtricks further down. It
    // has no score and no display name, and its NONE group keeps it out of the totals.
    action(A::ACTION_PLANTTRICKS,           "Planttricks",         "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_WALLPLANT,             "WallPlant",           "Wallplant",        50,    0, EQUIPPED, 0.0f,  0.0f);
    // The way out of the wallplant scores nothing; the 50 points belong to the row above.
    action(A::ACTION_WALLPLANT_OUT,         "WallPlantOut",        "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_WALLPUSH,              "WallPush",            "Wallpush",         50,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_BALANCETRICKS,         "Balancetricks",       "",                  0,    0, NONE,     0.0f,  0.0f);
    // The landing into a manual is a row of its own without points, ahead of the manual that
    // carries the 100. The nose manual below is split in the same way.
    action(A::ACTION_LANDMANUAL,            "LandManual",          "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_MANUAL,                "Manual",              "Manual",          100,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_LANDNOSEMANUAL,        "LandNoseManual",      "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_NOSEMANUAL,            "NoseManual",          "Nose Manual",     100,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_GRINDTRICKS,           "Grindtricks",         "",                  0,    0, NONE,     0.0f,  0.0f);
    // The plain 50-50 is worth 100, half of what the other grinds below give.
    action(A::ACTION_5050,                  "5050",                "50-50",           100,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_50,                    "5-0",                 "5-0",             200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_NOSEGRIND,             "NoseGrind",           "Nose Grind",      200,    0, EQUIPPED, 0.0f,  0.0f);
    // From here on the grinds come in BS and FS pairs with the same display name and score. Only
    // the BS row has a group, so a pair counts as one purchase and not two. A change to the score
    // of one has to be made to the other to keep them equal.
    action(A::ACTION_BSCROOKED,             "BSCrooked",           "Crooked Grind",   200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSCROOKED,             "FSCrooked",           "Crooked Grind",   200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSOVERCROOKED,         "BSOverCrooked",       "Over Crook Grind",200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSOVERCROOKED,         "FSOverCrooked",       "Over Crook Grind",200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSSMITH,               "BSSmith",             "Smith Grind",     200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSSMITH,               "FSSmith",             "Smith Grind",     200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSFEEBLE,              "BSFeeble",            "Feeble Grind",    200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSFEEBLE,              "FSFeeble",            "Feeble Grind",    200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSSALAD,               "BSSalad",             "Salad Grind",     200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSSALAD,               "FSSalad",             "Salad Grind",     200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_SLIDETRICKS,           "Slidetricks",         "",                  0,    0, NONE,     0.0f,  0.0f);
    // Slides are paired like the grinds. Board slides and lip slides are worth 100, the other
    // slides 200.
    action(A::ACTION_BSBOARDSLIDE,          "BSBoardSlide",        "Board Slide",     100,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSBOARDSLIDE,          "FSBoardSlide",        "Board Slide",     100,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSTAILSLIDE,           "BSTailSlide",         "Tail Slide",      200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSTAILSLIDE,           "FSTailSlide",         "Tail Slide",      200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSNOSESLIDE,           "BSNoseSlide",         "Nose Slide",      200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSNOSESLIDE,           "FSNoseSlide",         "Nose Slide",      200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSLIPLIDE,             "BSLipSlide",          "Lip Slide",       100,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSLIPLIDE,             "FSLipSlide",          "Lip Slide",       100,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSBLUNTSLIDE,          "BSBluntSlide",        "Blunt Slide",     200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSBLUNTSLIDE,          "FSBluntSlide",        "Blunt Slide",     200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSNOSEBLUNTSLIDE,      "BSNoseBluntSlide",    "Nose Blunt Slide",200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSNOSEBLUNTSLIDE,      "FSNoseBluntSlide",    "Nose Blunt Slide",200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSDARKSLIDE,           "BSDarkSlide",         "Dark Slide",      200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSDARKSLIDE,           "FSDarkSlide",         "Dark Slide",      200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BSCASPERSLIDE,         "BSCasperSlide",       "Casper Slide",    200,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FSCASPERSLIDE,         "FSCasperSlide",       "Casper Slide",    200,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_FLIPTRICKS,            "Fliptricks",          "",                  0,    0, NONE,     0.0f,  0.0f);
    // The flips start here, and this enumerator is the lower bound in isBoardFlip. Each ground row
    // states its durations and is followed at once by its _AIR twin, whose zeros are only
    // placeholders.
    action(A::ACTION_POPSHOVEIT,            "PopShoveIt",          "Pop Shove-It",    100,    0, EQUIPPED, 0.3f,  0.4f);
    action(A::ACTION_POPSHOVEIT_AIR,        "PopShoveItAir",       "Pop Shove-It",    100,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_KICKFLIP,              "KickFlip",            "KickFlip",        100,    0, EQUIPPED, 0.3f,  0.4f);
    action(A::ACTION_KICKFLIP_AIR,          "KickFlipAir",         "KickFlip",        100,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_HEELFLIP,              "HeelFlip",            "HeelFlip",        100,    0, EQUIPPED, 0.3f,  0.4f);
    action(A::ACTION_HEELFLIP_AIR,          "HeelFlipAir",         "HeelFlip",        100,    0, NONE,     0.0f,  0.0f);
    // The flips worth 150 last longer, 0.35 to 0.45, which makes their air twins 0.2975 to 0.3825.
    action(A::ACTION_VARIALKICKFLIP,        "VarialKickFlip",      "Varial KickFlip", 150,    0, EQUIPPED, 0.35f, 0.45f);
    action(A::ACTION_VARIALKICKFLIP_AIR,    "VarialKickFlipAir",   "Varial KickFlip", 150,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_VARIALHEELFLIP,        "VarialHeelFlip",      "Inward HeelFlip", 150,    0, EQUIPPED, 0.35f, 0.45f);
    action(A::ACTION_VARIALHEELFLIP_AIR,    "VarialHeelFlipAir",   "Inward HeelFlip", 150,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_360FLIP,               "360Flip",             "360 Flip",        150,    0, EQUIPPED, 0.35f, 0.45f);
    action(A::ACTION_360FLIP_AIR,           "360FlipAir",          "360 Flip",        150,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_HARDFLIP,              "HardFlip",            "HardFlip",        150,    0, EQUIPPED, 0.35f, 0.45f);
    action(A::ACTION_HARDFLIP_AIR,          "HardFlipAir",         "HardFlip",        150,    0, NONE,     0.0f,  0.0f);
    // The longest duration is shorter here than for the other 100 point flips, so the air twin
    // runs from 0.255 to 0.2975.
    action(A::ACTION_IMPOSSIBLE,            "Impossible",          "Impossible",      100,    0, EQUIPPED, 0.3f,  0.35f);
    // The upper bound in isBoardFlip. A new flip whose enum value came after this one would keep
    // zero durations in its air row.
    action(A::ACTION_IMPOSSIBLE_AIR,        "ImpossibleAir",       "Impossible",      100,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_GRABTRICKS_IN,         "GrabtricksIn",        "",                  0,    0, NONE,     0.0f,  0.0f);
    // A grab is spread over three rows: this one, an _IDLE row and an _OUT row. Only this one has
    // a group, a display name and durations, so a grab counts as one purchase.
    action(A::ACTION_INDY,                  "Indy",                "Indy Grab",       100,    0, EQUIPPED, 0.3f,  0.35f);
    action(A::ACTION_NOSEGRAB,              "NoseGrab",            "Nose Grab",       100,    0, EQUIPPED, 0.3f,  0.35f);
    action(A::ACTION_TAILGRAB,              "TailGrab",            "Tail Grab",       100,    0, EQUIPPED, 0.3f,  0.35f);
    action(A::ACTION_MELON,                 "Melon",               "Melon Grab",      100,    0, EQUIPPED, 0.3f,  0.35f);
    // The four grabs from here on are worth 200 instead of 100 and take slightly longer, 0.35 to
    // 0.4.
    action(A::ACTION_JAPAN,                 "Japan",               "Japan Air",       200,    0, EQUIPPED, 0.35f, 0.4f);
    action(A::ACTION_METHOD,                "Method",              "Method Air",      200,    0, EQUIPPED, 0.35f, 0.4f);
    action(A::ACTION_BENIHANA,              "Benihana",            "Benihana",        200,    0, EQUIPPED, 0.35f, 0.4f);
    action(A::ACTION_MADONNA,               "Madonna",             "Madonna",         200,    0, EQUIPPED, 0.35f, 0.4f);
    action(A::ACTION_GRABTRICKS_IDLE,       "GrabtricksIdle",      "",                  0,    0, NONE,     0.0f,  0.0f);
    // The idle rows have a score of their own but an empty display name: 25 for the grabs worth
    // 100, and 35 for those worth 200.
    action(A::ACTION_INDY_IDLE,             "IndyIdle",            "",                 25,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_NOSEGRAB_IDLE,         "NoseGrabIdle",        "",                 25,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_TAILGRAB_IDLE,         "TailGrabIdle",        "",                 25,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_MELON_IDLE,            "MelonIdle",           "",                 25,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_JAPAN_IDLE,            "JapanIdle",           "",                 35,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_METHOD_IDLE,           "MethodIdle",          "",                 35,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BENIHANA_IDLE,         "BenihanaIdle",        "",                 35,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_MADONNA_IDLE,          "MadonnaIdle",         "",                 35,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_GRABTRICKS_OUT,        "GrabtricksOut",       "",                  0,    0, NONE,     0.0f,  0.0f);
    // The rows that end a grab carry no score and no durations.
    action(A::ACTION_INDY_OUT,              "IndyOut",             "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_NOSEGRAB_OUT,          "NoseGrabOut",         "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_TAILGRAB_OUT,          "TailGrabOut",         "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_MELON_OUT,             "MelonOut",            "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_JAPAN_OUT,             "JapanOut",            "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_METHOD_OUT,            "MethodOut",           "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_BENIHANA_OUT,          "BenihanaOut",         "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_MADONNA_OUT,           "MadonnaOut",          "",                  0,    0, NONE,     0.0f,  0.0f);
    action(A::ACTION_ROTATIONTRICKS,        "RotationTricks",      "",                  0,    0, NONE,     0.0f,  0.0f);
    // A spin scores as many points as it has degrees, from 180 up to 1080. The spins share the one
    // animation state "Spin", so that name cannot tell them apart; the enum value and the display
    // name can.
    action(A::ACTION_180,                   "Spin",                "180",             180,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_360,                   "Spin",                "360",             360,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_540,                   "Spin",                "540",             540,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_720,                   "Spin",                "720",             720,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_900,                   "Spin",                "900",             900,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_1080,                  "Spin",                "1080",           1080,    0, EQUIPPED, 0.0f,  0.0f);
    // Unlike the spins, the flips and rolls of the body each have their own animation state, and
    // all four score the same 100 points.
    action(A::ACTION_FRONTFLIP,             "FrontFlip",           "Frontflip",       100,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_BACKFLIP,              "BackFlip",            "Backflip",        100,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_FRONTROLL,             "FrontRoll",           "FrontRoll",       100,    0, EQUIPPED, 0.0f,  0.0f);
    action(A::ACTION_BACKROLL,              "BackRoll",            "BackRoll",        100,    0, EQUIPPED, 0.0f,  0.0f);
    // clang-format on
}

}  // namespace zandrel
