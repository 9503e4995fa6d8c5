// The launch's first frames in a window at 1280 x 720, as the game starts
// them (the faces and the UI atlas readied while the window opens, a new
// save): the game thread's CPU time of the heavier of the first two frames,
// drawn and swapped, as the report's page openings count it; the slowest
// wall time beside it. Without a display it uses SDL's offscreen (EGL)
// driver; on this machine both are Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

void BM_LaunchFirstFrameInWindow(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const zandrel::testing::TempDir data;
    int run = 0;
    double wallMs = 0.0;
    for (auto _ : state) {
        zandrel::AppOptions options;
        options.frames = 2;
        options.seed = 7;
        options.dataDir = data.File("launch" + std::to_string(run));
        options.reportPath = data.File("report" + std::to_string(run++) + ".json");
        if (zandrel::App(options).Run() != 0) {
            state.SkipWithError("no window or no game");
            return;
        }
        std::ifstream in(options.reportPath);
        const auto report = nlohmann::json::parse(in, nullptr, false);
        if (report.is_discarded() || !report.contains("pageFrames") ||
            report["pageFrames"].empty()) {
            state.SkipWithError("the report has no page frames");
            return;
        }
        const auto& launch = report["pageFrames"][0];
        state.SetIterationTime(launch.value("cpuOpeningMs", 0.0) / 1000.0);
        wallMs = std::max(wallMs, launch.value("openingMs", 0.0));
    }
    state.counters["slowestWallMs"] = wallMs;
}
BENCHMARK(BM_LaunchFirstFrameInWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
