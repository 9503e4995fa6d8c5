/*
 * Sets up just enough of the game for CFxManager to load, link and play effects: a CGame root, a
 * skater with a model, and the manager itself. The constructor wires the objects together; a test
 * then calls BuildSkeleton, writes templates if it wants its own, and calls Start last. Bone,
 * effect and trail names are read from the manager's own fields, so the skeleton and the templates
 * follow the names it holds. Templates are text files in a temporary folder that the world's
 * resources search.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "core/GameComponents.h"
#include "economy/CCasModel.h"
#include "engine/CallTrace.h"
#include "engine/EngineComponents.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/effects/CAmbienceManager.h"
#include "presentation/effects/CFxManager.h"
#include "presentation/effects/CSkyboxManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "support/TestWorld.h"

namespace zandrel::testing {

// A world with every component type, a folder of effect templates searched
// before the game's assets, a sleeping game root and a skater model with a
// small hand-built skeleton: Body/Skater_Reference/Root/Hips/... and
// Board/Ride/BoardRoot/{Deck, FrontTruck, BackTruck}.
struct EffectsRig {
    // Declared before the world, so it is built first and destroyed last: the folder outlives the
    // world whose resources hold it as a root.
    TempDir assets;
    TestWorld w;
    // Initialised from w, so it has to stay declared below it.
    engine::CallTrace& trace = w->AddSystem<engine::CallTrace>();
    CGame* game = nullptr;
    CFxManager* fx = nullptr;
    engine::Transform* body = nullptr;
    engine::Transform* board = nullptr;

    EffectsRig() : EffectsRig(TestWorld::Setup{}) {}
    explicit EffectsRig(TestWorld::Setup setup) : w(std::move(setup)) {
        // Templates name their components as text, so both sets of types go into the registry
        // before anything is instantiated.
        engine::RegisterEngineComponents(w->resources().registry());
        RegisterGameComponents(w->resources().registry());
        w->resources().AddRoot(assets.path());
        engine::SceneObject& holder = w->CreateObject("Game");
        // Switched off before the first component is added and not switched on again here, so the
        // game and its managers serve as linked objects only.
        holder.SetActive(false);
        game = &holder.AddComponent<CGame>();
        // The static instance is shared by the whole process, so two rigs alive at once would
        // compete for it; the destructor takes it back.
        CGame::Instance = game;
        SetGameOf(w.world(), game);
        game->SoundManager = &holder.AddComponent<CSoundManager>();
        game->SkaterActionManager = &holder.AddComponent<CSkaterActionManager>();
        engine::SceneObject& skaterObject = w->CreateObject("Skater");
        skaterObject.SetActive(false);  // only its model and lane are read
        game->skater = &skaterObject.AddComponent<CSkater>();
        CCasModel& model = skaterObject.AddComponent<CCasModel>();
        game->skater->CasModel = &model;
        body = &Child(skaterObject.transform(), "Body");
        board = &Child(skaterObject.transform(), "Board");
        model.SkaterRoot = body;
        model.BoardRoot = board;
        // Switched on only once CasModel and both roots are set, so activation finds a fully
        // linked model.
        skaterObject.SetActive(true);
        // The effects manager stays awake on an object of its own.
        fx = &w->CreateObject("Effects").AddComponent<CFxManager>();
        game->FxManager = fx;
    }
    ~EffectsRig() {
        // Cleared only while it still points at this rig's game; an instance set by someone else
        // since then is kept.
        if (CGame::Instance == game) CGame::Instance = nullptr;
    }
    EffectsRig(const EffectsRig&) = delete;
    EffectsRig& operator=(const EffectsRig&) = delete;

    // The new object goes into the parent's own world, and the returned reference lets
    // BuildSkeleton chain calls down the tree.
    static engine::Transform& Child(engine::Transform& parent, const std::string& name) {
        engine::SceneObject& o = parent.gameObject().world().CreateObject(name);
        o.transform().SetParent(&parent, false);
        return o.transform();
    }

    // The seven skater bones under Skater_Reference and the board's four parts.
    void BuildSkeleton() {
        // The names come from fx at the time of the call, so a test that renames a bone must do so
        // before this.
        engine::Transform& ref = Child(*body, "Skater_Reference");
        engine::Transform& root = Child(ref, fx->SkaterRootBone);
        engine::Transform& hips = Child(root, fx->HipsBone);
        hips.SetLocalPosition({0.0f, 0.9f, 0.0f});
        // The head hangs one level deeper than the hands and feet, below a Spine that the manager
        // has no name for, so a search of direct children alone would not reach it.
        Child(Child(hips, "Spine"), fx->HeadBone);
        for (const std::string* name :
             {&fx->LeftHandBone, &fx->RightHandBone, &fx->LeftFootBone, &fx->RightFootBone})
            Child(hips, *name);
        engine::Transform& ride = Child(*board, "Ride");
        engine::Transform& boardRoot = Child(ride, fx->BoardRootBone);
        Child(boardRoot, fx->DeckBone);
        // The trucks sit 0.3 to either side of the board root, 0.6 apart, so their positions tell
        // them apart.
        Child(boardRoot, fx->FrontTruckBone).SetLocalPosition({0.3f, 0.0f, 0.0f});
        Child(boardRoot, fx->BackTruckBone).SetLocalPosition({-0.3f, 0.0f, 0.0f});
    }

    // The path is relative to the temporary folder and has no extension: "Prefabs/Effects/X"
    // becomes Prefabs/Effects/X.tpl. Its folders are created first, because writing a file does
    // not create them.
    void Write(const std::string& path, const std::string& text) {
        const std::string file = assets.File(path + ".tpl");
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        engine::files::WriteAll(file, text);
    }
    // With a rate of 0 every particle comes from the bursts, 8 from the root and 2 from the child,
    // so the counts are exact. Neither system starts by itself or loops.
    void WriteParticles(const std::string& name) {
        Write("Prefabs/Effects/" + name,
              "object " + name +
                  "\n  component ParticleSystem playOnAwake=false looping=false duration=0.2 "
                  "rateOverTime=0 burstCount=8 startLifetime=0.5,0.5\n"
                  "  object Sparkle\n    component ParticleSystem playOnAwake=false looping=false "
                  "rateOverTime=0 burstCount=2\n");
    }
    void WriteTrail(const std::string& name) {
        Write("Prefabs/Effects/" + name, "object " + name + "\n  component TrailRenderer\n");
    }
    // Every effect and trail the manager names.
    void WriteAll() {
        // One template for each of the 15 effect names, read through pointers to the manager's
        // fields, so a name changed before this call gets its file too.
        for (const std::string* n :
             {&fx->OllieConcrete, &fx->OllieWood, &fx->LandConcrete, &fx->LandWood,
              &fx->LandBigConcrete, &fx->LandBigWood, &fx->CrossCheckpoint, &fx->SpeedUp,
              &fx->SlowDown, &fx->MaxOllieReady, &fx->MaxOllie, &fx->LandCombo, &fx->LandBigCombo,
              &fx->Bail, &fx->Grind})
            WriteParticles(*n);
        // One trail per bone that BuildSkeleton makes from a manager name: seven on the skater and
        // four on the board.
        for (const std::string* n :
             {&fx->SkaterRootTrail, &fx->HeadTrail, &fx->HipsTrail, &fx->LeftHandTrail,
              &fx->RightHandTrail, &fx->LeftFootTrail, &fx->RightFootTrail, &fx->BoardRootTrail,
              &fx->DeckTrail, &fx->FrontTruckTrail, &fx->BackTruckTrail})
            WriteTrail(*n);
    }

    // Loaded, linked and switched on, as the start-up chain leaves it.
    void Start(bool enable = true) {
        fx->Initialize(*game);
        fx->PostInitialize();
        // Passing false leaves the manager loaded but not toggled, for tests that do the first
        // toggle themselves.
        if (enable) fx->ToggleEffects(true);
    }
};

}  // namespace zandrel::testing
