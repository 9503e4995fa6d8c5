/*
 * Boots the whole game and checks that a chosen quality preset arrives in the renderer's quality
 * settings, together with the shadow switch that goes with it. The tests choose a preset through
 * the settings menu or directly on the camera manager, then read the result back from the render
 * system. Shadows have three separate states, the save's flag, the camera manager's switch and the
 * menu's toggle, and the order in which they are set decides which shadow type results. The last
 * two tests cover what the preset becomes when the stored one is unusable and what the first drawn
 * frame already uses.
 */
#include <gtest/gtest.h>

#include "core/CSaveManager.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiToggle.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/camera/DCamera.h"
#include "screens/CMenuSettings.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CGame;
using zandrel::testing::GameWorld;
using Q = engine::QualitySettings;

// A booted game with short ways to the objects the tests touch. The accessors look everything up
// through the game on each call, so nothing has to be fetched before the boot is done.
struct Booted {
    GameWorld g;
    // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
    // hence EXPECT.
    Booted() { EXPECT_TRUE(g.Boot()); }
    CGame& game() { return g.game(); }
    zandrel::CCameraManager& camera() { return *g.game().CameraManager; }
    zandrel::CSave& save() { return *g.game().SaveManager->Save; }
    Q& quality() { return g->GetSystem<engine::RenderSystem>()->quality(); }
    engine::UiToggle& shadowsToggle() { return *g.game().MenuManager->menuSettings->shadowsToggle; }
    // Goes through the menu's button handler, which also records the preset in the save, as the
    // first test checks. Other tests call SetQualitySetting on the camera manager directly.
    void Choose(int preset) { g.game().MenuManager->menuSettings->btnSetQuality(preset); }
    // The blob under the skater and the one under the shop's model stand in for real shadows: they
    // show while shadows are off and hide while they are on.
    engine::SceneObject& skaterBlob() {
        return g.game().skater->CasModel->BlobShadow->gameObject();
    }
    engine::SceneObject& shopBlob() {
        return g.game().CasManager->skateshopCasModel->BlobShadow->gameObject();
    }
};

TEST(QualityPresets, EachPresetReachesTheRenderer) {
    // What the renderer should hold after a preset. The table's rows stand in preset order, so the
    // index into it is the preset number itself.
    struct Row {
        int lights, textureLimit;
        Q::AnisotropicFiltering anisotropic;
        bool billboards;
        Q::ShadowQuality shadows;
        int shadowMap;
        float distance;
        int cascades;
        Q::BlendWeights bones;
        float lodBias;
        int particleBudget;
    };
    using A = Q::AnisotropicFiltering;
    using S = Q::ShadowQuality;
    using B = Q::BlendWeights;
    // clang-format off
    const Row rows[] = {
        {0, 1, A::Disable,     false, S::HardOnly, 512,  15, 0, B::OneBone,  0.3f, 4},
        {1, 1, A::Disable,     true,  S::HardOnly, 1024, 40, 0, B::TwoBones, 0.4f, 16},
        {1, 0, A::Disable,     true,  S::HardOnly, 1024, 60, 0, B::TwoBones, 0.7f, 64},
        {1, 0, A::ForceEnable, true,  S::All,      2048, 75, 2, B::TwoBones, 1.0f, 256},
    };
    // clang-format on
    Booted b;
    for (int preset = 0; preset < 4; ++preset) {
        SCOPED_TRACE(preset);
        const Row& r = rows[preset];
        // From the lowest each time, so the shadow type comes from this preset alone.
        b.camera().ToggleShadows(false);
        // The save, the toggle and the camera manager all have to say off before the preset is
        // chosen. If one still said on, the shadow type of the preset before could remain.
        b.save().ShadowsOn = false;
        b.shadowsToggle().SetIsOn(false, false);
        b.Choose(preset);
        b.save().ShadowsOn = true;
        // The shadow type is taken from the current preset at this switch: HardOnly for presets 0
        // to 2, All for preset 3.
        b.camera().ToggleShadows(true);
        const Q& q = b.quality();
        EXPECT_EQ(b.save().Quality, preset);
        EXPECT_EQ(q.pixelLightCount, r.lights);
        EXPECT_EQ(q.masterTextureLimit, r.textureLimit);
        EXPECT_EQ(q.anisotropicFiltering, r.anisotropic);
        EXPECT_EQ(q.billboardsFaceCameraPosition, r.billboards);
        EXPECT_EQ(q.shadows, r.shadows);
        EXPECT_EQ(q.ShadowMapSize(), r.shadowMap);
        EXPECT_EQ(q.shadowDistance, r.distance);
        EXPECT_EQ(q.shadowCascades, r.cascades);
        EXPECT_EQ(q.blendWeights, r.bones);
        EXPECT_FLOAT_EQ(q.lodBias, r.lodBias);
        EXPECT_EQ(q.particleRaycastBudget, r.particleBudget);
        // The next values are the same for all four presets, so they are not in the table.
        EXPECT_EQ(q.vSyncCount, 0);
        EXPECT_EQ(q.antiAliasing, 0);
        EXPECT_FLOAT_EQ(q.shadowCascade2Split, 0.333f);
        // Compares addresses: the profile has to be the very entry of the camera data's list, not
        // an equal copy.
        EXPECT_EQ(&b.camera().GetQualitySettingsProfile(),
                  &b.camera().data->qualitySettingsProfiles[static_cast<std::size_t>(preset)]);
    }
}

// Preset 3 would bring shadow type All. With shadows off its distance of 75 and its map size of
// 2048 are still written, while the type stays Disable.
TEST(QualityPresets, WithShadowsOffAPresetLeavesThemOffAndTheToggleAlone) {
    Booted b;
    b.save().ShadowsOn = false;
    b.camera().ToggleShadows(false);
    b.shadowsToggle().SetIsOn(false, false);
    b.Choose(3);
    EXPECT_EQ(b.quality().shadows, Q::ShadowQuality::Disable);
    EXPECT_FALSE(b.camera().ShadowsOn());
    EXPECT_FALSE(b.shadowsToggle().isOn());
    EXPECT_EQ(b.quality().shadowDistance, 75.0f) << "the rest of the preset still applies";
    EXPECT_EQ(b.quality().ShadowMapSize(), 2048);
}

TEST(QualityPresets, OutsideLoadingALowerPresetKeepsTheShadowTypeUntilShadowsSwitchAgain) {
    Booted b;
    b.save().ShadowsOn = true;
    b.shadowsToggle().SetIsOn(true, false);
    b.Choose(3);
    b.camera().ToggleShadows(true);
    ASSERT_EQ(b.quality().shadows, Q::ShadowQuality::All);
    // Going from preset 3 to 2 lowers the distance from 75 to 60 and the cascades from 2 to 0 at
    // once, but the type stays All instead of becoming HardOnly.
    b.Choose(2);
    EXPECT_EQ(b.quality().shadows, Q::ShadowQuality::All) << "the toggle showed on already";
    EXPECT_EQ(b.quality().shadowDistance, 60.0f);
    EXPECT_EQ(b.quality().shadowCascades, 0);
    // Switching off and on again makes the camera manager read the type from preset 2.
    b.camera().ToggleShadows(false);
    b.camera().ToggleShadows(true);
    EXPECT_EQ(b.quality().shadows, Q::ShadowQuality::HardOnly);
}

TEST(QualityPresets, DuringLoadingAPresetSwitchesShadowsOnThroughTheGameRoot) {
    Booted b;
    b.save().ShadowsOn = true;
    b.camera().ToggleShadows(false);
    // The blob has to be visible at this point, or its being hidden at the end would prove
    // nothing.
    ASSERT_TRUE(b.skaterBlob().activeSelf());
    // Set by hand after the boot, so that the preset change takes the path used while loading. The
    // save says shadows on while the camera manager has them off, and the preset has to bring the
    // two together.
    b.game().gameState = CGame::GAME_LOAD;
    b.camera().SetQualitySetting(1);
    EXPECT_EQ(b.quality().shadows, Q::ShadowQuality::HardOnly);
    EXPECT_TRUE(b.save().ShadowsOn);
    EXPECT_FALSE(b.skaterBlob().activeSelf());
    EXPECT_FALSE(b.shopBlob().activeSelf());
}

TEST(QualityPresets, ShadowsOffAlwaysShowTheBlobShadows) {
    Booted b;
    b.camera().ToggleShadows(false);
    // The blobs are hidden by hand while shadows are already off. The second call changes no
    // switch, yet it has to show them again.
    b.skaterBlob().SetActive(false);
    b.shopBlob().SetActive(false);
    b.camera().ToggleShadows(false);
    EXPECT_TRUE(b.skaterBlob().activeSelf());
    EXPECT_TRUE(b.shopBlob().activeSelf());
    EXPECT_FALSE(b.camera().ShadowsOn());
}

TEST(QualityPresets, AnIndexWithoutAPresetChangesNothing) {
    Booted b;
    b.camera().SetQualitySetting(2);
    // A copy, not a reference: with a reference the comparisons below would hold the settings
    // against themselves.
    const Q before = b.quality();
    engine::LogCapture logs;
    // The presets run from 0 to 3, so these are one below the range, one just past it and one far
    // outside.
    for (const int bad : {-1, 4, 1000}) {
        b.camera().SetQualitySetting(bad);
        EXPECT_TRUE(logs.Contains("# # # NO QUALITY PRESET: " + std::to_string(bad)));
    }
    EXPECT_EQ(b.quality().shadowDistance, before.shadowDistance);
    EXPECT_EQ(b.quality().lodBias, before.lodBias);
}

TEST(QualityPresets, AStoredQualityWithoutAPresetIsChosenAgainFromTheMemory) {
    for (const int stored : {4, 99}) {
        SCOPED_TRACE(stored);
        GameWorld::Setup setup;
        setup.memoryMB = 3000;
        GameWorld g(setup);
        // Stops the loading partway, when the save exists but its quality has not yet been
        // repaired. Boot then carries the same loading to its end with the values written here.
        ASSERT_TRUE(g.RunUntil([&] { return g.game().LoadingStepDone("menuPostInitialized"); }));
        zandrel::CSave& save = *g.game().SaveManager->Save;
        save.Quality = stored;
        save.ShadowsOn = true;
        save.PedsOn = false;
        engine::LogCapture logs;
        ASSERT_TRUE(g.Boot());
        // 3000 MB leads to preset 1, whose shadow distance of 40 is checked below.
        EXPECT_EQ(save.Quality, 1) << "as a first run on this memory";
        EXPECT_TRUE(save.ShadowsOn) << "the switches are the player's";
        EXPECT_FALSE(save.PedsOn);
        EXPECT_TRUE(logs.Contains("# # # SAVE REPAIR: Quality " + std::to_string(stored)));
        EXPECT_EQ(g->GetSystem<engine::RenderSystem>()->quality().shadowDistance, 40.0f);
    }
}

// On a software renderer the launch's first frame already draws with the
// preset the shop's settings will choose, not the renderer's own defaults
// (shadows and a full-size scene): a new player's from the device, a
// returning player's from the record.
TEST(QualityPresets, TheLaunchDrawsWithTheChosenPresetFromItsFirstFrame) {
    // Declared before both games so that the directory outlives them. They share it, which is how
    // the second run finds the record the first one saved.
    zandrel::testing::TempDir data;
    GameWorld::Setup setup = GameWorld::Offscreen();
    setup.world.dataDir = data.path();
    setup.memoryMB = 8000;  // the highest preset by memory
    {
        // The inner scope ends the first game before the second one starts on the same data.
        GameWorld g(setup);
        const auto* render = g->GetSystem<engine::RenderSystem>();
        if (!render->softwareRenderer()) GTEST_SKIP() << "a GPU starts at the memory's preset";
        g.test().Frames(1);
        EXPECT_EQ(render->quality().shadows, Q::ShadowQuality::Disable);
        EXPECT_FLOAT_EQ(render->quality().softwareSceneScale, 0.5f);
        // 40 is the distance of preset 1. By memory alone 8000 MB would give preset 3 with 75, so
        // the software renderer's own choice goes first.
        EXPECT_EQ(render->quality().shadowDistance, 40.0f);
        ASSERT_TRUE(g.Boot());
        zandrel::CSave& save = *g.game().SaveManager->Save;
        // Differs from the new player's preset on purpose, so the second run can tell the record's
        // choice from the device's.
        save.Quality = 2;
        save.ShadowsOn = true;
        ASSERT_TRUE(g.game().SaveManager->SaveGame());
    }
    GameWorld again(setup);
    // One frame without a boot: the preset has to come from the record before loading has
    // finished. Preset 2 shows as distance 60 and HardOnly.
    again.test().Frames(1);
    const Q& q = again->GetSystem<engine::RenderSystem>()->quality();
    EXPECT_EQ(q.shadows, Q::ShadowQuality::HardOnly);
    EXPECT_EQ(q.shadowDistance, 60.0f);
    EXPECT_FLOAT_EQ(q.softwareSceneScale, 0.75f);
    EXPECT_EQ(again.game().SaveManager->Save->Quality, 2) << "the record is left as it was";
}

}  // namespace
