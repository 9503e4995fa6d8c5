/*
 * Samples the skater's position, state and footing at intervals of game time while the game is in
 * play, and lists the samples as compact JSON rows.
 */
#include "app/RideReport.h"

#include <algorithm>

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "skater/CSkater.h"

namespace zandrel {

void RideReport::Observe(const CGame& game) {
    const CSkater* skater = game.skater.get();
    if (!skater || game.GameState() != CGame::GAME_PLAY) return;
    const double now = skater->world().clock().preciseTime();
    if (now < next_) return;
    // Counted from this frame, not from the moment it was due: a sample at 10.02 s sets the next
    // for 10.52 s.
    next_ = now + sampleSeconds;
    const engine::Vector3 p = skater->transform().position();
    Sample s{now, p.x, p.y, static_cast<int>(skater->SkaterState), false};
    if (const auto* physics = skater->world().GetSystem<engine::PhysicsSystem>()) {
        std::vector<engine::RaycastHit> hits;
        // Starting half a metre up lets the ray meet a surface level with the skater's position.
        // All hits are gathered, since the nearest may be the skater's own.
        physics->RaycastAll(p + engine::Vector3{0.0f, 0.5f, 0.0f},
                            engine::Vector3{0.0f, -1.0f, 0.0f}, probeMetres, 0xFFFFFFFFu, hits,
                            engine::QueryTriggers::Collide);
        // The skater's own triggers go with it.
        s.supported = std::any_of(hits.begin(), hits.end(), [](const engine::RaycastHit& h) {
            return !h.gameObject().CompareTag("Player");
        });
    }
    samples_.push_back(s);
}

nlohmann::json RideReport::ToJson() const {
    nlohmann::json out = nlohmann::json::array();
    // Each row is an array: seconds, x, y, state, supported.
    for (const Sample& s : samples_)
        out.push_back({s.seconds, s.x, s.y, s.state, s.supported});
    return out;
}

}  // namespace zandrel
