/*
 * Builds the catalogue that endless rows are drawn from: for each layer and tier, lists of
 * resource names by piece type, with spot rewards not yet bought held in a separate list. The
 * constructor sets up empty pools and the draw-limit flags, SetEndlessPieces then fills the pools
 * from one fixed table, and UnlockSpotReward later moves single rewards into play. CEndlessManager
 * reads the pools and chances to choose pieces, and it both sets and resets the flags kept here.
 * The fill has to come before the first row is streamed, since a draw from an empty pool yields no
 * name and ends that side of the row. The table has rows for ROOFTOPS, STREETS and SUBWAYS, so
 * pools of another layer stay empty.
 */
#include "world/endless/DEndless.h"

#include <algorithm>

#include "core/CGame.h"
#include "progression/career/CCareerManager.h"

namespace zandrel {

namespace {

// Drawn at most once per tier load, in the order they are added.
// clang-format off
constexpr const char* kLimitPieces[] = {
    "endless_Rooftops_T1_140IBeamsChopperFlyThroughs",
    "endless_Rooftops_T1_100ClotheslinesChoppersFlyThrough",
    "endless_Rooftops_T1_90IBeamChopperFlyThrough",
    "endless_Rooftops_T1_60ClotheslineChopperFlyThrough",
    "endless_Rooftops_T1_145x-10BoostToClotheslineChopper",
    "endless_Rooftops_T1_185x-20Drops",
    "endless_Rooftops_T2_150x-8",
    "endless_Rooftops_T2_170x-4Gap20",
    "endless_Rooftops_T3_130ChopperJumpRollins",
    "endless_Rooftops_T3_160ChopperJumps",
    "endless_Rooftops_T3_160ChopperJumpsMiddleBoost",
    "endless_Rooftops_T3_200ChopperJumpsRollins",
    "endless_Streets_T1_60Crosswalk",
    "endless_Streets_T1_60TwoLaneCrossWalk",
    "endless_Streets_T1LD_190GrateSmashes",
    "endless_Streets_T1LU_210JumpPads",
    "endless_Streets_T2_130x-15TrafficJump20",
    "endless_Streets_T2_150CrossWalkJump",
    "endless_Streets_T2_245x-20BigStairset",
    "endless_Streets_T2LD_80x2.5KickerConstructionPit",
    "endless_Streets_T2LD_410",
    "endless_Streets_T2LU_190UtilityKickers",
    "endless_Streets_T3_100DonutJump",
    "endless_Streets_T3_100DonutSpine",
    "endless_Streets_T3_160CrossWalkGrind",
    "endless_Streets_T3_160CrossWalkJumps",
    "endless_Streets_T3_170BusStops",
    "endless_Streets_T3_210x-9Stairset",
    "endless_Streets_T3_210x-10HighWire",
    "endless_Streets_T3LD_580MultilayerSession",
    "endless_Streets_T3LU_310UtilityScaffolding",
    "endless_Subways_T2_285RailsTo25Hazard",
    "endless_Subways_T2_2-8_Locked",
    "endless_Subways_T3_220TrainJump",
    "endless_Subways_T3_270EscalatorSplits",
    "endless_Subways_T3_365x-10EscalatorDown",
    "endless_Subways_T3_415TrainAndHazards",
    "endless_Subways_T3_440LevelOutRails",
    "endless_Rooftops_T3_3-1_Locked",
    "endless_Rooftops_T3_3-2_Locked",
    "endless_Rooftops_T3_3-3_Locked",
    "endless_Rooftops_T3_3-4_Locked",
    "endless_Rooftops_T3_3-5_Locked",
    "endless_Rooftops_T3_3-6_Locked",
    "endless_Rooftops_T3_3-7_Locked",
    "endless_Rooftops_T3_3-8_Locked",
    "endless_Rooftops_T3_3-9_Locked",
    "endless_Rooftops_T3_3-10_Locked",
    "endless_Rooftops_T3_3-11_Locked",
    "endless_Rooftops_T3_3-12_Locked",
    "endless_Streets_T1_1-2_Locked",
    "endless_Streets_T1_1-3_Locked",
    "endless_Streets_T1_1-4_Locked",
    "endless_Streets_T1_1-5_Locked",
    "endless_Streets_T1_1-6_Locked",
    "endless_Streets_T2_1-7_Locked",
    "endless_Streets_T2_1-8_Locked",
    "endless_Streets_T2_1-9_Locked",
    "endless_Streets_T3_1-10_Locked",
    "endless_Streets_T3_1-11_Locked",
    "endless_Streets_T3_1-12_Locked",
    "endless_Subways_T3_2-1_Locked",
    "endless_Subways_T3_2-2_Locked",
    "endless_Subways_T3_2-3_Locked",
    "endless_Subways_T3_2-4_Locked",
    "endless_Subways_T3_2-5_Locked",
    "endless_Subways_T3_2-6_Locked",
    "endless_Subways_T3_2-7_Locked",
    "endless_Subways_T3_2-9_Locked",
    "endless_Subways_T3_2-10_Locked",
    "endless_Subways_T3_2-11_Locked",
    "endless_Subways_T3_2-12_Locked",
};
// clang-format on

}  // namespace

// Leaves the catalogue ready to be filled but without a single piece name in it; the names arrive
// with SetEndlessPieces.
DEndless::DEndless() {
    // False means not drawn since the last tier load. getPieceFromPiecePrefabLayers sets the flag
    // when it hands the name out, and tierLoad puts it back to false before the next row. Being a
    // key here is what makes a piece limited at all: a name that is not found in this map can
    // repeat freely within a row.
    for (const char* name : kLimitPieces)
        LimitPiecesList.emplace(name, false);
    // The pools must exist before the table is read, because add() indexes by layer and tier
    // without a range check. Layers are appended in index order so that an eLayer value can serve
    // directly as the index.
    PiecePrefabLayers.reserve(CEndlessManager::NUM_LAYERS);
    for (int layer = 0; layer < CEndlessManager::NUM_LAYERS; ++layer)
        PiecePrefabLayers.emplace_back(maxTiers);
}

// Meant to run once per catalogue. add() appends without looking for duplicates, so a second run
// would list the open pieces twice, and with the career's map emptied by the first run it would
// also file the bought rewards as locked.
void DEndless::SetEndlessPieces(CGame& game) {
    std::map<std::string, bool> none;
    // add() reads the bought rewards through this member while the table is walked. Without a
    // career manager it points at the empty local map, so the locked rows stay locked and the
    // clear() below still has a map to work on.
    purchasedSpotRewards = game.CareerManager ? &game.CareerManager->PurchasedSpotRewards : &none;
    endlessPieces();
    // The career's own map: it only hands the bought rewards over, and is empty from here on.
    purchasedSpotRewards->clear();
    // The pointer may refer to the local map, which is gone when this method returns, so it must
    // not outlive the call. With null here, add() would treat a locked row as not bought.
    purchasedSpotRewards = nullptr;
}

// Files one table row under its layer and tier. Both must be valid indexes into the pools made by
// the constructor; nothing is checked here, unlike in UnlockSpotReward, which answers false for a
// bad index.
void DEndless::add(eLayer layer, ePieceTier tier, ePieceType type, bool locked, const char* name) {
    CEndlessManager::CPiecePrefabTier& target = PiecePrefabLayers[layer].Tiers[tier];
    // Only the presence of the name counts; the bool stored with it in the map is not looked at.
    // The name must match the table's spelling exactly, "_Locked" included.
    const bool bought = purchasedSpotRewards && purchasedSpotRewards->contains(name);
    // A locked row loses its type here, since LockedPieces holds bare names. That works because
    // the table's locked rows are all NORMAL, the type UnlockSpotReward gives them back. A locked
    // row of another type would come back as NORMAL too.
    if (locked && !bought) {
        target.LockedPieces.emplace_back(name);
    } else {
        // Reached by open rows and by bought rewards alike, so from here on a bought reward is an
        // ordinary entry of its type. Entries keep the table's order.
        target.Types[type].emplace_back(name);
    }
}

// Moves a reward bought after the fill into play, and returns true only if it did move. False
// covers a bad layer or tier, a name that is not in that tier's locked list, and a reward already
// unlocked, so a repeated call cannot add the piece twice. A row already streamed is not touched;
// the piece can turn up from the next draw on.
bool DEndless::UnlockSpotReward(eLayer layer, int tier, const std::string& name) {
    if (layer < 0 || layer >= static_cast<int>(PiecePrefabLayers.size())) return false;
    auto& tiers = PiecePrefabLayers[layer].Tiers;
    if (tier < 0 || tier >= static_cast<int>(tiers.size())) return false;
    std::vector<std::string>& locked = tiers[tier].LockedPieces;
    // Only the given tier is searched, so the caller must know where the table put the reward. A
    // right name with the wrong tier is simply not found.
    const auto it = std::find(locked.begin(), locked.end(), name);
    if (it == locked.end()) return false;
    locked.erase(it);
    // Appended at the end, whereas a reward bought before the fill stands ahead of the open
    // pieces. The pool holds the same names either way, but in a different order.
    tiers[tier].Types[CEndlessManager::NORMAL].push_back(name);
    return true;
}

// The tier is a zero-based index, and one outside the table costs 0.
int DEndless::GoalCosts(int tier) const {
    if (tier < 0 || tier >= static_cast<int>(goalCosts.size())) return 0;
    return goalCosts[tier];
}

// The chance that an inner place of a row becomes a layer piece. layerDraw() takes LAYER when its
// random value is below this number, so the 0 given for an unknown layer leaves the row with
// NORMAL pieces as long as the random value is not negative.
float DEndless::LayerTransitionChances(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layerTransitionChances.size())) return 0.0f;
    return layerTransitionChances[layer];
}

// Splits a LAYER draw into its two directions: getRandomPiecePrefab takes LAYER_UP when its random
// value is below this number and LAYER_DOWN otherwise. The 0 for an unknown layer therefore means
// down. The value has to suit the table, as a direction without rows gives no piece.
float DEndless::LayerTransitionUpChances(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layerTransitionUpChances.size())) return 0.0f;
    return layerTransitionUpChances[layer];
}

// The rows: layer, tier, kind, locked (a spot reward, "_Locked"), resource name
// under "Prefabs/Endless/". Within a NORMAL group the spot rewards come first.
void DEndless::endlessPieces() {
    using enum CEndlessManager::eLayer;
    using enum CEndlessManager::ePieceTier;
    using enum CEndlessManager::ePieceType;
    // clang-format off
    add(ROOFTOPS, TIER_01, SKATESHOP,       false, "endless_Rooftops_T0");
    // The last column is joined to the folder to form the resource path, and it is first tried
    // when the piece is drawn. A name without a resource is logged by addPiece, and that side of
    // the row ends there.
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_100");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_50x-3");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_60");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_60GrindGap");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_60HP");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_60Rails3");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_60Wallplants");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_60x-4");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_60x1");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_60x3");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_80FlatGrind");
    // Six of this tier's 18 NORMAL rows are also in kLimitPieces, which leaves 12 for a redraw to
    // land on. The two spellings must agree exactly; renaming a piece here alone would drop its
    // limit without any message.
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_145x-10BoostToClotheslineChopper");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_80x-5Grind");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_140IBeamsChopperFlyThroughs");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_100ClotheslinesChoppersFlyThrough");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_90IBeamChopperFlyThrough");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_60ClotheslineChopperFlyThrough");
    add(ROOFTOPS, TIER_01, NORMAL,          false, "endless_Rooftops_T1_185x-20Drops");
    add(ROOFTOPS, TIER_01, LAYER_UP,        false, "endless_Rooftops_T1LU_100");
    add(ROOFTOPS, TIER_01, LAYER_DOWN,      false, "endless_Rooftops_T1LD_70");
    // A tier's transition piece serves two rows. It closes the right end of a TIER_01 row, and it
    // is also the left end of a TIER_02 row, because farthestLeft() draws from the pool one tier
    // below the current one. Each tier in the table has one such row, and none is limited, so
    // redraws never spin on a pool of one.
    add(ROOFTOPS, TIER_01, TIER_TRANSITION, false, "endless_Rooftops_T1-2_70x-420Gap");
    add(ROOFTOPS, TIER_02, NORMAL,          false, "endless_Rooftops_T2_100KickerToRail");
    add(ROOFTOPS, TIER_02, NORMAL,          false, "endless_Rooftops_T2_150x-8");
    add(ROOFTOPS, TIER_02, NORMAL,          false, "endless_Rooftops_T2_170x-4Gap20");
    add(ROOFTOPS, TIER_02, NORMAL,          false, "endless_Rooftops_T2_60x6");
    add(ROOFTOPS, TIER_02, NORMAL,          false, "endless_Rooftops_T2_80HP");
    add(ROOFTOPS, TIER_02, NORMAL,          false, "endless_Rooftops_T2_90x-5Grind");
    add(ROOFTOPS, TIER_02, LAYER_UP,        false, "endless_Rooftops_T2LU_150");
    add(ROOFTOPS, TIER_02, LAYER_DOWN,      false, "endless_Rooftops_T2LD_130Pits");
    add(ROOFTOPS, TIER_02, TIER_TRANSITION, false, "endless_Rooftops_T2-3_120x-7KickerAcid");
    // Fifteen rewards against ten open NORMAL pieces in this tier. With none bought the NORMAL
    // pool has 10 names and the locked list 15; unlocking one makes that 11 and 14. The rewards
    // 0-1 to 0-3 are not in kLimitPieces, so once in play they may repeat in a row, while 3-1 to
    // 3-12 are limited.
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_0-1_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_0-2_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_0-3_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-1_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-2_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-3_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-4_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-5_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-6_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-7_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-8_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-9_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-10_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-11_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          true,  "endless_Rooftops_T3_3-12_Locked");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_115x-7KickerAcid");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_120KickerToRail");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_130ChopperJumpRollins");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_140Grinds");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_160ChopperJumps");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_160ChopperJumpsMiddleBoost");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_180x-7KickerAcid");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_200ChopperJumpsRollins");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_80HP");
    add(ROOFTOPS, TIER_03, NORMAL,          false, "endless_Rooftops_T3_165x-10GrindsChopper");
    add(ROOFTOPS, TIER_03, LAYER_UP,        false, "endless_Rooftops_T3LU_150");
    add(ROOFTOPS, TIER_03, LAYER_DOWN,      false, "endless_Rooftops_T3LD_130KickerToRailPit");
    add(ROOFTOPS, TIER_03, LAYER_DOWN,      false, "endless_Rooftops_T3LD_150Pits");
    // Closes a row of the highest tier that has rows. AdvanceTier caps the tier at MaxTiers() - 1,
    // so where TIER_03 is that cap, crossing this piece streams another TIER_03 row that ends in
    // this piece again.
    add(ROOFTOPS, TIER_03, TIER_TRANSITION, false, "endless_Rooftops_T3-4_180x-7KickerAcid");
    // Shop pieces stand under TIER_01 only, and getPiece() asks for that tier whenever the type is
    // SKATESHOP. They form the left end of a TIER_01 row, so each layer in play needs one.
    add(STREETS,  TIER_01, SKATESHOP,       false, "endless_Streets_T0_40Skateshop");
    add(STREETS,  TIER_01, NORMAL,          true,  "endless_Streets_T1_1-1_Locked");
    add(STREETS,  TIER_01, NORMAL,          true,  "endless_Streets_T1_1-2_Locked");
    add(STREETS,  TIER_01, NORMAL,          true,  "endless_Streets_T1_1-3_Locked");
    add(STREETS,  TIER_01, NORMAL,          true,  "endless_Streets_T1_1-4_Locked");
    add(STREETS,  TIER_01, NORMAL,          true,  "endless_Streets_T1_1-5_Locked");
    add(STREETS,  TIER_01, NORMAL,          true,  "endless_Streets_T1_1-6_Locked");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_100");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_100GrindGap");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_100SidewalkKickerCanopy");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_110Grind2Grind");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60Crosswalk");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60Grind20m");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60Grind40m");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60HPKickers");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60KickerGap");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60KickerGaps");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60MaxOllieGap");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60MinOllieGap");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60TwoLaneCrossWalk");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60x-3Stairs");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60x-3StairsHandrail");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60x-5");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_60x1Stairs");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_70ManualPad");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_80BusStop");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_80WallPlant");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_80x-2.5KickerOllie");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_80x-3Stairs");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_80x-6Stairsets");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_80x-6StairsetsHandrails");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_GrindGap");
    add(STREETS,  TIER_01, NORMAL,          false, "endless_Streets_T1_Manual2Manual");
    // Where a layer pool holds a limited piece it also holds one that is not, here the first of
    // the two. A second draw of the limited one in the same row can then fall on the other.
    add(STREETS,  TIER_01, LAYER_UP,        false, "endless_Streets_T1LU_150");
    add(STREETS,  TIER_01, LAYER_UP,        false, "endless_Streets_T1LU_210JumpPads");
    add(STREETS,  TIER_01, LAYER_DOWN,      false, "endless_Streets_T1LD_190GrateSmashes");
    add(STREETS,  TIER_01, LAYER_DOWN,      false, "endless_Streets_T1LD_70GrateSmash");
    add(STREETS,  TIER_01, TIER_TRANSITION, false, "endless_Streets_T1-2_245x-20BigStairset");
    // Streets rewards are spread over three tiers: 1-1 to 1-6 in TIER_01, 1-7 to 1-9 here and 1-10
    // to 1-12 in TIER_03. An unlock has to name the matching tier.
    add(STREETS,  TIER_02, NORMAL,          true,  "endless_Streets_T2_1-7_Locked");
    add(STREETS,  TIER_02, NORMAL,          true,  "endless_Streets_T2_1-8_Locked");
    add(STREETS,  TIER_02, NORMAL,          true,  "endless_Streets_T2_1-9_Locked");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_100SidewalkKickerCanopy");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_100x-5Rails");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_120x-20BigStairset");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_120x-5DropToRail");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_130x-15TrafficJump20");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_150CrossWalkJump");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_245x-20BigStairset");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_60x-5BigStairset");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_80BSGrind");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_80FSGrind");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_80HP");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_80SidewalkKickerGap");
    add(STREETS,  TIER_02, NORMAL,          false, "endless_Streets_T2_80x-2.5Rails");
    add(STREETS,  TIER_02, LAYER_UP,        false, "endless_Streets_T2LU_150");
    add(STREETS,  TIER_02, LAYER_UP,        false, "endless_Streets_T2LU_190UtilityKickers");
    add(STREETS,  TIER_02, LAYER_DOWN,      false, "endless_Streets_T2LD_120");
    add(STREETS,  TIER_02, LAYER_DOWN,      false, "endless_Streets_T2LD_410");
    add(STREETS,  TIER_02, LAYER_DOWN,      false, "endless_Streets_T2LD_80x2.5KickerConstructionPit");
    add(STREETS,  TIER_02, TIER_TRANSITION, false, "endless_Streets_T2-3_210x-10");
    add(STREETS,  TIER_03, NORMAL,          true,  "endless_Streets_T3_1-10_Locked");
    add(STREETS,  TIER_03, NORMAL,          true,  "endless_Streets_T3_1-11_Locked");
    add(STREETS,  TIER_03, NORMAL,          true,  "endless_Streets_T3_1-12_Locked");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_100DonutJump");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_100DonutSpine");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_100HazardJump30");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_120FSorBSRail");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_120SidewalkKickerCanopy");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_120UtilityQPKicker");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_130x-5HazardJump20m");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_130x-5KickerHPRail");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_150x-10");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_160CrossWalkGrind");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_160CrossWalkJumps");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_170BusStops");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_210x-10HighWire");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_210x-9Stairset");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_80x8BigStairset");
    add(STREETS,  TIER_03, NORMAL,          false, "endless_Streets_T3_90x-5KickerToHP");
    add(STREETS,  TIER_03, LAYER_UP,        false, "endless_Streets_T3LU_200");
    add(STREETS,  TIER_03, LAYER_UP,        false, "endless_Streets_T3LU_310UtilityScaffolding");
    add(STREETS,  TIER_03, LAYER_DOWN,      false, "endless_Streets_T3LD_160");
    add(STREETS,  TIER_03, LAYER_DOWN,      false, "endless_Streets_T3LD_580MultilayerSession");
    add(STREETS,  TIER_03, TIER_TRANSITION, false, "endless_Streets_T3-4_210x-9Stairset");
    add(SUBWAYS,  TIER_01, SKATESHOP,       false, "endless_Subways_T0");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_60HPKickers");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_60Rails10m");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_60Rails20m");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_70KickerGap20mRail");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_70KickerGaps");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_80Rails20m");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_80Rails20mKickerGap");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_115x-5EscalatorsDown");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_120x15EscalatorToWallplants");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_160x-10EscalatorsDown");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_80x-5QPRails");
    add(SUBWAYS,  TIER_01, NORMAL,          false, "endless_Subways_T1_85x-5EscalatorDownRails");
    // SUBWAYS has LAYER_UP rows but no LAYER_DOWN row in any tier. A downward draw here would find
    // an empty pool and cut that side of the row short, so this layer's up chance has to keep its
    // LAYER draws pointing up.
    add(SUBWAYS,  TIER_01, LAYER_UP,        false, "endless_Subways_T1LU_80HPKickers");
    add(SUBWAYS,  TIER_01, TIER_TRANSITION, false, "endless_Subways_T1-2_285RailstoGap");
    // The one Subways reward outside TIER_03, although its number falls between 2-7 and 2-9 there.
    // Unlocking it with TIER_03 returns false and changes nothing.
    add(SUBWAYS,  TIER_02, NORMAL,          true,  "endless_Subways_T2_2-8_Locked");
    add(SUBWAYS,  TIER_02, NORMAL,          false, "endless_Subways_T2_100Rails40m");
    add(SUBWAYS,  TIER_02, NORMAL,          false, "endless_Subways_T2_130Rails20m");
    add(SUBWAYS,  TIER_02, NORMAL,          false, "endless_Subways_T2_130x-15EscalatorDown");
    add(SUBWAYS,  TIER_02, NORMAL,          false, "endless_Subways_T2_140KickerGaps");
    add(SUBWAYS,  TIER_02, NORMAL,          false, "endless_Subways_T2_150HPKickers");
    add(SUBWAYS,  TIER_02, NORMAL,          false, "endless_Subways_T2_150Rails40m");
    add(SUBWAYS,  TIER_02, NORMAL,          false, "endless_Subways_T2_285RailsTo25Hazard");
    add(SUBWAYS,  TIER_02, LAYER_UP,        false, "endless_Subways_T2LU_150HPKickers");
    add(SUBWAYS,  TIER_02, TIER_TRANSITION, false, "endless_Subways_T2-3_365x-10EscalatorDown");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-1_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-2_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-3_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-4_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-5_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-6_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-7_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-9_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-10_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-11_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          true,  "endless_Subways_T3_2-12_Locked");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_100ManualPad");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_130RailEscalatorRail");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_130VentUp");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_150VentManual");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_160KickersToRail");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_160x-10EscalatorDown");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_180EscalatorMiddle");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_200KickerGaps");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_200Rails20m");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_200Rails40m");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_220TrainJump");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_270EscalatorSplits");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_365x-10EscalatorDown");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_415TrainAndHazards");
    add(SUBWAYS,  TIER_03, NORMAL,          false, "endless_Subways_T3_440LevelOutRails");
    add(SUBWAYS,  TIER_03, LAYER_UP,        false, "endless_Subways_T3LU_170HPKickers");
    // Shares its ending with a limited NORMAL piece above, but flags go by the full name, so
    // having drawn that piece does not hold this one back from closing the row.
    add(SUBWAYS,  TIER_03, TIER_TRANSITION, false, "endless_Subways_T3-4_415TrainAndHazards");
    // clang-format on
}

}  // namespace zandrel
