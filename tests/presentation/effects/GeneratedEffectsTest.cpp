#include <gtest/gtest.h>

#include <set>

#include "EffectsRig.h"
#include "engine/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "presentation/audio/CSoundManager.h"

namespace zandrel::testing {
namespace {

// What the build generates from assets/Effects loads through the game's own
// loaders: every effect and trail the manager names, and the five area
// profiles with a sun and a whole sky each.
TEST(GeneratedEffects, EveryEffectAndTrailLoads) {
    EffectsRig rig;  // its own fixture folder is empty: the build's effects are found
    rig.BuildSkeleton();
    engine::LogCapture logs;
    rig.Start();
    for (const std::string& line : logs.Lines())
        EXPECT_EQ(line.find("# # #"), std::string::npos) << line;
    for (const auto& p : rig.fx->environmentParticleSystems)
        EXPECT_TRUE(p);
    for (const auto& p : rig.fx->skaterParticleSystems)
        EXPECT_TRUE(p);
    for (const auto& t : rig.fx->skaterTrailRenderers)
        EXPECT_TRUE(t);
    EXPECT_TRUE(rig.fx->boardParticleSystems[CFxManager::GRIND_CENTER]);
    EXPECT_TRUE(rig.fx->backTruckTrail);
}

TEST(GeneratedEffects, TheAreaProfilesReadApart) {
    EffectsRig rig;
    engine::LogCapture logs;
    engine::SceneObject* object = rig.w->resources().Instantiate("Managers/Ambience");
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(logs.Contains("# # #"));
    auto* ambience = object->GetComponent<CAmbienceManager>();
    ASSERT_NE(ambience, nullptr);
    ASSERT_EQ(ambience->AreaProfiles.size(), 5u);
    std::set<std::string> skies;
    std::set<const engine::Light*> suns;
    for (const CAreaProfile& p : ambience->AreaProfiles) {
        EXPECT_TRUE(p.DirectionalLight) << p.Name;
        EXPECT_TRUE(p.Skybox.IsSet()) << p.Name;
        EXPECT_NE(static_cast<int>(p.AmbienceSound), 0) << p.Name;
        skies.insert(p.Skybox.ToString());
        suns.insert(p.DirectionalLight.get());
    }
    EXPECT_EQ(skies.size(), 5u);
    EXPECT_EQ(suns.size(), 5u);
    EXPECT_EQ(ambience->AreaProfiles[2].ShadowDistanceOverride, 25.0f)
        << "the subway's short shadows";
    EXPECT_EQ(ambience->AreaProfiles[1].AmbienceSound, CSoundManager::STREETS);
    EXPECT_EQ(ambience->AreaProfiles[2].AmbienceSound, CSoundManager::SUBWAYS);
    EXPECT_EQ(ambience->AreaProfiles[3].AmbienceSound, CSoundManager::ROOFTOPS);
}

}  // namespace
}  // namespace zandrel::testing
