// Engine loop costs: a frame of 10,000 updating objects, one fixed step,
// and instantiating a 200-object template.
#include <benchmark/benchmark.h>

#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    float speed = 1;
    void Update() override { angle += speed * world().clock().deltaTime(); }
    void FixedUpdate() override { angle += speed; }
};

std::unique_ptr<engine::World> MakeWorld(const std::string& dataDir) {
    engine::World::Options o;
    o.dataDir = dataDir;
    o.seed = 1;
    auto w = std::make_unique<engine::World>(o);
    // Registering the type lets a template line such as "component Spinner speed=3" create one and
    // fill in its speed. Spinners added in code through AddComponent keep the default speed of 1.
    w->resources().registry().Register<Spinner>(
        "Spinner", [](Spinner& s, engine::Fields& f) { f.Get("speed", s.speed); });
    return w;
}

void BM_FrameOf10000Objects(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir tempDir;
    const std::string dir = tempDir.path();
    auto w = MakeWorld(dir);
    for (int i = 0; i < 10000; ++i)
        w->CreateObject("Spinner").AddComponent<Spinner>();
    w->RunFrame(0.0);  // starts every component
    for (auto _ : state)
        w->RunFrame(0.0);  // no fixed step: the update pass alone
    // Counts one item per object and iteration, so the report also gives a rate of objects updated
    // per second.
    state.SetItemsProcessed(state.iterations() * 10000);
    w.reset();
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

void BM_OneFixedStepOf10000Objects(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir tempDir;
    const std::string dir = tempDir.path();
    auto w = MakeWorld(dir);
    for (int i = 0; i < 10000; ++i)
        w->CreateObject("Spinner").AddComponent<Spinner>();
    // Runs ahead of the timed loop so that starting 10,000 components is not charged to the first
    // fixed step.
    w->RunFrame(0.0);
    for (auto _ : state)
        w->RunFrame(0.02);  // exactly one fixed step plus the frame
    w.reset();
}
BENCHMARK(BM_OneFixedStepOf10000Objects)->Unit(benchmark::kMicrosecond);

void BM_Instantiate200ObjectTemplate(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir tempDir;
    const std::string dir = tempDir.path();
    // The root and its 199 parts make up the 200 objects. Each part is indented under Block and
    // has a Spinner whose speed cycles from 0 to 6, so Part8 gets 8 % 7 = 1.
    std::string text = "object Block\n";
    for (int i = 0; i < 199; ++i) {
        text += "  object Part" + std::to_string(i) + " position=" + std::to_string(i) +
                ",0,0 tag=ground layer=9\n";
        text += "    component Spinner speed=" + std::to_string(i % 7) + "\n";
    }
    engine::files::WriteAll(dir + "/Block.tpl", text);
    auto w = MakeWorld(dir);
    w->resources().AddRoot(dir);
    // Loaded once before the loop, so the timing covers making the objects and not reading the
    // file.
    auto tmpl = w->resources().LoadTemplate("Block");
    for (auto _ : state) {
        engine::SceneObject* o = w->resources().Instantiate(*tmpl);
        benchmark::DoNotOptimize(o);
        // Removal is left out of the timing. The frame after Destroy lets the world delete the
        // copy, so copies do not pile up from one iteration to the next.
        state.PauseTiming();
        w->Destroy(*o);
        w->RunFrame(0.0);
        state.ResumeTiming();
    }
    w.reset();
}
BENCHMARK(BM_Instantiate200ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
