/*
 * Builds by hand the object graph a skater test needs: one inactive object carries the game and
 * its managers, while the HUD and the skater sit on objects of their own in the same world. The
 * member initialisers create everything in declaration order, then the constructor links the
 * pointers and runs the managers' initialisation. Tests call the skater directly, advance time
 * with Steps and look for exact trace entries with Count.
 */
#pragma once

#include "core/CGame.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/CFxManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CTouchController.h"
#include "support/TestWorld.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"

namespace zandrel::testing {

// A skater with the managers it calls, on a real test world: the game root
// stays asleep and only links them, so each test drives the skater's
// operations directly and reads the call trace.
struct SkaterRig {
    // Must stay the first member: everything below is created through it, and as members are
    // destroyed in reverse order it outlives the references.
    TestWorld w;
    engine::CallTrace& trace = w->AddSystem<engine::CallTrace>();
    // Comes before the components because Holder switches the object off first, so each one is
    // added to an object that is already inactive.
    engine::SceneObject& holder = Holder(w);
    CGame& game = holder.AddComponent<CGame>();
    CSoundManager& sound = holder.AddComponent<CSoundManager>();
    CFxManager& fx = holder.AddComponent<CFxManager>();
    CCameraManager& camera = holder.AddComponent<CCameraManager>();
    CGoalManager& goals = holder.AddComponent<CGoalManager>();
    CRewardManager& rewards = holder.AddComponent<CRewardManager>();
    CInventoryManager& inventory = holder.AddComponent<CInventoryManager>();
    CScoreManager& score = holder.AddComponent<CScoreManager>();
    CSkaterActionManager& tricks = holder.AddComponent<CSkaterActionManager>();
    CTouchController& touch = holder.AddComponent<CTouchController>();
    CMenuManager& menus = holder.AddComponent<CMenuManager>();
    engine::SceneObject& hudObject = w->CreateObject("Hud");
    CMenuHud& hud = hudObject.AddComponent<CMenuHud>();
    engine::SceneObject& skaterObject = w->CreateObject("Skater");
    CSkater& skater = skaterObject.AddComponent<CSkater>();

    SkaterRig() {
        CGame::Instance = &game;
        SetGameOf(w.world(), &game);
        game.SoundManager = &sound;
        game.FxManager = &fx;
        game.CameraManager = &camera;
        game.GoalManager = &goals;
        game.RewardManager = &rewards;
        game.InventoryManager = &inventory;
        game.ScoreManager = &score;
        game.SkaterActionManager = &tricks;
        game.TouchController = &touch;
        game.MenuManager = &menus;
        game.skater = &skater;
        menus.menuHud = &hud;
        hud.game = &game;
        hud.HudState = CMenuHud::HUD_OPEN;
        // Initialisation waits until the pointers above are set, so whatever a manager reads
        // through the game is already linked.
        tricks.Initialize(game);
        score.Initialize(game);
        touch.Initialize(game);
        tricks.PostInitialize();
        tricks.scoreManager = &score;
        skater.game = &game;
        skater.xForm = &skaterObject.transform();
        skater.skaterActionManager = &tricks;
        skater.soundManager = &sound;
        skater.cameraManager = &camera;
    }
    ~SkaterRig() {
        // Clears the global only while it still names this rig's game, so a newer rig's instance
        // is left alone and no pointer to a destroyed game remains.
        if (CGame::Instance == &game) CGame::Instance = nullptr;
    }

    // Real frames: the clock and fixed steps run, the asleep root does nothing.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            w->RunFrame(0.02);
    }
    float Now() { return w->clock().time(); }
    int Count(const std::string& call) const {
        int n = 0;
        // Compares the whole string, so a call traced with arguments has to be asked for with the
        // same arguments.
        for (const auto& c : trace.calls())
            n += c == call ? 1 : 0;
        return n;
    }

private:
    // Static because it runs while the rig's members are still being initialised.
    static engine::SceneObject& Holder(TestWorld& w) {
        engine::SceneObject& o = w->CreateObject("Game");
        o.SetActive(false);
        return o;
    }
};

}  // namespace zandrel::testing
