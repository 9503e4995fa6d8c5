/*
 * Steps small mover components through a test world and judges them by the transforms they leave
 * behind. Each test builds its own world and objects, sets the public tuning fields it needs
 * before the first frame runs, then samples position or rotation as frames pass. Extremes, gaps
 * between moves and total turn are compared with the expected motion, with tolerances wide enough
 * for sampling once a frame. Where a value is drawn at random, many objects are made and the
 * bounds are checked on each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "support/TestWorld.h"
#include "world/ambient/CloudBob.h"
#include "world/ambient/FanSpin.h"
#include "world/ambient/ObjWobble.h"
#include "world/ambient/RotationX.h"
#include "world/ambient/RotationZ.h"
#include "world/ambient/SecurityCamera.h"
#include "world/ambient/SpawnOffset.h"

namespace {

using engine::Vector3;
using zandrel::testing::TestWorld;

TEST(AmbientMovers, CloudBobRisesAndFallsHalfAUnitWithAPeriodOfPi) {
    TestWorld w;
    engine::SceneObject& cloud = w->CreateObject("Cloud");
    cloud.transform().SetLocalPosition({3.0f, 10.0f, 0.0f});
    auto& bob = cloud.AddComponent<zandrel::CloudBob>();
    float low = 1e9f, high = -1e9f;
    std::vector<double> upCrossings;  // game times it passes its start going up
    float last = 10.0f;
    for (int i = 0; i < 60 * 8; ++i) {
        w.Frames(1);
        const Vector3 p = cloud.transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, 3.0f);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
        // A crossing is stamped with the frame that first sees it, so it can be up to a frame
        // late; the two-frame tolerance on the period below covers that.
        if (last < 10.0f && p.y >= 10.0f) upCrossings.push_back(w->clock().preciseTime());
        last = p.y;
    }
    EXPECT_NEAR(high - 10.0f, 0.5f, 0.01f);
    EXPECT_NEAR(10.0f - low, 0.5f, 0.01f);
    // Eight seconds hold about two and a half periods of 3.14 s, enough for two upward crossings.
    // The assert also guards the two indexes read next.
    ASSERT_GE(upCrossings.size(), 2u);
    EXPECT_NEAR(upCrossings[1] - upCrossings[0], engine::math::kPi, 2.0 / 60.0);

    bob.Move = false;
    const Vector3 held = cloud.transform().localPosition();
    w.Frames(30);
    EXPECT_EQ(cloud.transform().localPosition(), held) << "with Move off it stays";
}

TEST(AmbientMovers, WobblersWorkOnTheirFirstFrameThenOnOneInFourToNine) {
    TestWorld w;
    std::vector<int> delays;
    for (int n = 0; n < 40; ++n) {
        engine::SceneObject& o = w->CreateObject("Sign");
        auto& wobble = o.AddComponent<zandrel::ObjWobble>();
        wobble.rotateSpeed = 1.0f;
        wobble.rotateRange = 30.0f;
        std::vector<std::int64_t> moved;
        engine::Quaternion last = o.transform().rotation();
        for (int i = 0; i < 40; ++i) {
            w.Frames(1);
            // Only frames that change the rotation are noted, so the gaps between entries show how
            // often the component really works.
            if (o.transform().rotation() != last) moved.push_back(w->clock().frameCount());
            last = o.transform().rotation();
        }
        ASSERT_GE(moved.size(), 3u);
        const int delay = wobble.updateFrameDelay;
        EXPECT_GE(delay, 3);
        EXPECT_LE(delay, 8);
        // The delay counts the idle frames between two moves: a delay of 3 means a move on every
        // fourth frame, a delay of 8 on every ninth. Forty frames therefore hold at least four
        // moves.
        for (std::size_t i = 1; i < moved.size(); ++i)
            EXPECT_EQ(moved[i] - moved[i - 1], delay + 1);
        delays.push_back(delay);
        w->Destroy(o);
    }
    // Forty draws from six possible delays should give at least three different ones; a delay
    // shared by all the objects would give one.
    EXPECT_GT(std::set<int>(delays.begin(), delays.end()).size(), 2u) << "drawn per object";
}

TEST(AmbientMovers, ASecurityCameraSweepsAboutTheVerticalAndLosesItsTilt) {
    TestWorld w;
    engine::SceneObject& o = w->CreateObject("Camera");
    o.transform().SetEulerAngles({25.0f, 0.0f, 0.0f});
    auto& camera = o.AddComponent<zandrel::SecurityCamera>();
    camera.rotateSpeed = 1.0f;
    camera.rotateRange = 40.0f;
    w.Frames(1);
    const Vector3 angles = o.transform().eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f) << "the old roll, 0, becomes the pitch";
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    float widest = 0.0f;
    for (int i = 0; i < 600; ++i) {
        w.Frames(1);
        // DeltaAngle gives the signed shortest turn from 0, so a heading read as 320 counts as 40
        // degrees to the other side and not as a sweep of 320.
        widest = std::max(widest,
                          std::fabs(engine::math::DeltaAngle(0.0f, o.transform().eulerAngles().y)));
    }
    EXPECT_NEAR(widest, 40.0f, 1.0f);
}

TEST(AmbientMovers, SpinnersTurnAboutTheirOwnAxisAndFollowTheScaledTime) {
    TestWorld w;
    engine::SceneObject& fan = w->CreateObject("Fan");
    auto& spin = fan.AddComponent<zandrel::FanSpin>();
    spin.RotationSpeed = 90.0f;
    engine::SceneObject& wheel = w->CreateObject("Wheel");
    wheel.AddComponent<zandrel::RotationX>().RotationSpeed = 90.0f;
    engine::SceneObject& barrel = w->CreateObject("Barrel");
    barrel.AddComponent<zandrel::RotationZ>().RotationSpeed = 90.0f;
    w.Frames(1);  // starts
    const engine::Quaternion fan0 = fan.transform().rotation();
    w.RunFor(1.0);
    // 90 degrees a second for one second. One frame is worth 1.5 degrees, so the tolerance allows
    // for a frame more or less.
    EXPECT_NEAR(engine::math::Angle(fan0, fan.transform().rotation()), 90.0f, 2.0f);
    // A turn leaves its own axis where it was. The objects start unrotated, so that axis must
    // still match the world axis, and the dot product of the two stays 1.
    EXPECT_NEAR(glm::dot(fan.transform().up(), engine::math::kUp), 1.0f, 1e-4f) << "about up";
    EXPECT_NEAR(glm::dot(wheel.transform().forward(), engine::math::kForward), 1.0f, 1e-4f)
        << "RotationX turns about its forward axis";
    EXPECT_NEAR(glm::dot(barrel.transform().right(), engine::math::kRight), 1.0f, 1e-4f)
        << "RotationZ turns about its right axis";

    // At this scale 90 degrees a second comes to 0.0009 degrees in an unscaled second, well below
    // the 0.01 allowed.
    w->clock().SetTimeScale(0.00001f);
    const engine::Quaternion paused = fan.transform().rotation();
    w.RunFor(1.0);
    EXPECT_LT(engine::math::Angle(paused, fan.transform().rotation()), 0.01f) << "paused";
}

TEST(AmbientMovers, SpawnOffsetJittersOnceWithinItsRangesAndNotAtAllWithout) {
    TestWorld w;
    for (const bool ranged : {false, true}) {
        for (int n = 0; n < 20; ++n) {
            engine::SceneObject& o = w->CreateObject("Prop");
            o.transform().SetPositionAndRotation({5.0f, 1.0f, 2.0f},
                                                 engine::math::Euler(0.0f, 30.0f, 0.0f));
            auto& offset = o.AddComponent<zandrel::SpawnOffset>();
            if (ranged) {
                offset.PositionOffsetRange = {2.0f, 0.0f, 4.0f};
                offset.RotationOffsetRange = {0.0f, 20.0f, 0.0f};
            }
            w.Frames(2);
            const Vector3 d = o.transform().position() - Vector3(5.0f, 1.0f, 2.0f);
            // A range is the full width centred on the start: 2 allows 1 either way in x, and 4
            // allows 2 in z. With no range set the object must not move at all, hence the exact 0.
            EXPECT_LE(std::fabs(d.x), ranged ? 1.0f : 0.0f);
            EXPECT_EQ(d.y, 0.0f);
            EXPECT_LE(std::fabs(d.z), ranged ? 2.0f : 0.0f);
            const float turned = engine::math::Angle(engine::math::Euler(0.0f, 30.0f, 0.0f),
                                                     o.transform().rotation());
            // Half of the 20 degree range, plus a little for rounding in the angle.
            EXPECT_LE(turned, ranged ? 10.01f : 0.0f);
            w->Destroy(o);
        }
    }
}

}  // namespace
