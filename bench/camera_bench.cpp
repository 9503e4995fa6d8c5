// The camera's two per-step routines in one fixed step: the rig following
// the skater and the camera's eased move toward its follow node.
#include <benchmark/benchmark.h>

#include "presentation/camera/CCameraManager.h"
#include "presentation/camera/CameraRig.h"

namespace {

using zandrel::CCameraManager;

// lookAt: the camera turns to look at the skater every step as well.
void CameraSteps(benchmark::State& state, bool lookAt) {
    zandrel::testing::CameraRig r;
    r.Place({0.0f, 0.0f, 0.0f});
    r.Follow();
    // A move too long to arrive, so every step eases position and rotation.
    r.camera.SetState(CCameraManager::CAM_TIER3, 1e9f, lookAt);
    r.camera.atLookAt = true;
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.2f;
        r.camera.UpdatePlatform({x, 1.0f, 0.0f});
        r.camera.UpdateCamera();
    }
    benchmark::DoNotOptimize(r.cam().localPosition());
    if (r.camera.atDestination) state.SkipWithError("the move ended");
}

void BM_CameraStep(benchmark::State& state) {
    CameraSteps(state, false);
}
BENCHMARK(BM_CameraStep)->Unit(benchmark::kMicrosecond);

void BM_CameraStepLookingAtTheSkater(benchmark::State& state) {
    CameraSteps(state, true);
}
BENCHMARK(BM_CameraStepLookingAtTheSkater)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
