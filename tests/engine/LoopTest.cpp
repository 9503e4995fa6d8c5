/*
 * Runs the engine's frame loop through TestWorld and checks what components see of it: fixed steps
 * against real time, the order of lifecycle callbacks, which components are walked, and what
 * happens when one throws. Small components record their callbacks in counters or in a log owned
 * by the test, whose pointer must be set before the first callback. One further test covers
 * transforms, where changing the parent must not move the child.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using zandrel::testing::TestWorld;

struct StepCounter : engine::Component {
    int fixedSteps = 0;
    int updates = 0;
    float lastFixedDelta = 0;
    void FixedUpdate() override {
        ++fixedSteps;
        lastFixedDelta = world().clock().fixedDeltaTime();
    }
    void Update() override { ++updates; }
};

struct FixedStepCase {
    float scale;
    // googletest finds this by argument lookup and prints the scale in test output instead of the
    // raw bytes.
    friend void PrintTo(const FixedStepCase& c, std::ostream* os) { *os << "scale " << c.scale; }
};

class FixedStepTest : public ::testing::TestWithParam<FixedStepCase> {};

// Time scale changes the length of a step, not the number of steps. At scale 0.2, one real second
// still gives 50 steps, each of 0.004 s, so scaled time reaches 0.2 while unscaled time reaches 1.
TEST_P(FixedStepTest, FiftyStepsPerRealSecondWithTheScaledDelta) {
    TestWorld w;
    auto& counter = w->CreateObject("Counter").AddComponent<StepCounter>();
    w->clock().SetTimeScale(GetParam().scale);
    w.RunFor(1.0);
    EXPECT_EQ(counter.fixedSteps, 50);
    EXPECT_FLOAT_EQ(counter.lastFixedDelta, 0.02f * GetParam().scale);
    EXPECT_NEAR(w->clock().fixedTime(), GetParam().scale, 1e-4);
    EXPECT_NEAR(w->clock().time(), GetParam().scale, 1e-4);
    EXPECT_NEAR(w->clock().unscaledTime(), 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepTest,
                         ::testing::Values(FixedStepCase{1.0f}, FixedStepCase{0.2f},
                                           FixedStepCase{0.00001f}));

TEST(Loop, LongFramesAreClampedAndStepsCatchUp) {
    TestWorld w;
    auto& counter = w->CreateObject("Counter").AddComponent<StepCounter>();
    w->RunFrame(5.0);  // a stall: counts as 0.25 s
    // 0.25 / 0.02 is 12.5, so 12 whole steps run within the one frame, followed by a single
    // Update. Without the clamp, 5 s would ask for 250.
    EXPECT_EQ(counter.fixedSteps, 12);
    EXPECT_EQ(counter.updates, 1);
    EXPECT_NEAR(w->clock().unscaledTime(), 0.25, 1e-9);
}

struct Lifecycle : engine::Component {
    std::vector<std::string>* log = nullptr;
    void Awake() override { log->push_back("Awake"); }
    void OnEnable() override { log->push_back("OnEnable"); }
    void Start() override { log->push_back("Start"); }
    void Update() override {
        // Repeated updates collapse into one entry, so the expected log does not depend on the
        // number of frames run.
        if (log->empty() || log->back() != "Update") log->push_back("Update");
    }
    void OnDisable() override { log->push_back("OnDisable"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

TEST(Loop, CallbacksComeInTheEngineOrder) {
    TestWorld w;
    std::vector<std::string> log;
    auto& object = w->CreateObject("Thing");
    // The object must be inactive before the component is added; otherwise Awake would run while
    // log is still null.
    object.SetActive(false);
    auto& c = object.AddComponent<Lifecycle>();
    c.log = &log;
    EXPECT_TRUE(log.empty()) << "an inactive object wakes on activation";
    object.SetActive(true);
    w.Frames(2);
    // Switching off and on again gives OnDisable and OnEnable at once, with no second Awake.
    object.SetActive(false);
    object.SetActive(true);
    w->Destroy(object);
    EXPECT_EQ(w->Find("Thing"), nullptr) << "a destroyed object is not found any more";
    engine::Ref<engine::SceneObject> handle(object);
    EXPECT_TRUE(handle) << "deletion waits for the end of the frame";
    // The log shows no Update between the last OnEnable and OnDisable, so a destroyed object is
    // not updated in its final frame. After this line object and c refer to something deleted and
    // must not be used.
    w.Frames(1);
    EXPECT_FALSE(handle);
    const std::vector<std::string> expected{"Awake",     "OnEnable", "Start",     "Update",
                                            "OnDisable", "OnEnable", "OnDisable", "OnDestroy"};
    EXPECT_EQ(log, expected);
}

// The frame walks the components that update, as they start, stop and come
// back, always in the order they were made.
struct Named : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    engine::SceneObject* wakes = nullptr;  // enabled during this one's Update
    void Update() override {
        log->push_back(name);
        if (wakes) wakes->SetActive(true);
    }
    void FixedUpdate() override { log->push_back(name + "-fixed"); }
};

struct StaticThing : engine::Component {};

TEST(Loop, UpdatesReachWhatIsLiveInCreationOrderAndSkipWhatNeverUpdates) {
    TestWorld w;
    std::vector<std::string> log;
    std::vector<Named*> named;
    std::vector<engine::SceneObject*> objects;
    for (const char* name : {"a", "b", "c"}) {
        engine::SceneObject& o = w->CreateObject(name);
        // These 300 components override no callback; the count of 3 below shows that they do not
        // stay in the walk.
        for (int i = 0; i < 100; ++i)
            o.AddComponent<StaticThing>();
        Named& n = o.AddComponent<Named>();
        n.log = &log;
        n.name = name;
        named.push_back(&n);
        objects.push_back(&o);
    }
    // A frame of zero length runs no fixed step, so the log holds only Update entries.
    w->RunFrame(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(w->updatingComponents(), 3u) << "scenery without an Update is dropped";

    log.clear();
    // Two ways out of the walk: disabling the component itself, and deactivating its object.
    named[0]->SetEnabled(false);
    objects[1]->SetActive(false);
    w->RunFrame(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
    EXPECT_EQ(w->updatingComponents(), 1u);

    // Back in their places, not at the end; one woken during the walk
    // joins from the next walk on.
    log.clear();
    objects[1]->SetActive(true);
    // Object a is left inactive with its component enabled, and c activates it during c's Update.
    // The walk has already passed a's place, so this frame logs only b and c.
    named[2]->wakes = objects[0];
    named[0]->SetEnabled(true);
    objects[0]->SetActive(false);
    w->RunFrame(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
    log.clear();
    named[2]->wakes = nullptr;
    // Now the frame is long enough for one fixed step, and all FixedUpdate calls come before the
    // first Update.
    w->RunFrame(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"a-fixed", "b-fixed", "c-fixed", "a", "b", "c"}));

    log.clear();
    w->Destroy(*objects[1]);
    // Two frames, because b is deleted at the end of the first: it must be absent both while
    // waiting for deletion and afterwards.
    w->RunFrame(0.0);
    w->RunFrame(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "a", "c"}));
    EXPECT_EQ(w->updatingComponents(), 2u);
}

TEST(Loop, ReparentingKeepsTheWorldPose) {
    TestWorld w;
    auto& parent = w->CreateObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    auto& child = w->CreateObject("Child");
    child.transform().SetPosition({1, 2, 3});
    child.transform().SetParent(&parent.transform());
    EXPECT_NEAR(glm::distance(child.transform().position(), engine::Vector3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_EQ(parent.transform().Find("Child"), &child.transform());
    // The parent moves 10 along world x, so the child goes from 1 to 11. The parent's 90 degree
    // turn does not affect a move made in world space.
    parent.transform().SetPosition({20, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 11.0f, 1e-5f);
}

TEST(Loop, ExceptionsInCallbacksAreLoggedNotThrown) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    TestWorld w;
    engine::LogCapture logs;
    w->CreateObject("Bad").AddComponent<Thrower>();
    // Two frames, so the loop must also survive the frame after the first exception.
    EXPECT_NO_THROW(w.Frames(2));
    EXPECT_TRUE(logs.Contains("Update of Bad failed: boom"));
}

}  // namespace
