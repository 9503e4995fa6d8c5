#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISoundPlayer.h"
#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "progression/career/CUnlock.h"
#include "progression/career/CUnlockList.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CTriggerTierTransition.h"

namespace engine {
class Random;
}

namespace zandrel {

class CGame;
class CEndlessPiece;
class CSkater;
class CTriggerLayerTransition;
class DEndless;

// The endless run: the catalogue's pools, the row of pieces streamed tier by
// tier and layer by layer, the run's life cycle and its unlock list.
class CEndlessManager : public engine::Component {
public:
    // Stacked top to bottom: layer d lies directly above layer d + 1.
    enum eLayer : int { SPACE = 0, CLOUDS = 1, ROOFTOPS = 2, STREETS = 3, SUBWAYS = 4, MINES = 5 };
    static constexpr int NUM_LAYERS = 6;
    // The piece tier is the tier number minus one.
    enum ePieceTier : int {
        TIER_01 = 0,
        TIER_02,
        TIER_03,
        TIER_04,
        TIER_05,
        TIER_06,
        TIER_07,
        TIER_08,
        TIER_09,
        TIER_10,
        TIER_11,
        TIER_12,
        TIER_13,
        TIER_14,
        TIER_15,
        TIER_16,
        TIER_17,
        TIER_18,
        TIER_19,
        TIER_20
    };
    // LAYER asks for either layer transition; it is resolved before any pool is read.
    enum ePieceType : int {
        SKATESHOP = 0,
        NORMAL = 1,
        LAYER_UP = 2,
        LAYER_DOWN = 3,
        TIER_TRANSITION = 4,
        LAYER = 5
    };
    static constexpr int NUM_POOLS = 5;
    // What a tier load streams.
    enum class ePendingStreamType { NONE = 0, LAYER = 1, NEXT_TIER = 2, PREVIOUS_TIER = 3 };

    // The name pools of one tier (the skateshop, normal, layer-up, layer-down
    // and tier-transition pools, by piece type) and its spot rewards not yet bought.
    class CPiecePrefabTier {
    public:
        std::array<std::vector<std::string>, NUM_POOLS> Types;
        std::vector<std::string> LockedPieces;

        // A uniformly drawn name of that type's pool; empty for LAYER or an empty pool.
        const std::string& GetPiece(ePieceType type, engine::Random& random) const;
    };

    class CPiecePrefabLayer {
    public:
        explicit CPiecePrefabLayer(int maxTiers) : Tiers(static_cast<std::size_t>(maxTiers)) {}
        std::vector<CPiecePrefabTier> Tiers;
    };

    // The member names, as the log lines spell them.
    static constexpr std::array<std::string_view, NUM_LAYERS> kLayerNames = {
        "SPACE", "CLOUDS", "ROOFTOPS", "STREETS", "SUBWAYS", "MINES"};

    // --- names shown to the player ---
    static constexpr std::array<const char*, NUM_LAYERS> LayerNames = {
        "Space", "Clouds", "Rooftops", "Streets", "Subways", "Mines"};
    static constexpr std::array<const char*, 20> TierNames = {
        "One",     "Two",     "Three",     "Four",     "Five",     "Six",      "Seven",
        "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen", "Fourteen",
        "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};

    static std::string_view LayerName(int layer);
    static std::string_view TierName(int tier);
    static std::string_view TypeName(int type);

    CEndlessManager();
    ~CEndlessManager() override;

    CGame* game = nullptr;
    // The layer the skater is on, and the one a run starts on.
    eLayer CurrentLayer = STREETS;
    eLayer StartLayer = STREETS;
    // The piece tier of the row (0 to MaxTiers - 1) and the tier number shown (1 to 20).
    ePieceTier CurrentTier = TIER_01;
    int TierNumber = 1;
    // The piece the skater is on; while a row streams, the piece the next one joins.
    engine::Ref<CEndlessPiece> currentPiece;
    // The streamed pieces, and the piece kept through the last tier load.
    std::vector<engine::Ref<CEndlessPiece>> activePieces;
    // The skater's piece's place in the row (read by a layer load).
    int horizontalPieceIndex = 0;
    // Pieces in the current row.
    int maxTierPieces = 0;
    // The exits the first pieces of a layer load join at, left and right.
    CCheckpoint::eLocation firstLeftLocation = CCheckpoint::LEFT;
    CCheckpoint::eLocation firstRightLocation = CCheckpoint::RIGHT;
    engine::RoutineHandle loadRoutine;
    // The type of the name drawn last, given to the piece made from it.
    ePieceType addingPieceType = NORMAL;
    // The shop scenery's piece, the STREETS start.
    engine::Ref<CEndlessPiece> skateshopPiece;
    bool PostInitialized = false;
    bool Initialized = false;
    // Catalogue and tuning, from start-up on.
    std::unique_ptr<DEndless> data;
    // The limited pieces, so that their flags can be reset while the map is written.
    std::vector<std::string> dataLimitPiecesListKeys;

    // --- life cycle ---
    void Initialize(CGame& game);
    // Leftover tokens become epic crates; the pools are filled with the bought spot rewards.
    void PostInitialize();
    void OnBeginRun();
    // Banks the run's goal checks and sorts the unlocks into the reveal queue.
    void OnEndRun();
    // The start piece of the start layer, and the first tier streamed beside it.
    void LoadLevel();
    // Destroys the streamed pieces; the shop scenery is only hidden.
    void UnloadLevel();

    // --- the run's unlocks ---
    void AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock);
    void ResetUnlocksUnlockedThisRun();
    bool HasUnlocksUnlockedThisRun() const { return unlocks.HasNext(); }
    // The reveal's next unlock; none when the queue is empty.
    std::shared_ptr<CUnlock> GetNextUnlockUnlockedThisRun() { return unlocks.GetNext(); }
    const std::vector<std::shared_ptr<CUnlock>>& UnlocksUnlockedThisRun() const {
        return unlocks.UnlocksUnlockedThisRun();
    }
    const std::deque<std::shared_ptr<CUnlock>>& SortedUnlocksUnlockedThisRun() const {
        return unlocks.SortedUnlocksUnlockedThisRun();
    }
    const std::vector<std::shared_ptr<CUnlock>>& UnlocksRevealedThisRun() const {
        return unlocks.Revealed();
    }

    // --- tuning and progression ---
    int MaxTiers() const;
    int GetNumEndlessGoals() const;
    // By the endless progression's tens digit (0 to 9).
    int GetGoalCost(int progressTier) const;
    int BaseRegenGoalsCost() const;
    int MaxRegenGoalsCostMuliplier() const;
    // Endless goals completed over all time, in percent of the goal total.
    int GetEndlessProgression() const;
    bool HasPurchasableUnlocks() const { return true; }
    // The layer of a city's endless pieces (an eLayer value).
    static int LayerIndexForCityIndex(int cityIndex);
    static int cityIndexForLayer(eLayer layer);
    static eLayer LayerForAmbienceSound(ISoundPlayer::eAmbienceSound ambienceSound);
    // A spot reward bought during play: its piece leaves the locked list it
    // sits in and joins that tier's NORMAL pool from the next tier load on.
    void UnlockSpotReward(const CUnlock& reward);

    // --- streaming ---
    // (Re)starts the tier load, outside career mode.
    void streamTier(ePendingStreamType streamType, CCheckpoint::eLocation firstLeft,
                    CCheckpoint::eLocation firstRight);
    // The tier load: the old row goes, the new one comes, spread over about a second.
    engine::Routine tierLoad(ePendingStreamType streamType);
    // The rows stream one piece a frame, the first at once.
    // A row of the current tier to the right of the kept piece, ending with
    // the piece that closes it.
    engine::Routine streamNextTier();
    // A row of the current tier to the left, ending with the shop or the
    // piece that closes the tier before.
    engine::Routine streamPreviousTier();
    // A row of the current tier around the kept piece, joined at its exits.
    engine::Routine streamLayerTier();
    // Draws, creates and places one piece against currentPiece; none (logged)
    // when there is no piece to make.
    CEndlessPiece* streamPiece(ePieceTier pieceTier, ePieceType pieceType,
                               CCheckpoint::eLocation location);
    std::string getRandomPiecePrefab(eLayer layer, ePieceTier tier, ePieceType type);
    std::string getPieceFromPiecePrefabLayers(eLayer layer, ePieceTier tier, ePieceType type);
    // A piece from its resource under the level root, initialised, loaded and active.
    CEndlessPiece* addPiece(const std::string& name);
    CEndlessPiece* getPiece(ePieceTier pieceTier, ePieceType pieceType);
    void removeActivePieces(CEndlessPiece* exceptionPiece, bool immediate);
    void removePiece(CEndlessPiece& piece, bool immediate);
    static eLayer GetUpperLayer(eLayer currentLayer);
    static eLayer GetLowerLayer(eLayer currentLayer);

    // --- world markers ---
    // A checkpoint counted the skater into the piece.
    void EnteredPiece(CEndlessPiece* piece);
    void AdvanceTier(CTriggerTierTransition::eTierDivision tierDivision);
    // Crossing a layer boundary.
    void SwitchLayer(CTriggerLayerTransition& layerTransitionTrigger);

private:
    // One piece of a row to stream: its tier, type and the exit it joins at.
    struct RowPiece {
        ePieceTier tier;
        ePieceType type;
        CCheckpoint::eLocation location;
    };
    int drawRowSize();
    void withRowDraws(const std::function<void()>& draw);
    engine::Random rowRandom{0};  // the streaming row's draws
    engine::Routine streamSide(int count, std::function<RowPiece(int)> pieceAt);
    // The farthest piece to the left: the layer's shop in the first tier,
    // else the piece that closes the tier before.
    RowPiece farthestLeft(CCheckpoint::eLocation location) const;
    ePieceType layerDraw();
    void placeAgainst(CEndlessPiece& joined, CEndlessPiece& piece, CCheckpoint::eLocation location);
    float exitHeight(const CEndlessPiece& piece, CCheckpoint::eLocation location) const;
    void recordTier();
    void startOnLayerShop();
    CSkater* skater() const;

    CUnlockList unlocks;
};

}  // namespace zandrel
