// Physics costs on the test park: one skater probe ray, and one fixed step
// with 200 trigger volumes and a skater moving through them.
#include <benchmark/benchmark.h>

#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace {

constexpr std::uint32_t kSkaterMask = 512;

// Member order matters here: dir is read from tempDir, and the world uses that directory, so
// tempDir must be declared first and outlive the world. The physics pointer is valid only as long
// as the world.
struct ParkWorld {
    zandrel::testing::TempDir tempDir;
    std::string dir = tempDir.path();
    std::unique_ptr<engine::World> world;
    engine::PhysicsSystem* physics = nullptr;
    ParkWorld() {
        engine::Log::SetConsole(false);
        engine::World::Options o;
        o.dataDir = dir;
        o.seed = 1;
        world = std::make_unique<engine::World>(o);
        physics = &world->AddSystem<engine::PhysicsSystem>();
        engine::RegisterEngineComponents(world->resources().registry());
        world->resources().Instantiate("Prefabs/Test/Park");
        // The raycast benchmark runs no frame before its rays, so the park's colliders are brought
        // up to date here.
        physics->SyncTransforms();
    }
    ~ParkWorld() { world.reset(); }
};

// The skater's step, roughly: it moves itself, then probes like the ground
// state (six sweep rays and one ground ray).
struct SkaterStep : engine::Component {
    // Must be set before the first fixed step, which uses it without a null check.
    engine::PhysicsSystem* physics = nullptr;
    float speed = 0.4f;
    void FixedUpdate() override {
        engine::Vector3 p = transform().position() + engine::Vector3(speed, 0, 0);
        // Wraps the skater to the start of the 210 m stretch; at 0.4 m a step, one pass takes
        // about 525 steps.
        if (p.x > 195) p.x = -15;
        transform().SetPosition(p);
        engine::RaycastHit hit;
        float w = 0;
        // The rays start at heights from 0 to 0.5 and are as long as one step's movement.
        for (int i = 0; i < 6; ++i, w += 0.1f) {
            physics->Raycast(p + engine::Vector3(0, w, 0), {1, 0, 0}, speed, kSkaterMask, hit);
        }
        // Starts 2 above the skater and is speed + 2 long, so at 0.4 it reaches 0.4 below its
        // position.
        physics->Raycast(p + engine::Vector3(0, 2, 0), {0, -1, 0}, speed + 2, kSkaterMask, hit);
    }
};

void BM_RaycastAgainstPark(benchmark::State& state) {
    ParkWorld park;
    engine::RaycastHit hit;
    float x = -15;
    int hits = 0;
    for (auto _ : state) {
        // Adding up the results and handing the sum to DoNotOptimize keeps the rays from being
        // optimised away.
        hits += park.physics->Raycast({x, 2.5f, 0}, {0, -1, 0}, 4.5f, kSkaterMask, hit);
        x += 0.37f;
        if (x > 195) x = -15;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastAgainstPark)->Unit(benchmark::kMicrosecond);

void BM_FixedStepWith200TriggersAndOneSkater(benchmark::State& state) {
    ParkWorld park;
    engine::World& w = *park.world;
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject& coin = w.CreateObject("Coin" + std::to_string(i));
        coin.SetTag("pickup");
        // Stays inactive until its box is a trigger of the right size, so it never takes part half
        // configured.
        coin.SetActive(false);
        // The coins run from x = -15 to 193.95, inside the skater's stretch, at heights 0.5, 1.5
        // and 2.5 in turn. The skater rides at 0.3 with a box 0.3 high, so only the lowest third
        // lie in its way.
        coin.transform().SetPosition(
            {-15.0f + static_cast<float>(i) * 1.05f, 0.5f + static_cast<float>(i % 3), 0});
        auto& box = coin.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f, 0.5f};
        coin.SetActive(true);
    }
    engine::SceneObject& skater = w.CreateObject("Skater");
    skater.SetActive(false);
    skater.transform().SetPosition({-15, 0.3f, 0});
    skater.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& board = skater.AddComponent<engine::BoxCollider>();
    board.isTrigger = true;
    board.size = {0.8f, 0.3f, 0.3f};
    skater.AddComponent<SkaterStep>().physics = park.physics;
    skater.SetActive(true);
    w.RunFrame(0.0);
    for (auto _ : state)
        w.RunFrame(0.02);  // exactly one fixed step plus its frame
}
BENCHMARK(BM_FixedStepWith200TriggersAndOneSkater)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
