#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/career/CLevel.h"
#include "progression/career/CSpot.h"
#include "progression/career/CUnlock.h"
#include "progression/career/CUnlockList.h"

namespace zandrel {

class CCheckpoint;
class CEndlessPiece;
class CGame;
class CTriggerLayerTransition;
class CTriggerPickup;

// The career of cities and spots, career runs and their levels.
class CCareerManager : public engine::Component {
public:
    using eLevelType = CSpot::eLevelType;
    static constexpr eLevelType FINISHLINE = CSpot::FINISHLINE;
    static constexpr eLevelType SESSION = CSpot::SESSION;

    CGame* game = nullptr;
    std::vector<CCity> Cities;
    int CurrentCityIndex = 0;
    int CurrentSpotIndex = 0;
    // The next locked spot, which career checks are saved up for; -1 when none.
    int NextSpotCityIndex = -1;
    int NextSpotIndex = -1;
    int NumCities() const { return static_cast<int>(Cities.size()); }
    // The loaded career level; none when no level is loaded.
    engine::Ref<CLevel> currentCLevel;
    // Best score and combo over the career's spots.
    int RecordScore = 0;
    int RecordCombo = 0;
    // Re-reads what is unlocked, bought and beaten from the goals.
    void UpdateProgression(bool fromEndOfRun);
    // Career goals completed, in percent of them all (0 without goals).
    int GetCareerProgression() const;
    // The career tokens of the loaded level, in the order they started.
    std::vector<engine::Ref<CTriggerPickup>> LevelStokens;
    // A piece or level under test: only a level editor sets them, the game never.
    engine::Ref<CEndlessPiece> TestPiece;
    engine::Ref<CLevel> TestLevel;

    // A test run of a piece or level from a level editor.
    bool IsTesting() const { return TestPiece || TestLevel; }

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // A career continue adds the drink restore time to the run timer.
    void OnContinue();
    // The last open goal of a session spot is done: the run ends at once.
    void OnLastSessionGoal();
    // Creates the current spot's level under the game's level root.
    void LoadLevel();
    // Destroys the created career level and clears the respawn point.
    void UnloadLevel();

    // The final checkpoint of a finish-line spot was reached in this run.
    bool HitFinishLine() const { return hitFinishLine; }

    bool hitFinishLine = false;

    // The spot of the current city and spot indices; none outside the cities.
    CSpot* CurrentSpot();
    // Career mode with city and spot indices both -1.
    bool InPractice() const;
    // The career level's layer (streets, subways, rooftops).
    void SetLayer(int layer);
    int currentLayer = 3;
    // Career mode in city 0 at spot 0, 1 or 2 (the training spots).
    bool InTrainingBasics() const { return inSpot(0, 0); }
    bool InTrainingStreet() const { return inSpot(0, 1); }
    bool InTrainingAirs() const { return inSpot(0, 2); }
    bool InTrainingLevel() const;

    // Raises the practice or spot records, the career's own bests and the
    // overall combo record, each only by a strictly greater value.
    void UpdateSpotRecords(int score, int combo);

    // The spot rewards already bought, by the reward unlock's Id; handed to the
    // endless pools once at start-up, which empty it.
    std::map<std::string, bool> PurchasedSpotRewards;

    // A tier crate takes the place of the run's career checks line.
    void AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock);
    void ResetUnlocksUnlockedThisRun();
    // The reveal drains the queue the run end sorted.
    bool HasUnlocksUnlockedThisRun() const { return unlocks.HasNext(); }
    std::shared_ptr<CUnlock> GetNextUnlockUnlockedThisRun() { return unlocks.GetNext(); }
    const std::vector<std::shared_ptr<CUnlock>>& UnlocksUnlockedThisRun() const {
        return unlocks.UnlocksUnlockedThisRun();
    }

    // --- world markers ---
    void SwitchLayer(CTriggerLayerTransition& trigger);
    // A checkpoint of the career level was crossed (segments, the finish line).
    void OnEnterCheckpoint(CCheckpoint& checkpoint);

private:
    bool careerMode() const;
    bool inSpot(int city, int spot) const;

    CUnlockList unlocks;
};

}  // namespace zandrel
