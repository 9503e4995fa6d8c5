// Ambient life: one frame of 60 people and 20 birds walking, standing and
// reacting to a skater that keeps startling them (their animators and
// trigger volumes included), and one frame of a helicopter on a looping path.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "progression/rewards/CRewardManager.h"
#include "world/ambient/AirplaneNode.h"
#include "world/ambient/AirplanePath.h"
#include "world/ambient/CPedestrian.h"
#include "world/level/LevelRig.h"

namespace {

using zandrel::CPedestrian;
using zandrel::testing::LevelRig;

struct Crowd {
    LevelRig rig;
    // Initialised from `rig`, so it must stay declared after it.
    zandrel::CGame& game = rig.Play();
    std::vector<CPedestrian*> actors;
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> paths;

    Crowd() {
        game.RewardManager =
            &rig.w->CreateObject("Rewards").AddComponent<zandrel::CRewardManager>();
        // Reset is given the address of an element, and growth would move the elements. Only even
        // indices add a path, so at most 40 of the 80 places are used.
        paths.reserve(80);
        for (int i = 0; i < 80; ++i) {
            const bool bird = i >= 60;
            engine::SceneObject* made =
                rig.Make(bird ? "Prefabs/Pedestrians/Bird" : "Prefabs/Pedestrians/Person");
            CPedestrian* actor = made ? made->GetComponent<CPedestrian>() : nullptr;
            // A prefab that cannot be made is passed over, so the crowd may be smaller than 80;
            // the `actors` counter shows the real size.
            if (!actor) continue;
            actor->Initialize(game);
            const float x = 3.0f * static_cast<float>(i);
            engine::SceneObject& a = rig.w->CreateObject("A");
            a.transform().SetPosition({x, 0.0f, 2.5f});
            // Even indices get a path of two points 2 units apart, odd ones a single spot. Index
            // 10 goes between x = 30 and x = 32, while index 11 has just x = 33.
            if (i % 2 == 0) {
                engine::SceneObject& b = rig.w->CreateObject("B");
                b.transform().SetPosition({x + 2.0f, 0.0f, 2.5f});
                paths.push_back({&a, &b});
                actor->Reset(&paths.back(), nullptr);
            } else {
                actor->Reset(nullptr, &a);
            }
            actors.push_back(actor);
        }
    }
};

void BM_PedestriansAndBirdsFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    Crowd crowd;
    int frame = 0;
    for (auto _ : state) {
        // A skater comes by every 5 s and startles whoever is not reacting yet.
        if (++frame % 300 == 0) {
            // 300 frames of 1/60 s make the 5 s. These calls are inside the timed loop, so their
            // cost is spread over the average frame.
            for (CPedestrian* actor : crowd.actors)
                actor->React(*crowd.game.skater);
        }
        crowd.rig.w->RunFrame(1.0 / 60.0);
    }
    state.counters["actors"] = static_cast<double>(crowd.actors.size());
}
BENCHMARK(BM_PedestriansAndBirdsFrame)->Unit(benchmark::kMicrosecond);

void BM_HelicopterPathStep(benchmark::State& state) {
    engine::Log::SetConsole(false);
    LevelRig rig;
    engine::SceneObject& object = rig.w->CreateObject("HelicopterFlyby");
    auto& path = object.AddComponent<zandrel::AirplanePath>();
    // Leaves the start to the StartPath call below, made once the plane and all four nodes are
    // set.
    path.playAtStart = false;
    path.speed = 16.0f;
    path.plane = &rig.w->CreateObject("Body").transform();
    for (const engine::Vector3& at : {engine::Vector3(-90, 2, 0), engine::Vector3(30, 4, -2),
                                      engine::Vector3(150, -2, 0), engine::Vector3(30, 0, 45)}) {
        engine::SceneObject& node = rig.w->CreateObject("Node", &object.transform());
        node.transform().SetPosition(at);
        path.nodes.emplace_back(&node.AddComponent<zandrel::AirplaneNode>());
    }
    rig.w.Frames(1);
    path.StartPath();
    // Calls Update directly instead of running world frames, so the time is that of the path's
    // step alone, without the rest of the world.
    for (auto _ : state)
        path.Update();
    // Uses the final position, so the compiler cannot treat the moves as having no effect.
    benchmark::DoNotOptimize(path.plane->position());
}
BENCHMARK(BM_HelicopterPathStep);

}  // namespace

BENCHMARK_MAIN();
