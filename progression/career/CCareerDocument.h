#pragma once

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "progression/career/CSpot.h"
#include "progression/career/CSpotGoals.h"
#include "progression/goals/CGoal.h"

namespace zandrel {

// The career document as written, before the save is merged in: the
// settings, and per city its spots with their goals, timers, intro shots and
// reward. Whatever does not fit (a missing attribute, a number that does not
// parse or is not finite, a shot tier outside 1 to 3) keeps its default and
// adds one line to `faults`, and so does a goal no run at its spot could
// count (a daily-challenge goal, a special trick family, the finish line of
// a session spot); the game logs them and plays on, the build's
// document check fails on them. Numbers read in the "C" locale.
class CCareerDocument {
public:
    using Faults = std::vector<std::string>;
    // Makes one goal from its element (the goal manager's MakeCareerGoal).
    using GoalMaker = std::function<CGoal(const pugi::xml_node&)>;

    struct Settings {
        int numCities = 4;
        float drinkRestoreTime = 20.0f;  // s a continue adds to the run timer
        int streetsCrateReward = 1;      // epic crates per goal tier, cities 0 and 1
        int subwaysCrateReward = 1;      // city 2
        int rooftopsCrateReward = 1;     // city 3
    };
    struct Spot {
        CSpot spot;  // no save record yet
        CSpotGoals goals;
    };
    struct City {
        std::string DisplayName;
        std::vector<Spot> spots;
    };

    Settings settings;
    std::vector<City> cities;

    // At most `numCities` cities are kept; a spot whose name holds "place
    // holder" in any case is left out without an index. A document without
    // the root "career" reads as no cities.
    static CCareerDocument Read(const pugi::xml_node& root, const GoalMaker& makeGoal,
                                Faults& faults);

    // 0, 1 or 2 when the id holds "_T1_", "_T2_" or "_T3_", the first found in that order.
    static int TierIndexOf(const std::string& id);

private:
    static bool readSpot(const pugi::xml_node& element, int index, const GoalMaker& makeGoal,
                         Spot& out, Faults& faults);
    static void checkGoal(const pugi::xml_node& element, const CGoal& goal,
                          CSpot::eLevelType levelType, Faults& faults);
    static void readCameras(const pugi::xml_node& cameras, CSpot& spot, Faults& faults);
    static void readUnlocks(const pugi::xml_node& unlocks, CSpot& spot, Faults& faults);
};

}  // namespace zandrel
