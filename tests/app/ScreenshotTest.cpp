// The game in a real window: an X server of its own (Xvfb) and Mesa's
// software renderer draw the test scene, and the PNG it writes is checked
// against the layout the headless UI computes for the same screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include <stb/stb_image.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "ParkShot.h"
#include "Picture.h"
#include "XServer.h"
#include "engine/EngineComponents.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::Count;
using zandrel::testing::Image;
using zandrel::testing::ParkShot;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;
using zandrel::testing::XServer;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr const char* kScene = "Scenes/Test/Showcase";

bool White(const stbi_uc* p) {
    return p[0] >= 245 && p[1] >= 245 && p[2] >= 245;
}
bool Near(const stbi_uc* p, int r, int g, int b) {
    return std::abs(p[0] - r) <= 12 && std::abs(p[1] - g) <= 12 && std::abs(p[2] - b) <= 12;
}

// Where the headless UI lays out an object of the test scene on this screen.
engine::Vector4 ScreenRectOf(const std::string& path) {
    TestWorld w;
    engine::RegisterEngineComponents(w->resources().registry());
    w->device().SetScreenSize(kWidth, kHeight);
    engine::SceneObject* scene = w->resources().LoadScene(kScene);
    engine::Vector4 rect(0.0f);
    engine::SceneObject* object = scene ? scene->Find(path) : nullptr;
    const engine::RectTransform* r =
        object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!r || !w->GetSystem<engine::UiSystem>()->ScreenRect(*r, rect))
        ADD_FAILURE() << "no layout for " << path;
    return rect;
}

TEST(Screenshot, TheTestSceneDrawsItsWorldItsLabelAndItsButton) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    TempDir dir;
    const std::string png = dir.File("shot.png");
    const std::string command =
        x.Game(std::string("--scene ") + kScene + " --size " + std::to_string(kWidth) + "x" +
                   std::to_string(kHeight) + " --frames 3 --screenshot " + png + " --data-dir " +
                   dir.File("data"),
               dir.File("err.txt"));
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const Image image(png);
    ASSERT_NE(image.pixels, nullptr) << png;
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);

    // Sky, ground, lit faces and shadows: far from one flat colour.
    std::set<std::uint32_t> colours;
    for (int i = 0; i < image.width * image.height; i += 7) {
        const stbi_uc* p = image.pixels + static_cast<std::size_t>(i) * 4;
        colours.insert(static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]));
    }
    EXPECT_GT(colours.size(), 200u);

    // The title's white and yellow glyphs inside its rectangle, and no white just below it.
    const engine::Vector4 title = ScreenRectOf("Canvas/Title");
    EXPECT_GT(Count(image, title, White), 300);
    EXPECT_GT(Count(image, title, [](const stbi_uc* p) { return Near(p, 0xFF, 0xD0, 0x40); }), 100);
    const engine::Vector4 below{title.x, title.y - 30.0f, title.z, 25.0f};
    EXPECT_EQ(Count(image, below, White), 0);

    // The button's blue face with its white label on it.
    const engine::Vector4 button = ScreenRectOf("Canvas/PlayButton");
    const int area = static_cast<int>(button.z * button.w);
    EXPECT_GT(Count(image, button, [](const stbi_uc* p) { return Near(p, 0x2E, 0x7D, 0xD1); }),
              area / 2);
    // Small glyphs come out of the atlas a little soft: light, not pure white.
    EXPECT_GT(Count(image, button,
                    [](const stbi_uc* p) { return p[0] >= 200 && p[1] >= 200 && p[2] >= 200; }),
              60);
}

// The game on the test park in the window for `frames` frames of 1/60 s, a
// new player's save made at once; the last frame goes to `png`, the report
// to r.json and the log to err.txt in `dir`.
void PlayTestPark(const XServer& x, const TempDir& dir, int frames, const std::string& png) {
    ASSERT_TRUE(
        engine::files::WriteAll(dir.File("prefs.json"), R"({"AgreedPrivacy": {"int": 1}})"));
    ASSERT_TRUE(engine::files::WriteAll(dir.File("new.txt"), "1.0 press CreateNewSave\n"));
    const std::string command =
        x.Game("--test-piece Prefabs/Test/Park --script " + dir.File("new.txt") + " --size " +
                   std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --frames " +
                   std::to_string(frames) + " --screenshot " + png + " --report " +
                   dir.File("r.json") + " --data-dir " + dir.path(),
               dir.File("err.txt"));
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(Screenshot, TheGameDrawsTheSkaterRidingTheTestPark) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    TempDir dir;
    const std::string png = dir.File("park.png");
    // 392 frames of 1/60 s: the loading chain is done and the run has begun
    // (at about 6.1 s, from the practice node).
    ASSERT_NO_FATAL_FAILURE(PlayTestPark(x, dir, 392, png));
    // The game's own scene, in a run: not the engine's test scene.
    EXPECT_EQ(engine::files::ReadAll(dir.File("err.txt")).value_or("").find("Showcase"),
              std::string::npos);
    const auto report = zandrel::testing::ReadReport(dir.File("r.json"));
    EXPECT_EQ(report["gameState"], "GAME_PLAY");

    const Image image(png);
    ASSERT_NE(image.pixels, nullptr) << png;
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);

    // The camera follows the skater and looks ahead of it at the run's speed,
    // so the jacket's warm yellow stands left of the middle of a grey park
    // under a blue sky.
    const auto warm = [](const stbi_uc* p) { return p[0] > p[2] + 40 && p[1] > p[2] + 20; };
    const engine::Vector4 middle{kWidth * 0.15f, kHeight * 0.3f, kWidth * 0.35f, kHeight * 0.4f};
    EXPECT_GT(Count(image, middle, warm), 80);
    const engine::Vector4 sky{0.0f, kHeight * 0.8f, static_cast<float>(kWidth), kHeight * 0.2f};
    EXPECT_GT(Count(image, sky, [](const stbi_uc* p) { return p[2] > p[0] + 30; }),
              kWidth * kHeight / 10);
}

// Text drawn white (its soft edges aside) inside a screen rectangle, y up.
int WhiteText(const Image& image, const engine::Vector4& rect) {
    return Count(image, rect,
                 [](const stbi_uc* p) { return p[0] >= 230 && p[1] >= 230 && p[2] >= 230; });
}

// Text drawn light: a floating text fades as it rises, so its core is no
// longer pure white a few frames after it starts.
int LightText(const Image& image, const engine::Vector4& rect) {
    return Count(image, rect,
                 [](const stbi_uc* p) { return p[0] >= 200 && p[1] >= 200 && p[2] >= 200; });
}

// The combo script: the balance meter shows its three colours during the
// manual; after the landing its grade rises from the middle and the run's
// score stands in the top left corner.
TEST(Screenshot, TheHudShowsTheMeterTheLandedGradeAndTheScore) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    // Both moments from one run of the script, the manual's shot on the way.
    constexpr int kManual = 600;
    ParkShot landed(x, "combo.txt", 663, kWidth, kHeight, {kManual});
    {
        const ParkShot::Moment& manual = landed.At(kManual);
        ASSERT_NE(manual.image.pixels, nullptr);
        ASSERT_EQ(manual.report["combos"].size(), 0u) << "still balancing";
        // Above the skater: the meter's face, green in the middle, yellow, red.
        const engine::Vector4 meter{kWidth * 0.35f, kHeight * 0.68f, kWidth * 0.3f,
                                    kHeight * 0.14f};
        for (const auto& [name, r, g, b] :
             {std::tuple{"red", 0xE6, 0x1F, 0x1A}, std::tuple{"yellow", 0xFF, 0xD6, 0x00},
              std::tuple{"green", 0x2E, 0xCC, 0x40}}) {
            EXPECT_GT(
                Count(manual.image, meter, [&](const stbi_uc* p) { return Near(p, r, g, b); }), 60)
                << name;
        }
    }
    // A little after the landing: the grade rises 150 units in 1 s and fades as it goes.
    ASSERT_NE(landed.image.pixels, nullptr);
    ASSERT_EQ(landed.report["combos"].size(), 1u) << landed.report.dump();
    // "3x Combo!" and its points, just above the middle of the screen.
    const engine::Vector4 grade{kWidth * 0.35f, kHeight * 0.55f, kWidth * 0.3f, kHeight * 0.14f};
    EXPECT_GT(LightText(landed.image, grade), 80);
    // Under the header's bar, on the left.
    const engine::Vector4 score{4.0f, kHeight - 78.0f, 90.0f, 30.0f};
    EXPECT_GT(WhiteText(landed.image, score), 8);
    // The labels' dark outline over the pale sky.
    const auto dark = [](const stbi_uc* p) { return p[0] < 70 && p[1] < 70 && p[2] < 70; };
    EXPECT_GT(Count(landed.image, score, dark), 40);
    EXPECT_GT(Count(landed.image, grade, dark), 80);
}

// A bail in the window: the panel, then the run rolls on by itself.
TEST(Screenshot, AWindowedRunBailsContinuesAndRidesOn) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    // Both moments from one run of the script, the bail's shot on the way.
    constexpr int kBailed = 510;
    ParkShot onward(x, "bail.txt", 840, kWidth, kHeight, {kBailed});
    {
        const ParkShot::Moment& bailed = onward.At(kBailed);
        ASSERT_NE(bailed.image.pixels, nullptr);
        ASSERT_EQ(bailed.report["bails"].size(), 1u) << bailed.report.dump();
        EXPECT_EQ(bailed.report["skater"]["state"], 5) << "in the bail";
        // The panel's dark face in the middle of the screen, with the reason on it.
        const engine::Vector4 panel{kWidth * 0.3f, kHeight * 0.3f, kWidth * 0.4f, kHeight * 0.4f};
        EXPECT_GT(Count(bailed.image, panel,
                        [](const stbi_uc* p) { return p[0] < 60 && p[1] < 60 && p[2] < 70; }),
                  static_cast<int>(panel.z * panel.w / 3));
        EXPECT_GT(WhiteText(bailed.image, panel), 100);
    }
    ASSERT_NE(onward.image.pixels, nullptr);
    EXPECT_EQ(onward.report["gameState"], "GAME_PLAY");
    EXPECT_EQ(onward.report["skater"]["state"], 7) << onward.report.dump();
    EXPECT_GT(onward.report["skater"]["position"][0].get<double>(), 60.0);
}

// Riding up the test park's kicker, the skater stands clear of the kicker's
// near face: the follow view looks over it at the jacket and the legs.
TEST(Screenshot, TheKickersNearFaceHidesNothingOfTheSkater) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    TempDir dir;
    const std::string png = dir.File("kicker.png");
    // 404 frames of 1/60 s: the run's first roll has taken the skater half way up the kicker.
    ASSERT_NO_FATAL_FAILURE(PlayTestPark(x, dir, 404, png));
    const auto report = zandrel::testing::ReadReport(dir.File("r.json"));
    const float skaterX = report["skater"]["position"][0],
                skaterY = report["skater"]["position"][1];
    ASSERT_TRUE(skaterX > 50.0f && skaterX < 53.0f && skaterY > 0.2f)
        << "on the kicker: " << skaterX << ", " << skaterY;

    const Image image(png);
    ASSERT_NE(image.pixels, nullptr) << png;
    // The jacket's warm yellow, and under it the trousers' dark blue down to the board.
    const auto warm = [](const stbi_uc* p) { return p[0] > p[2] + 40 && p[1] > p[2] + 20; };
    const auto trousers = [](const stbi_uc* p) { return p[2] > p[0] + 12 && p[0] < 80; };
    int left = image.width, right = -1, bottom = -1, jacket = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!warm(image.At(x, y))) continue;
            ++jacket;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(jacket, 80);
    int legs = 0;
    for (int y = bottom + 1; y < std::min(image.height, bottom + 60); ++y) {
        for (int x = std::max(0, left - 10); x <= std::min(image.width - 1, right + 10); ++x)
            legs += trousers(image.At(x, y)) ? 1 : 0;
    }
    EXPECT_GT(legs, 60) << "the legs under the jacket";
}

}  // namespace
