// Menu costs: loading and binding the biggest page template (the header),
// a frame of every page template on a canvas with a set of the UI
// behaviours on each page, all idle, building the main menu and opening the
// run statistics at a run's end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "core/CSaveManager.h"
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
#include "screens/CMenuMain.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"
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

// The main menu as the front end builds it on a booted game: its template
// made into the page's rectangle, initialised (the daily letters, the crate
// notice, the offerwall hook) and opened once (the shop pose, the countdown,
// the badges, the leaderboard rows, the header).
void BM_BuildTheMainMenu(benchmark::State& state) {
    engine::Log::SetConsole(false);
    zandrel::testing::GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    g.game().SaveManager->Save->FirstBasic = false;
    zandrel::CMenuManager& menus = *g.game().MenuManager;
    menus.SetState(zandrel::CMenuManager::MENU_FRONTEND);
    zandrel::CMenuFrontEnd& frontEnd = *menus.menuFrontEnd;
    for (auto _ : state) {
        auto* page = zandrel::CMenuManager::CreatePage<zandrel::CMenuMain>(
            g.world(), frontEnd.pfbMainMenu, frontEnd.xFormMainMenu, "main menu");
        page->Initialize(g.game(), frontEnd, menus.menuHeader.get(), menus.backdrop.get());
        page->SetState(zandrel::CMenuMain::MAINMENU_OPENING);
        benchmark::DoNotOptimize(page);
        state.PauseTiming();
        g->Destroy(page->gameObject());
        g->RunFrame(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTheMainMenu)->Unit(benchmark::kMicrosecond);

// The run statistics sheet as an endless run's end opens it: the score and
// records, what the run collected, the goal rows, the buttons of the context
// and the header, on a booted game after a few seconds of riding.
void BM_OpenTheRunStatistics(benchmark::State& state) {
    engine::Log::SetConsole(false);
    zandrel::testing::GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("no game");
        return;
    }
    zandrel::CGame& game = g.game();
    zandrel::CMenuManager& menus = *game.MenuManager;
    game.SetGameMode(zandrel::CGame::MODE_ENDLESS);
    menus.SetState(zandrel::CMenuManager::MENU_ENTRY);
    game.OnBeginRun();
    game.LoadLevel();
    menus.SetState(zandrel::CMenuManager::MENU_HUD);
    g.test().RunFor(2.0, 1.0 / 60.0);
    zandrel::CMenuRunStats& sheet = *menus.menuRunStats;
    sheet.EndContext = zandrel::CMenuRunStats::FINISHED;
    game.SetContinueContext(zandrel::CGame::NONE);
    menus.SetState(zandrel::CMenuManager::MENU_END);
    if (!sheet.IsOpen()) {
        state.SkipWithError("the end sheet did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        sheet.SetState(zandrel::CMenuRunStats::RUNSTATS_OFF);
        g->RunFrame(0.0);
        state.ResumeTiming();
        sheet.SetState(zandrel::CMenuRunStats::RUNSTATS_OPENING);
        benchmark::DoNotOptimize(sheet.IsOpen());
    }
}
BENCHMARK(BM_OpenTheRunStatistics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
