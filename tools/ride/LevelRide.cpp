/*
 * Rides a career level along its line inside a booted game and reports where and why the ride
 * falls short. Run starts the level, swaps the goal manager's active goals for probes built by
 * NeedOf, then steps frames with a Rider working around each one until an exit condition breaks
 * the loop. The ride changes the game it is given, goals included. A ride cut short returns its
 * failures straight away; one that gets through is then held against the course's layer change and
 * the probes' counts.
 */
#include "tools/ride/LevelRide.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

#include "core/CGame.h"
#include "engine/Clock.h"
#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CLevel.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "skater/DActions.h"
#include "skater/SkaterDef.h"
#include "tools/ride/RideWatch.h"
#include "tools/ride/Rider.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CContainer.h"

namespace zandrel::tools {

namespace {

using K = CGoalKeywords;
// Run writes this over each probe's Times: 1,048,576 objectives, far more than a ride meets.
constexpr int kNeverCompleted = 1 << 20;
using Action = CSkaterActionManager::eSkaterAction;

// Fields not set here keep CGoal's defaults; NeedOf adds height and distance for jumps.
CGoal Probe(K::eGoalType type, std::string trick, K::eTrickType trickType, int times) {
    CGoal g;
    g.GoalType = type;
    g.TrickName = std::move(trick);
    g.TrickType = trickType;
    g.Times = times;
    g.InOneRun = true;
    return g;
}

std::string Lower(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The trick table's row for a display name, in any letter case.
Action RowNamed(const CSkaterActionManager& tricks, const std::string& name) {
    // A row's index is its action's enum value, so the table's order must match the enum. The
    // first match wins, and rows without a display name are passed over, so an empty name finds
    // nothing.
    const auto& rows = tricks.Data().Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].DisplayName.empty() && Lower(rows[i].DisplayName) == Lower(name))
            return static_cast<Action>(i);
    }
    return CSkaterActionManager::ACTION_NONE;
}

// One balance meets the need while the probe asks for two, so meeting the need does not complete
// it. The other probes keep the same margin of one.
LevelRide::Need Balance(bool manual) {
    return {Probe(K::GOAL_TRICK, "any", manual ? K::TRICK_MANUAL : K::TRICK_GRINDORSLIDE, 2), 1,
            manual ? "a manual" : "a grind or slide"};
}

}  // namespace

LevelRide::LevelRide(RideWorld::Setup world, Course course, int speedIndex,
                     std::optional<std::vector<CGoal>> goals)
    : LevelRide(std::move(world), std::move(course), speedIndex, std::move(goals), Tuning{}) {}

LevelRide::LevelRide(RideWorld::Setup world, Course course, int speedIndex,
                     std::optional<std::vector<CGoal>> goals, Tuning tuning)
    : setup_(std::move(world)),
      course_(std::move(course)),
      speedIndex_(speedIndex),
      goals_(std::move(goals)),
      tuning_(tuning) {}

// Specific tricks are widened to their family: a goal for one named grind is met by any grind or
// slide, since the line only has to offer the place for it.
std::optional<LevelRide::Need> LevelRide::NeedOf(const CGoal& goal,
                                                 const CSkaterActionManager& tricks) {
    switch (goal.GoalType) {
        case K::GOAL_TRICK: {
            if (Lower(goal.TrickName) == "any") {
                if (goal.TrickType == K::TRICK_MANUAL) return Balance(true);
                if (goal.TrickType == K::TRICK_GRIND || goal.TrickType == K::TRICK_SLIDE ||
                    goal.TrickType == K::TRICK_GRINDORSLIDE)
                    return Balance(false);
                // "any" with another trick type asks nothing special of the level.
                return std::nullopt;
            }
            const Action row = RowNamed(tricks, goal.TrickName);
            if (CSkaterActionManager::IsManualTrick(row)) return Balance(true);
            if (CSkaterActionManager::IsGrindTrick(row) || CSkaterActionManager::IsSlideTrick(row))
                return Balance(false);
            // Unlike grinds and manuals, this probe keeps the goal's own trick name, so only that
            // trick counts.
            if (row == CSkaterActionManager::ACTION_WALLPLANT)
                return Need{Probe(K::GOAL_TRICK, goal.TrickName, K::TRICK_NONE, 2), 1,
                            "a wallplant"};
            if (row == CSkaterActionManager::ACTION_TRANSFER)
                return Need{Probe(K::GOAL_TRICK, goal.TrickName, K::TRICK_NONE, 2), 1,
                            "a transfer"};
            return std::nullopt;
        }
        case K::GOAL_GAP:
            return Need{Probe(K::GOAL_GAP, "", K::TRICK_NONE, 2), 1, "a gap cleared"};
        // A goal of 5 coins gives a probe of 6 that is met at 5.
        case K::GOAL_FINDCOINS:
            return Need{Probe(K::GOAL_FINDCOINS, "", K::TRICK_NONE, goal.Times + 1), goal.Times,
                        fmt::format("{} coins", goal.Times)};
        case K::GOAL_FINDCAREERPICKUP:
            return Need{Probe(K::GOAL_FINDCAREERPICKUP, "", K::TRICK_NONE, 4), 3,
                        "the three career pickups"};
        // Height wins over distance: a goal with height 2 and distance 10 is probed for the height
        // alone, with distance 0.
        case K::GOAL_JUMP: {
            CGoal probe = Probe(K::GOAL_JUMP, "", K::TRICK_NONE, 2);
            probe.Height = goal.Height;
            probe.Distance = goal.Height > 0 ? 0 : goal.Distance;
            const std::string what = goal.Height > 0
                                         ? fmt::format("a jump {} m high", goal.Height)
                                         : fmt::format("a jump {} m long", goal.Distance);
            return Need{probe, 1, what};
        }
        // GOAL_FINISH also lands here; Run looks for it separately through needsFinish.
        default:
            return std::nullopt;
    }
}

// The skater's minimum speeds are per fixed step, so dividing by the step's length gives metres
// per second. Tiers outside 0 to 2 are clamped to the nearest one.
float LevelRide::leastSpeed() const {
    const SkaterDef tuning;
    const std::array<float, 3> least = {tuning.speedMin01, tuning.speedMin02, tuning.speedMin03};
    return least[static_cast<std::size_t>(std::clamp(speedIndex_, 0, 2))] /
           static_cast<float>(engine::Clock::kFixedStepSeconds);
}

// For a 300 m level at a least speed of 5 m/s, the default tuning gives 300 / 5 * 3 + 4 + 15 = 199
// seconds.
float LevelRide::allowedSeconds() const {
    return course_.width / leastSpeed() * tuning_.timeFactor + tuning_.startSeconds +
           tuning_.extraSeconds;
}

// The lowest ground that faces up, under rays cast down along the level.
float LevelRide::lowestSurface(RideWorld& world) const {
    const auto* physics = world.world().GetSystem<engine::PhysicsSystem>();
    float lowest = std::numeric_limits<float>::max();
    std::vector<engine::RaycastHit> hits;
    const float top = 1000.0f;
    // Samples sit in the middle of each interval: with the default 0.5 m they fall at x 0.25,
    // 0.75, 1.25 and so on, short of the width.
    for (float x = tuning_.surfaceSampleMetres / 2.0f; physics && x < course_.width;
         x += tuning_.surfaceSampleMetres) {
        // Each ray runs from y 1000 down to y -1000. All hits are wanted, not the first, because a
        // lower surface can lie beneath a higher one.
        physics->RaycastAll({x, top, 0.0f}, {0.0f, -1.0f, 0.0f}, 2.0f * top,
                            CSkater::kProbeLayerMask, hits);
        for (const engine::RaycastHit& hit : hits) {
            // A normal with y above 0.5 means a slope of less than 60 degrees, which leaves out
            // walls and undersides.
            if (hit.normal.y > 0.5f) lowest = std::min(lowest, hit.point.y);
        }
    }
    return lowest;
}

std::vector<LevelRide::Failure> LevelRide::Run() {
    RideWorld world(setup_);
    return Run(world);
}

std::vector<LevelRide::Failure> LevelRide::Run(RideWorld& world) {
    if (!world.booted()) return {{0.0f, "the game did not reach its front end"}};
    CGame& game = world.game();
    CLevel* level = world.StartLevel(course_.level, speedIndex_);
    if (!level)
        return {{0.0f, "no spot plays CareerLevels/" + course_.level + ", or it does not load"}};
    // Everything the training HUD shows at its steps is there to ride.
    for (CContainer* props : {level->trainingRails.get(), level->trainingRamps.get()}) {
        if (props) props->gameObject().SetActive(true);
    }
    // Kept from before the ride, to be compared with the layer the skater ends on.
    const CEndlessManager::eLayer startLayer = level->StartLayer;
    CCareerManager& career = *game.CareerManager;
    CGoalManager& goalManager = *game.GoalManager;
    const CSpot* spot = career.CurrentSpot();
    const bool session = spot && spot->LevelType == CSpot::SESSION;
    // This is a copy, so clearing activeGoals below cannot disturb it. Without goals of its own
    // the ride takes those of the career's current city and spot, which is why it is read after
    // StartLevel.
    const std::vector<CGoal> goals =
        goals_ ? *goals_
               : goalManager.CareerGoals.at(static_cast<std::size_t>(career.CurrentCityIndex))
                     .SpotGoals.at(static_cast<std::size_t>(career.CurrentSpotIndex))
                     .Goals;

    // The run counts the probes in place of the spot's goals.
    struct Looked {
        Need need;
        std::string goal;
    };
    // Entry i here belongs to activeGoals[i]; both lists are filled in the same order, and the
    // check after the ride relies on it.
    std::vector<Looked> looked;
    bool needsFinish = false;
    for (const CGoal& goal : goals) {
        // A finish can be a goal by itself or an addition to another goal, so both are tested.
        needsFinish = needsFinish || goal.GoalType == K::GOAL_FINISH || goal.AndFinish;
        if (auto need = NeedOf(goal, *game.SkaterActionManager))
            looked.push_back({std::move(*need), goal.Description});
    }
    goalManager.activeGoals.clear();
    for (const Looked& l : looked) {
        goalManager.activeGoals.push_back(l.need.probe);
        // Never all of it: a completed probe could end a session.
        goalManager.activeGoals.back().Times = kNeverCompleted;
    }

    const float lowest = lowestSurface(world);
    CSkater& skater = *game.skater;
    // The origin is 0, so rider.X() is measured from the level's left end, as failures are.
    Rider rider(game, course_.line, 0.0f);
    std::vector<Failure> failures;
    auto fail = [&](std::string what) { failures.push_back({rider.X(), std::move(what)}); };
    std::size_t missesSeen = 0;
    // missesSeen remembers how far the rider's list has been copied, so repeated calls add each
    // miss once.
    auto takeMisses = [&] {
        for (; missesSeen < rider.misses().size(); ++missesSeen)
            failures.push_back({rider.misses()[missesSeen].x, rider.misses()[missesSeen].what});
    };
    const auto step = static_cast<float>(engine::Clock::kFixedStepSeconds);
    const int maxFrames = static_cast<int>(allowedSeconds() / step);
    const int startFrames = static_cast<int>(tuning_.startSeconds / step);
    RideWatch watch({tuning_.standstillSeconds, tuning_.standstillMetres, tuning_.backMetres});
    bool rolled = false;
    bool through = false;
    // The loop has no condition of its own: every way out is a break, and the frame limit at the
    // top bounds it.
    for (int frame = 0;; ++frame) {
        if (frame >= maxFrames) {
            fail(fmt::format("not at the {} after {:.0f} s", session ? "level's end" : "finish",
                             allowedSeconds()));
            break;
        }
        // The rider's two calls must enclose the frame. Misses are taken before the checks below,
        // so they precede the failure that ends the ride.
        rider.BeforeFrame();
        world.Frame();
        rider.AfterFrame();
        takeMisses();
        // Bails, failsafes and falls are tested before the finish, so a skater who reaches the end
        // in the same frame still fails.
        if (auto bail = RideWatch::Bail(game)) {
            fail(std::move(*bail));
            break;
        }
        if (skater.HitFailsafeTrigger) {
            fail("fell into the failsafe");
            break;
        }
        const engine::Vector3 p = skater.transform().position();
        // With the lowest surface at y -2 and the default 1 m, this trips below y -3.
        if (p.y < lowest - tuning_.fallMetres) {
            fail(fmt::format("fell below the lowest surface (y {:.1f}, lowest {:.1f})", p.y,
                             lowest));
            break;
        }
        // Comes after the breaks above, so a frame that ends in a bail or fall is not traced.
        if (trace_) RideWatch::TraceFrame(*trace_, frame, rider.X(), skater);
        if (!session && career.HitFinishLine()) {
            through = true;
            break;
        }
        // A 300 m session level counts as ridden from x 297 with the default inset.
        if (session && rider.X() >= course_.width - tuning_.endInsetMetres) {
            through = true;
            break;
        }
        // Once set it stays set, so a later jump or grind does not bring the start's time limit
        // back.
        rolled = rolled || skater.SkaterState == CSkater::SKATER_ROLLING;
        if (!rolled) {
            if (frame >= startFrames) {
                fail("never rolled");
                break;
            }
            continue;
        }
        // Reached only after the first roll; otherwise the wait at the start could count as a
        // standstill.
        if (auto motion = watch.Motion(skater, rider.X())) {
            fail(std::move(*motion));
            break;
        }
    }
    takeMisses();
    // Layer and goals are judged only for a whole ride, since one cut short would also be blamed
    // for everything beyond the point where it stopped.
    if (!through) return failures;
    const CEndlessManager::eLayer endLayer = game.EndlessManager->CurrentLayer;
    // Layers above have the lower number: starting on 1 and ending on 0 gives +1, which matches a
    // layerExits of +1.
    const int moved = static_cast<int>(startLayer) - static_cast<int>(endLayer);
    if (moved != course_.layerExits) {
        failures.push_back(
            {course_.width,
             fmt::format("ended in layer {}, {} the start's {}", static_cast<int>(endLayer),
                         course_.layerExits == 0 ? "not" : "not beside",
                         static_cast<int>(startLayer))});
    }
    // A session ride ends by distance, not at a finish line, so such a goal is reported even
    // though the ride got through.
    if (needsFinish && session)
        failures.push_back({course_.width, "a goal asks for the finish line of a session spot"});
    const auto& counted = goalManager.activeGoals;
    for (std::size_t i = 0; i < looked.size() && i < counted.size(); ++i) {
        // For a goal of 5 coins with 3 collected, 3 is below met, and the failure says the line
        // met 3; a count of 0 gets the other wording.
        if (counted[i].CurrentTimes >= looked[i].need.met) continue;
        const int got = counted[i].CurrentTimes;
        failures.push_back(
            {course_.width, got == 0 ? fmt::format("\"{}\" needs {}, which the line never met",
                                                   looked[i].goal, looked[i].need.what)
                                     : fmt::format("\"{}\" needs {}, of which the line met {}",
                                                   looked[i].goal, looked[i].need.what, got)});
    }
    return failures;
}

}  // namespace zandrel::tools
