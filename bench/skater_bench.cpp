// The skater's fixed step rolling on the test park: the frame of guards,
// the ground speed rule, six sweep rays, one ground probe and the closing
// section, with the game's managers around it.
#include <benchmark/benchmark.h>

#include "engine/World.h"
#include "skater/CSkater.h"
#include "support/BenchPark.h"

namespace {

using zandrel::CSkater;

void BM_SkaterGroundStep(benchmark::State& state) {
    zandrel::bench::OnPark(state, [&](engine::World&, CSkater& skater) {
        skater.transform().SetPosition({-15.0f, 0.0f, 0.0f});
        skater.SetState(CSkater::SKATER_TELEPORT);
        for (auto _ : state) {
            skater.FixedUpdate();
            // Round the start deck again before the kicker.
            if (skater.transform().position().x > 8.0f)
                skater.transform().SetPosition({-15.0f, 0.0f, 0.0f});
        }
        if (skater.SkaterState != CSkater::SKATER_ROLLING)
            state.SkipWithError("the skater left the ground");
    });
}
BENCHMARK(BM_SkaterGroundStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
