#pragma once

#include <string>
#include <vector>

namespace zandrel {

// One achievement counter of the reward manager's list.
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

    std::string DisplayName;
    // The counts at which its ten steps are reached, ascending.
    std::vector<int> Steps;
};

}  // namespace zandrel
