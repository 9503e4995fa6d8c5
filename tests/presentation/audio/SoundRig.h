#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/CMusicManager.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/effects/CFxManager.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "support/TestWorld.h"

namespace zandrel::testing {

// A sleeping game root with the managers the sound player reads, and the
// sound and music managers set up on an awake object of their own, on the
// null audio device. The sound bank of the build is loaded into the slots.
struct SoundRig {
    TestWorld w;
    engine::CallTrace& trace = w->AddSystem<engine::CallTrace>();
    CGame* game = nullptr;
    CSoundManager* sound = nullptr;
    CMusicManager* music = nullptr;
    CSkater* skater = nullptr;
    CSkaterActionManager* actions = nullptr;

    SoundRig() {
        engine::SceneObject& holder = w->CreateObject("Game");
        holder.SetActive(false);
        game = &holder.AddComponent<CGame>();
        game->gameState = CGame::GAME_PLAY;
        game->gameMode = CGame::MODE_ENDLESS;
        game->FxManager = &holder.AddComponent<CFxManager>();
        game->FxManager->effectsEnabled = true;
        game->CareerManager = &holder.AddComponent<CCareerManager>();
        game->CareerManager->game = game;
        actions = &holder.AddComponent<CSkaterActionManager>();
        game->SkaterActionManager = actions;
        skater = &holder.AddComponent<CSkater>();
        game->skater = skater;
        skater->SkaterState = CSkater::SKATER_ROLLING;
        engine::SceneObject& audio = w->CreateObject("Audio");
        sound = &audio.AddComponent<CSoundManager>();
        music = &audio.AddComponent<CMusicManager>();
        game->SoundManager = sound;
        game->MusicManager = music;
        sound->Initialize(*game);
        sound->PostInitialize();
        music->Initialize(*game);
        music->PostInitialize();
    }

    // A silent clip of `samples` at `rate`.
    static SoundClip Clip(const std::string& name, int samples = 22050, int rate = 22050) {
        return std::make_shared<const engine::AudioClip>(name, rate, 1,
                                                         std::vector<float>(samples, 0.0f));
    }
    engine::AudioSource& Source(int i) { return *sound->audioSources[i].get(); }
    std::string ClipAt(int i) {
        const auto& c = Source(i).clip();
        return c && Source(i).isPlaying() ? c->name() : "";
    }
    // The sources playing a clip of that name.
    int Playing(const SoundClip& clip) {
        int n = 0;
        for (int i = 0; i < CSoundManager::kSources; ++i)
            n += ClipAt(i) == clip->name();
        return n;
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : trace.calls())
            n += c == call;
        return n;
    }
};

}  // namespace zandrel::testing
