// The wardrobe as the renderer draws it, on a small window of Mesa's
// software renderer (Xvfb or SDL's offscreen driver): the player's skater
// dressed from a new save in the shop's pose, and three pedestrians in the
// outfits their seeded draws gave them. With ZANDREL_SHOT_DIR set the frame
// is also written there as wardrobe.png (scripts/screenshots does).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <stb/stb_image_write.h>

#include "CasRig.h"
#include "engine/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "world/ambient/CPedestrian.h"

namespace {

using zandrel::CCasManager;
using zandrel::CCasModel;
using zandrel::CPedestrian;
using zandrel::testing::CasRig;
using zandrel::testing::TestWorld;

constexpr int kWidth = 960;
constexpr int kHeight = 540;

TestWorld::Setup Windowed() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestWorld::Setup s;
    s.window = true;
    s.windowWidth = kWidth;
    s.windowHeight = kHeight;
    return s;
}

// What a model wears, as the texture names of its shown parts.
std::string Outfit(const CCasModel& model) {
    std::string out;
    for (int part = CCasManager::CAS_HAT; part <= CCasManager::CAS_SHOES; ++part) {
        const auto* shown = model.Shown(static_cast<CCasManager::eCasParts>(part));
        out += shown ? shown->gameObject().name() + ":" +
                           (shown->texture ? shown->texture->name() : "") + " "
                     : "- ";
    }
    return out;
}

TEST(WardrobeShot, TheDressedSkaterPosesAndThreePedestriansWearTheirOwnOutfits) {
    CasRig rig(Windowed());
    ASSERT_NE(rig.w.window(), nullptr) << "no OpenGL 3.3 window";
    engine::World& w = rig.w.world();
    rig.LoadShipped();
    // The shop's copy stands in for the player: dressed from a new save.
    engine::SceneObject* skater = w.resources().Instantiate("Prefabs/Skater/SkateshopSkater");
    ASSERT_NE(skater, nullptr);
    skater->transform().SetPositionAndRotation({-0.9f, 0.0f, 0.0f},
                                               engine::math::Euler(0.0f, 20.0f, 0.0f));
    CCasModel& player = *skater->GetComponent<CCasModel>();
    player.Initialize();
    rig.cas->casModel = &player;
    rig.cas->setItemsFromSave();
    ASSERT_TRUE(player.SkaterAnimator);
    player.SkaterAnimator->Play("ShopIdle");

    std::vector<CCasModel*> people;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* person = w.resources().Instantiate("Prefabs/Pedestrians/Person");
        ASSERT_NE(person, nullptr);
        CPedestrian& walker = *person->GetComponent<CPedestrian>();
        walker.Initialize(*rig.game);
        walker.Randomize();
        person->SetActive(true);
        person->transform().SetPositionAndRotation(
            {0.5f + 0.85f * static_cast<float>(i), 0.0f, 0.8f},
            engine::math::Euler(0.0f, -15.0f + 15.0f * static_cast<float>(i), 0.0f));
        people.push_back(walker.casModel.get());
    }
    std::set<std::string> outfits;
    for (const CCasModel* m : people)
        outfits.insert(Outfit(*m));
    EXPECT_EQ(outfits.size(), 3u) << "three people, three outfits";

    engine::SceneObject& ground = w.CreateObject("Ground");
    ground.transform().SetPosition({0.5f, -0.05f, 2.0f});
    ground.transform().SetLocalScale({12.0f, 0.1f, 8.0f});
    auto& slab = ground.AddComponent<engine::MeshRenderer>();
    slab.SetMesh("box");
    slab.color = {0.62f, 0.62f, 0.6f, 1.0f};
    engine::SceneObject& camera = w.CreateObject("Camera");
    camera.transform().SetPositionAndRotation({0.55f, 1.2f, -4.2f},
                                              engine::math::Euler(6.0f, 0.0f, 0.0f));
    camera.AddComponent<engine::Camera>().fieldOfView = 50.0f;
    engine::SceneObject& sun = w.CreateObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();
    rig.w.Frames(20);
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(w.GetSystem<engine::RenderSystem>()->ReadPixels(width, height, rgba));
    ASSERT_EQ(width, kWidth);
    if (const char* dir = std::getenv("ZANDREL_SHOT_DIR")) {
        const std::string png = std::string(dir) + "/wardrobe.png";
        EXPECT_TRUE(stbi_write_png(png.c_str(), width, height, 4, rgba.data(), width * 4)) << png;
    }
    // The default jacket's warm yellow on the skater, left of the middle.
    int warm = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            warm += p[0] > p[2] + 60 && p[1] > p[2] + 40 ? 1 : 0;
        }
    }
    EXPECT_GT(warm, 1200) << "the skater's jacket";
}

}  // namespace
