/*
 * Checks a park by riding it: the description is parsed into a course, its template is started as
 * a test piece, and the course's line is played through a Rider. Before the first frame, rays cast
 * over the park find stretches without a failsafe beneath them. The ride then steps frames until
 * the skater is on the ground past the course's end or something stops it. Failsafe gaps and
 * missed steps are collected without ending the ride, so one run can report several failures.
 */
#include "tools/ride/ParkRide.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "core/CGame.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "skater/CSkater.h"
#include "tools/ride/RideWatch.h"
#include "tools/ride/Rider.h"

namespace zandrel::tools {

namespace {

constexpr std::string_view kAssetsFolder = "assets/";

// A failsafe volume's reach along x and the height of its top, in the world.
struct Net {
    float x0 = 0.0f;
    float x1 = 0.0f;
    float top = 0.0f;
};

// Walks the object and all its descendants, adding to nets without clearing it. An object counts
// only with both the tag and a box collider.
void CollectNets(const engine::SceneObject& object, std::vector<Net>& nets) {
    const auto* box = object.GetComponent<engine::BoxCollider>();
    if (box && object.CompareTag("failsafe")) {
        const engine::Transform& t = object.transform();
        // Scaled to world size: a box 4 wide under a scale of 5 reaches 10 m to either side of its
        // position.
        const engine::Vector3 size = box->size * t.lossyScale();
        const engine::Vector3 centre = t.position();
        nets.push_back(
            {centre.x - size.x / 2.0f, centre.x + size.x / 2.0f, centre.y + size.y / 2.0f});
    }
    for (const auto& child : object.children())
        CollectNets(*child, nets);
}

bool IsUnder(const engine::SceneObject& object, const engine::SceneObject& root) {
    // The walk starts at the object itself, so the root counts as under itself.
    for (const engine::SceneObject* o = &object; o; o = o->parent()) {
        if (o == &root) return true;
    }
    return false;
}

}  // namespace

std::optional<ParkCourse> ParkCourse::Read(const std::string& path, std::string& error) {
    const auto text = engine::files::ReadAll(path, engine::files::FileKind::Document);
    if (!text) {
        error = path + ": cannot read the park description";
        return std::nullopt;
    }
    // The template is the description's path under the assets folder, without its extension.
    const auto under = path.rfind(kAssetsFolder);
    const auto dot = path.rfind('.');
    // The dot must come after the folder; one in an earlier directory name is not an extension.
    if (under == std::string::npos || dot == std::string::npos || dot < under) {
        error = path + ": not a description under an assets folder";
        return std::nullopt;
    }
    // "assets/Prefabs/Test/Park.park" becomes "Prefabs/Test/Park".
    const std::size_t from = under + kAssetsFolder.size();
    return Parse(*text, path.substr(from, dot - from), error);
}

// Looks for the single "line" row and skips rows of other kinds. On failure error is set and
// nothing is returned; the template path serves only to label errors and to fill the course.
std::optional<ParkCourse> ParkCourse::Parse(std::string_view description, std::string templatePath,
                                            std::string& error) {
    std::istringstream lines{std::string(description)};
    std::optional<ParkCourse> course;
    std::string text;
    // Blank and comment lines are counted too, so the number in an error matches the text.
    for (int number = 1; std::getline(lines, text); ++number) {
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string kind, name, end;
        if (!(words >> kind) || kind != "line") continue;
        const std::string where = fmt::format("{} line {}", templatePath, number);
        if (course) {
            error = where + ": a second line row";
            return std::nullopt;
        }
        ParkCourse c;
        words >> c.name >> end;
        char* stop = nullptr;
        // strtof leaves stop at the first character it did not use, so "12x" fails the test below
        // for its leftover x, while "inf" parses whole and is caught by isfinite. A missing word
        // leaves its string empty and is refused as well.
        c.end = std::strtof(end.c_str(), &stop);
        if (c.name.empty() || end.empty() || *stop != '\0' || !std::isfinite(c.end)) {
            error = where + ": a line row is \"line NAME END STEP...\"";
            return std::nullopt;
        }
        // Everything after the end value is the line's steps, handed on as one string.
        std::string rest, stepError;
        std::getline(words, rest);
        auto line = RideLine::Parse(rest, stepError);
        if (!line) {
            error = where + ": " + stepError;
            return std::nullopt;
        }
        c.line = std::move(*line);
        c.templatePath = templatePath;
        course = std::move(c);
    }
    if (!course) error = templatePath + ": no line row";
    return course;
}

ParkRide::ParkRide(RideWorld::Setup world, ParkCourse course)
    : ParkRide(std::move(world), std::move(course), Tuning{}) {}

ParkRide::ParkRide(RideWorld::Setup world, ParkCourse course, Tuning tuning)
    : setup_(std::move(world)), course_(std::move(course)), tuning_(tuning) {}

// An end left of the origin counts as 0, leaving just the extra seconds.
float ParkRide::allowedSeconds() const {
    return std::max(course_.end, 0.0f) / tuning_.metresPerSecond + tuning_.extraSeconds;
}

// Every stretch of the course, from its westmost ground to its end, over a
// failsafe that lies below the course's lowest surface.
std::vector<ParkRide::Failure> ParkRide::checkFailsafe(RideWorld& world,
                                                       const engine::SceneObject& park) const {
    const auto* physics = world.world().GetSystem<engine::PhysicsSystem>();
    if (!physics) return {};
    // Samples and failures use x relative to the park, while rays and nets are in world space;
    // origin converts between them.
    const float origin = park.transform().position().x;
    std::vector<Net> nets;
    CollectNets(park, nets);
    std::vector<float> xs;
    // The lowest surface is known only after the whole sweep, so the nets are compared with it in
    // a second pass.
    float lowest = std::numeric_limits<float>::max();
    std::vector<engine::RaycastHit> hits;
    const float top = 1000.0f;
    for (float x = -tuning_.searchMetres; x <= course_.end; x += tuning_.sampleMetres) {
        physics->RaycastAll({origin + x, top, 0.0f}, {0.0f, -1.0f, 0.0f}, 2.0f * top,
                            CSkater::kProbeLayerMask, hits);
        bool ground = false;
        for (const engine::RaycastHit& hit : hits) {
            // Hits on anything outside the park are ignored, or other scenery could pass for its
            // ground.
            if (!IsUnder(hit.gameObject(), park)) continue;
            ground = true;
            lowest = std::min(lowest, hit.point.y);
        }
        // Sampling starts at the first ground and then keeps every x, gaps included, because a gap
        // is where a skater falls. Ground at 0 and 1, none at 2 and ground at 3 gives 0, 1, 2, 3.
        if (ground || !xs.empty()) xs.push_back(x);
    }
    std::vector<Failure> out;
    // Each stretch without one, from its first sample to its last.
    bool open = false;
    float from = 0.0f;
    float last = 0.0f;
    // Reports the stretch in progress, if there is one, and ends it.
    auto close = [&] {
        if (open)
            out.push_back({from, fmt::format("no failsafe under x {:.1f} to {:.1f}", from, last)});
        open = false;
    };
    for (const float x : xs) {
        const float wx = origin + x;
        const bool under = std::any_of(nets.begin(), nets.end(), [&](const Net& n) {
            // The net's edges count as covered, but its top must be strictly below the lowest
            // surface.
            return wx >= n.x0 && wx <= n.x1 && n.top < lowest;
        });
        if (under) {
            close();
            continue;
        }
        // Only the first uncovered sample sets from, while last moves along: samples 3, 4 and 5
        // without a net become one failure, "x 3.0 to 5.0".
        if (!open) from = x;
        open = true;
        last = x;
    }
    // A stretch that runs to the last sample has no covered one after it to close it.
    close();
    return out;
}

std::vector<ParkRide::Failure> ParkRide::Run() {
    RideWorld world(setup_);
    return Run(world);
}

std::vector<ParkRide::Failure> ParkRide::Run(RideWorld& world) {
    if (!world.booted()) return {{0.0f, "the game did not reach its front end"}};
    const engine::SceneObject* park = world.StartTestPiece(course_.templatePath);
    if (!park) return {{0.0f, "cannot make " + course_.templatePath}};
    // Done while the park stands as started, before any frame is ridden.
    std::vector<Failure> failures = checkFailsafe(world, *park);

    CGame& game = world.game();
    CSkater& skater = *game.skater;
    // With the park's position as origin, rider.X() shares the scale of course_.end.
    Rider rider(game, course_.line, park->transform().position().x);
    auto fail = [&](std::string what) { failures.push_back({rider.X(), std::move(what)}); };
    std::size_t missesSeen = 0;
    auto takeMisses = [&] {
        for (; missesSeen < rider.misses().size(); ++missesSeen)
            failures.push_back({rider.misses()[missesSeen].x, rider.misses()[missesSeen].what});
    };
    const auto step = static_cast<float>(engine::Clock::kFixedStepSeconds);
    const int maxFrames = static_cast<int>(allowedSeconds() / step);
    const int startFrames = static_cast<int>(tuning_.startSeconds / step);
    RideWatch watch({tuning_.standstillSeconds, tuning_.standstillMetres, tuning_.backMetres});
    bool rolled = false;
    for (int frame = 0;; ++frame) {
        if (frame >= maxFrames) {
            fail(fmt::format("not at the course's end after {:.0f} s", allowedSeconds()));
            break;
        }
        rider.BeforeFrame();
        world.Frame();
        rider.AfterFrame();
        // Taken before the checks, so misses from the frame that ends the ride are listed ahead of
        // its failure.
        takeMisses();
        if (auto bail = RideWatch::Bail(game)) {
            fail(std::move(*bail));
            break;
        }
        if (skater.HitFailsafeTrigger) {
            fail("fell into the failsafe");
            break;
        }
        if (trace_) RideWatch::TraceFrame(*trace_, frame, rider.X(), skater);
        const bool grounded = skater.SkaterState == CSkater::SKATER_ROLLING ||
                              skater.SkaterState == CSkater::SKATER_CROUCHED;
        // Passing the end in the air is not enough: the ride goes on until the skater rolls or
        // crouches, so a bail on the last landing is still caught.
        if (rider.X() >= course_.end && grounded) break;
        // The run's start stands still a moment before it rolls.
        rolled = rolled || skater.SkaterState == CSkater::SKATER_ROLLING;
        if (!rolled) {
            // The start has its own time limit, since the motion watch below does not run until
            // the skater has rolled once.
            if (frame >= startFrames) {
                fail("never rolled");
                break;
            }
            continue;
        }
        if (auto motion = watch.Motion(skater, rider.X())) {
            fail(std::move(*motion));
            break;
        }
    }
    takeMisses();
    return failures;
}

}  // namespace zandrel::tools
