// The skater's body shows the trick: in the window, on the test park, a
// kickflip, a grab, a 50-50 and a manual, each read back from the scene the
// picture was drawn from (the figure's joint angles and the board's place,
// not the pose table): the soles stand on the deck's grip, or clear above a
// deck a flip turns, and each pose is far from the rolling one. The pictures
// are the README's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ParkShot.h"
#include "XServer.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"

namespace {

using A = zandrel::CSkaterActionManager;
using zandrel::testing::Image;
using zandrel::testing::ParkShot;
using zandrel::testing::XServer;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Degrees the joints turned from one pose to another, summed.
float PoseDistance(const nlohmann::json& a, const nlohmann::json& b) {
    float sum = 0.0f;
    for (const auto& [joint, angles] : a.items()) {
        if (!b.contains(joint)) continue;
        for (int i = 0; i < 3; ++i) {
            float d = std::fabs(angles[i].get<float>() - b[joint][i].get<float>());
            sum += std::min(d, 360.0f - d);
        }
    }
    return sum;
}

TEST(FigureShot, TheKickflipTheGrabThe5050AndTheManualEachStrikeTheirPose) {
    XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (scripts/deps installs it)";
    // The combo script's moments all come from one run of it, shot on the way.
    constexpr int kRolling = 400, kKickflip = 512, k5050 = 545, kManual = 590;
    const ParkShot combo(x, "combo.txt", kManual, kWidth, kHeight, {kRolling, kKickflip, k5050});
    const ParkShot grab(x, "bail.txt", 435, kWidth, kHeight);
    const auto& rest = combo.At(kRolling).report["figure"];
    ASSERT_TRUE(rest.contains("joints")) << combo.At(kRolling).report.dump();
    EXPECT_EQ(rest["state"], zandrel::CSkater::SKATER_ROLLING);
    EXPECT_NEAR(rest["soles"]["gap"].get<float>(), 0.0f, 0.03f) << "rolling on the grip";

    const struct {
        const char* name;
        const Image& image;
        const nlohmann::json& report;
        A::eSkaterAction action;
        bool spinning;  // the board turns under the feet
    } shots[] = {
        {"kickflip", combo.At(kKickflip).image, combo.At(kKickflip).report, A::ACTION_KICKFLIP_AIR,
         true},
        {"grab", grab.image, grab.report, A::ACTION_INDY_IDLE, false},
        {"50-50", combo.At(k5050).image, combo.At(k5050).report, A::ACTION_5050, false},
        {"manual", combo.image, combo.report, A::ACTION_MANUAL, false},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        ASSERT_NE(s.image.pixels, nullptr);
        const auto& figure = s.report["figure"];
        ASSERT_TRUE(figure.contains("soles")) << s.report.dump();
        EXPECT_EQ(figure["action"], s.action) << "the picture's moment";
        const float gap = figure["soles"]["gap"].get<float>();
        if (s.spinning) {
            EXPECT_GT(figure["soles"]["overCentre"].get<float>(), 0.05f)
                << "the feet over the turning board";
        } else {
            EXPECT_NEAR(gap, 0.0f, 0.03f) << "the soles on the grip";
            EXPECT_LT(figure["soles"]["along"].get<float>(), 0.42f) << "on the board's length";
            EXPECT_LT(figure["soles"]["across"].get<float>(), 0.12f) << "on its width";
        }
        EXPECT_GT(PoseDistance(figure["joints"], rest["joints"]), 60.0f) << "not the rolling pose";
    }
}

}  // namespace
