// The area profiles and the effects as the renderer draws them, on a small
// window of Mesa's software renderer (Xvfb or SDL's offscreen driver): each
// layer's sky and sun read apart, and the ollie dust shows in the frames
// after an ollie.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "EffectsRig.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/mesh/Primitives.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace zandrel::testing {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;

struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
    engine::Vector3 At(int x, int yFromTop) const {
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(yFromTop) * width + x) * 4;
        return {p[0], p[1], p[2]};
    }
    // The mean colour of a block of pixels.
    engine::Vector3 Mean(int x0, int y0, int x1, int y1) const {
        engine::Vector3 sum{0.0f};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                sum += At(x, y);
        return sum / static_cast<float>((x1 - x0) * (y1 - y0));
    }
};

float Difference(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = glm::abs(a - b);
    return d.x + d.y + d.z;
}

TestWorld::Setup Windowed() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestWorld::Setup s;
    s.window = true;
    s.windowWidth = kWidth;
    s.windowHeight = kHeight;
    return s;
}

// The game root with the build's area profiles and sky, a camera looking at
// the skater standing on a grey slab, and the build's effects on its bones.
class GlWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(rig.w.window(), nullptr) << "no OpenGL 3.3 window";
        CGame& game = *rig.game;
        engine::SceneObject& holder = game.gameObject();
        game.SaveManager = &holder.AddComponent<CSaveManager>();
        game.SaveManager->Save = std::make_unique<CSave>();
        engine::SceneObject& camera = rig.w->CreateObject("CameraObject");
        camera.transform().SetPosition({0.0f, 1.2f, -4.0f});
        camera.transform().SetEulerAngles({8.0f, 0.0f, 0.0f});
        camera.AddComponent<engine::Camera>();
        game.sceneRoots.CameraObject = &camera;
        engine::SceneObject& ground = rig.w->CreateObject("Ground");
        ground.transform().SetPosition({0.0f, -0.5f, 4.0f});
        ground.transform().SetLocalScale({30.0f, 1.0f, 20.0f});
        auto& slab = ground.AddComponent<engine::MeshRenderer>();
        slab.mesh = std::make_shared<engine::MeshData>(engine::primitives::Box());
        slab.color = {0.55f, 0.55f, 0.55f, 1.0f};

        engine::SceneObject* ambience = rig.w->resources().Instantiate("Managers/Ambience");
        ASSERT_NE(ambience, nullptr);
        game.AmbienceManager = ambience->GetComponent<CAmbienceManager>();
        game.AmbienceManager->Initialize(game);
        CSkyboxManager& sky = holder.AddComponent<CSkyboxManager>();
        game.SkyboxManager = &sky;
        const auto texture = [&](const char* side) {
            return engine::RenderSystem::TextureFor(rig.w.world(),
                                                    std::string("Textures/Skies/Default") + side);
        };
        sky.defaultSkyboxTexture = {texture("Side"), texture("Up"), texture("Down")};
        sky.Initialize(game);
        sky.PostInitialize();
        rig.BuildSkeleton();
        rig.Start();
    }

    Frame Draw(int frames = 1) {
        rig.w.Frames(frames);
        Frame f;
        EXPECT_TRUE(
            rig.w->GetSystem<engine::RenderSystem>()->ReadPixels(f.width, f.height, f.rgba));
        return f;
    }

    EffectsRig rig{Windowed()};
};

TEST_F(GlWorld, EachLayerHasItsOwnSkyAndLight) {
    struct Look {
        engine::Vector3 sky, ground;
    };
    std::vector<Look> looks;
    for (CEndlessManager::eLayer layer :
         {CEndlessManager::STREETS, CEndlessManager::SUBWAYS, CEndlessManager::ROOFTOPS}) {
        rig.game->AmbienceManager->SetLayer(layer);
        const Frame f = Draw();
        ASSERT_EQ(f.width, kWidth);
        looks.push_back({f.Mean(0, 0, kWidth, 12), f.Mean(0, kHeight - 12, kWidth, kHeight)});
    }
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            EXPECT_GT(Difference(looks[a].sky, looks[b].sky), 30.0f) << a << " and " << b;
            EXPECT_GT(Difference(looks[a].ground, looks[b].ground), 12.0f) << a << " and " << b;
        }
    // The subway's vault is dark, the streets' morning sky bright.
    EXPECT_LT(looks[1].sky.x + looks[1].sky.y + looks[1].sky.z,
              looks[0].sky.x + looks[0].sky.y + looks[0].sky.z);
}

TEST_F(GlWorld, TheOllieDustShowsAfterAnOllie) {
    rig.game->AmbienceManager->SetLayer(CEndlessManager::STREETS);
    const Frame before = Draw(2);
    rig.fx->DoEnvironmentEffect(CFxManager::OLLIE_CONCRETE, {0.0f, 1.0f, 0.0f});
    const Frame after = Draw(6);
    // Around the skater's feet, in the middle of the picture's lower half.
    int changed = 0;
    for (int y = kHeight / 3; y < kHeight; ++y)
        for (int x = kWidth / 3; x < 2 * kWidth / 3; ++x)
            changed += Difference(before.At(x, y), after.At(x, y)) > 24.0f ? 1 : 0;
    EXPECT_GT(changed, 20) << "the puff draws over the ground";
    EXPECT_GT(rig.fx->environmentParticleSystems[CFxManager::OLLIE_CONCRETE]->particleCount(), 0);
}

}  // namespace
}  // namespace zandrel::testing
