/*
 * Runs coroutine routines in a test world and checks when they wait, go on and stop. A Waiter
 * component supplies the coroutines; a test starts one through StartRoutine, advances the world by
 * seconds or frames, then reads the component's fields and the world's count of live routines.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using zandrel::testing::TestWorld;

struct Waiter : engine::Component {
    bool fired = false;
    int steps = 0;
    engine::RoutineHandle handle;
    // The flag is set only past the wait, so a routine stopped halfway leaves it false.
    engine::Routine WaitScaled(double seconds) {
        co_await engine::WaitForSeconds(seconds);
        fired = true;
    }
    engine::Routine Nested() {
        co_await Inner();
        ++steps;
        co_await engine::NextFrame();
        ++steps;
    }
    engine::Routine Inner() {
        co_await engine::NextFrame();
        ++steps;
    }
};

TEST(Routines, ScaledWaitFollowsTheTimeScale) {
    TestWorld w;
    auto& waiter = w->CreateObject("Waiter").AddComponent<Waiter>();
    // Set before the start. At 14.9 real seconds 2.98 scaled ones have passed, at 15.1 it is 3.02,
    // so the two checks close in on the 3.0 from both sides.
    w->clock().SetTimeScale(0.2f);
    waiter.handle = waiter.StartRoutine(waiter.WaitScaled(3.0));
    w.RunFor(14.9);
    EXPECT_FALSE(waiter.fired) << "3 scaled seconds at 0.2 take 15 real seconds";
    w.RunFor(0.2);
    EXPECT_TRUE(waiter.fired);
}

TEST(Routines, StoppingCancels) {
    TestWorld w;
    auto& waiter = w->CreateObject("Waiter").AddComponent<Waiter>();
    waiter.handle = waiter.StartRoutine(waiter.WaitScaled(1.0));
    w.RunFor(0.5);
    EXPECT_TRUE(w->routines().IsRunning(waiter.handle));
    waiter.StopRoutine(waiter.handle);
    // Takes the total to 1.5 seconds, past the 1.0 the wait needed, so an unset flag means
    // cancelled and not merely early.
    w.RunFor(1.0);
    EXPECT_FALSE(waiter.fired);
    EXPECT_EQ(w->routines().Count(), 0u);
}

TEST(Routines, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    TestWorld w;
    auto& a = w->CreateObject("A");
    auto& b = w->CreateObject("B");
    auto& waiterA = a.AddComponent<Waiter>();
    auto& waiterB = b.AddComponent<Waiter>();
    waiterA.StartRoutine(waiterA.WaitScaled(0.5));
    waiterB.StartRoutine(waiterB.WaitScaled(0.5));
    a.SetActive(false);
    w->Destroy(b);
    w.RunFor(1.0);
    // Only A's component is read from here on, as B's went with its object; B's routine is covered
    // by the count.
    EXPECT_FALSE(waiterA.fired);
    EXPECT_EQ(w->routines().Count(), 0u);
    a.SetActive(true);
    EXPECT_FALSE(waiterA.fired) << "a routine does not resume on reactivation";
}

TEST(Routines, NestedRoutinesRunToTheirEndBeforeTheCaller) {
    TestWorld w;
    auto& waiter = w->CreateObject("Waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Nested());
    EXPECT_EQ(waiter.steps, 0);
    w.Frames(1);
    EXPECT_EQ(waiter.steps, 2) << "inner step, then the caller goes on in the same pass";
    w.Frames(1);
    EXPECT_EQ(waiter.steps, 3);
    EXPECT_EQ(w->routines().Count(), 0u);
}

TEST(Routines, AnInactiveOwnerCannotStartOne) {
    TestWorld w;
    auto& object = w->CreateObject("Sleeper");
    auto& waiter = object.AddComponent<Waiter>();
    object.SetActive(false);
    engine::LogCapture logs;
    EXPECT_FALSE(waiter.StartRoutine(waiter.WaitScaled(0.1)).valid());
    EXPECT_TRUE(logs.Contains("Routine not started"));
}

}  // namespace
