#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ride/RideLine.h"
#include "tools/ride/RideWorld.h"

namespace zandrel::tools {

// A park's course, read from its description (assets/Prefabs/Test/Park.park):
// the template it describes and its `line` row, "line NAME END STEP...": the
// line ridden from the practice start, through when the skater rolls past END
// (metres from the park's origin).
struct ParkCourse {
    std::string templatePath;  // "Prefabs/Test/Park"
    std::string name;
    float end = 0.0f;
    RideLine line;

    // The course of the description at `path` (under an assets folder); none
    // with `error` saying why.
    static std::optional<ParkCourse> Read(const std::string& path, std::string& error);
    static std::optional<ParkCourse> Parse(std::string_view description, std::string templatePath,
                                           std::string& error);
};

// One ride of a park along its course, as a new player's practice run on it
// starts (the game's --test-piece): it gets through when the skater rolls past
// the course's end without a bail. It fails at the first bail, standstill, turn
// back, fall into a failsafe or when the time runs out; for every step that
// did not do what it says; and where no failsafe lies under the course.
class ParkRide {
public:
    struct Failure {
        float x = 0.0f;  // metres from the park's origin
        std::string what;
    };
    struct Tuning {
        float standstillSeconds = 1.0f;  // moving less than standstillMetres in this long
        float standstillMetres = 0.1f;   // is a standstill
        float backMetres = 5.0f;         // this far left of the farthest x is going back
        float startSeconds = 3.0f;       // the run's start may take this long to roll
        float metresPerSecond = 4.0f;    // the time allowed: the course at this speed,
        float extraSeconds = 20.0f;      // and this much more
        float sampleMetres = 0.5f;       // spacing of the rays that find the course's ground
        float searchMetres = 200.0f;     // how far west of the origin the course may begin
    };

    ParkRide(RideWorld::Setup world, ParkCourse course);
    ParkRide(RideWorld::Setup world, ParkCourse course, Tuning tuning);

    // Rides it; the failures in the order they happened, none when it got through.
    std::vector<Failure> Run();
    // The same on a world just booted to its front end and never ridden.
    std::vector<Failure> Run(RideWorld& world);
    // Writes a line per frame to `out` while riding: x, y, the state and the action.
    void Trace(std::ostream* out) { trace_ = out; }

private:
    std::vector<Failure> checkFailsafe(RideWorld& world, const engine::SceneObject& park) const;
    float allowedSeconds() const;

    RideWorld::Setup setup_;
    ParkCourse course_;
    Tuning tuning_;
    std::ostream* trace_ = nullptr;
};

}  // namespace zandrel::tools
