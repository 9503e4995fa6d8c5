/*
 * Exercises the easing curves, the tween system and the widget components that pop, pulse, hide,
 * tween and fit a menu to the safe area. The curve and name checks need no world; the others build
 * one, set fields on a component, step time by hand and read back the transform, the anchors or
 * the number of live tweens. Expected values follow from the time stepped so far, so the calls in
 * a test depend on their order. UITween works in two stages: Init prepares its entries and
 * trigger, and a matching Play later starts tweens that the tween system counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "ui/CanvasSafeAreaScaler.h"
#include "ui/UIHide.h"
#include "ui/UIPopScale.h"
#include "ui/UIPulse.h"
#include "ui/UITween.h"

namespace {

using engine::EaseType;
using zandrel::testing::TestWorld;

TEST(Eases, TheNamedEasesAtTheirLandmarks) {
    const struct {
        EaseType ease;
        float t, value;
    } cases[] = {
        {EaseType::linear, 0.3f, 0.3f},
        {EaseType::easeInQuad, 0.5f, 0.25f},
        {EaseType::easeOutQuad, 0.5f, 0.75f},
        {EaseType::easeInOutQuad, 0.25f, 0.125f},
        {EaseType::easeInCubic, 0.5f, 0.125f},
        {EaseType::easeOutCubic, 0.5f, 0.875f},
        {EaseType::easeInOutCubic, 0.5f, 0.5f},
        {EaseType::easeInQuart, 0.5f, 0.0625f},
        {EaseType::easeInQuint, 0.5f, 0.03125f},
        {EaseType::easeInSine, 0.5f, 1.0f - std::cos(engine::math::kPi / 4.0f)},
        {EaseType::easeOutSine, 0.5f, std::sin(engine::math::kPi / 4.0f)},
        {EaseType::easeInExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {EaseType::easeOutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        {EaseType::easeInCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {EaseType::easeOutBounce, 0.5f, 0.765625f},
        {EaseType::easeInBounce, 0.5f, 0.234375f},
        {EaseType::easeInBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {EaseType::easeOutBack, 0.5f, 1.0f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::Ease(c.ease, c.t), c.value, 1e-5f)
            << engine::kEaseNames[static_cast<int>(c.ease)];
    }
    // The index is cast straight to the enum, so the enumerators must run from 0 without gaps and
    // in the order of kEaseNames. The last check sends each name back through the lookup, which
    // also catches a duplicated name.
    for (std::size_t i = 0; i < engine::kEaseCount; ++i) {
        const auto ease = static_cast<EaseType>(i);
        EXPECT_NEAR(engine::Ease(ease, 0.0f), 0.0f, 1e-5f) << engine::kEaseNames[i];
        EXPECT_NEAR(engine::Ease(ease, 1.0f), 1.0f, 1e-5f) << engine::kEaseNames[i];
        EXPECT_EQ(engine::EaseFromName(engine::kEaseNames[i]), ease);
    }
    // The end points alone cannot tell these curves from plain ones. At 0.3 the back ease gives
    // 0.09 * (2.70158 * 0.3 - 1.70158), about -0.08, so callers must accept values outside 0 to 1.
    EXPECT_LT(engine::Ease(EaseType::easeInBack, 0.3f), 0.0f) << "back pulls before it goes";
    EXPECT_GT(engine::Ease(EaseType::easeOutElastic, 0.1f), 1.0f) << "elastic overshoots";
    EXPECT_FALSE(engine::EaseFromName("easeSideways"));
}

TEST(Eases, TheTweenObjectsNamesMatchItsEnums) {
    zandrel::UITween tween;
    for (std::size_t i = 0; i < engine::kEaseCount; ++i)
        EXPECT_EQ(tween.EaseTypeStrings[i], engine::kEaseNames[i]);
    // The loop above compares the tables by the engine's order only. These lines index with
    // UITween's own enumerators, so moving one of them without its string shows up here.
    EXPECT_EQ(tween.EaseTypeStrings[zandrel::UITween::easeOutBack], "easeOutBack");
    EXPECT_EQ(tween.EaseTypeStrings[zandrel::UITween::easeInOutElastic], "easeInOutElastic");
    EXPECT_EQ(tween.LoopTypeStrings[zandrel::UITween::pingPong], "pingPong");
    EXPECT_EQ(tween.RotateTypeStrings[zandrel::UITween::roll], "z");
}

// The world must be declared before the widget, because members are initialised in declaration
// order and the widget is created in it.
class Tweens : public ::testing::Test {
protected:
    engine::TweenSystem& tweens() { return *w->GetSystem<engine::TweenSystem>(); }
    // The last field says which value counts: false for the number, true for the text. The unused
    // one is left at zero or empty.
    engine::TweenParam N(const char* key, float v) { return {key, v, {}, false}; }
    engine::TweenParam S(const char* key, const char* v) { return {key, 0.0f, v, true}; }

    TestWorld w;
    engine::SceneObject& widget = w->CreateObject("Widget");
};

// The widget's position at the call is the goal and the given x is the start. After the 0.5 s
// delay, half of the one second leaves x at -90 + 0.5 * 100 = -40.
TEST_F(Tweens, AMoveFromStartsAtFromAndEasesBack) {
    widget.transform().SetLocalPosition({10.0f, 5.0f, 0.0f});
    tweens().MoveFrom(widget, {N("x", -90.0f), N("time", 1.0f), S("easetype", "linear"),
                               S("looptype", "none"), N("delay", 0.5f)});
    EXPECT_FLOAT_EQ(widget.transform().localPosition().x, -90.0f) << "waits at its start";
    tweens().Advance(0.5f);
    EXPECT_FLOAT_EQ(widget.transform().localPosition().x, -90.0f) << "still in its delay";
    tweens().Advance(0.5f);
    EXPECT_NEAR(widget.transform().localPosition().x, -40.0f, 1e-4f);
    EXPECT_FLOAT_EQ(widget.transform().localPosition().y, 5.0f) << "other axes untouched";
    // This step overruns the end by 0.1 s. The widget must land exactly on 10 rather than run past
    // it, and the finished tween must leave the system.
    tweens().Advance(0.6f);
    EXPECT_FLOAT_EQ(widget.transform().localPosition().x, 10.0f);
    EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(Tweens, LoopsStartAgainAndPingPongsTurnBack) {
    tweens().RotateFrom(widget, {N("z", 90.0f), N("time", 1.0f), S("easetype", "linear"),
                                 S("looptype", "pingPong")});
    // At 0.75 s the angle is 90 * (1 - 0.75) = 22.5. Half a second later the clock is at 1.25 s,
    // which turns back to 0.75 of the way, so the same angle is expected on both sides of the
    // turn.
    tweens().Advance(0.75f);
    EXPECT_NEAR(widget.transform().localEulerAngles().z, 22.5f, 1e-3f);
    tweens().Advance(0.5f);
    EXPECT_NEAR(widget.transform().localEulerAngles().z, 22.5f, 1e-3f) << "on its way back";
    EXPECT_EQ(tweens().CountOn(widget), 1u);
    tweens().StopAll(widget);
    EXPECT_EQ(tweens().Count(), 0u);

    // The goal is read from the widget, so it is put at the origin first. With a plain loop 1.25 s
    // is a quarter into the second pass, which gives 100 * (1 - 0.25) = 75.
    widget.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    tweens().MoveFrom(
        widget, {N("y", 100.0f), N("time", 1.0f), S("easetype", "linear"), S("looptype", "loop")});
    tweens().Advance(1.25f);
    EXPECT_NEAR(widget.transform().localPosition().y, 75.0f, 1e-3f) << "from the start again";
}

TEST_F(Tweens, APunchShakesAndComesBackToRest) {
    widget.transform().SetLocalScale(engine::Vector3(2.0f));
    tweens().PunchScale(widget, {N("x", 1.0f), N("y", 1.0f), N("z", 0.0f), N("time", 1.0f)});
    float furthest = 0.0f;
    // The 49 steps add up to 0.98 s, so sampling ends just before the one-second punch does. The
    // step of 0.1 s after the loop then carries it over the end.
    for (int i = 0; i < 49; ++i) {
        tweens().Advance(0.02f);
        furthest = std::max(furthest, std::abs(widget.transform().localScale().x - 2.0f));
    }
    // Without a lower limit on the swing, a punch that did nothing would pass the checks for rest.
    EXPECT_GT(furthest, 0.3f);
    EXPECT_FLOAT_EQ(widget.transform().localScale().z, 2.0f);
    tweens().Advance(0.1f);
    EXPECT_FLOAT_EQ(widget.transform().localScale().x, 2.0f);
    EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(Tweens, ATweenOnADestroyedWidgetGoesQuietly) {
    tweens().MoveFrom(widget, {N("x", 5.0f), N("time", 1.0f)});
    w->Destroy(widget);
    // Nothing calls StopAll here; the system has to drop the tween by itself. The count is read
    // after two frames, so it need not fall at the moment of Destroy.
    w.Frames(2);
    EXPECT_EQ(tweens().Count(), 0u);
}

TEST(UIPopScale, PopsAroundOneAndReturnsToItsOwnScale) {
    TestWorld w;
    engine::SceneObject& widget = w->CreateObject("Widget");
    widget.transform().SetLocalScale(engine::Vector3(3.0f));
    auto& pop = widget.AddComponent<zandrel::UIPopScale>();
    pop.amplitude = 0.2f;
    pop.duration = 0.5f;
    w.Frames(1);
    pop.Pop();
    // Both start values lie outside the expected range, so the first sample replaces them. The
    // twenty frames have to fit inside the 0.5 s pop: once it is over the scale is 3 again and
    // would break the upper limit.
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 20; ++i) {
        w.Frames(1);
        low = std::min(low, widget.transform().localScale().x);
        high = std::max(high, widget.transform().localScale().x);
    }
    EXPECT_GE(low, 0.8f - 1e-4f) << "around 1, not around the widget's scale of 3";
    EXPECT_LE(high, 1.2f + 1e-4f);
    w.RunFor(0.5);
    EXPECT_FLOAT_EQ(widget.transform().localScale().x, 3.0f);
    EXPECT_FALSE(pop.Popping());

    pop.Pop();
    const float firstEnd = pop.endTime;
    w.Frames(6);
    pop.Pop();
    EXPECT_GT(pop.endTime, firstEnd) << "a pop during a pop starts again";
    // The end time is read after hiding, so the comparison covers only what the refused Pop does.
    widget.SetActive(false);
    const float end = pop.endTime;
    pop.Pop();
    EXPECT_EQ(pop.endTime, end) << "a hidden widget does not pop";
    // The scale must come back to 3 although the second Pop came while the first was still
    // changing it. Pop therefore must not take the scale of that moment as the one to return to.
    pop.Stop();
    EXPECT_FLOAT_EQ(widget.transform().localScale().x, 3.0f);
}

TEST(UIPulse, WithoutADurationItPulsesUntilStopped) {
    TestWorld w;
    engine::SceneObject& widget = w->CreateObject("Widget");
    auto& pulse = widget.AddComponent<zandrel::UIPulse>();
    // A duration of zero means no end, which endTime marks with -1. Code that compares endTime
    // with the clock has to treat that value apart, or the pulse would stop at once.
    pulse.duration = 0.0f;
    pulse.Pulse();
    EXPECT_EQ(pulse.endTime, -1.0f);
    w.RunFor(5.0);
    EXPECT_TRUE(pulse.doPulse);
    pulse.StopPulse();
    EXPECT_FLOAT_EQ(widget.transform().localScale().x, 1.0f);

    pulse.duration = 1.0f;
    pulse.Pulse();
    w.RunFor(1.1);
    EXPECT_FALSE(pulse.doPulse);
    EXPECT_FLOAT_EQ(widget.transform().localScale().x, 1.0f);
}

TEST(UIHide, ShowsForTwoSeconds) {
    TestWorld w;
    engine::SceneObject& widget = w->CreateObject("Widget");
    auto& hide = widget.AddComponent<zandrel::UIHide>();
    // The widget is hidden first, so Activate has to work on an inactive object and switch it on
    // itself. The checks at 1.9 s and 2.1 s then bracket the moment of hiding.
    widget.SetActive(false);
    hide.Activate();
    EXPECT_TRUE(widget.activeSelf());
    w.RunFor(1.9);
    EXPECT_TRUE(widget.activeSelf());
    w.RunFor(0.2);
    EXPECT_FALSE(widget.activeSelf());
}

TEST(UITween, OneEntryThatPlaysWhenTheMenuOpensTurnsTheWholeObject) {
    TestWorld w;
    engine::SceneObject& widget = w->CreateObject("Widget");
    auto& tween = widget.AddComponent<zandrel::UITween>();
    zandrel::UITween::CTweenMove move;
    move.MoveType = zandrel::UITween::vertical;
    move.From = -200.0f;
    move.Time = 0.5f;
    move.EaseType = zandrel::UITween::easeOutBack;
    tween.Move.push_back(move);
    tween.Init();
    EXPECT_EQ(tween.playTrigger, zandrel::UITween::isCalled);
    // Init has built the parameter list by now, and its order is fixed here: the axis key comes
    // first, "y" for a vertical move, and the name of the ease sits at index 2.
    ASSERT_EQ(tween.Move[0].hash.size(), 5u);
    EXPECT_EQ(tween.Move[0].hash[0].key, "y");
    EXPECT_EQ(tween.Move[0].hash[2].name, "easeOutBack");

    auto& tweens = *w->GetSystem<engine::TweenSystem>();
    // Two frames pass before the count is read, because a start is put off by a physics step and a
    // zero straight after Play would prove nothing.
    tween.Play(zandrel::UITween::menuOpens);
    w.Frames(2);
    EXPECT_EQ(tweens.CountOn(widget), 0u) << "not its trigger";
    tween.Play(zandrel::UITween::isCalled);
    EXPECT_EQ(tweens.CountOn(widget), 0u) << "plays one physics step later";
    w.Frames(3);
    EXPECT_EQ(tweens.CountOn(widget), 1u);

    // The move entry still has its own trigger, yet after a second Init the single playTrigger of
    // the object follows the added rotate entry. One entry for the menu's opening thus decides for
    // all of them.
    zandrel::UITween::CTweenRotate turn;
    turn.PlaysWhen = zandrel::UITween::menuOpens;
    tween.Rotate.push_back(turn);
    tween.Init();
    EXPECT_EQ(tween.playTrigger, zandrel::UITween::menuOpens);
}

TEST(UITween, AScalePunchStartsFromTheScaleAtInit) {
    TestWorld w;
    engine::SceneObject& widget = w->CreateObject("Widget");
    widget.transform().SetLocalScale(engine::Vector3(2.0f));
    auto& tween = widget.AddComponent<zandrel::UITween>();
    zandrel::UITween::CTweenPunch punch;
    punch.Amount = {0.5f, 0.5f, 0.0f};
    punch.Time = 0.3f;
    tween.Punch.push_back(punch);
    tween.Init();
    EXPECT_EQ(tween.Punch[0].originalScale, engine::Vector3(2.0f));
    // A scale of 5 differs from the 2 stored by Init, so the final check shows which of them the
    // punch returns to. The 0.6 s leave room for the delayed start and the 0.3 s punch.
    widget.transform().SetLocalScale(engine::Vector3(5.0f));
    tween.Play(zandrel::UITween::isCalled);
    w.RunFor(0.6);
    EXPECT_FLOAT_EQ(widget.transform().localScale().x, 2.0f);
}

class SafeArea : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen, safe area and the mobile flag are set before the scaler exists, so its first
        // frame already works with them. The canvas and menu list must also be filled in before
        // that frame.
        w->device().SetScreenSize(2340, 1080);
        // A notch on the left and the home bar below, landscape.
        w->device().SetSafeArea({132.0f, 63.0f, 2076.0f, 1017.0f});
        w->device().SetMobile(true);
        canvasObject.AddComponent<engine::RectTransform>();
        scaler = &canvasObject.AddComponent<zandrel::CanvasSafeAreaScaler>();
        scaler->canvas = &canvasObject.AddComponent<engine::Canvas>();
        scaler->subMenuTransforms = {&menu.AddComponent<engine::RectTransform>()};
        w.Frames(1);
    }
    engine::RectTransform& rect() { return *scaler->subMenuTransforms[0]; }

    TestWorld w;
    engine::SceneObject& canvasObject = w->CreateObject("Canvas");
    engine::SceneObject& menu = w->CreateObject("Menu", &canvasObject.transform());
    zandrel::CanvasSafeAreaScaler* scaler = nullptr;
};

// The rectangle holds x, y, width and height from the lower left corner. The right anchor is (132
// + 2076) / 2340, about 0.944, and the top one is (63 + 1017) / 1080 = 1.
TEST_F(SafeArea, TheMenusAnchorsAreTheSafeAreasShareOfTheScreen) {
    EXPECT_NEAR(rect().anchorMin.x, 132.0f / 2340.0f, 1e-6f);
    EXPECT_NEAR(rect().anchorMin.y, 63.0f / 1080.0f, 1e-6f);
    EXPECT_NEAR(rect().anchorMax.x, 2208.0f / 2340.0f, 1e-6f);
    EXPECT_NEAR(rect().anchorMax.y, 1.0f, 1e-6f);
}

TEST_F(SafeArea, ANewSizeAppliesAgainAMoveOfTheSameSizeDoesNot) {
    int orientationChanges = 0;
    scaler->onOrientationChange.push_back([&] { ++orientationChanges; });
    // Turned the other way round: the notch moves to the right, same size.
    w->device().SetOrientation(engine::ScreenOrientation::LandscapeRight);
    w->device().SetSafeArea({132.0f, 0.0f, 2076.0f, 1017.0f});
    w.Frames(1);
    EXPECT_EQ(orientationChanges, 1);
    EXPECT_NEAR(rect().anchorMin.x, 132.0f / 2340.0f, 1e-6f) << "same size: not applied again";

    // Width and height now differ from the last applied area, so the anchors are worked out again
    // and span the whole parent.
    w->device().SetSafeArea({0.0f, 0.0f, 2340.0f, 1080.0f});
    w.Frames(1);
    EXPECT_EQ(rect().anchorMin, engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect().anchorMax, engine::Vector2(1.0f, 1.0f));
}

TEST_F(SafeArea, OnTheDesktopANewScreenSizeIsOnlyReported) {
    w->device().SetMobile(false);
    int resolutionChanges = 0;
    scaler->onResolutionChange.push_back([&] { ++resolutionChanges; });
    w->device().SetScreenSize(1280, 720);
    // The second frame shows that one change is reported once, not on each frame. Had the area
    // been applied to the new width, the left anchor would be 132 / 1280, about 0.103.
    w.Frames(2);
    EXPECT_EQ(resolutionChanges, 1);
    EXPECT_NEAR(rect().anchorMin.x, 132.0f / 2340.0f, 1e-6f);
}

}  // namespace
