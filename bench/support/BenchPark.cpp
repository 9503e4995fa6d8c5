/*
 * Gives a benchmark body a booted game with the park loaded; world and skater live only until
 * `body` returns.
 */
#include "support/BenchPark.h"

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "support/GameWorld.h"

namespace zandrel::bench {

void OnPark(benchmark::State& state, const std::function<void(engine::World&, CSkater&)>& body) {
    engine::Log::SetConsole(false);
    testing::GameWorld g;
    if (!g.Boot() || !g.game().skater) {
        state.SkipWithError("the boot never reached the front end");
        return;
    }
    g->resources().Instantiate("Prefabs/Test/Park");
    // Bodies may call FixedUpdate directly, so the new park's transforms are synced to physics
    // first.
    g.Service<engine::PhysicsSystem>().SyncTransforms();
    body(g.world(), *g.game().skater);
}

}  // namespace zandrel::bench
