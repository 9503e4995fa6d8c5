#pragma once

#include <array>
#include <string>
#include <vector>

#include "progression/career/CCareerCamera.h"
#include "progression/career/CUnlock.h"

namespace zandrel {

class CSaveSpot;

// One career spot: a level with its run timer, goals in three tiers, intro
// shots and a reward of endless pieces.
class CSpot {
public:
    // Same values as CCareerManager::eLevelType.
    enum eLevelType : int { FINISHLINE = 0, SESSION = 1 };

    std::string DisplayName;
    eLevelType LevelType = FINISHLINE;
    int UnlockCost = 0;     // career checks that open it
    int Index = 0;          // position in its city
    int PurchaseCost = 0;   // coins once open; 0 buys it as it opens
    int GoalSkipCost = 0;   // drinks to buy one of its goals
    bool Unlocked = false;  // opened with career checks
    bool Purchased = false;
    bool Beaten = false;  // every goal completed
    bool RewardPurchased = false;
    // The level resource under "CareerLevels/" and the key of its save record.
    std::string LevelName;
    int HighScore = 0;
    int HighCombo = 0;
    // The spot reward: UNLOCK_ENDLESSPIECE records.
    std::vector<CUnlock> Unlocks;
    // The current goal tier, 0 to 2.
    int GoalTier = 0;
    // Intro shots for goal tiers 0, 1 and 2.
    std::array<std::vector<CCareerCamera>, 3> TierCameras;
    // The spot's entry in CSave.Spots, keyed by LevelName.
    CSaveSpot* SaveSpot = nullptr;
};

class CCity {
public:
    std::string DisplayName;
    std::vector<CSpot> Spots;
    int Index = 0;          // position in CCareerManager.Cities
    bool Unlocked = false;  // any of its spots is unlocked
};

}  // namespace zandrel
