/*
 * Checks how area profiles, the sky and the static emitters behave, on a hand-wired game root
 * instead of a booted game. The ambience manager turns a layer into a profile, and a profile sets
 * the sun, the ambient light, the sky, the shadow distance and the ambience sound. The sky manager
 * works on a private copy of the camera's material that holds two texture sets, and the tests read
 * those sets back by texture name. Setup order matters: the camera's sky and the default textures
 * are in place before the sky manager starts, and the profiles before the ambience manager does.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EffectsRig.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/CStaticEffect.h"
#include "presentation/effects/CStaticSound.h"
#include "world/level/CTriggerSkybox.h"

namespace zandrel::testing {
namespace {

using Sky = CSkyboxManager::SkyboxTexture;
using L = CEndlessManager;

// The tests tell textures apart by name alone, so a name and a file name are enough.
std::shared_ptr<const engine::Texture> Tex(const std::string& name) {
    return std::make_shared<const engine::Texture>(name, name + ".png");
}
// The order is side, up, down. Set("Dusk") gives DuskSide, DuskUp and DuskDown.
Sky Set(const std::string& name) {
    return Sky(Tex(name + "Side"), Tex(name + "Up"), Tex(name + "Down"));
}
// Loads one of the material's two texture sets and returns it as text, so a whole set compares in
// one step. After a change to Set("Night") the second set reads "[SkyboxTexture: side=NightSide,
// up=NightUp, down=NightDown]".
std::string Slots(const engine::Material& m, bool second) {
    Sky s;
    second ? s.LoadTex2(m) : s.LoadTex1(m);
    return s.ToString();
}

// The game root with a camera, five area profiles with a light each, the
// sky's manager past its post-initialisation and a save with shadows on.
struct AmbienceTest : ::testing::Test {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the render system's reference is taken from this rig.
    EffectsRig rig;
    engine::RenderSystem& render = *rig.w->GetSystem<engine::RenderSystem>();
    CSkyboxManager* sky = nullptr;
    CAmbienceManager* ambience = nullptr;
    CSave* save = nullptr;
    engine::Camera* camera = nullptr;
    // Kept by the test so that it can tell the camera's own material from the manager's copy.
    std::shared_ptr<engine::Material> cameraSky = std::make_shared<engine::Material>("CameraSky");

    void SetUp() override {
        CGame& game = *rig.game;
        engine::SceneObject& holder = game.gameObject();
        game.SaveManager = &holder.AddComponent<CSaveManager>();
        // No loading runs in this fixture, so the save is made here. The shadow distance test
        // switches its ShadowsOn.
        game.SaveManager->Save = std::make_unique<CSave>();
        save = game.SaveManager->Save.get();
        engine::SceneObject& cameraObject = rig.w->CreateObject("CameraObject");
        camera = &cameraObject.AddComponent<engine::Camera>();
        // Given before the sky manager starts, so that there is a material to copy and to go back
        // to at quit.
        camera->skybox = cameraSky;
        game.sceneRoots.CameraObject = &cameraObject;
        sky = &holder.AddComponent<CSkyboxManager>();
        game.SkyboxManager = sky;
        sky->defaultSkyboxTexture = Set("Default");
        sky->Initialize(game);
        sky->PostInitialize();
        ambience = &rig.w->CreateObject("AmbienceObject").AddComponent<CAmbienceManager>();
        game.AmbienceManager = ambience;
        // The position in this list is the profile index the tests use, from 0 for the shop to 4
        // for the clouds.
        const char* names[] = {"Shop", "Streets", "Subways", "Rooftops", "Clouds"};
        for (int i = 0; i < 5; ++i) {
            CAreaProfile& p = ambience->AreaProfiles.emplace_back();
            p.Name = names[i];
            engine::SceneObject& sun = rig.w->CreateObject(std::string(names[i]) + "Sun");
            p.DirectionalLight = &sun.AddComponent<engine::Light>();
            // The red part runs from 0.0 to 0.4 in steps of 0.1, so the ambient colour read from
            // the renderer tells which profile set it.
            p.SceneLighting.AmbientSkyColor = {0.1f * static_cast<float>(i), 0.5f, 0.5f, 1.0f};
            p.AmbienceSound = static_cast<CSoundManager::eAmbienceSound>(i + 1);
            p.Skybox = Set(names[i]);
        }
        // Comes after the loop so that the manager finds all five profiles and their lights.
        ambience->Initialize(game);
    }
    // Gives the index of the one enabled sun, -1 if none is on and -2 if several are. With suns 1
    // and 3 on, i stops at 1, j finds 3 and the result is -2. Comparing with an index therefore
    // also proves that the other suns are off.
    int Lit() const {
        for (int i = 0; i < 5; ++i) {
            if (ambience->AreaProfiles[i].DirectionalLight->enabled()) {
                for (int j = i + 1; j < 5; ++j)
                    if (ambience->AreaProfiles[j].DirectionalLight->enabled()) return -2;
                return i;
            }
        }
        return -1;
    }
};

TEST_F(AmbienceTest, ThePrivateSkyShowsTheDefaultAndGoesBackAtQuit) {
    ASSERT_TRUE(sky->currentSkybox);
    EXPECT_EQ(camera->skybox, sky->currentSkybox);
    EXPECT_NE(sky->currentSkybox, cameraSky) << "a copy, never the camera's own";
    EXPECT_EQ(Slots(*sky->currentSkybox, true), Set("Default").ToString());
    // At 1 the material shows its second set, which is why the tests look for the visible sky
    // there.
    EXPECT_EQ(sky->currentSkybox->GetFloat("_Blend"), 1.0f);
    sky->OnApplicationQuit();
    EXPECT_EQ(camera->skybox, cameraSky);
}

TEST_F(AmbienceTest, LayersApplyTheirProfiles) {
    EXPECT_EQ(ambience->profileIndex, -1);
    EXPECT_EQ(Lit(), 0) << "until a profile is applied, the shop's sun alone";
    struct Row {
        L::eLayer layer;
        int profile;
    };
    for (const Row& row :
         {Row{L::STREETS, 1}, Row{L::SUBWAYS, 2}, Row{L::ROOFTOPS, 3}, Row{L::CLOUDS, 4}}) {
        ambience->SetLayer(row.layer);
        EXPECT_EQ(ambience->profileIndex, row.profile);
        EXPECT_EQ(Lit(), row.profile) << "exactly one sun";
        // The renderer has to hold this profile's own light, not just one that looks like it.
        EXPECT_EQ(render.sun(), ambience->AreaProfiles[row.profile].DirectionalLight.get());
        EXPECT_EQ(render.settings().ambientSkyColor,
                  ambience->AreaProfiles[row.profile].SceneLighting.AmbientSkyColor);
        EXPECT_EQ(Slots(*sky->currentSkybox, true),
                  ambience->AreaProfiles[row.profile].Skybox.ToString());
    }
    // Neither space nor the mines have a profile: nothing changes, not even the index.
    const engine::Vector4 ambient = render.settings().ambientSkyColor;
    // Clouds was the last layer with a profile, so index 4 and its sun and ambient colour have to
    // remain.
    ambience->SetLayer(L::MINES);
    ambience->SetLayer(L::SPACE);
    EXPECT_EQ(ambience->profileIndex, 4);
    EXPECT_EQ(Lit(), 4);
    EXPECT_EQ(render.settings().ambientSkyColor, ambient);
}

TEST_F(AmbienceTest, EachProfileRestartsItsAmbience) {
    CSoundManager& sound = *rig.game->SoundManager;
    for (int i = 0; i < 2; ++i) {
        // Cleared before each round so that the flag can only come from the call that follows. In
        // the second round profile 1 is already current and still has to ask for a restart.
        sound.ForceReplayAmbience = false;
        ambience->SetProfile(1);
        EXPECT_TRUE(sound.ForceReplayAmbience) << "the streets bed starts again, time " << i;
    }
}

TEST_F(AmbienceTest, TheShadowDistanceOverrideStandsOnlyForItsProfile) {
    CCameraManager& camera = rig.game->gameObject().AddComponent<CCameraManager>();
    rig.game->CameraManager = &camera;
    const float preset = static_cast<float>(camera.GetQualitySettingsProfile().shadowDistance);
    ASSERT_GT(preset, 0.0f);
    // If the preset's own distance were 25, the rows that override with 25 would prove nothing.
    ASSERT_NE(preset, 25.0f);
    struct Row {
        float override_;
        bool shadowsOn;
        float expected;
    };
    // clang-format off
    const Row rows[] = {
        {-1.0f, true,  preset},
        {25.0f, true,  25.0f},
        { 0.0f, true,  preset},  // 0 is no override
        {60.0f, true,  60.0f},
        {-1.0f, true,  preset},
        {25.0f, false, preset},  // shadows off: left alone
    };
    // clang-format on
    for (const Row& row : rows) {
        // Both values are written before SetProfile, which applies them. The same profile is set
        // for each row, so a row without an override after one with 25 or 60 also shows that the
        // old override does not linger.
        save->ShadowsOn = row.shadowsOn;
        ambience->AreaProfiles[2].ShadowDistanceOverride = row.override_;
        ambience->SetProfile(2);
        EXPECT_EQ(render.quality().shadowDistance, row.expected) << row.override_;
    }
}

// An incomplete set would blank the sky: a profile's or a trigger's keeps the one shown.
TEST_F(AmbienceTest, AnIncompleteSkyboxKeepsTheSky) {
    // Starts from the rooftops' sky rather than the default, so that a kept sky can be told from
    // one reset to the default.
    ambience->SetProfile(3);
    const std::string rooftops = Slots(*sky->currentSkybox, true);
    // One missing texture of the three is enough to refuse the set. The trigger below lacks a
    // different one.
    ambience->AreaProfiles[1].Skybox.down = nullptr;
    ambience->SetProfile(1);
    EXPECT_EQ(Slots(*sky->currentSkybox, true), rooftops);
    EXPECT_EQ(ambience->profileIndex, 1) << "the rest of the profile applies";

    engine::SceneObject& volume = rig.w->CreateObject("Volume");
    CTriggerSkybox& trigger = volume.AddComponent<CTriggerSkybox>();
    trigger.newSkybox = Set("Half");
    trigger.newSkybox.up = nullptr;
    // Made just before the trigger fires. The expected line names the scene object, which leads to
    // the faulty volume.
    engine::LogCapture logs;
    sky->TriggeredChangeSkybox(trigger);
    EXPECT_EQ(Slots(*sky->currentSkybox, true), rooftops);
    EXPECT_TRUE(logs.Contains("incomplete set on Volume"));
}

TEST_F(AmbienceTest, TriggersReplaceTheSecondSetAndTheFirstKeepsTheDefault) {
    engine::SceneObject& volume = rig.w->CreateObject("Volume");
    CTriggerSkybox& trigger = volume.AddComponent<CTriggerSkybox>();
    trigger.newSkybox = Set("Dusk");
    sky->TriggeredChangeSkybox(trigger);
    // The second trigger replaces the first one's set, so Dusk is gone and is not moved into the
    // first set.
    trigger.newSkybox = Set("Night");
    sky->TriggeredChangeSkybox(trigger);
    EXPECT_EQ(Slots(*sky->currentSkybox, false), Set("Default").ToString());
    EXPECT_EQ(Slots(*sky->currentSkybox, true), Set("Night").ToString());
    EXPECT_EQ(sky->currentSkybox->GetFloat("_Blend"), 1.0f);
    // The reset brings the default back into the second set, the one being shown.
    sky->ResetSkybox();
    EXPECT_EQ(Slots(*sky->currentSkybox, true), Set("Default").ToString());
}

TEST_F(AmbienceTest, AProfileOutsideTheListIsLoggedAndChangesNothing) {
    ambience->SetProfile(2);
    engine::LogCapture logs;
    // The list has indices 0 to 4, so this is past its end and the next call is before its start.
    // Two log lines are expected, one for each call.
    ambience->SetProfile(7);
    ambience->SetProfile(-1);
    EXPECT_EQ(ambience->profileIndex, 2);
    EXPECT_EQ(Lit(), 2);
    EXPECT_EQ(logs.Count("no area profile"), 2);
}

TEST(SkyboxTexture, ReadsAsItsThreeNames) {
    // Other tests compare these strings, so a changed format would break this test first.
    EXPECT_EQ(Set("A").ToString(), "[SkyboxTexture: side=ASide, up=AUp, down=ADown]");
    EXPECT_FALSE(Sky(Tex("a"), nullptr, Tex("c")).IsSet());
    EXPECT_TRUE(Set("A").IsSet());
}

// Static emitters follow the switches as they are when they start, never later.
TEST(StaticEmitters, StayAsTheSwitchesWereAtTheirStart) {
    EffectsRig rig;
    // Both switches are set before the first frame, because the emitters read them when they
    // start. They are set opposite ways so that each emitter has to follow its own switch.
    rig.game->SoundManager->sfxOn = false;
    rig.fx->effectsEnabled = true;
    engine::SceneObject& hum = rig.w->CreateObject("Hum");
    hum.AddComponent<CStaticSound>();
    engine::SceneObject& steam = rig.w->CreateObject("Steam");
    steam.AddComponent<CStaticEffect>();
    // One frame lets both emitters start: the sound hides its object and the effect stays visible.
    rig.w.Frames(1);
    EXPECT_FALSE(hum.activeSelf());
    EXPECT_TRUE(steam.activeSelf());
    rig.game->SoundManager->sfxOn = true;
    rig.w.Frames(2);
    EXPECT_FALSE(hum.activeSelf()) << "turning sound effects on later leaves it hidden";
}

}  // namespace
}  // namespace zandrel::testing
