#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/ride/RideLine.h"
#include "tools/ride/RideWorld.h"

namespace zandrel::tools {

// One ride of one piece alone at one speed tier along its line (the rider,
// tools/ride/Rider.h), judged step by step: it gets through when the skater
// crosses the piece's right join through its exit (on a layer piece through
// the exit to the other layer) without a bail. It fails at the first bail,
// fall below the piece's lowest surface, standstill, turn back, pass beside
// the exit or when the time runs out; and for every step that did not do
// what it says.
class PieceRide {
public:
    struct Failure {
        float x = 0.0f;  // metres from the left join
        std::string what;
    };
    struct Tuning {
        // The skater rolls this long on the run-in before the left join, at the
        // tier's least speed: longer than the wait between two balances.
        float runInSeconds = 2.0f;
        float fallMetres = 1.0f;           // below the lowest surface by this much is a fall
        float standstillSeconds = 1.0f;    // moving less than standstillMetres in this long
        float standstillMetres = 0.1f;     // is a standstill
        float backMetres = 5.0f;           // this far left of the farthest x is going back
        float exitBelowMetres = 1.0f;      // an exit without a crossing volume passes from
        float exitAboveMetres = 4.0f;      // this far below its height to this far above
        float exitSlackMetres = 0.5f;      // a crossing volume passes this much below it too
        float timeFactor = 3.0f;           // the time allowed: this many times the piece
        float extraSeconds = 10.0f;        // at the tier's least speed, and this much more
        float surfaceSampleMetres = 0.5f;  // spacing of the rays that find the lowest surface
    };

    PieceRide(RideWorld::Setup world, std::string piece, RideLine line, int speedIndex);
    PieceRide(RideWorld::Setup world, std::string piece, RideLine line, int speedIndex,
              Tuning tuning);

    // Rides it; the failures in the order they happened, none when it got through.
    std::vector<Failure> Run();
    // The same on a world just booted to its front end and never ridden.
    std::vector<Failure> Run(RideWorld& world);
    // Writes a line per frame to `out` while riding: x, y, the state and the action.
    void Trace(std::ostream* out) { trace_ = out; }

private:
    struct Exit {
        std::string name;  // the exit's location
        float y = 0.0f;    // height of the crossing band
        float top = 0.0f;
        float height = 0.0f;  // the checkpoint's own
        bool target = false;  // the exit the line must reach
    };
    std::vector<Exit> exits(const class CEndlessPiece& piece) const;
    static const Exit* exitAt(const std::vector<Exit>& exits, float y);
    float lowestSurface(RideWorld& world, float width, float top) const;
    // The tier's least speed, metres per second.
    float leastSpeed() const;
    float allowedSeconds(float width) const;

    RideWorld::Setup setup_;
    std::string piece_;
    RideLine line_;
    int speedIndex_ = 0;
    Tuning tuning_;
    std::ostream* trace_ = nullptr;
};

}  // namespace zandrel::tools
