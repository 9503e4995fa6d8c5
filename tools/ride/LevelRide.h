#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "progression/goals/CGoal.h"
#include "tools/ride/RideLine.h"
#include "tools/ride/RideWorld.h"

namespace zandrel {
class CSkaterActionManager;
}  // namespace zandrel

namespace zandrel::tools {

// One ride of one career spot's level at one speed tier along its line, as
// the spot's run starts from the menus (without its clock). It gets through
// when the skater reaches the finish of a finish-line spot, or rolls to the
// last metres before the right end of a session spot's level (past its layer
// change, if it has one). It fails at the first bail, fall into a failsafe or
// below the level's lowest surface, standstill, turn back or when the time
// runs out; for every step of the line that did not do what it says; and for
// every goal of the spot that needs something the ride never met: a grind or
// slide, a manual, a gap cleared, a wallplant, a transfer, a jump as high or
// as long as the goal's, the coins or the three career pickups it asks for,
// the finish line.
class LevelRide {
public:
    struct Failure {
        float x = 0.0f;  // metres from the level's left end
        std::string what;
    };
    struct Tuning {
        float standstillSeconds = 1.0f;  // moving less than standstillMetres in this long
        float standstillMetres = 0.1f;   // is a standstill
        float backMetres = 5.0f;         // this far left of the farthest x is going back
        float startSeconds = 4.0f;       // the run's start may take this long to roll
        float fallMetres = 1.0f;         // below the lowest surface by this much is a fall
        float endInsetMetres = 3.0f;     // a session level is ridden to this far before its end
        float timeFactor = 3.0f;         // the time allowed: this many times the level
        float extraSeconds = 15.0f;      // at the tier's least speed, and this much more
        float surfaceSampleMetres = 0.5f;
    };

    // The level "CareerLevels/<level>" as its row in the level table gives it.
    struct Course {
        std::string level;
        float width = 0.0f;  // metres
        RideLine line;
        int layerExits = 0;  // +1 (-1): the line ends on the layer above (below)
    };

    // The goals looked for are the spot's own unless `goals` are given.
    LevelRide(RideWorld::Setup world, Course course, int speedIndex,
              std::optional<std::vector<CGoal>> goals = std::nullopt);
    LevelRide(RideWorld::Setup world, Course course, int speedIndex,
              std::optional<std::vector<CGoal>> goals, Tuning tuning);

    std::vector<Failure> Run();
    // The same on a world just booted to its front end and never ridden.
    std::vector<Failure> Run(RideWorld& world);
    void Trace(std::ostream* out) { trace_ = out; }

    // What a goal needs of the level's line, as a goal the ride counts (`met`
    // objectives of it; the ride never lets it complete, so a session goes
    // on), or none when any ride will do. `what` names it in a failure line.
    struct Need {
        CGoal probe;
        int met = 1;
        std::string what;
    };
    static std::optional<Need> NeedOf(const CGoal& goal, const CSkaterActionManager& tricks);

private:
    float leastSpeed() const;
    float allowedSeconds() const;
    float lowestSurface(RideWorld& world) const;

    RideWorld::Setup setup_;
    Course course_;
    int speedIndex_ = 0;
    std::optional<std::vector<CGoal>> goals_;
    Tuning tuning_;
    std::ostream* trace_ = nullptr;
};

}  // namespace zandrel::tools
