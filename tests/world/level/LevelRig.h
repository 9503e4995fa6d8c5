#pragma once

#include <filesystem>
#include <string>

#include "core/CGame.h"
#include "core/GameComponents.h"
#include "engine/CallTrace.h"
#include "engine/EngineComponents.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/effects/CFxManager.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkater.h"
#include "support/TestWorld.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel::testing {

// A world with every component type and a folder of fixture templates
// ("Fixture/..."), searched before the game's assets. Without Play() there
// is no game root: containers and pickups behave as while authoring.
struct LevelRig {
    TempDir assets;
    TestWorld w;
    engine::CallTrace& trace = w->AddSystem<engine::CallTrace>();

    LevelRig() {
        engine::RegisterEngineComponents(w->resources().registry());
        RegisterGameComponents(w->resources().registry());
        w->resources().AddRoot(assets.path());
    }
    ~LevelRig() {
        if (game && CGame::Instance == game) CGame::Instance = nullptr;
    }
    LevelRig(const LevelRig&) = delete;
    LevelRig& operator=(const LevelRig&) = delete;

    // A template file at the resource path (".tpl" added).
    void Write(const std::string& path, const std::string& text) {
        const std::string file = assets.File(path + ".tpl");
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        engine::files::WriteAll(file, text);
    }
    engine::SceneObject* Make(const std::string& path) { return w->resources().Instantiate(path); }

    // A game root that stays asleep and only links the managers the level
    // objects call, in GAME_PLAY and the given mode.
    CGame& Play(CGame::eGameMode mode = CGame::MODE_ENDLESS) {
        engine::SceneObject& holder = w->CreateObject("Game");
        holder.SetActive(false);
        game = &holder.AddComponent<CGame>();
        CGame::Instance = game;
        SetGameOf(w.world(), game);
        game->gameState = CGame::GAME_PLAY;
        game->gameMode = mode;
        game->SoundManager = &holder.AddComponent<CSoundManager>();
        game->FxManager = &holder.AddComponent<CFxManager>();
        game->FxManager->effectsEnabled = true;
        game->CareerManager = &holder.AddComponent<CCareerManager>();
        game->CareerManager->game = game;
        game->EndlessManager = &holder.AddComponent<CEndlessManager>();
        game->MenuManager = &holder.AddComponent<CMenuManager>();
        engine::SceneObject& hudObject = w->CreateObject("Hud");
        hudObject.SetActive(false);
        game->MenuManager->menuHud = &hudObject.AddComponent<CMenuHud>();
        engine::SceneObject& headerObject = w->CreateObject("Header");
        headerObject.SetActive(false);
        game->MenuManager->menuHeader = &headerObject.AddComponent<CMenuHeader>();
        engine::SceneObject& skaterObject = w->CreateObject("Skater");
        skaterObject.SetActive(false);  // only its state and direction are read
        game->skater = &skaterObject.AddComponent<CSkater>();
        game->skater->SkaterState = CSkater::SKATER_ROLLING;
        return *game;
    }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : trace.calls())
            n += c == call ? 1 : 0;
        return n;
    }

    CGame* game = nullptr;
};

}  // namespace zandrel::testing
