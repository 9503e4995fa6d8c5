#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/career/CUnlock.h"

namespace zandrel {

class CSaveSpot;

// One intro shot of a spot, played before a career run.
class CCareerCamera {
public:
    float TransitionTime = 0.0f;  // s of the move to the shot; 0 cuts
    float DelayTime = 0.0f;       // s the shot holds
    std::string Text;
    engine::Vector3 Position{0.0f};                         // world
    engine::Quaternion Rotation = engine::math::kIdentity;  // world
    CCameraManager::efunction Function = CCameraManager::F_SMOOTHSTEP;
};

// One career spot (a level with its timer and goals), and its city.
class CSpot {
public:
    // Same values as CCareerManager::eLevelType.
    enum eLevelType : int { FINISHLINE = 0, SESSION = 1 };

    std::string DisplayName;
    std::string LevelName;
    eLevelType LevelType = FINISHLINE;
    int Index = 0;         // in its city
    int UnlockCost = 0;    // career checks
    int PurchaseCost = 0;  // coins
    bool Unlocked = false;
    bool Purchased = false;
    bool Beaten = false;
    bool RewardPurchased = false;
    // The spot's reward pieces; the first is the one bought.
    std::vector<CUnlock> Unlocks;
    // The intro shots of each goal tier.
    std::array<std::vector<CCareerCamera>, 3> TierCameras;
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
    std::string DisplayName;
    bool Unlocked = false;
    std::vector<CSpot> Spots;
};

}  // namespace zandrel
