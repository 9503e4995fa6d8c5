// The OpenGL renderer on a small offscreen window (SDL's EGL driver, Mesa's
// software renderer, no X server): the sky behind what was drawn (a gradient
// or a box of textures), merged scenery drawing the picture its renderers
// drew, the shadow map the quality preset asks for and the scene drawn
// smaller on a software rasteriser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/mesh/Primitives.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;
using engine::Vector4;

constexpr int kWidth = 160;
constexpr int kHeight = 90;

struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
    const std::uint8_t* At(int x, int yFromTop) const {
        return rgba.data() + (static_cast<std::size_t>(yFromTop) * width + x) * 4;
    }
};

// Channels of two frames of one size more than `tolerance` apart.
int Differing(const Frame& a, const Frame& b, int tolerance) {
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        n += std::abs(a.rgba[i] - b.rgba[i]) > tolerance;
    return n;
}

class GlWorld : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::World::Options o;
        o.dataDir = dir_.path();
        o.seed = 1;
        o.headless = false;
        world_ = std::make_unique<engine::World>(o);
        engine::Window::Options wo;
        wo.width = kWidth;
        wo.height = kHeight;
        wo.swapInterval = 0;
        window_ = &world_->AddSystem<engine::Window>(*world_, wo);
        ASSERT_TRUE(window_->ok()) << "no OpenGL 3.3 context from SDL's offscreen driver";
        render_ = &world_->AddSystem<engine::RenderSystem>();
        auto backend = engine::CreateGlRenderer();
        ASSERT_NE(backend, nullptr);
        render_->SetBackend(std::move(backend));

        camera_ = &world_->CreateObject("Camera");
        camera_->transform().SetPosition({0.0f, 2.0f, -8.0f});
        camera_->transform().SetEulerAngles({10.0f, 0.0f, 0.0f});
        camera_->AddComponent<engine::Camera>();
        engine::SceneObject& sun = world_->CreateObject("Sun");
        sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
        sun.AddComponent<engine::Light>();
        auto sky = std::make_shared<engine::Material>("sky");
        sky->SetColor("_SkyColor", {0.1f, 0.3f, 0.9f, 1.0f});
        sky->SetColor("_HorizonColor", {0.1f, 0.3f, 0.9f, 1.0f});
        sky->SetColor("_GroundColor", {0.1f, 0.3f, 0.9f, 1.0f});
        render_->settings().skybox = sky;
    }
    void TearDown() override {
        if (render_) render_->SetBackend(nullptr);  // while the context still exists
        world_.reset();
    }

    Frame Draw() {
        world_->RunFrame(1.0 / 60.0);
        Frame f;
        EXPECT_TRUE(render_->ReadPixels(f.width, f.height, f.rgba));
        return f;
    }

    void ShadowAndFogScene();

    // A plain panel on the fixture's canvas, made with the UI on first use.
    engine::SceneObject& Panel(const char* name, engine::Vector2 at, engine::Vector2 size,
                               Vector4 color) {
        if (!canvas_) {
            world_->AddSystem<engine::UiSystem>();
            canvas_ = &world_->CreateObject("Canvas");
            canvas_->AddComponent<engine::Canvas>();
        }
        engine::SceneObject& o = world_->CreateObject(name, &canvas_->transform());
        auto& r = o.AddComponent<engine::RectTransform>();
        r.anchoredPosition = at;
        r.sizeDelta = size;
        o.AddComponent<engine::UiImage>().color = color;
        return o;
    }

    engine::MeshRenderer& Box(const char* name, Vector3 position, Vector3 scale, Vector4 color,
                              engine::Transform* parent = nullptr) {
        engine::SceneObject& o = world_->CreateObject(name, parent);
        o.transform().SetPosition(position);
        o.transform().SetLocalScale(scale);
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.mesh = box_;
        r.color = color;
        return r;
    }

    zandrel::testing::TempDir dir_;
    std::unique_ptr<engine::World> world_;
    engine::Window* window_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
    engine::SceneObject* camera_ = nullptr;
    engine::SceneObject* canvas_ = nullptr;
    std::shared_ptr<const engine::MeshData> box_ =
        std::make_shared<engine::MeshData>(engine::primitives::Box());
};

TEST_F(GlWorld, TheSkyFillsOnlyWhatNothingCovers) {
    engine::MeshRenderer& wall = Box("Wall", {0.0f, 0.0f, 4.0f}, {6.0f, 6.0f, 1.0f}, {1, 0, 0, 1});
    wall.unlit = true;
    const Frame f = Draw();
    ASSERT_EQ(f.width, kWidth);
    const std::uint8_t* middle = f.At(kWidth / 2, kHeight / 2);
    EXPECT_EQ(middle[0], 255);
    EXPECT_EQ(middle[2], 0);
    const std::uint8_t* corner = f.At(2, 2);
    EXPECT_LT(corner[0], 60);
    EXPECT_GT(corner[2], 200);
}

// A held frame draws no camera, only the clear (and the UI); the scene comes
// back on the frame after the hold.
TEST_F(GlWorld, AHeldFrameLeavesTheSceneOutAndTheNextDrawsIt) {
    Box("Wall", {0.0f, 0.0f, 4.0f}, {6.0f, 6.0f, 1.0f}, {1, 0, 0, 1}).unlit = true;
    render_->HoldScene(1);
    const Frame held = Draw();
    EXPECT_EQ(render_->stats().renderersDrawn, 0);
    EXPECT_EQ(held.At(kWidth / 2, kHeight / 2)[0], 0);
    EXPECT_EQ(held.At(2, 2)[2], 0) << "no sky either";
    const Frame next = Draw();
    EXPECT_EQ(render_->stats().renderersDrawn, 1);
    EXPECT_EQ(next.At(kWidth / 2, kHeight / 2)[0], 255);
}

// Two faces in one plane: the first drawn shows. Which one is first must not
// follow where their textures happen to lie in memory, or the same run draws
// a different picture from one launch to the next.
TEST_F(GlWorld, OfTwoFacesInOnePlaneTheSameShowsWhereverTheirTexturesLie) {
    using Pair =
        std::pair<std::shared_ptr<const engine::Texture>, std::shared_ptr<const engine::Texture>>;
    auto solid = [](const char* name, std::uint8_t r, std::uint8_t g) {
        return std::make_shared<const engine::Texture>(name, 1, 1, 4,
                                                       std::vector<std::uint8_t>{r, g, 0, 255});
    };
    // A red and a green texture, the red one at the lower address or not.
    auto placed = [&](bool redLower) {
        std::vector<Pair> tried;  // kept so the allocator offers new places
        for (int i = 0; i < 16; ++i) {
            Pair p{solid("brick", 255, 0), solid("moss", 0, 255)};
            if (std::less<>()(p.first.get(), p.second.get()) == redLower) return p;
            tried.push_back(p);
            Pair q;
            q.second = solid("moss", 0, 255);
            q.first = solid("brick", 255, 0);
            if (std::less<>()(q.first.get(), q.second.get()) == redLower) return q;
            tried.push_back(q);
        }
        return Pair{};
    };
    engine::MeshRenderer& first =
        Box("First", {0.0f, 0.0f, 4.0f}, {6.0f, 6.0f, 1.0f}, {1, 1, 1, 1});
    engine::MeshRenderer& second =
        Box("Second", {0.0f, 0.0f, 4.0f}, {6.0f, 6.0f, 1.0f}, {1, 1, 1, 1});
    first.unlit = second.unlit = true;
    std::vector<std::uint8_t> shown;
    for (const bool redLower : {true, false}) {
        const Pair textures = placed(redLower);
        ASSERT_TRUE(textures.first) << "no texture landed on the side the case needs";
        second.texture = textures.first;
        first.texture = textures.second;
        shown.push_back(Draw().At(kWidth / 2, kHeight / 2)[0]);
    }
    EXPECT_EQ(shown[0], shown[1]);
}

// The gradient sky's colour where a pixel's view ray points: horizon to sky
// above, horizon to ground below, bent by the exponent.
Vector3 GradientAt(const engine::Camera& camera, int x, int yFromTop) {
    const engine::Matrix4 inverse =
        glm::inverse(camera.projectionMatrix() * camera.worldToCameraMatrix());
    const float px = (static_cast<float>(x) + 0.5f) / kWidth * 2.0f - 1.0f;
    const float py = 1.0f - (static_cast<float>(yFromTop) + 0.5f) / kHeight * 2.0f;
    const Vector4 nearPoint = inverse * Vector4(px, py, -1.0f, 1.0f);
    const Vector4 farPoint = inverse * Vector4(px, py, 1.0f, 1.0f);
    const Vector3 d =
        glm::normalize(Vector3(farPoint) / farPoint.w - Vector3(nearPoint) / nearPoint.w);
    const Vector3 sky{0.1f, 0.3f, 0.9f}, horizon{0.9f, 0.85f, 0.6f}, ground{0.2f, 0.5f, 0.1f};
    const float bend = std::pow(std::abs(d.y), 1.0f / 1.5f);
    return glm::mix(horizon, d.y >= 0.0f ? sky : ground, bend) * 255.0f;
}

// The gradient is worked out on a coarse grid and interpolated: every pixel,
// at the horizon's kink too, stays within a few shades of the exact curve
// (a horizon far brighter than both sky and ground, the hardest case).
// With nothing but the sky there is no smaller scene to stretch.
TEST_F(GlWorld, AGradientSkyFollowsTheCurveAndAloneIsDrawnAtFullSize) {
    auto sky = std::make_shared<engine::Material>("gradient");
    sky->SetColor("_SkyColor", {0.1f, 0.3f, 0.9f, 1.0f});
    sky->SetColor("_HorizonColor", {0.9f, 0.85f, 0.6f, 1.0f});
    sky->SetColor("_GroundColor", {0.2f, 0.5f, 0.1f, 1.0f});
    sky->SetFloat("_Exponent", 1.5f);
    render_->settings().skybox = sky;
    render_->quality().softwareSceneScale = 0.5f;
    const auto& camera = *camera_->GetComponent<engine::Camera>();
    // Pitches that put the horizon on, between and off the grid's rows.
    for (const float pitch : {5.0f, 0.7f, -3.3f, 12.0f, 21.0f}) {
        camera_->transform().SetEulerAngles({pitch, 30.0f, 0.0f});
        const Frame f = Draw();
        ASSERT_EQ(f.width, kWidth);
        EXPECT_EQ(render_->stats().sceneWidth, kWidth);
        int worst = 0, worstX = 0, worstY = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; x += 7) {
                const Vector3 want = GradientAt(camera, x, y);
                for (int k = 0; k < 3; ++k) {
                    const int off =
                        std::abs(f.At(x, y)[k] - static_cast<int>(std::lround(want[k])));
                    if (off > worst) std::tie(worst, worstX, worstY) = std::tuple(off, x, y);
                }
            }
        }
        EXPECT_LE(worst, 6) << "pitch " << pitch << " at " << worstX << ", " << worstY;
    }
    camera_->transform().SetEulerAngles({5.0f, 30.0f, 0.0f});  // the horizon above the middle
    const Frame f = Draw();
    // Both halves of the gradient are on screen: blue sky above, green ground below.
    EXPECT_GT(f.At(kWidth / 2, 0)[2], f.At(kWidth / 2, 0)[0] + 60);
    EXPECT_GT(f.At(kWidth / 2, kHeight - 1)[1], f.At(kWidth / 2, kHeight - 1)[2] + 60);
}

std::shared_ptr<const engine::Texture> Pixels(const char* name, std::vector<std::uint8_t> rgba) {
    const int width = static_cast<int>(rgba.size() / 4);
    return std::make_shared<engine::Texture>(name, width, 1, 4, std::move(rgba));
}

bool Near(const std::uint8_t* pixel, int r, int g, int b) {
    return std::abs(pixel[0] - r) <= 8 && std::abs(pixel[1] - g) <= 8 &&
           std::abs(pixel[2] - b) <= 8;
}

// Each face of a box sky reads its own texture, the side one upright, left
// to right and filtered, behind what was drawn; a change of sky shows the
// second set once done and both halfway.
TEST_F(GlWorld, ABoxSkyShowsEachFaceItsTextureAndBlendsTheTwoSets) {
    auto sky = std::make_shared<engine::Material>("box sky");
    sky->SetTexture("_SideTex", Pixels("side", {255, 0, 0, 255, 0, 0, 255, 255}));  // red | blue
    sky->SetTexture("_UpTex", Pixels("up", {0, 255, 0, 255}));
    sky->SetTexture("_DownTex", Pixels("down", {255, 255, 0, 255}));
    const auto black = Pixels("black", {0, 0, 0, 255});
    for (const char* second : {"_SideTex_2", "_UpTex_2", "_DownTex_2"})
        sky->SetTexture(second, black);
    sky->SetFloat("_Blend", 0.0f);
    render_->settings().skybox = sky;
    engine::Transform& view = camera_->transform();
    const int left = kWidth / 4, right = kWidth * 3 / 4, middle = kHeight / 2;

    view.SetEulerAngles({0.0f, 0.0f, 0.0f});
    Frame f = Draw();
    EXPECT_TRUE(Near(f.At(left, middle), 255, 0, 0));
    EXPECT_TRUE(Near(f.At(right, middle), 0, 0, 255));
    EXPECT_TRUE(Near(f.At(kWidth / 2, middle), 128, 0, 128)) << "filtered between its texels";
    view.SetEulerAngles({-80.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, middle), 0, 255, 0)) << "looking up";
    view.SetEulerAngles({80.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, middle), 255, 255, 0)) << "looking down";

    view.SetEulerAngles({0.0f, 0.0f, 0.0f});
    Box("Wall", {0.0f, 2.0f, -4.0f}, {1.0f, 1.0f, 1.0f}, {1, 1, 1, 1}).unlit = true;
    sky->SetFloat("_Blend", 0.5f);
    f = Draw();
    EXPECT_TRUE(Near(f.At(left, middle), 128, 0, 0));
    EXPECT_TRUE(Near(f.At(kWidth / 2, middle), 255, 255, 255)) << "the wall stays in front";
    sky->SetFloat("_Blend", 1.0f);
    EXPECT_TRUE(Near(Draw().At(left, middle), 0, 0, 0));
}

TEST_F(GlWorld, MergedSceneryDrawsThePictureItsRenderersDrew) {
    engine::SceneObject& scenery = world_->CreateObject("Scenery");
    scenery.transform().SetPosition({-1.0f, 0.0f, 1.0f});
    Box("Ground", {0.0f, -0.5f, 5.0f}, {20.0f, 1.0f, 20.0f}, {0.6f, 0.6f, 0.6f, 1},
        &scenery.transform());
    Box("Near", {-1.5f, 0.5f, 2.0f}, {1.0f, 1.0f, 1.0f}, {0.9f, 0.4f, 0.2f, 1},
        &scenery.transform());
    Box("Mirrored", {1.5f, 1.0f, 4.0f}, {-1.5f, 2.0f, 1.0f}, {0.9f, 0.4f, 0.2f, 1},
        &scenery.transform())
        .gameObject()
        .transform()
        .SetEulerAngles({0.0f, 30.0f, 0.0f});
    Box("Far", {0.0f, 1.5f, 9.0f}, {6.0f, 3.0f, 1.0f}, {0.3f, 0.5f, 0.8f, 1}, &scenery.transform());
    const Frame apart = Draw();
    EXPECT_EQ(render_->stats().renderersDrawn, 4);

    scenery.AddComponent<engine::StaticBatch>();
    const Frame merged = Draw();
    EXPECT_EQ(render_->stats().renderersDrawn, 0);
    EXPECT_EQ(render_->stats().batchPartsDrawn, 3);

    ASSERT_EQ(apart.rgba.size(), merged.rgba.size());
    EXPECT_LE(Differing(apart, merged, 3), kWidth * kHeight / 200)
        << "of " << apart.rgba.size() << " channels";
}

// A merged street a kilometre long across the view, most of it beside it: only the cells the camera
// reaches are drawn, and the picture is the one its renderers drew.
TEST_F(GlWorld, AMergedStreetDrawsOnlyTheCellsInViewAndThePictureItsRenderersDrew) {
    render_->quality().shadows = engine::QualitySettings::ShadowQuality::Disable;  // counts its own
    engine::SceneObject& street = world_->CreateObject("Street");
    street.transform().SetPosition({100.0f, 0.0f, 0.0f});  // cells are in the batch's space
    constexpr int kBoxes = 160;
    for (int i = 0; i < kBoxes; ++i) {
        const float x = static_cast<float>(i / 2 - 40) * 15.0f;  // 600 m each way
        const float z = i % 2 ? 10.0f : 30.0f;
        Box("Block", {x, 1.0f, z}, {12.0f, 6.0f, 8.0f},
            i % 2 ? Vector4(0.9f, 0.4f, 0.2f, 1) : Vector4(0.3f, 0.5f, 0.8f, 1),
            &street.transform());
    }
    const Frame apart = Draw();
    const std::int64_t seen = render_->stats().triangles;

    street.AddComponent<engine::StaticBatch>();
    const Frame merged = Draw();
    EXPECT_EQ(render_->stats().batchPartsDrawn, 2);
    const std::int64_t all = 12 * kBoxes;
    EXPECT_GE(render_->stats().triangles, seen);
    EXPECT_LT(render_->stats().triangles, all / 2) << "cells out of view were drawn";

    ASSERT_EQ(apart.rgba.size(), merged.rgba.size());
    EXPECT_LE(Differing(apart, merged, 3), kWidth * kHeight / 200)
        << "of " << apart.rgba.size() << " channels";
}

// Plain UI panels draw in their order, the opaque ones with blending off
// and the translucent ones over them blended: a run of one kind inside a
// batch of the other neither loses its place nor its blending.
TEST_F(GlWorld, OpaqueAndTranslucentPanelsKeepTheirOrderAndBlending) {
    // Left to right over the blue sky: red half over it, opaque green, half blue over the green.
    Panel("Veil", {-40, 0}, {80, 90}, {1, 0, 0, 0.5f});
    Panel("Wall", {20, 0}, {40, 90}, {0, 1, 0, 1});
    Panel("Glass", {30, 0}, {20, 90}, {0, 0, 1, 0.5f});
    Panel("Door", {70, 0}, {20, 90}, {1, 1, 1, 1});
    Panel("Tint", {75, 0}, {10, 90}, {0, 0, 0, 0.5f});
    const Frame f = Draw();
    ASSERT_EQ(f.width, kWidth);
    const int skyR = 26, skyG = 77, skyB = 230;  // the fixture's sky
    struct Case {
        int x;
        int r, g, b;
    };
    for (const Case c : {Case{20, (255 + skyR) / 2, skyG / 2, skyB / 2}, Case{95, 0, 255, 0},
                         Case{110, 0, 128, 128}, Case{145, 255, 255, 255}, Case{155, 128, 128, 128},
                         Case{125, skyR, skyG, skyB}}) {
        EXPECT_TRUE(Near(f.At(c.x, 45), c.r, c.g, c.b))
            << "at " << c.x << ": " << int(f.At(c.x, 45)[0]) << " " << int(f.At(c.x, 45)[1]) << " "
            << int(f.At(c.x, 45)[2]);
    }
}

// A translucent panel over the whole window blends over the scene as any
// panel does, whether it comes first in the UI (a page's backdrop, mixed into
// the scene's last pass, whole or round an opaque card) or after another
// panel: over a scene drawn smaller and stretched, and over a sky drawn alone
// at full size.
TEST_F(GlWorld, ABackdropOverTheWholeWindowBlendsOverTheScene) {
    engine::SceneObject& first = Panel("First", {-70, 35}, {20, 20}, {1, 1, 1, 1});
    Panel("Backdrop", {0, 0}, {170, 100}, {1, 0.5f, 0, 0.75f});
    Panel("Veil", {0, 0}, {170, 100}, {0, 1, 0, 0.5f});
    // Big enough for the scene to be left out under it: x 70 to 110, y 25 to 65.
    engine::SceneObject& card = Panel("Card", {10, 0}, {40, 40}, {0, 0, 1, 1});
    engine::SceneObject& canvas = *canvas_;
    engine::MeshRenderer& wall = Box("Wall", {-3.0f, 0.0f, 4.0f}, {6.0f, 6.0f, 1.0f}, {1, 0, 0, 1});
    wall.unlit = true;
    render_->quality().softwareSceneScale = 0.5f;
    for (const bool scenery : {true, false}) {
        wall.gameObject().SetActive(scenery);
        canvas.SetActive(false);
        const Frame bare = Draw();
        if (scenery) {
            EXPECT_GT(bare.At(60, 45)[0], 200) << "the wall under the first point";
        }
        canvas.SetActive(true);
        struct Case {
            bool backdropFirst, card;
        };
        for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
            first.SetActive(!c.backdropFirst);
            card.SetActive(c.card);
            const Frame f = Draw();
            if (c.card) {
                EXPECT_TRUE(Near(f.At(90, 45), 0, 0, 255)) << scenery << " on the card";
            }
            for (const auto& [x, y] : {std::pair{60, 45}, {140, 45}, {150, 5}, {5, 85}}) {
                // The backdrop's orange three quarters over, then the veil's green half over that.
                const std::uint8_t* b = bare.At(x, y);
                auto over = [](int under, float c) {
                    return 0.5f * (0.25f * under + 0.75f * c * 255.0f);
                };
                const int r = std::lround(over(b[0], 1.0f)),
                          g = std::lround(over(b[1], 0.5f) + 127.5f),
                          bl = std::lround(over(b[2], 0.0f));
                EXPECT_TRUE(Near(f.At(x, y), r, g, bl))
                    << scenery << c.backdropFirst << c.card << " at " << x << ", " << y << ": "
                    << int(f.At(x, y)[0]) << " " << int(f.At(x, y)[1]) << " " << int(f.At(x, y)[2])
                    << " for " << r << " " << g << " " << bl;
            }
        }
    }
}

// The scene is left out under an opaque panel, and only there: every pixel
// round it is the scene's as drawn without the panel, over a scene drawn
// smaller and stretched as over a sky alone.
TEST_F(GlWorld, AnOpaquePanelLeavesThePictureRoundItAsItWas) {
    // Off the scene's texels, its edges not on pixels' centres.
    Panel("Panel", {5.5f, -3.0f}, {61.0f, 41.5f}, {1, 1, 0, 1});
    engine::SceneObject& canvas = *canvas_;
    // The pixels whose centres it holds, from the top left: x 55 to 116, y 27.25 to 68.75.
    const int x0 = 55, x1 = 116, y0 = 27, y1 = 69;
    engine::MeshRenderer& wall = Box("Wall", {0.0f, 0.0f, 4.0f}, {3.0f, 3.0f, 1.0f}, {1, 0, 0, 1});
    render_->quality().softwareSceneScale = 0.5f;
    for (const bool scenery : {true, false}) {
        wall.gameObject().SetActive(scenery);
        canvas.SetActive(false);
        const Frame bare = Draw();
        canvas.SetActive(true);
        const Frame f = Draw();
        int worst = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (x >= x0 && x < x1 && y >= y0 && y < y1) {
                    EXPECT_TRUE(Near(f.At(x, y), 255, 255, 0)) << x << ", " << y;
                } else {
                    for (int c = 0; c < 3; ++c)
                        worst = std::max(worst, std::abs(f.At(x, y)[c] - bare.At(x, y)[c]));
                }
            }
        }
        EXPECT_LE(worst, 1) << (scenery ? "a smaller scene" : "the sky alone");
    }
}

// An outlined label: a band of the outline's colour round each glyph, as
// wide as the outline on every side, the glyph over it in its own colour and
// the sky beyond; drawn from the font's outlines, and from eight copies where
// the outline is wider than they reach.
TEST_F(GlWorld, AnOutlineRingsEachGlyphInItsColour) {
    world_->AddSystem<engine::UiSystem>().WaitForOutlines(true);
    engine::SceneObject& canvas = world_->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& o = world_->CreateObject("Label", &canvas.transform());
    o.AddComponent<engine::RectTransform>().Stretch();
    auto& label = o.AddComponent<engine::UiText>();
    label.SetText("I");
    label.fontSize = 60.0f;
    label.outlineColor = {1.0f, 0.0f, 0.0f, 1.0f};
    for (const int width : {4, 12}) {
        label.outlineWidth = static_cast<float>(width);
        const Frame f = Draw();
        ASSERT_EQ(f.width, kWidth);
        auto white = [&](int x, int y) {
            const std::uint8_t* p = f.At(x, y);
            return p[0] > 200 && p[1] > 200 && p[2] > 200;
        };
        auto say = [&](int x, int y) {
            const std::uint8_t* p = f.At(x, y);
            return "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                   std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]);
        };
        const int y = kHeight / 2;
        int left = -1, right = -1;
        for (int x = 0; x < kWidth; ++x) {
            if (!white(x, y)) continue;
            if (left < 0) left = x;
            right = x;
        }
        ASSERT_GE(left, 10) << "the glyph in the middle";
        ASSERT_LE(right, kWidth - 10);
        const int x = (left + right) / 2;
        int top = y;
        while (top > 0 && white(x, top - 1))
            --top;
        ASSERT_GE(top, 10);
        const int skyR = 26, skyG = 77, skyB = 230;  // the fixture's sky
        struct Case {
            int x, y;
            int r, g, b;
        };
        const int in = width / 2 + 1, out = width * 2;  // pixels: within the band, beyond it
        for (const Case c :
             {Case{x, y, 255, 255, 255}, Case{left - in, y, 255, 0, 0},
              Case{right + in, y, 255, 0, 0}, Case{x, top - in, 255, 0, 0},
              Case{left - out, y, skyR, skyG, skyB}, Case{right + out, y, skyR, skyG, skyB},
              Case{x, top - out, skyR, skyG, skyB}})
            if (c.y >= 0) {
                EXPECT_TRUE(Near(f.At(c.x, c.y), c.r, c.g, c.b))
                    << "width " << width << " " << say(c.x, c.y);
            }
    }
}

// Outlined text draws with eight samples of its glyphs until its font's
// field has filled off the game thread, then from the field: the switch
// must not show.
TEST_F(GlWorld, AnOutlineLooksTheSameBeforeAndAfterItsFontsFieldIsReady) {
    auto& ui = world_->AddSystem<engine::UiSystem>();
    engine::SceneObject& canvas = world_->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& o = world_->CreateObject("Label", &canvas.transform());
    o.AddComponent<engine::RectTransform>().Stretch();
    auto& label = o.AddComponent<engine::UiText>();
    label.fontSize = 40.0f;
    label.outlineWidth = 3.0f;
    label.outlineColor = {0.0f, 0.0f, 0.0f, 1.0f};
    const Frame sky = Draw();
    label.SetText("Sk8 ok");
    const Frame before = Draw();
    const auto font = ui.LoadFont(world_->resources(), label.font);
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->outlines(), nullptr) << "filled before the frame drew";
    ui.WaitForOutlines(true);
    const Frame after = Draw();
    ASSERT_NE(font->outlines(), nullptr);
    const int drawn = Differing(sky, after, 48);
    EXPECT_GT(drawn, 1000) << "the label";
    EXPECT_LE(Differing(before, after, 48), drawn / 50);
}

// A counter standing in the world (a ramp's uses left) is drawn facing the
// camera, light on a dark edge, and hidden by what stands in front of it.
TEST_F(GlWorld, TextInTheWorldIsDrawnFacingTheCamera) {
    world_->AddSystem<engine::UiSystem>();  // the fonts
    engine::SceneObject& sign = world_->CreateObject("Count");
    sign.transform().SetPosition({0.0f, 2.0f, 0.0f});
    sign.transform().SetEulerAngles({0.0f, 140.0f, 0.0f});  // turned away: it still faces us
    auto& text = sign.AddComponent<engine::TextMesh>();
    text.text = "8";
    text.characterSize = 3.0f;
    auto lit = [](const Frame& f) {
        int n = 0;
        for (int y = 0; y < f.height; y += 2)
            for (int x = 0; x < f.width; x += 2)
                if (f.At(x, y)[0] > 200 && f.At(x, y)[1] > 200 && f.At(x, y)[2] > 200) ++n;
        return n;
    };
    EXPECT_GT(lit(Draw()), 10) << "white glyph pixels over the blue sky";
    Box("Wall", {0.0f, 2.0f, -3.0f}, {8.0f, 8.0f, 0.5f}, {0.2f, 0.2f, 0.2f, 1.0f}).unlit = true;
    EXPECT_EQ(lit(Draw()), 0) << "behind the wall";
}

TEST_F(GlWorld, TheShadowMapIsAsLargeAsThePresetSays) {
    Box("Block", {0.0f, 1.0f, 3.0f}, {1.0f, 2.0f, 1.0f}, {1, 1, 1, 1});
    using Resolution = engine::QualitySettings::ShadowResolution;
    for (const auto& [resolution, size] :
         {std::pair{Resolution::Low, 512}, {Resolution::High, 2048}, {Resolution::Medium, 1024}}) {
        render_->quality().shadowResolution = resolution;
        Draw();
        EXPECT_EQ(render_->stats().shadowMapSize, size);
    }
    render_->quality().shadows = engine::QualitySettings::ShadowQuality::Disable;
    Draw();
    EXPECT_EQ(render_->stats().shadowMapSize, 0);
}

// With no per-pixel light in the preset the light, its shadow and the fog are
// worked out at the vertices: flat faces look as they did lit per pixel, and
// the shadow and the fog are still there.
// Ground, a block casting its shadow on it, an unlit sign and a far wall
// under a yellow fog, seen from above; lit, shadowed and fogged at full size.
void GlWorld::ShadowAndFogScene() {
    camera_->transform().SetPosition({0.0f, 6.0f, -4.0f});
    camera_->transform().SetEulerAngles({30.0f, 0.0f, 0.0f});
    Box("Ground", {0.0f, -0.5f, 10.0f}, {30.0f, 1.0f, 40.0f}, {0.4f, 0.4f, 0.4f, 1});
    Box("Block", {0.0f, 1.5f, 2.0f}, {2.0f, 3.0f, 2.0f}, {0.9f, 0.4f, 0.2f, 1});
    Box("Sign", {-4.0f, 1.0f, 4.0f}, {1.0f, 2.0f, 1.0f}, {0.2f, 0.9f, 0.3f, 1}).unlit = true;
    Box("Far", {0.0f, 10.0f, 40.0f}, {60.0f, 20.0f, 1.0f}, {0.9f, 0.1f, 0.1f, 1});
    engine::RenderSettings& settings = render_->settings();
    settings.fog = true;
    settings.fogStartDistance = 15.0f;
    settings.fogEndDistance = 60.0f;
    settings.fogColor = {0.9f, 0.9f, 0.2f, 1.0f};
    render_->quality().shadows = engine::QualitySettings::ShadowQuality::HardOnly;
    render_->quality().softwareSceneScale = 1.0f;
}

TEST_F(GlWorld, LightAtTheVerticesDrawsThePictureLightPerPixelDrew) {
    ShadowAndFogScene();
    // Ground in the block's shadow and in the sun, the far wall under the fog.
    const std::pair<int, int> shaded{96, 58}, sunny{120, 58}, far{80, 4};

    render_->quality().pixelLightCount = 1;
    const Frame perPixel = Draw();
    render_->quality().pixelLightCount = 0;
    const Frame perVertex = Draw();

    ASSERT_EQ(perPixel.rgba.size(), perVertex.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < perPixel.rgba.size(); ++i)
        differing += std::abs(perPixel.rgba[i] - perVertex.rgba[i]) > 12;
    EXPECT_LE(differing, kWidth * kHeight / 50) << "of " << perPixel.rgba.size() << " channels";
    for (const Frame* f : {&perPixel, &perVertex}) {
        const std::uint8_t* inShadow = f->At(shaded.first, shaded.second);
        const std::uint8_t* inSun = f->At(sunny.first, sunny.second);
        EXPECT_LT(inShadow[1] + 30, inSun[1]) << (f == &perPixel ? "per pixel" : "per vertex");
        const std::uint8_t* fogged = f->At(far.first, far.second);
        EXPECT_GT(fogged[1], 120) << "the fog's yellow over the red wall";
    }
}

// With the sun out, a face takes the ambient of the way it looks: the sky's
// upwards, the equator's sideways, the ground's downwards and a blend of them
// between, per pixel and at the vertices alike; an unlit face keeps its colour.
TEST_F(GlWorld, TheAmbientLightsEachFaceByTheWayItLooks) {
    camera_->transform().SetPosition({0.0f, 0.0f, 0.0f});
    camera_->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    world_->Find("Sun")->GetComponent<engine::Light>()->intensity = 0.0f;
    render_->quality().softwareSceneScale = 1.0f;
    engine::RenderSettings& settings = render_->settings();
    const Vector3 sky{0.8f, 0.1f, 0.1f}, equator{0.1f, 0.8f, 0.1f}, ground{0.1f, 0.1f, 0.8f};
    settings.ambientSkyColor = Vector4(sky, 1.0f);
    settings.ambientEquatorColor = Vector4(equator, 1.0f);
    settings.ambientGroundColor = Vector4(ground, 1.0f);
    const Vector4 white{1, 1, 1, 1};
    Box("Wall", {0.0f, 0.0f, 10.0f}, {40.0f, 40.0f, 1.0f}, white);
    Box("Floor", {0.0f, -1.5f, 5.0f}, {40.0f, 1.0f, 9.0f}, white);
    Box("Ceiling", {0.0f, 1.5f, 5.0f}, {40.0f, 1.0f, 9.0f}, white);
    // Turned about x, its two faces towards the eye look half up and half down.
    Box("Tilted", {-1.5f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f}, white)
        .transform()
        .SetEulerAngles({45.0f, 0.0f, 0.0f});
    Box("Sign", {1.5f, 0.0f, 5.0f}, {2.0f, 2.0f, 1.0f}, {0.2f, 0.6f, 0.4f, 1}).unlit = true;
    const float h = std::sqrt(0.5f);
    const struct {
        const char* face;
        int x, y;
        Vector3 expected;
    } faces[] = {
        {"floor", 80, 86, sky},
        {"wall", 80, 45, equator},
        {"ceiling", 80, 3, ground},
        {"tilted, upper", 52, 41, equator + (sky - equator) * h},
        {"tilted, lower", 52, 49, equator + (ground - equator) * h},
        {"unlit", 106, 45, {0.2f, 0.6f, 0.4f}},
    };
    for (const int lights : {1, 0}) {
        render_->quality().pixelLightCount = lights;
        const Frame f = Draw();
        for (const auto& c : faces) {
            const std::uint8_t* p = f.At(c.x, c.y);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(p[i], c.expected[i] * 255.0f, 3)
                    << c.face << ", channel " << i << ", lights " << lights;
        }
    }
}

// Each program variant (light per pixel or at the vertices, hard or soft
// shadows or none, each fog formula) draws the shadow where it falls and its
// fog; past the shadow distance nothing is darkened, and the block (near)
// keeps its colour wherever the fog is drawn.
TEST_F(GlWorld, EveryLightShadowAndFogVariantDrawsItsPicture) {
    ShadowAndFogScene();
    using Shadows = engine::QualitySettings::ShadowQuality;
    using Fog = engine::RenderSettings::FogMode;
    engine::RenderSettings& settings = render_->settings();
    settings.fogDensity = 0.06f;
    const std::pair<int, int> shaded{96, 58}, sunny{120, 58}, far{80, 4};
    for (const int lights : {1, 0}) {
        render_->quality().pixelLightCount = lights;
        for (const Fog fog : {Fog::Linear, Fog::Exponential, Fog::ExponentialSquared}) {
            settings.fogMode = fog;
            for (const Shadows shadows : {Shadows::HardOnly, Shadows::All}) {
                render_->quality().shadows = shadows;
                render_->quality().shadowDistance = 50.0f;
                const Frame f = Draw();
                const auto where = ::testing::Message()
                                   << "lights " << lights << ", fog " << static_cast<int>(fog)
                                   << ", shadows " << static_cast<int>(shadows);
                EXPECT_LT(f.At(shaded.first, shaded.second)[1] + 30,
                          f.At(sunny.first, sunny.second)[1])
                    << where;
                EXPECT_GT(f.At(far.first, far.second)[1], 120) << where << ": the fog's yellow";
                // The block stands 4 m from the eye: every fog leaves it orange.
                const std::uint8_t* block = f.At(80, 40);
                EXPECT_GT(block[0], block[2] + 60) << where << ": the block";
                render_->quality().shadowDistance = 1.0f;
                const Frame past = Draw();
                EXPECT_NEAR(past.At(shaded.first, shaded.second)[1],
                            past.At(sunny.first, sunny.second)[1], 6)
                    << where << ": past the shadow distance";
            }
        }
    }
}

// The mesh with each triangle's first corner turned a little (far less than
// a shade of light): no longer flat, so it is lit per pixel.
std::shared_ptr<const engine::MeshData> Turned(const engine::MeshData& flat) {
    auto m = std::make_shared<engine::MeshData>(flat);
    std::vector<bool> turned(m->normals.size());
    for (std::size_t t = 0; t < m->indices.size(); t += 3) {
        const std::uint32_t i = m->indices[t];
        if (turned[i]) continue;
        turned[i] = true;
        m->normals[i] = glm::normalize(m->normals[i] + Vector3(0.5e-4f, 1e-4f, 1.5e-4f));
    }
    return m;
}

// Flat meshes are lit at their vertices whatever the preset, with the picture
// light per pixel draws: with every shadow and fog, on stretched boxes, an
// unlit one, and a card drawn from both sides whose back (lit by its normal
// turned round) faces the eye and the sun.
TEST_F(GlWorld, FlatMeshesAreLitAtTheVerticesWithThePictureOfLightPerPixel) {
    ShadowAndFogScene();
    engine::SceneObject& card = world_->CreateObject("Card");
    card.transform().SetPosition({3.0f, 2.0f, 3.0f});
    card.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // its front away from the eye
    card.transform().SetLocalScale({2.0f, 1.0f, 2.0f});
    auto& cardRenderer = card.AddComponent<engine::MeshRenderer>();
    cardRenderer.mesh = std::make_shared<engine::MeshData>(engine::primitives::Plane());
    cardRenderer.color = {0.3f, 0.5f, 0.9f, 1.0f};
    cardRenderer.castShadows = engine::MeshRenderer::ShadowCasting::TwoSided;
    std::vector<std::pair<engine::MeshRenderer*, std::shared_ptr<const engine::MeshData>>> meshes;
    for (const char* name : {"Ground", "Block", "Sign", "Far", "Card"}) {
        auto* r = world_->Find(name)->GetComponent<engine::MeshRenderer>();
        meshes.emplace_back(r, r->mesh);
    }
    using Shadows = engine::QualitySettings::ShadowQuality;
    using Fog = engine::RenderSettings::FogMode;
    render_->settings().fogDensity = 0.06f;
    render_->quality().pixelLightCount = 1;
    for (const Fog fog : {Fog::Linear, Fog::Exponential, Fog::ExponentialSquared}) {
        render_->settings().fogMode = fog;
        for (const Shadows shadows : {Shadows::Disable, Shadows::HardOnly, Shadows::All}) {
            render_->quality().shadows = shadows;
            const auto where = ::testing::Message() << "fog " << static_cast<int>(fog)
                                                    << ", shadows " << static_cast<int>(shadows);
            for (auto& [r, flat] : meshes)
                r->mesh = flat;
            const Frame atVertices = Draw();
            EXPECT_EQ(render_->stats().renderersDrawn, 5) << where;
            EXPECT_EQ(render_->stats().vertexLitMeshes, 4) << where << ": all but the card";
            for (auto& [r, flat] : meshes)
                r->mesh = Turned(*flat);
            const Frame perPixel = Draw();
            EXPECT_EQ(render_->stats().vertexLitMeshes, 0) << where;
            EXPECT_EQ(Differing(atVertices, perPixel, 1), 0) << where;
        }
    }
}

// A face whose corners' normals fan out shows at its middle, lit per pixel,
// the light of the normal between them: here straight up, as a flat floor.
// Lit at the vertices it would be darker there.
TEST_F(GlWorld, ASmoothMeshKeepsItsLightPerPixel) {
    camera_->transform().SetPosition({0.0f, 3.0f, 0.0f});
    camera_->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    render_->quality().softwareSceneScale = 1.0f;
    engine::MeshRenderer& floor =
        Box("Floor", {0.0f, 0.0f, 0.0f}, {6.0f, 6.0f, 6.0f}, {0.4f, 0.4f, 0.4f, 1});
    floor.mesh = std::make_shared<engine::MeshData>(engine::primitives::Plane());
    auto fanned = std::make_shared<engine::MeshData>(engine::primitives::Plane());
    for (std::size_t i = 0; i < fanned->normals.size(); ++i) {
        const Vector3& p = fanned->positions[i];
        fanned->normals[i] = glm::normalize(Vector3(2.0f * p.x, 1.0f, 2.0f * p.z));
    }
    const int x = kWidth / 2, y = kHeight / 2;

    render_->quality().pixelLightCount = 1;
    const Frame flat = Draw();
    EXPECT_EQ(render_->stats().vertexLitMeshes, 1);
    floor.mesh = fanned;
    const Frame smooth = Draw();
    EXPECT_EQ(render_->stats().vertexLitMeshes, 0);
    render_->quality().pixelLightCount = 0;
    const Frame atVertices = Draw();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(smooth.At(x, y)[i], flat.At(x, y)[i], 3) << "channel " << i;
        EXPECT_LT(atVertices.At(x, y)[i] + 20, flat.At(x, y)[i]) << "channel " << i;
    }
}

// The casters that stand still are drawn into a kept map once; one that
// moves is drawn over its copy each frame, and what still stands changing
// (a caster starting to move, one gone) or the view leaving the kept map
// draws it again. Each picture is the one a fresh renderer draws.
TEST_F(GlWorld, StillShadowsAreKeptAndMovingOnesFollowTheirCasters) {
    ShadowAndFogScene();
    engine::MeshRenderer& mover =
        Box("Mover", {-3.0f, 1.0f, 7.0f}, {1.0f, 2.0f, 1.0f}, {0.3f, 0.3f, 0.9f, 1});
    engine::Transform& moving = mover.transform();
    const auto fresh = [&] {
        render_->SetBackend(engine::CreateGlRenderer());
        return Draw();
    };
    const auto differing = [](const Frame& a, const Frame& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
            n += std::abs(a.rgba[i] - b.rgba[i]) > 8;
        return n;
    };
    for (int i = 0; i < 40; ++i)
        Draw();
    const Frame kept = Draw();
    EXPECT_FALSE(render_->stats().stillShadowsRedrawn);
    EXPECT_EQ(render_->stats().movingShadowCasters, 0);

    for (int step = 1; step <= 3; ++step) {
        moving.SetPosition({-3.0f + static_cast<float>(step), 1.0f, 7.0f});
        Draw();
        EXPECT_EQ(render_->stats().stillShadowsRedrawn, step == 1) << "step " << step;
        EXPECT_EQ(render_->stats().movingShadowCasters, 1) << "step " << step;
    }
    const Frame moved = Draw();
    EXPECT_GT(differing(kept, moved), 0);
    EXPECT_EQ(differing(moved, fresh()), 0) << "the moving caster's shadow where it falls";

    for (int i = 0; i < 40; ++i)
        Draw();
    world_->Find("Block")->SetActive(false);
    const Frame gone = Draw();
    EXPECT_TRUE(render_->stats().stillShadowsRedrawn);
    EXPECT_EQ(differing(gone, fresh()), 0) << "no shadow of the block once it is gone";

    for (int i = 0; i < 40; ++i)
        Draw();
    camera_->transform().SetPosition({0.0f, 6.0f, 80.0f});
    Draw();
    EXPECT_TRUE(render_->stats().stillShadowsRedrawn) << "a view out of the kept map";
}

// While the view holds, the merged scenery is drawn once and copied after,
// the sky with it; what moves is drawn over the copy. Each picture is the one
// a fresh renderer draws; a change to the scenery, its light, the sky or the
// view draws it again, and a view cut to keeps its scenery from its first frame.
TEST_F(GlWorld, StillSceneryIsCopiedWhileTheViewHoldsAndWhatMovesIsDrawnOverIt) {
    if (!render_->softwareRenderer()) GTEST_SKIP() << "kept in the software scene target only";
    render_->quality().softwareSceneScale = 0.5f;
    render_->quality().shadows = engine::QualitySettings::ShadowQuality::Disable;
    engine::SceneObject& scenery = world_->CreateObject("Scenery");
    Box("Ground", {0.0f, -0.5f, 5.0f}, {20.0f, 1.0f, 20.0f}, {0.6f, 0.6f, 0.6f, 1},
        &scenery.transform());
    Box("Block", {1.0f, 1.0f, 4.0f}, {2.0f, 2.0f, 2.0f}, {0.9f, 0.4f, 0.2f, 1},
        &scenery.transform());
    scenery.AddComponent<engine::StaticBatch>();
    // Half in front of the block, half behind it.
    engine::Transform& mover =
        Box("Mover", {0.0f, 1.0f, 4.0f}, {1.0f, 1.0f, 3.0f}, {0.2f, 0.3f, 0.9f, 1}).transform();
    const auto fresh = [&] {
        render_->SetBackend(engine::CreateGlRenderer());
        return Draw();
    };
    auto box = std::make_shared<engine::Material>("box sky");
    box->SetTexture("_SideTex", Pixels("side", {255, 0, 0, 255, 0, 0, 255, 255}));
    box->SetTexture("_UpTex", Pixels("up", {0, 255, 0, 255}));
    box->SetTexture("_DownTex", Pixels("down", {255, 255, 0, 255}));
    for (const char* second : {"_SideTex_2", "_UpTex_2", "_DownTex_2"})
        box->SetTexture(second, Pixels("white", {255, 255, 255, 255}));
    const struct {
        const char* change;
        std::function<void()> make;
        bool copied;
    } cases[] = {
        {"nothing", [] {}, true},
        {"the mover moves",
         [&] {
             mover.SetPosition({0.5f, 1.2f, 4.0f});
         },
         true},
        {"the mover rises against the sky",
         [&] {
             mover.SetPosition({0.0f, 5.0f, 4.0f});
         },
         true},
        {"the sky's colour changes",
         [&] {
             render_->settings().skybox->SetColor("_SkyColor", {0.9f, 0.8f, 0.1f, 1});
         },
         false},
        {"a box sky in its place", [&] { render_->settings().skybox = box; }, false},
        {"the box sky's change halfway", [&] { box->SetFloat("_Blend", 0.5f); }, false},
        {"the scenery moves",
         [&] {
             scenery.transform().SetPosition({0.5f, 0.0f, 0.0f});
         },
         false},
        {"the ambient changes",
         [&] {
             render_->settings().ambientSkyColor = {0.9f, 0.2f, 0.2f, 1};
         },
         false},
        {"the view moves",
         [&] {
             camera_->transform().SetPosition({0.3f, 2.0f, -8.0f});
         },
         false},
    };
    for (const auto& c : cases) {
        Draw();
        Draw();  // the view held: the scenery kept
        c.make();
        const Frame f = Draw();
        EXPECT_EQ(render_->stats().keptSceneryCopied, c.copied) << c.change;
        EXPECT_NE(render_->stats().skyDrawn, c.copied) << c.change;
        EXPECT_EQ(Differing(f, fresh(), 0), 0) << c.change;
    }
    // A cut to another view keeps its scenery at once: the next frame copies it.
    Draw();
    camera_->transform().SetPosition({0.0f, 3.0f, -12.0f});
    Draw();
    EXPECT_FALSE(render_->stats().keptSceneryCopied) << "the cut";
    const Frame next = Draw();
    EXPECT_TRUE(render_->stats().keptSceneryCopied) << "the frame after the cut";
    EXPECT_EQ(Differing(next, fresh(), 0), 0) << "the frame after the cut";
}

// On a software rasteriser the scene is drawn at the quality's share of the
// window and stretched over all of it; a share out of range is kept sane.
TEST_F(GlWorld, ASoftwareRasteriserDrawsTheSceneSmallerAndStretchesItOverTheWindow) {
    if (!render_->softwareRenderer()) GTEST_SKIP() << "the share applies to software rasterisers";
    Box("Wall", {-3.0f, 0.0f, 4.0f}, {6.0f, 6.0f, 1.0f}, {1, 0, 0, 1}).unlit = true;
    const Frame full = Draw();
    struct Case {
        float share;
        int width, height;
    };
    for (const Case c : {Case{0.5f, 80, 45}, Case{1.0f, kWidth, kHeight}, Case{0.01f, 40, 23},
                         Case{std::numeric_limits<float>::quiet_NaN(), kWidth, kHeight}}) {
        render_->quality().softwareSceneScale = c.share;
        const Frame f = Draw();
        EXPECT_EQ(render_->stats().sceneWidth, c.width) << c.share;
        EXPECT_EQ(render_->stats().sceneHeight, c.height) << c.share;
        ASSERT_EQ(f.width, kWidth);
        ASSERT_EQ(f.height, kHeight);
        // The wall on the left, the sky on the right, wherever they were at full size.
        for (const auto& [x, y] : {std::pair{10, 45}, {150, 45}, {150, 5}, {10, 85}}) {
            EXPECT_TRUE(Near(f.At(x, y), full.At(x, y)[0], full.At(x, y)[1], full.At(x, y)[2]))
                << c.share << " at " << x << ", " << y;
        }
    }
}

// The scene's buffer goes over the window in its own colours, filtered when
// smaller and texel for texel at full size, and at either size it keeps its
// depth though the window has none: the opaque meshes are drawn nearer
// first, so without it the far wall would cover the near one.
TEST_F(GlWorld, TheSceneGoesOverTheWindowInItsColoursAndKeepsItsDepth) {
    if (!render_->softwareRenderer()) GTEST_SKIP() << "the share applies to software rasterisers";
    render_->quality().shadows = engine::QualitySettings::ShadowQuality::Disable;
    Box("Near", {-2.0f, 2.0f, 2.0f}, {4.0f, 8.0f, 1.0f}, {1, 0, 0, 1}).unlit = true;
    Box("Far", {0.0f, 2.0f, 8.0f}, {60.0f, 60.0f, 1.0f}, {0, 1, 0, 1}).unlit = true;
    for (const float share : {1.0f, 0.5f}) {
        render_->quality().softwareSceneScale = share;
        const Frame f = Draw();
        ASSERT_EQ(f.width, kWidth);
        const int y = kHeight / 2;
        EXPECT_TRUE(Near(f.At(kWidth / 2 - 10, y), 255, 0, 0)) << share;
        EXPECT_TRUE(Near(f.At(kWidth / 2 + 10, y), 0, 255, 0)) << share;
        int between = 0;
        for (int x = 0; x < kWidth; ++x)
            between += !Near(f.At(x, y), 255, 0, 0) && !Near(f.At(x, y), 0, 255, 0);
        if (share == 1.0f)
            EXPECT_EQ(between, 0) << "a copy blurs nothing";
        else
            EXPECT_GT(between, 0) << "the stretch filters the edges";
    }
}

// The window is not cleared under the stretch: the smaller scene, its clear
// where no camera draws, and opaque UI over the gaps must leave nothing of
// the frames before, stretched whole or in pieces.
TEST_F(GlWorld, UnderTheStretchNothingOfTheFrameBeforeShows) {
    if (!render_->softwareRenderer()) GTEST_SKIP() << "the share applies to software rasterisers";
    Box("Wall", {0.0f, 0.0f, 4.0f}, {40.0f, 40.0f, 1.0f}, {1, 0, 0, 1}).unlit = true;
    engine::SceneObject& panel = Panel("Panel", {40.0f, 0.0f}, {50.0f, 50.0f}, {1, 1, 0, 1});
    auto& camera = *camera_->GetComponent<engine::Camera>();
    for (const bool pieces : {false, true}) {
        panel.SetActive(pieces);
        camera.rect = {0.0f, 0.0f, 1.0f, 1.0f};
        render_->quality().softwareSceneScale = 1.0f;
        Draw();
        Draw();  // red in both buffers
        camera.rect = {0.0f, 0.0f, 0.5f, 1.0f};
        render_->quality().softwareSceneScale = 0.5f;
        const Frame f = Draw();
        ASSERT_EQ(render_->stats().sceneWidth, kWidth / 2);
        EXPECT_TRUE(Near(f.At(40, 45), 255, 0, 0));
        int stale = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 84; x < kWidth; ++x) {
                const bool onPanel = pieces && x >= 95 && x < 145 && y >= 20 && y < 70;
                stale += !(onPanel ? Near(f.At(x, y), 255, 255, 0) : Near(f.At(x, y), 0, 0, 0));
            }
        }
        EXPECT_EQ(stale, 0) << (pieces ? "round a panel" : "stretched whole");
    }
}

// Two figures of skinned pieces (stretched and turned boxes, a mirrored
// one, a smooth wheel, a tiled texture, three looks) drawn in gathered
// calls draw the picture they drew in a call each: seen from the front,
// the back, above and close by, lit per pixel and at the vertices, with
// shadows and fog.
TEST_F(GlWorld, SkinPiecesDrawnTogetherDrawThePictureTheyDrewApart) {
    render_->quality().softwareSceneScale = 1.0f;
    render_->quality().shadows = engine::QualitySettings::ShadowQuality::HardOnly;
    render_->quality().shadowDistance = 30.0f;
    engine::RenderSettings& settings = render_->settings();
    settings.fog = true;
    settings.fogStartDistance = 2.0f;
    settings.fogEndDistance = 30.0f;
    settings.fogColor = {0.9f, 0.9f, 0.2f, 1.0f};
    Box("Ground", {0.0f, -0.5f, 4.0f}, {20.0f, 1.0f, 20.0f}, {0.5f, 0.5f, 0.5f, 1});
    std::vector<std::uint8_t> checker;
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t v = ((i % 4) + (i / 4)) % 2 ? 230 : 40;
        checker.insert(checker.end(), {v, std::uint8_t(255 - v), 90, 255});
    }
    const auto cloth = std::make_shared<const engine::Texture>("cloth", 4, 4, 4, checker);

    std::vector<engine::SkinnedMeshRenderer*> skins;
    for (const float x : {-0.8f, 0.9f}) {
        engine::SceneObject& figure = world_->CreateObject("Figure");
        figure.transform().SetPosition({x, 0.0f, 3.0f});
        figure.transform().SetEulerAngles({0.0f, x * 40.0f, 0.0f});
        engine::SceneObject& spine = world_->CreateObject("Spine", &figure.transform());
        spine.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        engine::SceneObject& arm = world_->CreateObject("Arm", &spine.transform());
        arm.transform().SetLocalPosition({0.35f, 0.3f, 0.0f});
        arm.transform().SetLocalEulerAngles({10.0f, 0.0f, 35.0f});
        struct Look {
            const char* name;
            std::vector<std::string> meshes;
            std::vector<engine::Transform*> bones;
            std::vector<Vector3> scales;
            Vector4 color;
            bool textured;
        };
        const Look looks[] = {
            {"Body",
             {"box", "box", "box", "cylinder"},
             {&spine.transform(), &spine.transform(), &arm.transform(), &arm.transform()},
             {{0.5f, 0.8f, 0.3f}, {0.25f, 0.25f, 0.25f}, {-0.15f, 0.5f, 0.15f}, {0.2f, 0.1f, 0.2f}},
             {1.0f, 0.8f, 0.6f, 1.0f},
             true},
            {"Shirt",
             {"box", "box"},
             {&spine.transform(), &arm.transform()},
             {{0.55f, 0.3f, 0.35f}, {0.2f, 0.2f, 0.2f}},
             {0.8f, 0.2f, 0.2f, 1.0f},
             false},
        };
        for (const Look& look : looks) {
            engine::SceneObject& o = world_->CreateObject(look.name, &figure.transform());
            o.SetActive(false);
            auto& skin = o.AddComponent<engine::SkinnedMeshRenderer>();
            for (std::size_t i = 0; i < look.meshes.size(); ++i) {
                skin.bones.emplace_back(look.bones[i]);
                skin.meshes.push_back(look.meshes[i]);
                skin.positions.push_back({0.0f, 0.1f * static_cast<float>(i), 0.0f});
                skin.rotations.push_back({0.0f, 15.0f * static_cast<float>(i), 0.0f});
                skin.scales.push_back(look.scales[i]);
            }
            skin.color = look.color;
            if (look.textured) skin.texture = cloth;
            skin.tiling = look.textured ? engine::Vector2(2.0f, 3.0f) : engine::Vector2(1.0f);
            o.SetActive(true);
            ASSERT_EQ(skin.pieceCount(), look.meshes.size());
            skins.push_back(&skin);
        }
    }
    auto drawnApart = [&](bool apart) {
        for (engine::SkinnedMeshRenderer* skin : skins)
            for (std::size_t i = 0; i < skin->pieceCount(); ++i)
                skin->piece(i)->skinPiece = !apart;
    };

    const struct {
        const char* view;
        Vector3 at, angles;
    } views[] = {
        {"front", {0.0f, 1.5f, -1.0f}, {15.0f, 0.0f, 0.0f}},
        {"behind", {0.5f, 1.8f, 7.0f}, {15.0f, 180.0f, 0.0f}},
        {"above", {0.0f, 5.0f, 2.5f}, {80.0f, 10.0f, 0.0f}},
        {"close", {0.6f, 1.3f, 2.2f}, {10.0f, -20.0f, 0.0f}},
    };
    for (const auto& v : views) {
        camera_->transform().SetPosition(v.at);
        camera_->transform().SetEulerAngles(v.angles);
        for (const int lights : {1, 0}) {
            render_->quality().pixelLightCount = lights;
            const auto where = ::testing::Message() << v.view << ", lights " << lights;
            drawnApart(true);
            const Frame apart = Draw();
            const int apartCalls = render_->stats().drawCalls;
            const int apartRenderers = render_->stats().renderersDrawn;
            drawnApart(false);
            const Frame together = Draw();
            EXPECT_LT(render_->stats().drawCalls, apartCalls) << where;
            EXPECT_EQ(render_->stats().renderersDrawn, apartRenderers) << where;
            ASSERT_EQ(apart.rgba.size(), together.rgba.size());
            EXPECT_EQ(Differing(apart, together, 0), 0) << where;
        }
    }
}

}  // namespace
