/*
 * Plays skating events into the sound manager and checks which loops, bumps, voices and landing
 * effects come out. Surface and rail events are remembered even when they cannot be heard yet, and
 * a later landing combines them with the skater's state, action and jump height to choose the
 * sounds. The rig judges results in three ways: the clips now looping on the sources, how often a
 * clip has been started, and the effect calls in the trace. Many tests therefore set the surface
 * first, then the action, and send the landing last.
 */
#include <gtest/gtest.h>

#include "SoundRig.h"
#include "engine/audio/AudioSystem.h"
#include "presentation/audio/CSoundManager.h"
#include "world/level/CTriggerTerrainSound.h"
#include "world/level/CTriggerTerrainSoundOverride.h"

namespace {

using zandrel::CEndlessManager;
using zandrel::CGame;
using zandrel::CSkater;
using zandrel::CSkaterActionManager;
using zandrel::CSoundManager;
using zandrel::SoundClip;
using zandrel::testing::SoundRig;
using S = CSoundManager;
using A = CSkaterActionManager;

struct SkateRig : SoundRig {
    // Times a clip of that name has been started.
    int Starts(const std::string& name) {
        const auto counts = w->GetSystem<engine::AudioSystem>()->mixer().PlayCounts();
        const auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
    int Starts(const SoundClip& clip) { return clip ? Starts(clip->name()) : 0; }
    // True only when a source holds the clip with its loop flag set, so a one-shot of the same
    // clip does not count. A null clip is never looping.
    bool Looping(const SoundClip& clip) {
        for (int i = 0; i < S::kSources; ++i) {
            if (clip && ClipAt(i) == clip->name() && Source(i).loop()) return true;
        }
        return false;
    }
    // Counts the traced calls whose first argument is this effect. The comma in the prefix ends
    // the name, so an effect whose longer name begins the same way is not counted.
    int Effects(int effect) {
        int n = 0;
        for (const auto& c : trace.Matching("CFxManager::DoEnvironmentEffect("))
            n += c.starts_with(std::string("CFxManager::DoEnvironmentEffect(") +
                               std::string(zandrel::CFxManager::NameOf(
                                   static_cast<zandrel::CFxManager::eEnvironmentEffect>(effect))) +
                               ",");
        return n;
    }
};

TEST(SurfaceSounds, TheRollingTable) {
    struct Case {
        const char* name;
        S::eSoundEvent member;
        CSkater::eSkaterState state;
        bool practice;
        bool heard;
    };
    // clang-format off
    const Case cases[] = {
        {"concrete, rolling",           S::ROLL_CONCRETE, CSkater::SKATER_ROLLING,  false, true},
        {"brick, crouched",             S::ROLL_BRICK,    CSkater::SKATER_CROUCHED, false, true},
        {"metal, at the run's start",   S::ROLL_METAL,    CSkater::SKATER_RUNSTART, false, true},
        {"wood, in the air",            S::ROLL_WOOD,     CSkater::SKATER_AIR,      false, false},
        {"sidewalk, practice continue", S::ROLL_SIDEWALK, CSkater::SKATER_CONTINUE, true,  true},
        {"sidewalk, run continue",      S::ROLL_SIDEWALK, CSkater::SKATER_CONTINUE, false, false},
        {"brick, practice continue",    S::ROLL_BRICK,    CSkater::SKATER_CONTINUE, true,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SkateRig r;
        r.skater->SkaterState = c.state;
        // Practice is career mode with neither a city nor a spot chosen, both indices being -1. In
        // that mode the sidewalk is heard in the continue state, but brick is not.
        if (c.practice) {
            r.game->gameMode = CGame::MODE_CAREER;
            r.game->CareerManager->CurrentCityIndex = -1;
            r.game->CareerManager->CurrentSpotIndex = -1;
        }
        r.sound->SoundEvent(c.member);
        // The surface and its clip are stored in the silent rows too. That is what lets a later
        // landing start the right loop.
        EXPECT_EQ(r.sound->groundEvent, c.member) << c.name;
        ASSERT_TRUE(r.sound->skateGroundLoop) << c.name;
        EXPECT_EQ(r.Looping(r.sound->skateGroundLoop), c.heard) << c.name;
    }
}

TEST(SurfaceSounds, AnUnchangedSurfaceKeepsItsLoopUnlessForced) {
    SkateRig r;
    r.sound->SoundEvent(S::ROLL_CONCRETE);
    // Holds the clip itself, because the member may point to another one after the forced replay.
    const SoundClip first = r.sound->skateGroundLoop;
    r.sound->SoundEvent(S::ROLL_CONCRETE);
    EXPECT_EQ(r.Starts(first), 1) << "the second event does nothing";
    r.sound->ToggleSfx(false);
    EXPECT_EQ(r.Playing(first), 0) << "switching off stops the ground loop";
    r.sound->ToggleSfx(true);
    EXPECT_TRUE(r.sound->ForceReplayRollSfx);
    // The same surface again would normally be ignored. The flag lets this one event through and
    // is cleared by it, so later repeats are ignored again.
    r.sound->SoundEvent(S::ROLL_CONCRETE);
    EXPECT_FALSE(r.sound->ForceReplayRollSfx);
    EXPECT_TRUE(r.Looping(r.sound->skateGroundLoop)) << "restarted, with a newly chosen clip";
}

TEST(SurfaceSounds, ASurfaceChangedInTheAirIsHeardOnLanding) {
    SkateRig r;
    r.skater->SkaterState = CSkater::SKATER_AIR;
    r.sound->SoundEvent(S::ROLL_WOOD);
    // In the air the wood is only remembered: no bump plays until the board touches it.
    EXPECT_EQ(r.Starts(r.sound->skateWoodOnOff), 0);
    r.skater->SkaterState = CSkater::SKATER_ROLLING;
    r.sound->SoundEvent(S::LAND);
    EXPECT_EQ(r.Starts(r.sound->skateWoodOnOff), 1);
    EXPECT_EQ(r.Effects(zandrel::CFxManager::LAND_WOOD), 1);
    EXPECT_TRUE(r.Looping(r.sound->skateGroundLoop));
    // The landing starts one copy of the rolling loop, not a second one on top.
    EXPECT_EQ(r.Playing(r.sound->skateGroundLoop), 1);
}

TEST(SurfaceSounds, AnOverrideVolumeReplacesTheLoopWhileInside) {
    SkateRig r;
    r.sound->SoundEvent(S::ROLL_CONCRETE);
    const SoundClip concrete = r.sound->skateGroundLoop;
    engine::SceneObject& volume = r.w->CreateObject("Override");
    auto& wood = volume.AddComponent<zandrel::CTriggerTerrainSoundOverride>();
    wood.terrainSoundOverride = S::WOOD;
    // The same call serves entering, staying and leaving: true while the skater is inside, false
    // on the way out. Repeated calls with true must not restart the loop or repeat the bump.
    r.sound->TriggeredTerrainSoundOverride(wood, true);
    EXPECT_EQ(r.Playing(concrete), 0);
    EXPECT_EQ(r.Starts(r.sound->skateWoodOnOff), 1) << "a wood bump";
    const SoundClip woodLoop = r.sound->overrideSkateGroundLoop;
    EXPECT_TRUE(r.Looping(woodLoop));
    r.sound->TriggeredTerrainSoundOverride(wood, true);
    EXPECT_EQ(r.Starts(woodLoop), 1) << "staying inside changes nothing";
    r.sound->TriggeredTerrainSoundOverride(wood, false);
    EXPECT_EQ(r.Playing(woodLoop), 0);
    EXPECT_EQ(r.sound->overrideGroundEvent, S::NONE);
    // The surface under the volume is kept during the override, so leaving brings back the same
    // concrete clip without a new surface event.
    EXPECT_TRUE(r.Looping(concrete)) << "the concrete loop again";
}

TEST(LandingSounds, ByActionFamilySurfaceAndHeight) {
    struct Case {
        const char* name;
        A::eSkaterAction action;
        S::eSoundEvent surface;
        // Added to the threshold, so 0.5 is half a unit above it and -7 is well below. The
        // comparison is strict: 0 is still an ordinary landing.
        float drop;  // the top of the jump above the landing, over the big-landing height
        int effect;  // -1: none
        bool manualLoop;
    };
    using F = zandrel::CFxManager;
    // clang-format off
    const Case cases[] = {
        {"plain, concrete",       A::ACTION_NONE,         S::ROLL_CONCRETE, -7.0f, F::LAND_CONCRETE,    false},
        {"0.5 above: big",        A::ACTION_NONE,         S::ROLL_CONCRETE, 0.5f,  F::LANDBIG_CONCRETE, false},
        {"exactly at it: not big",A::ACTION_NONE,         S::ROLL_CONCRETE, 0.0f,  F::LAND_CONCRETE,    false},
        {"metal: concrete dust",  A::ACTION_NONE,         S::ROLL_METAL,    -7.0f, F::LAND_CONCRETE,    false},
        {"big on wood",           A::ACTION_NONE,         S::ROLL_WOOD,     1.0f,  F::LANDBIG_WOOD,     false},
        {"into a manual",         A::ACTION_LANDMANUAL,   S::ROLL_CONCRETE, -7.0f, F::LAND_CONCRETE,    true},
        {"onto a grind",          A::ACTION_5050,         S::ROLL_CONCRETE, -7.0f, -1,                  false},
        {"onto a slide",          A::ACTION_BSBOARDSLIDE, S::ROLL_CONCRETE, -7.0f, -1,                  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SkateRig r;
        r.sound->SoundEvent(c.surface);
        // Sets the rail material before any grind. No grind loop may start from this alone, which
        // the plain rows confirm.
        r.sound->SoundEvent(S::GRIND_METAL);
        // The action has to be set before the landing event, which reads it to choose between
        // rolling, manual, grind and slide.
        r.actions->currentSkaterActionEnum = c.action;
        r.skater->airStartHeight = 14.0f;  // took off from a roof, 12 m above the landing
        r.skater->transform().SetPosition({0.0f, 2.0f, 0.0f});
        // The apex is measured from the take-off and the drop from the landing point. Take-off at
        // 14 and landing at 2 already give 12, so 12 is taken off here: 12 + (big + 0.5 - 12)
        // leaves 0.5 over the threshold.
        r.skater->Apex = r.sound->bigLandingHeight + c.drop - 12.0f;
        r.sound->SoundEvent(S::LAND);
        // The value -1 names no effect to count, so the rail rows are judged by their loops.
        const bool rail = c.effect < 0;
        if (!rail) {
            EXPECT_EQ(r.Effects(c.effect), 1) << c.name;
        }
        // A rail landing must silence the rolling loop started by the surface event above, or both
        // would be heard together.
        EXPECT_EQ(r.Looping(r.sound->skateGroundLoop), !rail) << c.name;
        EXPECT_EQ(r.Looping(r.sound->manualPointLoop.Clip()), c.manualLoop) << c.name;
        const bool grind = c.action == A::ACTION_5050, slide = c.action == A::ACTION_BSBOARDSLIDE;
        EXPECT_EQ(r.Looping(r.sound->skateGrindLoop), grind) << c.name;
        EXPECT_EQ(r.Looping(r.sound->skateSlideLoop), slide) << c.name;
        // The bump belongs to the surface and not to the action, so only the metal row has one.
        EXPECT_EQ(r.Starts(r.sound->skateMetalOnOff) > 0, c.surface == S::ROLL_METAL) << c.name;
    }
}

TEST(LandingSounds, ARailMaterialChangeMidGrindSwapsTheLoop) {
    SkateRig r;
    r.sound->SoundEvent(S::GRIND_CONCRETE);
    r.actions->currentSkaterActionEnum = A::ACTION_5050;
    r.sound->SoundEvent(S::LAND);
    // Kept before the material changes, because the member is overwritten with the metal clip and
    // the old one could no longer be checked.
    const SoundClip concrete = r.sound->skateGrindLoop;
    r.sound->SoundEvent(S::GRIND_METAL);
    EXPECT_EQ(r.Playing(concrete), 0);
    EXPECT_TRUE(r.Looping(r.sound->skateGrindLoop));
    EXPECT_NE(r.sound->skateGrindLoop->name(), concrete->name());
}

TEST(AmbienceSounds, TheSameBedIsNotRestartedUnlessForced) {
    SkateRig r;
    r.sound->TriggeredLayer(S::STREETS);
    const SoundClip bed = r.sound->ambientLoop;
    ASSERT_TRUE(bed);
    r.sound->TriggeredLayer(S::STREETS);
    EXPECT_EQ(r.Starts(bed), 1);
    // The flag makes the request for the same layer start the bed a second time, where the call
    // before it was ignored.
    r.sound->ForceReplayAmbience = true;
    r.sound->TriggeredLayer(S::STREETS);
    EXPECT_EQ(r.Starts(bed), 2);
    r.sound->TriggeredLayer(S::UNUSED);
    EXPECT_EQ(r.sound->ambientLoop, bed) << "UNUSED selects nothing";
    // While rewards show, asking for a layer stops the current bed and clears it, instead of
    // leaving the old one running.
    r.game->continueContext = CGame::GETREWARDS;
    r.sound->TriggeredLayer(S::SHOP);
    EXPECT_FALSE(r.sound->ambientLoop) << "no ambience while the rewards show";
    EXPECT_EQ(r.Playing(bed), 0);
}

TEST(StingerSounds, WinVoicesByModeAndGrade) {
    struct Case {
        S::eSoundEvent member;
        CGame::eGameMode mode;
        bool win;
    };
    // Goals and combos differ in endless mode: goal grade 3 has no win voice and grade 5 has one,
    // while for combos it is grade 3 that has it. In career mode goal grade 3 is enough.
    const Case cases[] = {{S::GOALCOMPLETE03, CGame::MODE_ENDLESS, false},
                          {S::GOALCOMPLETE03, CGame::MODE_CAREER, true},
                          {S::GOALCOMPLETE05, CGame::MODE_ENDLESS, true},
                          {S::LANDCOMBO03, CGame::MODE_ENDLESS, true},
                          {S::LANDCOMBO05, CGame::MODE_ENDLESS, false}};
    for (const Case& c : cases) {
        SkateRig r;
        r.game->gameMode = c.mode;
        r.sound->SoundEvent(c.member);
        int wins = 0;
        // The voice is picked from several clips, so the starts of all of them are added up. A sum
        // of 1 also rules out two voices at once.
        for (const SoundClip& clip : r.sound->emoteWin.clips())
            wins += r.Starts(clip);
        EXPECT_EQ(wins, c.win ? 1 : 0) << c.member;
    }
}

TEST(TerrainVolumes, OnlyTheirOwnLayer) {
    SkateRig r;
    engine::SceneObject& volume = r.w->CreateObject("Terrain");
    auto& t = volume.AddComponent<zandrel::CTriggerTerrainSound>();
    // Both sides get the same surface, so the result does not depend on which side the skater is
    // on.
    t.terrainSoundLeft = t.terrainSoundRight = S::METAL;
    t.layer = CEndlessManager::ROOFTOPS;
    r.sound->TriggeredTerrainSound(t);
    // The rig runs on the streets layer, so a rooftop volume changes nothing. The same volume
    // moved to the streets sets the rolling surface.
    EXPECT_EQ(r.sound->groundEvent, S::NONE);
    t.layer = CEndlessManager::STREETS;
    r.sound->TriggeredTerrainSound(t);
    EXPECT_EQ(r.sound->groundEvent, S::ROLL_METAL);
}

TEST(SkateSounds, StopAllSilencesTheLoopsAndForgetsTheSurface) {
    SkateRig r;
    // One checkpoint call sets both the surface and the ambience, which gives the stop two loops
    // to silence.
    r.sound->TriggeredCheckpoint(S::CONCRETE, S::SUBWAYS);
    r.sound->SoundEvent(S::BAIL);
    // Copied first, since stopping clears the ground loop member and the check needs the clip it
    // held.
    const SoundClip ground = r.sound->skateGroundLoop, bed = r.sound->ambientLoop;
    r.sound->StopAllSkateAudio();
    EXPECT_EQ(r.Playing(ground), 0);
    EXPECT_EQ(r.Playing(bed), 0);
    // With the surface forgotten, the next event for the same one counts as a change and starts
    // its loop again.
    EXPECT_EQ(r.sound->groundEvent, S::NONE);
    EXPECT_FALSE(r.sound->skateGroundLoop);
    EXPECT_TRUE(r.sound->IsPlaying(r.sound->bailLoop.Clip())) << "the bail loop is left";
}

}  // namespace
