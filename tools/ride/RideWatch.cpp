/*
 * Judges a ride after each frame and puts its failure into words. Bail, StateName and TraceFrame
 * only read the current state, while Motion remembers the farthest x and the recent positions.
 * Motion therefore has to be called once per frame, and each ride needs a watch of its own.
 */
#include "tools/ride/RideWatch.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "core/CGame.h"
#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"

namespace zandrel::tools {

namespace {

// In eBailReason order.
constexpr std::array<const char*, CBail::kBailReasons> kBailNames = {
    "crashed",          "landed sideways", "landed upside down", "lost the balance",
    "landed mid trick", "landed grabbing", "fell on the stairs"};

// In eSkaterState order.
constexpr std::array<const char*, 17> kStateNames = {
    "MENU",  "START", "RUNSTART",  "CONTINUE", "TELEPORT", "BAIL", "FINISH", "ROLLING", "CROUCHED",
    "OLLIE", "BOOST", "WALLPLANT", "WALLPUSH", "TRANSFER", "AIR",  "VERT",   "WALLDROP"};

}  // namespace

// Motion counts calls, so the time becomes frames here: 1 s at a step of 0.02 s would be 50.
RideWatch::RideWatch(Tuning tuning)
    : tuning_(tuning),
      standstillFrames_(static_cast<int>(
          std::lround(tuning.standstillSeconds / engine::Clock::kFixedStepSeconds))) {}

std::optional<std::string> RideWatch::Bail(const CGame& game) {
    if (!game.skater || game.skater->SkaterState != CSkater::SKATER_BAIL) return std::nullopt;
    return fmt::format("bailed: {}", kBailNames[static_cast<std::size_t>(game.bail.BailReason)]);
}

std::optional<std::string> RideWatch::Motion(const CSkater& skater, float x) {
    const engine::Vector3 p = skater.transform().position();
    farthest_ = std::max(farthest_, x);
    // With a farthest x of 20 and a limit of 5, x 15 still passes and 14.9 fails.
    if (x < farthest_ - tuning_.backMetres)
        return fmt::format("went back from x {:.1f}", farthest_);
    recent_.push_back(p);
    // For 50 frames the first 50 calls only fill the queue; from the 51st on, its front is the
    // position 50 frames ago.
    if (static_cast<int>(recent_.size()) <= standstillFrames_) return std::nullopt;
    const engine::Vector3 before = recent_.front();
    recent_.pop_front();
    // This is the distance in space between the two ends, so climbing straight up counts as
    // moving.
    if (glm::length(p - before) >= tuning_.standstillMetres) return std::nullopt;
    return fmt::format("stopped moving ({})", StateName(skater));
}

const char* RideWatch::StateName(const CSkater& skater) {
    return kStateNames[static_cast<std::size_t>(skater.SkaterState)];
}

void RideWatch::TraceFrame(std::ostream& out, int frame, float x, const CSkater& s) {
    const CSkaterActionManager* tricks = s.skaterActionManager.get();
    const std::string action =
        tricks ? tricks->GetAction(tricks->currentSkaterActionEnum).AnimStateName : "";
    out << fmt::format("{:5d} x {:7.2f} y {:6.2f} {:9} {}{}\n", frame, x,
                       s.transform().position().y, StateName(s), action,
                       s.TimeSlowed() ? " (slow motion)" : "");
}

}  // namespace zandrel::tools
