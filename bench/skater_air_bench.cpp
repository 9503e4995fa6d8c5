// The skater's fixed step in the air and grinding on the test park: the
// frame, the air handler's sweep (three rays, the ceiling and ground
// preview), or the grind with its balance game, and the closing section.
#include <benchmark/benchmark.h>

#include "engine/World.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "skater/ISkaterView.h"
#include "support/BenchPark.h"

namespace {

using zandrel::CSkater;

// Falling from 20 units over the start deck; back up before it lands.
void BM_SkaterAirStep(benchmark::State& state) {
    zandrel::bench::OnPark(state, [&](engine::World&, CSkater& skater) {
        const auto launch = [&] {
            skater.transform().SetPosition({-15.0f, 20.0f, 0.0f});
            skater.SetState(CSkater::SKATER_AIR);
            skater.verticalSpeed = 0.0f;
            skater.rollOffCutoff = 0.0f;  // falling at once, not the roll-off's level glide
        };
        launch();
        skater.FixedUpdate();
        if (skater.transform().position().y >= 20.0f)
            state.SkipWithError("the air step did not move the skater");
        for (auto _ : state) {
            skater.FixedUpdate();
            if (skater.transform().position().y < 3.0f || skater.transform().position().x > 8.0f)
                launch();
        }
        if (skater.SkaterState != CSkater::SKATER_AIR)
            state.SkipWithError("the skater left the air");
    });
}
BENCHMARK(BM_SkaterAirStep)->Unit(benchmark::kMicrosecond);

// Grinding the long rail; back to its start before its end, the peg upright again.
void BM_SkaterGrindStep(benchmark::State& state) {
    zandrel::bench::OnPark(state, [&](engine::World& world, CSkater& skater) {
        skater.transform().SetPosition({257.0f, -4.0f, 0.0f});
        skater.SetState(CSkater::SKATER_TELEPORT);
        skater.OnOllieButtonDown();
        for (int i = 0; i < 2; ++i)
            world.RunFrame(0.02);
        skater.OnOllieButtonUp();
        for (int i = 0; i < 200 && skater.SkaterState != CSkater::SKATER_ROLLING; ++i)
            world.RunFrame(0.02);
        if (!skater.skaterActionManager || !skater.skaterActionManager->IsGrinding()) {
            state.SkipWithError("the skater never reached the rail");
            return;
        }
        for (auto _ : state) {
            skater.FixedUpdate();
            engine::Transform& t = skater.transform();
            if (t.position().x > 318.0f) {
                t.SetPosition({264.0f, t.position().y, t.position().z});
                if (skater.view) skater.view->SetBalancePeg(0.0f);
            }
        }
        if (!skater.skaterActionManager->IsGrinding()) state.SkipWithError("the grind ended");
    });
}
BENCHMARK(BM_SkaterGrindStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
