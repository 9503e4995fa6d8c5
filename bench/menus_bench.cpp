// Menu costs: loading and binding the biggest page template (the header),
// and a frame of every page template on a canvas with a set of the UI
// behaviours on each page, all idle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "ui/CanvasSafeAreaScaler.h"
#include "ui/UIHide.h"
#include "ui/UIPopScale.h"
#include "ui/UIPulse.h"
#include "ui/UITween.h"
#include "ui/UIWobble.h"

namespace {

const std::string kMenus = std::string(ZANDREL_ASSETS_DIR) + "/Prefabs/Menus";

void BM_LoadAndBindTheHeaderTemplate(benchmark::State& state) {
    engine::Log::SetConsole(false);
    zandrel::testing::TestWorld w;
    engine::RegisterEngineComponents(w->resources().registry());
    zandrel::RegisterGameComponents(w->resources().registry());
    const std::string text = engine::files::ReadAll(kMenus + "/Header.tpl").value_or("");
    engine::SceneObject& canvas = w->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (auto _ : state) {
        auto page = engine::Template::Parse(text, "Header.tpl", w->resources().registry());
        engine::SceneObject* object = w->resources().Instantiate(*page, &canvas.transform());
        benchmark::DoNotOptimize(object);
        state.PauseTiming();
        w->Destroy(*object);
        w->RunFrame(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndBindTheHeaderTemplate)->Unit(benchmark::kMicrosecond);

void BM_FrameOfEveryPageWithIdleBehaviours(benchmark::State& state) {
    engine::Log::SetConsole(false);
    zandrel::testing::TestWorld w;
    engine::RegisterEngineComponents(w->resources().registry());
    zandrel::RegisterGameComponents(w->resources().registry());
    engine::SceneObject& canvas = w->CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    auto& scaler = canvas.AddComponent<zandrel::CanvasSafeAreaScaler>();
    scaler.canvas = &canvas.AddComponent<engine::Canvas>();
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kMenus)) {
        const std::string path = "Prefabs/Menus/" + entry.path().stem().string();
        engine::SceneObject* page = w->resources().Instantiate(path, &canvas.transform());
        if (!page) continue;
        page->SetActive(true);
        page->AddComponent<zandrel::UIPopScale>();
        page->AddComponent<zandrel::UIPulse>();
        page->AddComponent<zandrel::UIHide>();
        page->AddComponent<zandrel::UITween>().Init();
        page->AddComponent<zandrel::UIWobble>().rotate = false;
        ++pages;
        scaler.subMenuTransforms.push_back(page->GetComponent<engine::RectTransform>());
    }
    w->RunFrame(0.0);
    for (auto _ : state)
        w->RunFrame(0.0);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FrameOfEveryPageWithIdleBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
