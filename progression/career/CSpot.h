#pragma once

#include <string>
#include <vector>

namespace zandrel {

class CSaveSpot;

// One career spot (a level with its timer and goals), and its city.
class CSpot {
public:
    // Same values as CCareerManager::eLevelType.
    enum eLevelType : int { FINISHLINE = 0, SESSION = 1 };

    std::string LevelName;
    // The spot's name as the player reads it.
    std::string DisplayName;
    eLevelType LevelType = FINISHLINE;
    int HighScore = 0;
    int HighCombo = 0;
    // The current goal tier, 0 to 2.
    int GoalTier = 0;
    int GoalSkipCost = 0;  // drinks to buy one of its goals
    // The spot's entry in CSave.Spots, keyed by LevelName.
    CSaveSpot* SaveSpot = nullptr;
};

class CCity {
public:
    std::vector<CSpot> Spots;
};

}  // namespace zandrel
