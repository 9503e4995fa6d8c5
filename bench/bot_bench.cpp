// The bot's endless loop headless, as the soak plays it (seed 7, from a new
// save): how many times faster than real time the game plays it, by the
// wall clock and by the game thread's CPU time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/Log.h"
#include "engine/platform/ProcessStats.h"
#include "support/TestWorld.h"

namespace {

constexpr double kSimulatedSeconds = 240.0;  // past the first tier crossings of two runs

void BM_BotEndlessLoopAgainstRealTime(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir data;
    int run = 0;
    double real = 0.0;
    double cpu = 0.0;  // the game's thread's: what a busy machine leaves it
    for (auto _ : state) {
        zandrel::AppOptions options;
        options.headless = true;
        options.bot = "endless";
        options.seed = 7;
        options.seconds = kSimulatedSeconds;
        options.dataDir = data.File("run" + std::to_string(run++));
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = engine::process::ThreadCpuSeconds();
        const int code = zandrel::App(options).Run();
        cpu += engine::process::ThreadCpuSeconds() - cpuStart;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (code != 0) {
            state.SkipWithError("the bot's run failed");
            return;
        }
        state.SetIterationTime(took.count());
        real += took.count();
    }
    state.counters["timesRealTime"] = kSimulatedSeconds * static_cast<double>(run) / real;
    state.counters["timesCpuTime"] = kSimulatedSeconds * static_cast<double>(run) / cpu;
}
BENCHMARK(BM_BotEndlessLoopAgainstRealTime)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
