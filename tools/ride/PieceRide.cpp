/*
 * Rides one piece by itself and returns what went wrong, each failure with the x where it
 * happened. Run first measures the piece, its right exits and its lowest ground, then puts the
 * skater on the run-in and loops: the rider acts before and after each frame of the world, and the
 * checks read the state that frame left. A missed step is noted and the ride goes on, while a
 * bail, a fall, the right join, a standstill, a turn back or the time limit ends it.
 */
#include "tools/ride/PieceRide.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/CGame.h"
#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "skater/SkaterDef.h"
#include "tools/ride/RideWatch.h"
#include "tools/ride/Rider.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"

namespace zandrel::tools {

namespace {

// exits() lists the exits in this order, so between two equally near ones exitAt keeps the
// earlier.
constexpr std::array<CCheckpoint::eLocation, 3> kRightSide = {
    CCheckpoint::RIGHT, CCheckpoint::UP_RIGHT, CCheckpoint::DOWN_RIGHT};

// The world heights of a checkpoint's crossing volume, if it has one.
bool CrossingBand(const CCheckpoint& checkpoint, float& bottom, float& top) {
    // The first child that has the tag and a box decides. Without one, bottom and top stay
    // untouched and exits() fills them in.
    for (const auto& child : checkpoint.gameObject().children()) {
        const auto* box = child->GetComponent<engine::BoxCollider>();
        if (!box || child->tag() != "checkpoint") continue;
        const engine::Transform& t = child->transform();
        // The box size is local, so the world scale counts: size 4 at scale 2 gives a half of 4,
        // and a centre at 3 a band from -1 to 7.
        const float half = box->size.y * t.lossyScale().y / 2.0f;
        const float centre = t.position().y;
        bottom = centre - half;
        top = centre + half;
        return true;
    }
    return false;
}

}  // namespace

PieceRide::PieceRide(RideWorld::Setup world, std::string piece, RideLine line, int speedIndex)
    : PieceRide(std::move(world), std::move(piece), std::move(line), speedIndex, Tuning{}) {}

PieceRide::PieceRide(RideWorld::Setup world, std::string piece, RideLine line, int speedIndex,
                     Tuning tuning)
    : setup_(std::move(world)),
      piece_(std::move(piece)),
      line_(std::move(line)),
      speedIndex_(speedIndex),
      tuning_(tuning) {}

// Crossing volumes are tall and a layer piece's overlap: the skater leaves
// through the one whose checkpoint is nearest its height.
const PieceRide::Exit* PieceRide::exitAt(const std::vector<Exit>& exits, float y) {
    // With bands 0 to 10 and 4 to 14 and checkpoints at 1 and 5, a skater at 4.5 is inside both
    // and leaves through the second, 0.5 away against 3.5. The result points into `exits`, and
    // null means that no band holds y.
    const Exit* nearest = nullptr;
    for (const Exit& e : exits) {
        if (y < e.y || y > e.top) continue;
        if (!nearest || std::abs(y - e.height) < std::abs(y - nearest->height)) nearest = &e;
    }
    return nearest;
}

std::vector<PieceRide::Exit> PieceRide::exits(const CEndlessPiece& piece) const {
    std::vector<Exit> out;
    bool layerExit = false;
    for (const CCheckpoint::eLocation location : kRightSide) {
        const CCheckpoint* checkpoint = piece.Exit(location);
        if (!checkpoint) continue;
        Exit exit;
        exit.name = std::string(CCheckpoint::kLocationNames[location]);
        const float h = checkpoint->transform().position().y;
        exit.height = h;
        if (CrossingBand(*checkpoint, exit.y, exit.top)) {
            // Only the lower edge gets the slack: a volume from 0 to 10 passes from -0.5 to 10.
            exit.y -= tuning_.exitSlackMetres;
        } else {
            exit.y = h - tuning_.exitBelowMetres;
            exit.top = h + tuning_.exitAboveMetres;
        }
        exit.target = location != CCheckpoint::RIGHT;
        layerExit = layerExit || exit.target;
        out.push_back(std::move(exit));
    }
    // A piece without an exit to another layer is ridden to its right exit.
    if (!layerExit) {
        for (Exit& exit : out)
            exit.target = true;
    }
    return out;
}

// The lowest ground that faces up, under rays cast down along the piece.
float PieceRide::lowestSurface(RideWorld& world, float width, float top) const {
    const auto* physics = world.world().GetSystem<engine::PhysicsSystem>();
    // Keeps this value when no ray hits, and the fall check in Run then ends the ride at once.
    float lowest = std::numeric_limits<float>::max();
    std::vector<engine::RaycastHit> hits;
    const float reach = 1000.0f;
    // Starting half a spacing in, at 0.25, 0.75 and so on by default, keeps the rays off both
    // joins.
    for (float x = tuning_.surfaceSampleMetres / 2.0f; physics && x < width;
         x += tuning_.surfaceSampleMetres) {
        physics->RaycastAll({x, top, 0.0f}, {0.0f, -1.0f, 0.0f}, reach, CSkater::kProbeLayerMask,
                            hits);
        for (const engine::RaycastHit& hit : hits) {
            // A normal above 0.5 is a slope of less than 60 degrees, so walls and undersides do
            // not count. Every hit is looked at, since lower ground can lie beneath an upper path.
            if (hit.normal.y > 0.5f) lowest = std::min(lowest, hit.point.y);
        }
    }
    return lowest;
}

float PieceRide::leastSpeed() const {
    // A fresh definition gives the default speeds, which are metres per fixed step: 0.1 at a step
    // of 0.02 s would be 5 m/s. An index outside 0 to 2 takes the nearest tier.
    const SkaterDef tuning;
    const std::array<float, 3> least = {tuning.speedMin01, tuning.speedMin02, tuning.speedMin03};
    return least[static_cast<std::size_t>(std::clamp(speedIndex_, 0, 2))] /
           static_cast<float>(engine::Clock::kFixedStepSeconds);
}

// For 100 m at a least speed of 5 m/s the defaults allow (20 + 2) * 3 + 10 = 76 s.
float PieceRide::allowedSeconds(float width) const {
    return (width / leastSpeed() + tuning_.runInSeconds) * tuning_.timeFactor +
           tuning_.extraSeconds;
}

std::vector<PieceRide::Failure> PieceRide::Run() {
    RideWorld world(setup_);
    return Run(world);
}

std::vector<PieceRide::Failure> PieceRide::Run(RideWorld& world) {
    if (!world.booted()) return {{0.0f, "the game did not reach its front end"}};
    const float runIn = tuning_.runInSeconds * leastSpeed();
    // Has to come before StartRun, which lays the strip. The spare metre keeps ground behind the
    // skater, who starts at -runIn.
    world.SetRunInMetres(runIn + 1.0f);
    CEndlessPiece* piece = world.StartRun(piece_);
    if (!piece) return {{0.0f, "cannot load Prefabs/Endless/" + piece_}};
    const std::vector<Exit> rightExits = exits(*piece);
    if (rightExits.empty()) return {{0.0f, "no exit on the right"}};
    float top = 0.0f;
    for (const Exit& exit : rightExits)
        top = std::max(top, exit.top);
    const float width = piece->width;
    // The rays start 100 m above the highest exit band: with a top of 20 they run from 120 down to
    // -880.
    const float lowest = lowestSurface(world, width, top + 100.0f);

    CGame& game = world.game();
    CSkater& skater = *game.skater;
    world.RollFrom(-runIn, speedIndex_);
    Rider rider(game, line_, 0.0f);
    std::vector<Failure> failures;
    auto fail = [&](std::string what) { failures.push_back({rider.X(), std::move(what)}); };
    std::size_t missesSeen = 0;
    // missesSeen marks how far the rider's growing list has been copied, so calling this again
    // adds nothing twice.
    auto takeMisses = [&] {
        for (; missesSeen < rider.misses().size(); ++missesSeen)
            failures.push_back({rider.misses()[missesSeen].x, rider.misses()[missesSeen].what});
    };

    // The limit counts simulated steps, not wall time, so a slow machine does not fail a ride.
    const int maxFrames = static_cast<int>(allowedSeconds(width) /
                                           static_cast<float>(engine::Clock::kFixedStepSeconds));
    RideWatch watch({tuning_.standstillSeconds, tuning_.standstillMetres, tuning_.backMetres});
    for (int frame = 0;; ++frame) {
        if (frame >= maxFrames) {
            fail(fmt::format("not at the right exit after {:.0f} s", allowedSeconds(width)));
            break;
        }
        rider.BeforeFrame();
        world.Frame();
        rider.AfterFrame();
        // Comes before the checks so that a step missed in this frame is listed ahead of the
        // failure that ends the ride.
        takeMisses();
        const engine::Vector3 p = skater.transform().position();
        // Looked at before the fall, so a skater that is bailing while it drops is reported with
        // the bail's reason.
        if (auto bail = RideWatch::Bail(game)) {
            fail(std::move(*bail));
            break;
        }
        if (p.y < lowest - tuning_.fallMetres) {
            fail(fmt::format("fell below the lowest surface (y {:.1f}, lowest {:.1f})", p.y,
                             lowest));
            break;
        }
        if (trace_) RideWatch::TraceFrame(*trace_, frame, rider.X(), skater);
        if (p.x >= width) {
            // Leaving through a target exit adds no failure, and it is the only way out of the
            // loop that adds none.
            const Exit* through = exitAt(rightExits, p.y);
            if (!through) {
                fail(fmt::format("passed the right join at height {:.1f}, beside every exit", p.y));
            } else if (!through->target) {
                fail(
                    fmt::format("left through {}, not the exit to the other layer", through->name));
            }
            break;
        }
        if (auto motion = watch.Motion(skater, p.x)) {
            fail(std::move(*motion));
            break;
        }
    }
    takeMisses();
    return failures;
}

}  // namespace zandrel::tools
