#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "engine/World.h"
#include "skater/CSkater.h"

namespace zandrel::bench {

// Boots the game to the front end on a fresh data folder, loads the test
// park, then hands the world and the skater to `body`; skips the benchmark
// when the boot fails.
void OnPark(benchmark::State& state, const std::function<void(engine::World&, CSkater&)>& body);

}  // namespace zandrel::bench
