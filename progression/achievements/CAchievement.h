#pragma once

#include <array>
#include <string>
#include <vector>

namespace zandrel {

class CRewardManager;

// One achievement counter of the reward manager's list: a deed counted over
// the player's whole history, with ten rising thresholds.
class CAchievement {
public:
    enum eType : int {
        GOALS = 0,
        DAILYCHALLENGES = 1,
        GAPS = 2,
        RAMPSSMASHED = 3,
        CAMERASSMASHED = 4,
        DONUTSSMASHED = 5,
        GRATESSMASHED = 6,
        PEDESTRIANSSTOKED = 7,
        BIRDSSTARTLED = 8,
        OLLIES = 9,
        WALLPLANTS = 10,
        VERTAIRS = 11,
        TRANSFERS = 12,
        SPINS = 13,
        FLIPS = 14,
        ROLLS = 15,
        FLIPTRICKS = 16,
        MANUALS = 17,
        MANUALDISTANCE = 18,
        NOSEMANUALS = 19,
        NOSEMANUALDISTANCE = 20,
        GRINDS = 21,
        GRINDDISTANCE = 22,
        SLIDES = 23,
        SLIDEDISTANCE = 24,
        GRABS = 25,
        BAILS = 26,
        EPICCRATES = 27,
        RARECRATES = 28,
        COMMONCRATES = 29,
        DRINKS = 30,
        COINS = 31,
        NUM_ACHIEVEMENTS = 32
    };
    static constexpr int kSteps = 10;
    // Counters from this index on mirror a save total and never save their own.
    static constexpr int kFirstMirrored = EPICCRATES;

    CAchievement(std::string displayName, const std::array<int, kSteps>& steps);

    std::string DisplayName;
    std::array<int, kSteps> Steps{};  // thresholds, rising

    // Binds the counter to its owner and row, and reads its count from the save.
    void Init(CRewardManager& rewardManager, int index);
    void Increment();
    // Writes an owned count to the save, or reads a mirrored one from it.
    void Update();
    int Count() const { return count; }
    // The thresholds reached: the records screen's lit pips, 0 to 10.
    int Pips() const;

private:
    int count = 0;
    CRewardManager* rewardManager = nullptr;
    bool shouldSave = true;
    int index = 0;
};

}  // namespace zandrel
