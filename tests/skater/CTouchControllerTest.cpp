/*
 * Feeds synthetic finger events into a small world and checks which button actions, flips and
 * directions the touch layer makes of them. Each test builds its own Touches: Poll makes the touch
 * layer read the engine's input in the fixed step, and delegates on the first input player write
 * the raised actions into one shared list. A test feeds touches with Down, Move and Up, runs Steps
 * so that they are polled, then compares and empties the list with Take. Two tests go round the
 * input and call the touch layer or fill its touchData directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/input/InputMapping.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CTouchController.h"
#include "support/TestWorld.h"

using zandrel::CSkater;
using zandrel::CTouchController;

namespace {

// The skater's physics step polls the touch controller; this stands in for it.
struct Poll : engine::Component {
    // Must be set before the first frame runs, since FixedUpdate dereferences it without a check.
    CTouchController* touch = nullptr;
    void FixedUpdate() override { touch->CheckInput(); }
};

// The members initialise in declaration order and most are references into the ones above, so the
// world has to stay first and each object ahead of the components taken from it.
struct Touches {
    zandrel::testing::TestWorld w;
    engine::Input& input = *w->GetSystem<engine::Input>();
    // The root stays asleep: only its links to the skater and the touch layer are used.
    engine::SceneObject& gameHolder = w->CreateObject("Game");
    zandrel::CGame& game = gameHolder.AddComponent<zandrel::CGame>();
    engine::SceneObject& root = w->CreateObject("Root");
    CSkater& skater = root.AddComponent<CSkater>();
    CTouchController& tc = root.AddComponent<CTouchController>();
    // Body flips and rolls need their rows (equipped from the start).
    zandrel::CSkaterActionManager& tricks = root.AddComponent<zandrel::CSkaterActionManager>();
    std::vector<std::string> actions;  // "Ollie down", "TrickEast up", ...

    Touches() {
        gameHolder.SetActive(false);
        // The links go in before the Initialize calls, so that the game each of them receives is
        // already wired up.
        game.skater = &skater;
        game.TouchController = &tc;
        game.SkaterActionManager = &tricks;
        tricks.Initialize(game);
        skater.Initialize(game);
        skater.skaterActionManager = &tricks;
        tc.Initialize(game);
        root.AddComponent<Poll>().touch = &tc;
        engine::InputPlayer& p = *w->GetSystem<engine::InputMapping>()->GetPlayer(0);
        for (const std::string& a : p.actions()) {
            // Searching backwards from position 0 can match at position 0 alone, so this is a
            // "starts with" test.
            const bool trick = a.rfind("Trick", 0) == 0;
            // Trick actions are recorded on release alone, which is why the expected lists hold
            // "TrickEast up" with no "down" before it.
            if (!trick) {
                p.AddInputEventDelegate(
                    [this, a](const engine::InputActionEvent&) { actions.push_back(a + " down"); },
                    a, engine::InputActionEventType::ButtonJustPressed);
            }
            p.AddInputEventDelegate(
                [this, a](const engine::InputActionEvent&) { actions.push_back(a + " up"); }, a,
                engine::InputActionEventType::ButtonJustReleased);
        }
    }
    // These calls just feed the input; the touch layer sees the change when a later step polls it.
    void Down(int id, float x, float y) { input.FeedTouch(id, {x, y}, engine::TouchPhase::Began); }
    void Move(int id, float x, float y) { input.FeedTouch(id, {x, y}, engine::TouchPhase::Moved); }
    void Up(int id, float x, float y) { input.FeedTouch(id, {x, y}, engine::TouchPhase::Ended); }
    // Runs fixed steps until the touch layer's last changes have been raised as actions.
    void Steps(int n = 1) {
        for (int i = 0; i < n; ++i)
            w->RunFrame(0.02);
    }
    // Swapping with an empty list means each check sees the actions raised since the previous Take
    // and no older ones.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(actions);
        return out;
    }
};

using Events = std::vector<std::string>;

}  // namespace

// The threshold is strict: 65 pixels of travel still counts as a tap, 65.1 is a swipe to the east.
// On lifting, the trick's release comes before the ollie's, and the order in the list checks that.
TEST(CTouchController, ASwipeNeedsMoreThan65PixelsAndReleasesItsTrickWithTheOllie) {
    Touches t;
    t.Down(1, 500, 500);
    t.Steps(2);
    EXPECT_EQ(t.Take(), Events{"Ollie down"}) << "holding the screen crouches";
    t.Move(1, 565, 500);
    t.Steps();
    t.Up(1, 565, 500);
    t.Steps(2);
    EXPECT_EQ(t.Take(), Events{"Ollie up"}) << "exactly 65 pixels is a tap";

    t.Down(1, 500, 500);
    t.Steps();
    t.Move(1, 565.1f, 500);
    t.Steps();
    // Checked while the finger is still down: the direction is known before the lift. Finger id 1
    // sits in slot 0, so slots are not indexed by id.
    EXPECT_EQ(t.tc.touchData[0].swipeDirection, CTouchController::E);
    t.Up(1, 565.1f, 500);
    t.Steps(2);
    EXPECT_EQ(t.Take(), (Events{"Ollie down", "TrickEast up", "Ollie up"}));
}

// A step moves the origin to where the finger is, not on by 65 pixels: 500 to 700 in one poll
// leaves the origin at 700. From there 750 is 50 pixels, too short for a new step, while (700,
// 400) is 100 pixels down and turns the direction from E to S. The lift then releases South alone.
TEST(CTouchController, ALongMoveBetweenPollsIsOneStepAndTheLastStepsDirectionCounts) {
    Touches t;
    t.Down(1, 500, 500);
    t.Steps();
    t.Move(1, 700, 500);
    t.Steps();
    EXPECT_EQ(t.tc.touchData[0].initialPosition, engine::Vector2(700, 500))
        << "one step, measured anew from here";
    t.Move(1, 750, 500);
    t.Steps();
    EXPECT_FLOAT_EQ(t.tc.touchData[0].swipeDistance, 50.0f);
    t.Move(1, 700, 400);  // then down from the step's origin, in the same gesture
    t.Steps();
    EXPECT_EQ(t.tc.touchData[0].swipeDirection, CTouchController::S);
    t.Up(1, 700, 400);
    t.Steps(2);
    EXPECT_EQ(t.Take(), (Events{"Ollie down", "TrickSouth up", "Ollie up"}));
}

// Each direction owns a 45 degree sector centred on it, so the borders lie at 22.5 degrees plus
// multiples of 45. The later rows stand 0.1 degree from a border: 22.4 is still E, 22.6 is NE, and
// 202.6 is just past the W sector's end at 202.5.
TEST(CTouchController, EightDirectionsWithTheirBorders) {
    Touches t;
    struct Row {
        float degrees;  // the way the finger moved, counter-clockwise from +x (screen y up)
        CTouchController::compassDir dir;
    };
    const Row rows[] = {
        {0, CTouchController::E},       {45, CTouchController::NE},
        {90, CTouchController::N},      {135, CTouchController::NW},
        {180, CTouchController::W},     {225, CTouchController::SW},
        {270, CTouchController::S},     {315, CTouchController::SE},
        {22.4f, CTouchController::E},   {22.6f, CTouchController::NE},
        {67.4f, CTouchController::NE},  {67.6f, CTouchController::N},
        {-22.4f, CTouchController::E},  {-22.6f, CTouchController::SE},
        {157.4f, CTouchController::NW}, {157.6f, CTouchController::W},
        {202.6f, CTouchController::SW},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.degrees);
        // Frees the slots, so finger 7 lands in slot 0 again for every row.
        t.tc.ClearAll();
        const float a = r.degrees * engine::math::kDeg2Rad;
        t.tc.touch({500, 500}, 7);
        // The finger travels 100 pixels, well over the swipe threshold, so the angle alone decides
        // the result. No step runs here; touch and hold are called by hand.
        t.tc.hold({500 + 100 * std::cos(a), 500 + 100 * std::sin(a)}, 7);
        EXPECT_EQ(t.tc.touchData[0].swipeDirection, r.dir);
    }
}

TEST(CTouchController, TheFirstFingerLiftedReleasesTheTrickAndTheScreen) {
    Touches t;
    t.Down(1, 300, 500);
    t.Steps();
    t.Down(2, 700, 500);
    t.Steps();
    t.Move(1, 400, 500);
    t.Steps();
    t.Up(1, 400, 500);
    t.Steps(2);
    EXPECT_EQ(t.Take(), (Events{"Ollie down", "TrickEast up", "Ollie up"}))
        << "while the other finger is still down";
    // This 100 pixel move would be a swipe of its own, had the gesture not already given its
    // trick.
    t.Move(2, 800, 500);
    t.Steps();
    t.Up(2, 800, 500);
    t.Steps(2);
    EXPECT_EQ(t.Take(), Events{}) << "one trick per gesture";
    EXPECT_FALSE(t.tc.trickedThisSwipe);
}

TEST(CTouchController, ClearingAllUnderASwipeRaisesNoTrick) {
    Touches t;
    t.Down(1, 500, 500);
    t.Steps();
    t.Move(1, 600, 500);
    t.Steps(2);
    // Drops the "Ollie down" of the press, leaving the list to what ClearAll causes.
    t.Take();
    t.tc.ClearAll();  // the skater entered a menu, a teleport or a start
    // Finger 1 was never lifted; with touch switched off it cannot be polled as a new press after
    // the clear.
    t.input.SetTouchSupported(false);
    t.Steps(2);
    EXPECT_EQ(t.Take(), Events{"Ollie up"});
}

// In the air, two fingers moving the same way queue a full turn: right -360 and left 360 in
// targetFlips, down -360 and up 360 in targetRolls. The same gesture on the ground queues nothing
// and ends as an ordinary East trick.
TEST(CTouchController, TwoFingersSwipedTogetherFlipAnAirborneSkaterOnce) {
    Touches t;
    t.skater.SkaterState = CSkater::SKATER_AIR;
    t.Down(1, 300, 500);
    t.Down(2, 700, 500);
    t.Steps();
    t.Move(1, 400, 500);
    t.Move(2, 800, 500);
    t.Steps();
    EXPECT_EQ(t.skater.targetFlips, (std::deque<int>{-360})) << "right: a front flip";
    t.Move(1, 500, 500);
    t.Move(2, 900, 500);
    t.Steps();
    EXPECT_EQ(t.skater.targetFlips.size(), 1u) << "one flip per gesture";
    t.Up(1, 500, 500);
    t.Up(2, 900, 500);
    t.Steps(2);
    EXPECT_EQ(t.Take(), (Events{"Ollie down", "Ollie up"})) << "no swipe trick after a flip";

    struct Row {
        float dx, dy;
        // The queue this swipe should fill.
        const std::deque<int>* queue;
        int turn;
    };
    const Row rows[] = {{-100, 0, &t.skater.targetFlips, 360},
                        {0, -100, &t.skater.targetRolls, -360},
                        {0, 100, &t.skater.targetRolls, 360}};
    for (const Row& r : rows) {
        // Cleared by hand so that each row compares against exactly one queued turn.
        t.skater.targetFlips.clear();
        t.skater.targetRolls.clear();
        t.Down(1, 300, 500);
        t.Down(2, 700, 500);
        t.Steps();
        t.Move(1, 300 + r.dx, 500 + r.dy);
        t.Move(2, 700 + r.dx, 500 + r.dy);
        t.Steps();
        EXPECT_EQ(*r.queue, std::deque<int>{r.turn}) << r.dx << "," << r.dy;
        t.Up(1, 300, 500);
        t.Up(2, 700, 500);
        t.Steps(2);
    }

    t.skater.SkaterState = CSkater::SKATER_ROLLING;
    t.skater.targetFlips.clear();
    // Discards the ollie actions left by the three rows above.
    t.Take();
    t.Down(1, 300, 500);
    t.Down(2, 700, 500);
    t.Steps();
    t.Move(1, 400, 500);
    t.Move(2, 800, 500);
    t.Steps();
    t.Up(1, 400, 500);
    t.Up(2, 800, 500);
    t.Steps(2);
    EXPECT_TRUE(t.skater.targetFlips.empty()) << "no flip on the ground";
    EXPECT_EQ(t.Take(), (Events{"Ollie down", "TrickEast up", "Ollie up"}));
}

// Two swipes merge into the direction between them: N and E give NE, and NW and NE give N across
// the wrap. For the neighbours listed there is no middle, and the one further clockwise wins in
// either order: W with NW gives NW both ways. NONE leaves the other finger's direction, and two
// NONE give -1.
TEST(CTouchController, TwoDirectionsCombineAroundTheCompass) {
    Touches t;
    using C = CTouchController;
    struct Row {
        C::compassDir first, second;
        int expected;
    };
    const Row rows[] = {
        {C::NONE, C::NONE, -1}, {C::NONE, C::S, C::S}, {C::N, C::N, C::N},   {C::N, C::E, C::NE},
        {C::S, C::SE, C::S},    {C::SW, C::W, C::W},   {C::W, C::NW, C::NW}, {C::NW, C::W, C::NW},
        {C::NW, C::NE, C::N},   {C::W, C::E, C::W},    {C::E, C::SW, C::E},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.first) + " " + std::to_string(r.second));
        // The slots are filled directly; no step runs in this test, so no poll overwrites them.
        t.tc.touchData[0].swipeDirection = r.first;
        t.tc.touchData[0].touchTime = 1;
        t.tc.touchData[1].swipeDirection = r.second;
        t.tc.touchData[1].touchTime = 2;
        EXPECT_EQ(t.tc.GetCompassDirectionIndex(), r.expected);
    }
    // More than 90 degrees apart, the finger that went down first decides.
    t.tc.touchData[0].swipeDirection = C::W;
    t.tc.touchData[1].swipeDirection = C::E;
    // Slot 0 is now later (3 against 2), so the same W and E pair gives E: the touch time decides,
    // not the slot number.
    t.tc.touchData[0].touchTime = 3;
    EXPECT_EQ(t.tc.GetCompassDirectionIndex(), C::E);
}

// With fingers down, the position is that of the first one pressed. Once both are up it stays at
// the last position seen, (900, 100), rather than returning to the first finger's.
TEST(CTouchController, BalanceFingerFallsBackToTheLastPositionSeen) {
    Touches t;
    t.Down(1, 320, 240);
    t.Steps();
    t.Down(2, 900, 100);
    t.Steps();
    EXPECT_EQ(t.tc.GetBalancePos(), engine::Vector2(320, 240)) << "the first finger down";
    t.Up(1, 320, 240);
    t.Up(2, 900, 100);
    t.Steps(2);
    EXPECT_EQ(t.tc.GetBalancePos(), engine::Vector2(900, 100)) << "not (0, 0)";
}

// With touch unsupported, a fed press neither marks a slot as touching nor raises an action.
TEST(CTouchController, NoTouchSourceNoButtons) {
    Touches t;
    t.input.SetTouchSupported(false);
    t.Down(1, 500, 500);
    t.Steps(3);
    EXPECT_TRUE(t.Take().empty());
    EXPECT_FALSE(t.tc.touchData[0].touching);
}

TEST(CTouchController, TouchesThatGoDownOnAControlAreIgnored) {
    Touches t;
    engine::SceneObject& canvas = t.w->CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>().Stretch();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& button = t.w->CreateObject("Button", &canvas.transform());
    auto& rect = button.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = {0, 0};
    // Large enough to cover the point (500, 500) used below.
    rect.sizeDelta = {4000, 4000};
    button.AddComponent<engine::UiImage>();  // what the touch lands on
    button.AddComponent<engine::UiButton>();
    if (!t.w->GetSystem<engine::UiSystem>()->IsPointerOverControl({500, 500})) {
        GTEST_SKIP() << "the UI hit test does not see controls yet";
    }
    t.Down(1, 500, 500);
    t.Steps(3);
    EXPECT_TRUE(t.Take().empty());
    button.SetActive(false);  // the finger slides off the control: the gesture starts here
    t.Move(1, 520, 500);
    t.Steps(2);
    EXPECT_EQ(t.Take(), Events{"Ollie down"});
    // The origin is where the finger left the control, not the (500, 500) where it went down.
    EXPECT_EQ(t.tc.touchData[0].initialPosition, engine::Vector2(520, 500));
}
