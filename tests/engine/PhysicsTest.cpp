/*
 * Runs the physics system against a park prefab in a test world: ray queries, trigger and
 * collision events, joints, layer rules and bodies switched between kinematic and simulated. Each
 * test builds its own Park, adds objects to it and then either calls SyncTransforms and casts rays
 * or runs fixed steps of 0.02 s. Recorder components note what their object was told and in which
 * step, and Mover pushes an object along by code. Expected steps and heights follow from the
 * positions, sizes and speeds set in the tests, so changing one of those numbers means working out
 * the others again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using engine::Vector3;

namespace {

constexpr std::uint32_t kSkaterMask = 512;  // layer 9 alone

// The world is declared before the reference because members are initialised in that order and
// physics is looked up in w.
struct Park {
    zandrel::testing::TestWorld w;
    engine::PhysicsSystem& physics;
    engine::SceneObject* park = nullptr;

    Park() : physics(*w->GetSystem<engine::PhysicsSystem>()) {
        engine::RegisterEngineComponents(w->resources().registry());
        park = w->resources().Instantiate("Prefabs/Test/Park");
        // Brings the colliders to the prefab's placement, so rays can be cast before a single step
        // has run.
        physics.SyncTransforms();
    }
};

// Records every event a component receives, with the step it came in.
struct Recorder : engine::Component {
    // Filled together by Note, so events[i] came in step steps[i]. Only trigger events go in here;
    // collisions are just counted.
    std::vector<std::string> events;
    std::vector<std::int64_t> steps;
    int collisions = 0;
    std::string lastCollisionTag;
    // Stores the kind and the other object's name, such as "enter SpeedUp", which is the text
    // Count looks for.
    void Note(const std::string& what, engine::Collider& other) {
        events.push_back(what + " " + other.gameObject().name());
        steps.push_back(world().clock().fixedStepCount());
    }
    void OnTriggerEnter(engine::Collider& o) override { Note("enter", o); }
    void OnTriggerStay(engine::Collider& o) override { Note("stay", o); }
    void OnTriggerExit(engine::Collider& o) override { Note("exit", o); }
    void OnCollisionEnter(const engine::Collision& c) override {
        ++collisions;
        lastCollisionTag = c.gameObject().tag();
    }
    // rfind with position 0 matches only at the start of the text, so each event adds 1 or 0. The
    // match is by prefix: "enter" alone would count enters from all objects.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events)
            n += e.rfind(prefix, 0) == 0;
        return n;
    }
};

// Moves its object along x in its FixedUpdate, as the skater moves itself.
struct Mover : engine::Component {
    float speedPerStep = 0.25f;
    // Stays -1 until the first FixedUpdate.
    std::int64_t lastStep = -1;
    void FixedUpdate() override {
        // Writes the transform directly and sets no velocity, so physics has to pick up the new
        // position from the object.
        transform().SetPosition(transform().position() + Vector3(speedPerStep, 0, 0));
        lastStep = world().clock().fixedStepCount();
    }
};

}  // namespace

TEST(Physics, ParkRaysReturnTagNormalAndObject) {
    Park p;
    struct Case {
        const char* what;
        Vector3 origin, dir;
        float length;
        const char* object;
        const char* tag;
        Vector3 normal;
        // Negative marks a case without an exact answer. The quarter pipe uses it, and then its
        // zero normal is not looked at either.
        float distance;
    };
    const Vector3 down{0, -1, 0};
    // Normal of a slope that rises 1 for every 3 along x. The stairs fall at the same rate, so
    // theirs is (2, 6, 0) normalised.
    const Vector3 kickerNormal = glm::normalize(Vector3(-1, 3, 0));
    const Case cases[] = {
        {"flat ground", {0, 5, 0}, down, 10, "StartDeck", "ground", {0, 1, 0}, 5},
        {"kicker slope", {11.5f, 5, 0}, down, 10, "Kicker", "ground", kickerNormal, 4.5f},
        {"manual pad", {21, 2, 0}, down, 4, "ManualPad", "ground", {0, 1, 0}, 1.7f},
        {"low wall face", {27, 0.1f, 0}, {1, 0, 0}, 3, "LowWall", "wall", {-1, 0, 0}, 1},
        {"high wall face", {356, -3, 0}, {1, 0, 0}, 10, "HighWall", "wall", {-1, 0, 0}, 4},
        {"rail top", {34, 2, -1}, down, 4, "Rail", "grindCollision", {0, 1, 0}, 1.35f},
        {"ceiling underside", {115, 1, 0}, {0, 1, 0}, 4, "Ceiling", "ceiling", {0, -1, 0}, 2},
        {"layer surface", {133, 2, 0}, down, 5, "LayerBoundary", "layer", {0, 1, 0}, 2.95f},
        {"lower deck", {140, 0, 0}, down, 5, "LowerDeck", "ground", {0, 1, 0}, 2},
        {"stairs slope",
         {77.5f, 2, 0},
         down,
         5,
         "Stairs",
         "ground",
         glm::normalize(Vector3(2, 6, 0)),
         3},
        {"breakable ramp", {64, 0.3f, 0}, {1, 0, 0}, 5, "BreakableRamp", "wall", {-1, 0, 0}, 2},
        {"quarter pipe foot", {183.9f, 3, 0}, down, 6, "QuarterPipe", "vert", {0, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RaycastHit hit;
        ASSERT_TRUE(p.physics.Raycast(c.origin, c.dir, c.length, kSkaterMask, hit));
        EXPECT_EQ(hit.gameObject().name(), c.object);
        EXPECT_EQ(hit.gameObject().tag(), c.tag);
        // The hit names the object that holds the collider, a direct child of the prefab's root,
        // and not the root itself.
        EXPECT_EQ(hit.gameObject().parent(), p.park);
        if (c.distance >= 0) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
            // The directions are unit vectors, so origin + dir * distance is the expected point.
            EXPECT_NEAR(glm::length(hit.point - (c.origin + c.dir * c.distance)), 0, 1e-3f);
            // A dot product of 0.975 or more allows about 13 degrees between the two normals.
            EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1, 0.025f)
                << "the rail's top is a faceted edge";
        } else {
            EXPECT_LT(hit.normal.x, -0.5f);  // the curve faces back down the park
        }
    }
}

TEST(Physics, RaysMissWhatTheMaskOrTheirLengthExcludes) {
    Park p;
    engine::RaycastHit hit;
    EXPECT_FALSE(p.physics.Raycast({0, 5, 0}, {0, -1, 0}, 10, 1u << 0, hit))
        << "layer 0 holds only triggers";
    // The deck's top is at y = 0, so a ray of 4.9 from y = 5 ends 0.1 above it.
    EXPECT_FALSE(p.physics.Raycast({0, 5, 0}, {0, -1, 0}, 4.9f, kSkaterMask, hit)) << "too short";
    EXPECT_FALSE(p.physics.Raycast({0, 5, 0}, {0, -1, 0}, 0, kSkaterMask, hit))
        << "a ray of length 0";
    // Starts half a unit under the deck's top and leaves through it. A collider is not hit from
    // its inner side.
    EXPECT_FALSE(p.physics.Raycast({0, -0.5f, 0}, {0, 1, 0}, 3, kSkaterMask, hit))
        << "from inside: back faces pass";

    // Triggers only when asked: the checkpoint's volume sits above the deck.
    ASSERT_TRUE(p.physics.Raycast({0, 5, 0}, {0, -1, 0}, 10, ~0u, hit));
    EXPECT_EQ(hit.gameObject().name(), "StartDeck");
    ASSERT_TRUE(
        p.physics.Raycast({0, 5, 0}, {0, -1, 0}, 10, ~0u, hit, engine::QueryTriggers::Collide));
    EXPECT_EQ(hit.gameObject().tag(), "checkpoint");
    EXPECT_EQ(hit.gameObject().parent()->name(), "Checkpoint") << "its data sits on the parent";

    std::vector<engine::RaycastHit> all;
    // Hits come back ordered from near to far, and the return value is their number.
    ASSERT_EQ(
        p.physics.RaycastAll({34, 2, -1}, {0, -1, 0}, 4, ~0u, all, engine::QueryTriggers::Collide),
        3);
    EXPECT_EQ(all[0].gameObject().name(), "RailGrindA");
    EXPECT_EQ(all[1].gameObject().name(), "Rail");
    EXPECT_EQ(all[2].gameObject().name(), "StartDeck");
}

TEST(Physics, MovedAndRelayeredCollidersFollowTheirObject) {
    Park p;
    engine::SceneObject* pad = p.park->Find("ManualPad");
    pad->transform().SetPosition({-10, 0.15f, 0});
    pad->transform().SetLocalScale({6, 1, 3});
    // Without this call the ray below would test the pad's former place and size, since no step
    // runs in this test.
    p.physics.SyncTransforms();
    engine::RaycastHit hit;
    ASSERT_TRUE(p.physics.Raycast({-10, 5, 0}, {0, -1, 0}, 10, kSkaterMask, hit));
    EXPECT_EQ(hit.gameObject().name(), "ManualPad");
    // The pad's shape is one unit high before scaling, so a y scale of 1 puts its top at 0.15 +
    // 0.5 = 0.65.
    EXPECT_NEAR(hit.point.y, 0.65f, 1e-3f) << "the new scale is baked in";
    // Layer 3 is not in kSkaterMask, so the same ray now goes through the pad and hits the deck
    // beneath.
    pad->SetLayer(3);
    p.physics.SyncTransforms();
    ASSERT_TRUE(p.physics.Raycast({-10, 5, 0}, {0, -1, 0}, 10, kSkaterMask, hit));
    EXPECT_EQ(hit.gameObject().name(), "StartDeck");
}

TEST(Physics, KinematicBodyMeetsTriggersOnceEachAfterTheFixedStep) {
    Park p;
    // A board collider: a trigger on a kinematic body, moved by its own step.
    engine::SceneObject& board = p.w->CreateObject("Board");
    board.transform().SetPosition({2, 0.5f, 0});
    auto& body = board.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    auto& box = board.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Half the width, 0.4, widens the volume's 3.5..4.5 on both sides. That gives the range of 3.1
    // to 4.9 in which the board's centre counts as inside.
    box.size = {0.8f, 0.2f, 0.3f};
    box.Rebuild();  // fields changed after the component came up
    auto& mover = board.AddComponent<Mover>();
    // Both sides of the pair get a recorder, because each object is told about the other.
    auto& boardLog = board.AddComponent<Recorder>();
    auto& volumeLog = p.park->Find("SpeedUp")->AddComponent<Recorder>();

    p.w.RunFor(0.6, 0.02);  // 30 steps: x from 2 to 9.5 passes the volume at 3.5..4.5
    EXPECT_EQ(boardLog.Count("enter SpeedUp"), 1);
    EXPECT_EQ(boardLog.Count("exit SpeedUp"), 1);
    EXPECT_EQ(volumeLog.Count("enter Board"), 1);
    EXPECT_EQ(volumeLog.Count("exit Board"), 1);
    // Overlapping from x in (3.1, 4.9): 7 steps inside, the first being the enter.
    EXPECT_EQ(boardLog.Count("stay SpeedUp"), 6);
    ASSERT_FALSE(boardLog.events.empty());
    EXPECT_EQ(boardLog.events.front(), "enter SpeedUp");
    EXPECT_EQ(boardLog.events.back(), "exit SpeedUp");
    // Delivered in the step whose FixedUpdate made the overlap (x = 3.25 after 5 moves).
    EXPECT_EQ(boardLog.steps.front(), 5);
    EXPECT_EQ(mover.lastStep, 30);
    // Both sides hear of every enter, stay and exit in the same steps.
    EXPECT_EQ(volumeLog.steps, boardLog.steps);
    // The pair is forgotten after its exit, so nothing is left to report later.
    EXPECT_EQ(p.physics.triggerPairCount(), 0u);
}

TEST(Physics, FallingBodyMeetsATriggerOnceAndLands) {
    Park p;
    engine::SceneObject& volume = p.w->CreateObject("Window");
    volume.transform().SetPosition({-5, 3, 0});
    volume.SetTag("camera");
    auto& v = volume.AddComponent<engine::BoxCollider>();
    v.isTrigger = true;
    // Spans y from 2.5 to 3.5. With a radius of 0.25 the ball overlaps while its centre is between
    // 3.75 and 2.25, so it starts clear above at 6 and is out again before it lands.
    v.size = {2, 1, 2};
    v.Rebuild();
    auto& windowLog = volume.AddComponent<Recorder>();

    engine::SceneObject& ball = p.w->CreateObject("Ball");
    ball.transform().SetPosition({-5, 6, 0});
    ball.SetLayer(9);
    ball.AddComponent<engine::SphereCollider>().radius = 0.25f;
    ball.AddComponent<engine::Rigidbody>();
    auto& ballLog = ball.AddComponent<Recorder>();

    p.w.RunFor(3.0, 0.02);
    EXPECT_EQ(windowLog.Count("enter Ball"), 1);
    EXPECT_EQ(windowLog.Count("exit Ball"), 1);
    EXPECT_EQ(ballLog.Count("enter Window"), 1);
    EXPECT_EQ(ballLog.Count("exit Window"), 1);
    // One stay in every step between the enter and the exit, never two in one step.
    ASSERT_GE(windowLog.events.size(), 3u);
    EXPECT_EQ(windowLog.events.front(), "enter Ball");
    EXPECT_EQ(windowLog.events.back(), "exit Ball");
    const std::int64_t entered = windowLog.steps.front(), left = windowLog.steps.back();
    EXPECT_GT(left - entered, 1);
    // The steps strictly between the enter and the exit: an enter in step 5 and an exit in step 12
    // would leave 6 stays.
    EXPECT_EQ(windowLog.Count("stay Ball"), left - entered - 1);
    // Leaves out the first and last entries, the enter and the exit. Event i has to fall in step
    // entered + i, so no step is missed or doubled.
    for (std::size_t i = 1; i + 1 < windowLog.steps.size(); ++i)
        EXPECT_EQ(windowLog.steps[i], entered + static_cast<std::int64_t>(i));
    EXPECT_EQ(ballLog.steps, windowLog.steps);
    // At least one, since a ball that bounces may touch the deck more than once.
    EXPECT_GE(ballLog.collisions, 1);
    EXPECT_EQ(ballLog.lastCollisionTag, "ground");
    // At rest the centre is one radius above the deck.
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.05f);
}

TEST(Physics, StaticGeometryDoesNotMeetStaticTriggers) {
    Park p;
    auto& log = p.park->Find("StartDeck")->AddComponent<Recorder>();
    p.w.RunFor(0.2, 0.02);
    EXPECT_TRUE(log.events.empty())
        << "the checkpoint and sound volumes rest on the deck without a body";
}

TEST(Physics, DisabledColliderSendsNoExitAndLeavesNoPair) {
    Park p;
    engine::SceneObject& probe = p.w->CreateObject("Probe");
    probe.transform().SetPosition({4, 1.5f, 0});
    probe.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& box = probe.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    auto& log = probe.AddComponent<Recorder>();
    // Two steps with the probe already inside the volume: the enter comes without any movement.
    p.w.RunFor(0.04, 0.02);
    EXPECT_EQ(log.Count("enter SpeedUp"), 1);
    // Switching the collider off drops the overlap silently. Code that undoes something on exit is
    // not told in this case.
    box.SetEnabled(false);
    p.w.RunFor(0.04, 0.02);
    EXPECT_EQ(log.Count("exit SpeedUp"), 0);
    box.SetEnabled(true);
    p.w.RunFor(0.02, 0.02);
    // The count runs over the whole test, so 2 means one enter from before and one new.
    EXPECT_EQ(log.Count("enter SpeedUp"), 2) << "a fresh overlap once enabled again";
}

TEST(Physics, DroppedRagdollComesToRestOnTheGround) {
    Park p;
    // Hips with two legs on cone-twist joints, dropped tumbling onto the deck.
    auto segment = [&](const char* name, Vector3 pos) -> engine::Rigidbody& {
        engine::SceneObject& o = p.w->CreateObject(name);
        o.SetLayer(10);
        o.transform().SetPosition(pos);
        auto& cap = o.AddComponent<engine::CapsuleCollider>();
        cap.radius = 0.12f;
        cap.height = 0.6f;
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.mass = 5;
        rb.drag = 0.05f;
        rb.angularDrag = 0.2f;
        // The mass and drag fields are set after the component was added; this call hands them to
        // the body.
        rb.ApplySettings();
        return rb;
    };
    engine::Rigidbody& hips = segment("Hips", {-10, 3, 0});
    engine::Rigidbody& left = segment("LeftLeg", {-10.15f, 2.4f, 0});
    engine::Rigidbody& right = segment("RightLeg", {-9.85f, 2.4f, 0});
    for (engine::Rigidbody* leg : {&left, &right}) {
        auto& j = leg->gameObject().AddComponent<engine::ConeTwistJoint>();
        // In the leg's own space, so each joint sits at y = 2.4 + 0.3 = 2.7, halfway up to the
        // centre of the hips at 3.
        j.anchor = {0, 0.3f, 0};
        j.axis = {0, 1, 0};
        j.connectedBody = &hips;  // the joint is made at the next step
    }
    auto& hipsLog = hips.gameObject().AddComponent<Recorder>();
    // An impulse is divided by the mass, so (30, 20, 0) on 5 adds (6, 4, 0) to the velocity of the
    // hips. The torque sets them spinning, so the fall is not a straight drop.
    hips.AddForce({30, 20, 0}, engine::ForceMode::Impulse);
    hips.AddTorque({0, 0, 5}, engine::ForceMode::Impulse);

    p.w.RunFor(8.0, 0.02);
    for (engine::Rigidbody* rb : {&hips, &left, &right}) {
        SCOPED_TRACE(rb->gameObject().name());
        EXPECT_LT(glm::length(rb->velocity()), 0.05f);
        const float y = rb->transform().position().y;
        // Above 0 means the segment has not sunk into the deck, below 0.5 that it is not hanging
        // or propped up. A capsule lying flat has its centre at its radius, 0.12.
        EXPECT_GT(y, 0.0f);
        EXPECT_LT(y, 0.5f);
    }
    // Leg and hips start about 0.62 apart (0.15 sideways, 0.6 down), so 0.8 leaves room for
    // bending but not for a leg that came off.
    EXPECT_LT(glm::distance(left.transform().position(), hips.transform().position()), 0.8f)
        << "the joint held";
    EXPECT_GE(hipsLog.collisions, 1);
}

TEST(Physics, KinematicSwitchHandsTheBodyToTheSimulation) {
    Park p;
    engine::SceneObject& crate = p.w->CreateObject("Crate");
    crate.SetLayer(9);
    crate.transform().SetPosition({-15, 4, 0});
    crate.AddComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    auto& rb = crate.AddComponent<engine::Rigidbody>();
    // Set before the first step runs, so gravity has no chance to move the crate.
    rb.SetKinematic(true);
    p.w.RunFor(0.5, 0.02);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 4.0f) << "kinematic: held where code puts it";
    rb.SetKinematic(false);
    p.w.RunFor(2.0, 0.02);
    // Once simulated, the crate falls and rests with its centre half its height, 0.25, above the
    // deck.
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.05f);
}

TEST(Physics, LayersThatDoNotMeetPassThroughEachOther) {
    Park p;
    // A ball on layer 10 over the deck (layer 9) and inside a speed volume's
    // path: with 9 and 10 kept apart it falls through the deck.
    p.physics.SetLayerCollision(9, 10, false);
    // Asked with the layers swapped: the rule belongs to the pair, whichever is named first.
    EXPECT_FALSE(p.physics.GetLayerCollision(10, 9));
    engine::SceneObject& ball = p.w->CreateObject("Ball");
    ball.SetLayer(10);
    ball.transform().SetPosition({-5, 1, 0});
    ball.AddComponent<engine::SphereCollider>().radius = 0.25f;
    ball.AddComponent<engine::Rigidbody>();
    auto& ballLog = ball.AddComponent<Recorder>();
    p.w.RunFor(1.0, 0.02);
    EXPECT_EQ(ballLog.collisions, 0);
    // The deck's top is at 0, so a centre below -1 means the ball went right through.
    EXPECT_LT(ball.transform().position().y, -1.0f);

    // A kinematic probe parked in the speed volume meets it only while its layer does.
    engine::SceneObject* speed = p.park->Find("SpeedUp");
    ASSERT_NE(speed, nullptr);
    engine::SceneObject& probe = p.w->CreateObject("Probe");
    probe.SetLayer(11);
    probe.transform().SetPosition({4, 1.5f, 0});
    probe.AddComponent<engine::Rigidbody>().SetKinematic(true);
    probe.AddComponent<engine::BoxCollider>().isTrigger = true;
    auto& probeLog = probe.AddComponent<Recorder>();
    // The layer is read from the volume itself, so the test does not depend on which layer the
    // prefab puts it on.
    p.physics.SetLayerCollision(speed->layer(), 11, false);
    p.w.RunFor(0.1, 0.02);
    EXPECT_TRUE(probeLog.events.empty());
    engine::RaycastHit hit;
    EXPECT_TRUE(
        p.physics.Raycast({4, 3, 0}, {0, -1, 0}, 3, 1u << 11, hit, engine::QueryTriggers::Collide))
        << "queries see every layer of their mask whatever the layer rules";
    EXPECT_EQ(hit.gameObject().name(), "Probe");
    // Allowing the pair again is enough for the parked probe: the first of the two steps brings
    // the enter and the second the stay.
    p.physics.SetLayerCollision(speed->layer(), 11, true);
    p.w.RunFor(0.04, 0.02);
    EXPECT_EQ(probeLog.Count("enter SpeedUp"), 1);
    EXPECT_EQ(probeLog.Count("stay SpeedUp"), 1);
}

TEST(Physics, AMovingVolumeMeetsAStillBodyOnceEach) {
    Park p;
    // A volume without a body, moved by code each step (a mover's sensor),
    // passes over a kinematic box that stays put.
    engine::SceneObject& sensor = p.w->CreateObject("Sensor");
    sensor.SetTag("camera");
    // Starting at -12.1 keeps the sensor off the edges of the overlap. From -12 the steps of 0.25
    // would land exactly on -10.75 and -9.25, where touching or not could go either way.
    sensor.transform().SetPosition({-12.1f, 1.5f, 0});
    auto& v = sensor.AddComponent<engine::BoxCollider>();
    v.isTrigger = true;
    v.Rebuild();
    sensor.AddComponent<Mover>();
    auto& sensorLog = sensor.AddComponent<Recorder>();

    engine::SceneObject& crate = p.w->CreateObject("Crate");
    crate.SetLayer(9);
    crate.transform().SetPosition({-10, 1.5f, 0});
    crate.AddComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    crate.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& crateLog = crate.AddComponent<Recorder>();

    p.w.RunFor(0.6, 0.02);  // x from -12.1 to -4.6: overlapping while x is in (-10.75, -9.25)
    EXPECT_EQ(sensorLog.Count("enter Crate"), 1);
    EXPECT_EQ(sensorLog.Count("exit Crate"), 1);
    EXPECT_EQ(crateLog.Count("enter Sensor"), 1);
    EXPECT_EQ(crateLog.Count("exit Sensor"), 1);
    // Inside from x = -10.6 (step 6) to x = -9.35 (step 11): one enter and five stays.
    EXPECT_EQ(sensorLog.Count("stay Crate"), 5);
    ASSERT_FALSE(sensorLog.steps.empty());
    EXPECT_EQ(sensorLog.steps.front(), 6);
    // In step 12 x is -12.1 + 3 = -9.1, the first position past -9.25.
    EXPECT_EQ(sensorLog.steps.back(), 12);
    EXPECT_EQ(crateLog.steps, sensorLog.steps);
    // The sensor passes over without pushing the crate.
    EXPECT_FLOAT_EQ(crate.transform().position().x, -10.0f);
}

// A template may put two bodies on one object; the object stays one body, the
// second is ignored, and the simulation steps on (two made Bullet crash).
TEST(Physics, ASecondRigidbodyOnOneObjectIsIgnored) {
    Park p;
    engine::SceneObject& ball = p.w->CreateObject("Ball");
    ball.transform().SetPosition({-5, 6, 0});
    ball.SetLayer(9);
    ball.AddComponent<engine::CapsuleCollider>();
    // Both calls return a component, so the second Rigidbody exists on the object but never gets a
    // body in the simulation.
    auto& first = ball.AddComponent<engine::Rigidbody>();
    auto& second = ball.AddComponent<engine::Rigidbody>();
    p.w.RunFor(2.0, 0.02);
    // entry is set for the component that drives the body and stays null for the ignored one.
    EXPECT_NE(first.entry, nullptr);
    EXPECT_EQ(second.entry, nullptr);
    // The fall shows that the first body still works with the second component present.
    EXPECT_LT(ball.transform().position().y, 6.0f);
}
