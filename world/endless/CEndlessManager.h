#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CUnlock.h"
#include "world/level/CTriggerTierTransition.h"

namespace zandrel {

class CGame;
class CEndlessPiece;
class CTriggerLayerTransition;

// The endless catalogue and the streaming of its pieces.
class CEndlessManager : public engine::Component {
public:
    enum eLayer { SPACE = 0, CLOUDS = 1, ROOFTOPS = 2, STREETS = 3, SUBWAYS = 4, MINES = 5 };
    // The piece tier is the tier number minus one.
    enum ePieceTier {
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

    CGame* game = nullptr;
    // The layer the skater is on.
    eLayer CurrentLayer = STREETS;
    // The piece tier of the row, which selects the catalogue's pools.
    ePieceTier CurrentTier = TIER_01;
    // The piece the skater is on.
    engine::Ref<CEndlessPiece> currentPiece;

    static eLayer LayerForAmbienceSound(CSoundManager::eAmbienceSound ambienceSound);
    // Crossing a layer boundary.
    void SwitchLayer(CTriggerLayerTransition& layerTransitionTrigger);

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // The endless run's start at the shop piece.
    void LoadLevel();
    // Destroys the active pieces; the shop is only hidden.
    void UnloadLevel();
    void ResetUnlocksUnlockedThisRun();

    // Appends to this run's unlock list, which the end-of-run reveal drains.
    void AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock);
    const std::vector<std::shared_ptr<CUnlock>>& UnlocksUnlockedThisRun() const {
        return unlocksUnlockedThisRun;
    }

    // --- world markers ---
    void AdvanceTier(CTriggerTierTransition::eTierDivision tierDivision);
    // The skater crossed into a piece through its side exit.
    void EnteredPiece(CEndlessPiece* piece);

private:
    std::vector<std::shared_ptr<CUnlock>> unlocksUnlockedThisRun;
};

}  // namespace zandrel
