#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/career/CCareerDocument.h"
#include "progression/career/CLevel.h"
#include "progression/career/CSpot.h"
#include "progression/career/CUnlock.h"
#include "progression/career/CUnlockList.h"
#include "world/endless/CEndlessManager.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CCheckpoint;
class CEndlessPiece;
class CGame;
class CSave;
class CTriggerLayerTransition;
class CTriggerPickup;

// The career of cities and spots: the career document merged with the
// player's spot records, progression (career checks spent on spots in order,
// beaten spots, goal tiers, tier crates, records), and career runs with their
// levels.
class CCareerManager : public engine::Component {
public:
    using eLevelType = CSpot::eLevelType;
    static constexpr eLevelType FINISHLINE = CSpot::FINISHLINE;
    static constexpr eLevelType SESSION = CSpot::SESSION;
    static constexpr const char* kLevelFolder = "CareerLevels/";

    CGame* game = nullptr;
    std::vector<CCity> Cities;
    // The selected spot; both -1 select a practice run.
    int CurrentCityIndex = 0;
    int CurrentSpotIndex = 0;
    int numCities = 4;
    float drinkRestoreTime = 20.0f;  // s a continue adds to the run timer
    int streetsCrateReward = 1;      // epic crates per finished goal tier, cities 0 and 1
    int subwaysCrateReward = 1;      // city 2
    int rooftopsCrateReward = 1;     // city 3
    // Best spot score and combo over the career; -1 before any spot is read.
    int recordScore = -1;
    int recordCombo = -1;
    // The first spot the checks could not open at the last update that met
    // one, which career checks are saved up for; -1 before any.
    int NextSpotCityIndex = -1;
    int NextSpotIndex = -1;
    // The spot rewards already bought, by the reward unlock's Id; handed to the
    // endless pools once at start-up, which empty it.
    std::map<std::string, bool> PurchasedSpotRewards;
    bool PostInitialized = false;

    // --- run state ---
    engine::Ref<engine::SceneObject> currentLevel;
    engine::Ref<CLevel> currentCLevel;
    bool inFirstTrainingRun = false;
    bool hitFinishLine = false;
    // The career pickups of the loaded level, in the order they started.
    std::vector<engine::Ref<CTriggerPickup>> LevelStokens;
    // A piece or level under test: only a level editor sets them, the game never.
    engine::Ref<CEndlessPiece> TestPiece;
    engine::Ref<CLevel> TestLevel;

    // The cities read (the document's count may name more).
    int NumCities() const { return static_cast<int>(Cities.size()); }
    int RecordScore() const { return recordScore; }
    int RecordCombo() const { return recordCombo; }

    // --- model (CCareerLoad.cpp) ---
    void Initialize(CGame& game);
    // Reads the career and updates progression without logging unlocks.
    void PostInitialize();
    // Reads the career again, after emptying the goal manager's career goals.
    void ReloadCareer();
    // The career document merged with the save's spot records (replacing
    // Cities and the goal manager's CareerGoals), then the save repairs.
    void loadProgression();
    // The same from this document (its root element "career"), without the repairs.
    void loadProgression(const pugi::xml_node& document);
    void applySaveRepairs();

    // --- progression (CCareerProgression.cpp) ---
    // Spends career checks on locked spots strictly in career order, marks
    // beaten spots, moves goal tiers and, with `logUnlocked`, adds what it
    // opens and grants to the run's unlock list.
    void UpdateProgression(bool logUnlocked);
    void OnEndRun();
    // Raises the practice or spot records, the career's own bests and the
    // overall combo record, each only by a strictly greater value.
    void UpdateSpotRecords(int score, int combo);
    // The share of every career goal completed, in percent; 0 without goals.
    int GetCareerProgression() const;
    // The goal tier of a spot with `completed` goals done.
    static int TierForCompletedGoals(int completed);

    // The spot of the current city and spot indices; none outside the cities.
    CSpot* CurrentSpot();
    const CSpot* CurrentSpot() const;
    CCity* CurrentCity();
    // Career mode with city and spot indices both -1.
    bool InPractice() const;
    // Career mode in city 0 at spot 0, 1 or 2 (the training spots).
    bool InTrainingBasics() const { return inSpot(0, 0); }
    bool InTrainingStreet() const { return inSpot(0, 1); }
    bool InTrainingAirs() const { return inSpot(0, 2); }
    bool InTrainingLevel() const;
    bool InFirstTrainingRun() const { return careerMode() && inFirstTrainingRun; }
    // A test run of a piece or level from a level editor: only an editor
    // sets them, so the game never tests.
    bool IsTesting() const { return TestPiece || TestLevel; }

    // --- runs and levels (CCareerManager.cpp) ---
    void OnBeginRun();
    // A career continue adds the drink restore time to the run timer.
    void OnContinue();
    // The last open goal of a session spot is done: the run ends at once.
    void OnLastSessionGoal();
    // Creates the current spot's level under the game's level root. A missing
    // level or one without checkpoints loads nothing and returns false.
    bool LoadLevel();
    // Destroys the created career level and clears the respawn point.
    void UnloadLevel();
    // The final checkpoint of a finish-line spot was reached in this run.
    bool HitFinishLine() const { return hitFinishLine; }
    // A checkpoint of the career level was crossed (segments, the finish line).
    void OnEnterCheckpoint(CCheckpoint& checkpoint);
    // The skater crossed a layer boundary of the level.
    void SwitchLayer(CTriggerLayerTransition& trigger);
    void SetLayer(CEndlessManager::eLayer layer);
    CEndlessManager::eLayer currentLayer = CEndlessManager::STREETS;

    // A tier crate takes the place of the run's career checks line.
    void AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock);
    void ResetUnlocksUnlockedThisRun();
    // The reveal drains the queue the run end sorted.
    bool HasUnlocksUnlockedThisRun() const { return unlocks.HasNext(); }
    std::shared_ptr<CUnlock> GetNextUnlockUnlockedThisRun() { return unlocks.GetNext(); }
    const std::vector<std::shared_ptr<CUnlock>>& UnlocksUnlockedThisRun() const {
        return unlocks.UnlocksUnlockedThisRun();
    }
    const std::deque<std::shared_ptr<CUnlock>>& SortedUnlocksUnlockedThisRun() const {
        return unlocks.SortedUnlocksUnlockedThisRun();
    }
    // What the reveal has taken off the queue, in its order.
    const std::vector<std::shared_ptr<CUnlock>>& UnlocksRevealedThisRun() const {
        return unlocks.Revealed();
    }

private:
    bool careerMode() const;
    bool inSpot(int city, int spot) const;
    CSave* save() const;
    void showSplash(const std::string& text) const;
    void mergeSpot(CCity& city, CSpot& spot, CSpotGoals& goals, int c, int s);
    void openSpot(CCity& city, CSpot& spot, int c, int s, bool logUnlocked);
    int completedGoals(int c, int s) const;
    CSpotGoals* spotGoals(int c, int s) const;
    int crateRewardForCity(int c) const;
    bool failLoad(const std::string& line);

    CUnlockList unlocks;
    unsigned repairsDue = 0;  // bit i: row i of the save repairs applies
};

}  // namespace zandrel
