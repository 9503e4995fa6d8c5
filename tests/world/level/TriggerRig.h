/*
 * Builds a test world with a linked but sleeping game, so that level components can call real
 * managers while the game itself does not run. The member initialisers create the objects and
 * components, the constructor joins them through pointers and publishes the game as
 * CGame::Instance, and the destructor withdraws it. Tests then make objects from template text
 * with Make, advance time with Frame and read the recorded calls with Count.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/CGame.h"
#include "core/GameComponents.h"
#include "engine/CallTrace.h"
#include "engine/EngineComponents.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/CFxManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "support/TestWorld.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel::testing {

// A world at play whose game root stays asleep and only links the managers
// the level's volumes and props call; the skater is there for its state,
// position and directions. Frames run the real clock, routines included.
struct TriggerRig {
    // Has to stay the first member: the initialisers below create their objects in it, in order of
    // declaration, and the references they keep are valid only while it lives.
    TestWorld w;
    engine::CallTrace& trace = w->AddSystem<engine::CallTrace>();
    engine::SceneObject& holder = Asleep("Game");
    CGame& game = holder.AddComponent<CGame>();
    CSoundManager& sound = holder.AddComponent<CSoundManager>();
    CFxManager& fx = holder.AddComponent<CFxManager>();
    CRewardManager& rewards = holder.AddComponent<CRewardManager>();
    CScoreManager& score = holder.AddComponent<CScoreManager>();
    CSkaterActionManager& tricks = holder.AddComponent<CSkaterActionManager>();
    CGoalManager& goals = holder.AddComponent<CGoalManager>();
    CEndlessManager& endless = holder.AddComponent<CEndlessManager>();
    CCareerManager& career = holder.AddComponent<CCareerManager>();
    CMenuManager& menus = holder.AddComponent<CMenuManager>();
    CCameraManager& camera = holder.AddComponent<CCameraManager>();
    CMenuHud& hud = Asleep("Hud").AddComponent<CMenuHud>();
    CSkater& skater = Asleep("Skater").AddComponent<CSkater>();

    // The component types are registered before a derived rig can parse a template that names
    // them. The pointers are set before the Initialize calls, which are handed the game and may
    // look up other managers through it.
    TriggerRig() {
        engine::RegisterEngineComponents(w->resources().registry());
        RegisterGameComponents(w->resources().registry());
        CGame::Instance = &game;
        SetGameOf(w.world(), &game);
        game.gameState = CGame::GAME_PLAY;
        game.SoundManager = &sound;
        game.FxManager = &fx;
        game.RewardManager = &rewards;
        game.ScoreManager = &score;
        game.SkaterActionManager = &tricks;
        game.GoalManager = &goals;
        game.EndlessManager = &endless;
        game.CareerManager = &career;
        game.MenuManager = &menus;
        game.CameraManager = &camera;
        menus.menuHud = &hud;
        hud.game = &game;
        game.skater = &skater;
        sound.game = &game;
        goals.game = &game;
        career.game = &game;
        fx.effectsEnabled = true;
        tricks.Initialize(game);
        tricks.PostInitialize();
        score.Initialize(game);
        skater.game = &game;
        skater.SkaterState = CSkater::SKATER_ROLLING;
    }
    // Clears the instance only if it is still this rig's game. With several rigs alive the last
    // one built holds it, and the earlier ones must leave it alone.
    ~TriggerRig() {
        if (CGame::Instance == &game) CGame::Instance = nullptr;
    }
    // A copy's references would still point into the first rig's world.
    TriggerRig(const TriggerRig&) = delete;
    TriggerRig& operator=(const TriggerRig&) = delete;

    // The objects of a template text, as a level resource would make them.
    engine::SceneObject* Make(std::string_view text) {
        // A text that does not parse yields null.
        const auto tmpl = engine::Template::Parse(text, "Fixture.tpl", w->resources().registry());
        return tmpl ? w->resources().Instantiate(*tmpl) : nullptr;
    }
    engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr) {
        return w->CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    // One frame of `seconds` real time.
    void Frame(double seconds = 0.02) { w.Frames(1, seconds); }
    void SetTimeScale(float scale) { w->clock().SetTimeScale(scale); }
    // Matches the whole recorded string, arguments included.
    int Count(std::string_view call) const {
        int n = 0;
        for (const auto& c : trace.calls())
            n += c == call ? 1 : 0;
        return n;
    }

private:
    // Deactivates the object before returning it, so components are added to an object already
    // asleep.
    engine::SceneObject& Asleep(const std::string& name) {
        engine::SceneObject& o = w->CreateObject(name);
        o.SetActive(false);
        return o;
    }
};

}  // namespace zandrel::testing
