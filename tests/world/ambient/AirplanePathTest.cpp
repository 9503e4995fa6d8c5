/*
 * Flies an aircraft along chains of Bezier segments and checks its position, speed, bank and log
 * output frame by frame. PathRig builds a path with nodes at given points and runs one frame to
 * set the control points; a test then adjusts fields, calls StartPath and steps the world. Path
 * and add-ons share the path object's state: the speed, the roll offset and whether it is playing,
 * which add-ons change or react to. Fields that shape the curve need SetControlPoints again if
 * changed after that first frame. The last test flies a ready-made helicopter prefab instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "world/ambient/AirplaneNode.h"
#include "world/ambient/AirplanePath.h"
#include "world/ambient/PathBarrelRoll.h"
#include "world/ambient/PathFreeFall.h"
#include "world/ambient/PathRealisticSpeed.h"
#include "world/ambient/PathStarter.h"
#include "world/level/LevelRig.h"

namespace {

using engine::Vector3;
using zandrel::AirplanePath;
using zandrel::testing::LevelRig;

// A path object with its nodes and an aircraft, not yet started.
struct PathRig {
    // The rig has to stay the first member: the references below are initialised from its world
    // and point into it for as long as the struct lives.
    LevelRig rig;
    engine::SceneObject& object = rig.w->CreateObject("Path");
    AirplanePath& path = object.AddComponent<AirplanePath>();
    engine::SceneObject& plane = rig.w->CreateObject("Plane");

    PathRig(AirplanePath::PathLoopingType type, const std::vector<Vector3>& at) {
        path.loopingType = type;
        // With this off, the frame at the end of the constructor prepares the path without taking
        // off, so each test chooses its own moment and starting node.
        path.playAtStart = false;
        path.plane = &plane.transform();
        for (const Vector3& p : at) {
            engine::SceneObject& node = rig.w->CreateObject("Node", &object.transform());
            node.transform().SetPosition(p);
            auto& n = node.AddComponent<zandrel::AirplaneNode>();
            // The link goes both ways, from node to path and from path to node. The order of the
            // list is the order of flight, and the index StartPath takes refers to it.
            n.path = &path;
            path.nodes.emplace_back(&n);
        }
        rig.w.Frames(1);  // its start: the control points
    }
    Vector3 Plane() const { return plane.transform().position(); }
};

TEST(AirplanePath, BezierPointAndDerivativesAgreeWithFiniteDifferences) {
    const Vector3 p0(0, 0, 0), p1(3, 5, -1), p2(8, -2, 4), p3(10, 1, 2);
    constexpr float h = 1e-3f;
    for (const float t : {0.0f, 0.2f, 0.5f, 0.77f, 1.0f}) {
        // At t = 0 and t = 1 the interval is cut to one side, so the division uses its real width,
        // b - a. A one-sided slope is off by about half of h times the next derivative: 0.0005 *
        // 81 = 0.04 at t = 0, just under the 0.05 allowed. For the second derivative it is 0.0005
        // * 156, about 0.08, under 0.1.
        const float a = std::max(0.0f, t - h), b = std::min(1.0f, t + h);
        const Vector3 slope = (AirplanePath::CalculateBezierPoint(b, p0, p1, p2, p3) -
                               AirplanePath::CalculateBezierPoint(a, p0, p1, p2, p3)) /
                              (b - a);
        const Vector3 curve = (AirplanePath::CalculateBezierDerivative(b, p0, p1, p2, p3) -
                               AirplanePath::CalculateBezierDerivative(a, p0, p1, p2, p3)) /
                              (b - a);
        EXPECT_LT(glm::length(slope - AirplanePath::CalculateBezierDerivative(t, p0, p1, p2, p3)),
                  0.05f)
            << t;
        EXPECT_LT(
            glm::length(curve - AirplanePath::CalculateBezierSecondDerivative(t, p0, p1, p2, p3)),
            0.1f)
            << t;
    }
    EXPECT_EQ(AirplanePath::CalculateBezierPoint(0.0f, p0, p1, p2, p3), p0);
    EXPECT_EQ(AirplanePath::CalculateBezierPoint(1.0f, p0, p1, p2, p3), p3);
}

TEST(AirplanePath, ATwoNodeOncePathFliesStraightAndStops) {
    for (const bool hide : {true, false}) {
        // Each pass gets a rig of its own, since the first leaves a stopped path and a hidden
        // plane behind.
        PathRig r(AirplanePath::Once, {{0, 10, 0}, {100, 10, 0}});
        r.path.deactivatePlaneOnStop = hide;
        const auto& node0 = *r.path.nodes[0];
        EXPECT_EQ(node0.Item(1), Vector3(50, 10, 0)) << "both inner points at the midpoint";
        EXPECT_EQ(r.path.nodes[1]->Item(0), Vector3(50, 10, 0));
        std::vector<zandrel::PathOverEventArgs> over;
        r.path.PathOver.push_back(
            [&over](AirplanePath&, const zandrel::PathOverEventArgs& e) { over.push_back(e); });
        r.path.StartPath();
        ASSERT_TRUE(r.path.Playing);
        EXPECT_EQ(r.Plane(), Vector3(0, 10, 0));
        float lastX = 0.0f;
        // At 100 units a second the 100 units take about 60 frames. The limit of 120 only keeps a
        // path that never stops from hanging the test.
        for (int i = 0; i < 120 && r.path.Playing; ++i) {
            r.rig.w.Frames(1);
            const Vector3 p = r.Plane();
            EXPECT_NEAR(p.y, 10.0f, 1e-4f);
            EXPECT_NEAR(p.z, 0.0f, 1e-4f);
            EXPECT_GE(p.x, lastX);
            lastX = p.x;
            if (r.path.Playing) {
                // The curve itself has no even pace: with both inner points at 50 its derivative
                // is 150 at the ends and 75 in the middle. The path must make up for that in how
                // far it moves its parameter. The frame that ends the flight is left out.
                EXPECT_NEAR(glm::length(r.path.Velocity), 100.0f, 0.01f);
            }
        }
        EXPECT_FALSE(r.path.Playing);
        // A frame covers about 1.7 units, so the last position seen has to lie close to the end
        // node at 100.
        EXPECT_GT(lastX, 95.0f);
        EXPECT_EQ(r.plane.activeSelf(), !hide);
        ASSERT_EQ(over.size(), 1u);
        EXPECT_EQ(over[0].Deactivated, hide);
    }
}

TEST(AirplanePath, PathsThatCannotStartSayWhyAndStayStill) {
    struct Case {
        AirplanePath::PathLoopingType type;
        int nodes;
        int first;
        bool plane;
        const char* says;
    };
    // clang-format off
    const Case cases[] = {
        {AirplanePath::Looping, 1, 0, true,  "Not enough nodes created"},
        {AirplanePath::Once,    3, 2, true,  "Chosen starting node too high for Once looping type"},
        {AirplanePath::Looping, 3, 3, true,  "Chosen starting node too high, node inexistant"},
        {AirplanePath::Looping, 2, 0, true,  "Too few nodes for Looping mode, which needs at least 3 nodes"},
        {AirplanePath::Looping, 3, 0, false, "No plane object set"},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<Vector3> at;
        // Every other node is shifted by 5 in z, so no two coincide and they do not lie on one
        // line. The refusal then comes from the count, the starting index or the missing plane.
        for (int i = 0; i < c.nodes; ++i)
            at.push_back({10.0f * static_cast<float>(i), 0.0f, 5.0f * static_cast<float>(i % 2)});
        PathRig r(c.type, at);
        if (!c.plane) r.path.plane = nullptr;
        // The capture begins after the rig's own frame, so the expected line has to come from
        // StartPath.
        engine::LogCapture log;
        r.path.StartPath(c.first);
        EXPECT_FALSE(r.path.Playing) << c.says;
        EXPECT_TRUE(log.Contains(c.says)) << c.says;
    }
}

TEST(AirplanePath, ALongFrameCarriesItsOvershootAcrossSegmentsAtAConstantSpeed) {
    // Nodes 10 apart on a line; inner nodes of strength 2/3 make segments of
    // an even pace, so the way flown can be read off x.
    std::vector<Vector3> line;
    for (int i = 0; i < 8; ++i)
        line.push_back({10.0f * static_cast<float>(i), 5.0f, 0.0f});
    PathRig r(AirplanePath::Once, line);
    for (auto& node : r.path.nodes)
        node->tangentStrength = 2.0f / 3.0f;
    // The constructor's frame has already placed the inner points with the old strength, so they
    // must be set again. An even pace needs them a third of the way along, 3.33 units from each
    // node.
    r.path.SetControlPoints();
    r.path.StartPath(1);
    // From node 1 at x = 10, 0.25 s at 100 units a second lead to x = 35. That is halfway between
    // nodes 3 and 4, hence index 3 and time 0.5. Dropping the remainder at a node would leave the
    // plane short.
    r.rig.w.Frames(1, 0.25);  // 25 units: two and a half segments
    EXPECT_EQ(r.path.Index, 3);
    EXPECT_NEAR(r.path.time, 0.5f, 1e-4f);
    EXPECT_NEAR(r.Plane().x, 35.0f, 1e-3f);
    EXPECT_NEAR(glm::length(r.path.Velocity), 100.0f, 1.0f);
    r.rig.w.Frames(1, 0.1);
    EXPECT_NEAR(r.Plane().x, 45.0f, 1e-3f);

    // Round a loop the speed of travel stays the set speed, frame after frame.
    std::vector<Vector3> ring;
    // The 24 nodes are 15 degrees apart on a circle of radius 20, about 5.2 units from one to the
    // next. A frame of 25 units therefore passes four or five of them.
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * engine::math::kPi / 12.0f;
        ring.push_back({20.0f * std::cos(a), 0.0f, 20.0f * std::sin(a)});
    }
    PathRig loop(AirplanePath::Looping, ring);
    loop.path.StartPath();
    int passed = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const int index = loop.path.Index;
        loop.rig.w.Frames(1, 0.25);
        // Adding 24 before the remainder keeps the difference positive when the index wraps: from
        // 22 to 3 gives (3 - 22 + 24) % 24 = 5.
        passed = std::max(passed, (loop.path.Index - index + 24) % 24);
        EXPECT_NEAR(glm::length(loop.path.Velocity), 100.0f, 1.0f);
        EXPECT_NEAR(glm::length(loop.Plane()), 20.0f, 1.0f) << "stays on the loop";
    }
    EXPECT_GE(passed, 2) << "several segments in one frame";
}

TEST(AirplanePath, TheBankStaysWithinNinetyDegreesHoweverTightTheTurn) {
    // The corners lie about 4 units apart while a frame at this speed covers more than 6, so the
    // direction changes sharply from frame to frame. With the huge roll intensity, a bank without
    // a limit would go far past 90 degrees.
    PathRig r(AirplanePath::Looping, {{0, 0, 0}, {4, 0, 1}, {0, 0, 2}});
    r.path.rollIntensity = 1000.0f;
    r.path.speed = 400.0f;
    r.path.StartPath();
    float most = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        r.rig.w.Frames(1);
        ASSERT_TRUE(r.path.Playing);
        EXPECT_LT(std::fabs(r.path.TurnRollAngle), 90.0f);
        most = std::max(most, std::fabs(r.path.TurnRollAngle));
    }
    // Without this, a path that never banked would pass the limit above.
    EXPECT_GT(most, 60.0f) << "a tight turn banks hard";
    const engine::Quaternion q = r.plane.transform().rotation();
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x));
}

TEST(AirplanePath, CoincidingNodesAVerticalClimbOrNoSpeedSwitchItOffWithTheSameLine) {
    struct Case {
        Vector3 to;
        float speed;
        const char* what;
    };
    // In each case a value needed for flying breaks down: there is no length between the nodes,
    // the direction is parallel to the up axis and gives no heading, or there is no movement at
    // all.
    const Case cases[] = {{{0, 10, 0}, 100.0f, "nodes at the same spot"},
                          {{0, 50, 0}, 100.0f, "straight up"},
                          {{50, 10, 0}, 0.0f, "no speed"}};
    for (const Case& c : cases) {
        PathRig r(AirplanePath::Once, {{0, 10, 0}, c.to});
        r.path.speed = c.speed;
        r.path.StartPath();
        // StartPath comes before the capture, so the fault has to be found and logged while
        // flying. The finite checks further down make sure that no NaN from a division or
        // normalisation reached the transform.
        engine::LogCapture log;
        r.rig.w.Frames(3);
        EXPECT_TRUE(log.Contains("disabled: Subsequent Airplane Nodes may be at the same position"))
            << c.what;
        EXPECT_FALSE(r.path.enabled()) << c.what;
        EXPECT_FALSE(r.path.Playing) << c.what;
        const Vector3 p = r.Plane();
        const engine::Quaternion q = r.plane.transform().rotation();
        EXPECT_TRUE(std::isfinite(p.y) && std::isfinite(q.w) && std::isfinite(q.y)) << c.what;
    }

    // The same at a segment change: two flat nodes at one spot further on.
    PathRig r(AirplanePath::Once, {{0, 0, 0}, {50, 0, 0}, {50, 0, 0}, {100, 0, 0}});
    // With zero strength the inner points fall onto their nodes. All four points of the middle
    // segment are then at x = 50 and its derivative is zero throughout, while the segment before
    // it can still be flown.
    r.path.nodes[1]->tangentStrength = r.path.nodes[2]->tangentStrength = 0.0f;
    r.path.SetControlPoints();
    r.path.StartPath();
    engine::LogCapture log;
    for (int i = 0; i < 120 && r.path.enabled(); ++i)
        r.rig.w.Frames(1);
    // Exactly one line is expected: the path has to disable itself at the first failure instead of
    // logging again on each frame.
    EXPECT_EQ(log.Count("disabled: Subsequent Airplane Nodes may be at the same position"), 1);
    EXPECT_FALSE(r.path.enabled());
    EXPECT_TRUE(std::isfinite(r.Plane().x));
    EXPECT_LE(r.Plane().x, 50.0f + 1e-3f) << "left where it was";
}

TEST(AirplanePath, TheTriggerThatStartedItHearsTheStopAndMayStartItAgain) {
    PathRig r(AirplanePath::Once, {{0, 0, 0}, {30, 0, 0}});
    r.path.StartPath();
    // The 30 units take about 0.3 s, or 18 frames, so the path has stopped well before the second
    // StartPath. The restart needs no reset in between and must bring back the index and the
    // plane.
    r.rig.w.Frames(30);
    EXPECT_FALSE(r.path.Playing);
    r.path.StartPath();
    EXPECT_TRUE(r.path.Playing) << "again from node 0";
    EXPECT_EQ(r.path.Index, 0);
    EXPECT_EQ(r.Plane(), Vector3(0, 0, 0));
}

TEST(AirplanePath, RealisticSpeedKeepsAboveItsFloorAndComesBackAtTheStop) {
    PathRig r(AirplanePath::Once, {{0, 0, 0}, {200, 200, 0}, {400, 0, 0}});
    auto& realistic = r.object.AddComponent<zandrel::PathRealisticSpeed>();
    // The add-on takes its base from the path's speed when it is added, and that is the value it
    // has to restore at the stop.
    EXPECT_EQ(realistic.baseSpeed, 100.0f);
    r.path.StartPath();
    float lowest = 1e9f;
    while (r.path.Playing) {
        r.rig.w.Frames(1);
        // The speed is read after each frame, including the last, when it is already restored. A
        // low value can therefore only come from the flight itself.
        lowest = std::min(lowest, r.path.speed);
    }
    EXPECT_GE(lowest, 90.0f);
    EXPECT_LT(lowest, 100.0f) << "the climb slowed it";
    EXPECT_EQ(r.path.speed, 100.0f) << "restored at the stop";
}

TEST(AirplanePath, TheKeyedAddOnsActOnlyInTheDeveloperConfiguration) {
    for (const bool developer : {false, true}) {
        PathRig r(AirplanePath::Once, {{0, 0, 0}, {300, 0, 0}});
        // The setting is in place before the add-ons exist, so they meet it whether they read it
        // at their start or at the key press.
        if (developer) r.rig.w->settings().Set("developer", "true");
        r.object.AddComponent<zandrel::PathStarter>();
        auto& roll = r.object.AddComponent<zandrel::PathBarrelRoll>();
        r.rig.w.Frames(1);
        auto& input = *r.rig.w->GetSystem<engine::Input>();
        input.FeedKey("Space", true);
        r.rig.w.Frames(1);
        input.FeedKey("Space", false);
        EXPECT_EQ(r.path.Playing, developer) << "the space bar is the ollie key in play";
        input.FeedKey("B", true);
        r.rig.w.Frames(1);
        input.FeedKey("B", false);
        EXPECT_EQ(roll.rolling, developer);
        if (!developer) continue;
        r.rig.w.Frames(30, 0.05);
        // A full turn in 2 s is 180 degrees a second, so 1.5 s plus one step of 0.05 s give 279.
        // The tolerance of 20 covers about two steps of 9 degrees either way.
        EXPECT_NEAR(r.path.RollOffset, 360.0f * 0.5f * (1.5f + 0.05f), 20.0f) << "linear over 2 s";
        // Another second takes the roll past its 2 s, and the offset must end at 0 rather than
        // 360. The path of 300 units lasts about 3 s, so this still happens in flight.
        r.rig.w.Frames(20, 0.05);
        EXPECT_FALSE(roll.rolling);
        EXPECT_EQ(r.path.RollOffset, 0.0f);
    }
}

TEST(AirplanePath, AnAircraftLeftVisibleAtTheStopFallsUnderGravity) {
    PathRig r(AirplanePath::Once, {{0, 100, 0}, {50, 100, 0}});
    // The plane has to stay visible after the stop for the fall to begin.
    r.path.deactivatePlaneOnStop = false;
    auto& fall = r.object.AddComponent<zandrel::PathFreeFall>();
    r.rig.w.Frames(1);
    r.path.StartPath();
    while (r.path.Playing)
        r.rig.w.Frames(1);
    EXPECT_TRUE(fall.falling);
    const Vector3 stop = r.Plane();
    // Sixty frames are one second. At 9.81 the drop would be about 4.9 units, and at the flying
    // speed the way forward about 100, so both limits leave room for the step size.
    r.rig.w.Frames(60);
    EXPECT_LT(r.Plane().y, stop.y - 3.0f);
    EXPECT_GT(r.Plane().x, stop.x + 50.0f) << "it keeps its way forward";
    r.path.StartPath();
    // The fall is checked one frame after StartPath, so the add-on may notice the new flight in
    // its own update.
    r.rig.w.Frames(1);
    EXPECT_FALSE(fall.falling) << "flying again ends the fall";
}

}  // namespace

namespace {

// The chopper pieces' helicopter, as the generator makes it.
TEST(AirplanePath, TheChopperPiecesHelicopterFliesItsLoopNoseFirst) {
    LevelRig rig;
    engine::SceneObject* fly = rig.Make("Prefabs/Props/HelicopterFlyby");
    ASSERT_TRUE(fly);
    auto* path = fly->GetComponent<AirplanePath>();
    ASSERT_TRUE(path && path->plane);
    // The capture opens before the first frame, so a warning at the prefab's start counts as well
    // as one in the minute of flight.
    engine::LogCapture log;
    rig.w.Frames(1);
    ASSERT_TRUE(path->Playing) << "it plays from the level's start";
    Vector3 last = path->plane->position();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        rig.w.Frames(1);
        const Vector3 now = path->plane->position();
        const Vector3 moved = now - last;
        last = now;
        ASSERT_TRUE(path->Playing) << "a loop flies for ever";
        // The distance between two frames is the straight chord, which is shorter than the curved
        // way flown. A quarter of the speed is allowed for that.
        EXPECT_NEAR(glm::length(moved) * 60.0f, path->speed, path->speed * 0.25f);
        // Normalising a zero vector gives NaN, so a frame without movement is skipped. The limit
        // of 0.95 lets the nose point about 18 degrees away from the movement.
        if (glm::length(moved) > 0.0f) {
            EXPECT_GT(glm::dot(glm::normalize(moved), path->plane->forward()), 0.95f)
                << "nose along its way, frame " << frame;
        }
        EXPECT_LT(std::fabs(path->TurnRollAngle), 90.0f);
    }
    // The streamed message is only evaluated when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
