#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The career of cities and spots, career runs and their levels.
class CCareerManager : public engine::Component {
public:
    CGame* game = nullptr;
    int CurrentCityIndex = 0;
    int CurrentSpotIndex = 0;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // A career continue adds the drink restore time to the run timer.
    void OnContinue();
    // Creates the current spot's level under the game's level root.
    void LoadLevel();
    // Destroys the created career level and clears the respawn point.
    void UnloadLevel();
    void ResetUnlocksUnlockedThisRun();

    // Career mode with city and spot indices both -1.
    bool InPractice() const;
    // The final checkpoint of a finish-line spot was reached in this run.
    bool HitFinishLine() const { return hitFinishLine; }

    bool hitFinishLine = false;
};

}  // namespace zandrel
