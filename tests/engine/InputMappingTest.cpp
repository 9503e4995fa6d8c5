/*
 * Drives engine::InputMapping through a TestWorld: keys go in through Input::FeedKey, touch
 * buttons through SetButtonValue on a custom controller, then a 0.02 s frame runs and the player's
 * button state and delegate calls are checked. The first four tests share Fixture, whose Listener
 * logs each event and marks those that come outside the start of a fixed step, so comparing the
 * log checks content, order and timing at once. The fifth test reads the mapping that a TestWorld
 * already has, and the last two build mappings from text that is malformed or binds nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/input/InputMapping.h"
#include "support/TestWorld.h"

namespace {

// Ollie has two inputs so that one can be released while the other is down. The last binding names
// a button that the Touch controller does not declare, and the mapping must still come up ready.
const char* kMap = R"({
  "actions": ["Ollie", "Grab"],
  "customControllers": [ { "tag": "Touch", "buttons": ["Screen", "DoubleScreen"] } ],
  "players": [ { "name": "Player0", "bindings": [
      ["Ollie", "Touch", "Screen"],
      ["Ollie", "Keyboard", "Space"],
      ["Grab", "Keyboard", "Left Shift"],
      ["Grab", "Touch", "Nowhere"] ] } ]
})";

// Notes each action event with the step it came in and whether this
// step's FixedUpdate had already run.
struct Listener : engine::Component {
    std::vector<std::string> log;
    // Before the first FixedUpdate, -1 differs from the clock's count, so an early event is not
    // marked as late.
    std::int64_t fixedStep = -1;
    // Passing this as the last argument makes the component the owner of its delegates. The
    // lambdas capture this, so they must not be called once the component is gone.
    void Listen(engine::InputPlayer& p) {
        for (const char* action : {"Ollie", "Grab"}) {
            p.AddInputEventDelegate([this](const engine::InputActionEvent& e) { Note(e); }, action,
                                    engine::InputActionEventType::ButtonJustPressed, this);
            p.AddInputEventDelegate([this](const engine::InputActionEvent& e) { Note(e); }, action,
                                    engine::InputActionEventType::ButtonJustReleased, this);
        }
    }
    // While step 3 raises its events, fixedStep still holds the number of an earlier step, so the
    // entry is plain "Ollie down". Once FixedUpdate has stored 3, a further event in that step
    // gets the suffix and breaks the expected log.
    void Note(const engine::InputActionEvent& e) {
        const bool inStep = world().clock().inFixedStep();
        const bool beforeUpdate = fixedStep != world().clock().fixedStepCount();
        log.push_back(
            *e.actionName +
            (e.type == engine::InputActionEventType::ButtonJustPressed ? " down" : " up") +
            (inStep && beforeUpdate ? "" : " (outside the step's start)"));
    }
    void FixedUpdate() override { fixedStep = world().clock().fixedStepCount(); }
};

// The member order matters: mapping, player and listener are references obtained from w, and
// player comes from mapping. GetPlayer(0) is dereferenced unchecked, so kMap must yield a player.
struct Fixture {
    zandrel::testing::TestWorld w;
    engine::InputMapping& mapping;
    engine::InputPlayer& player;
    Listener& listener;
    Fixture()
        : mapping(w->AddSystem<engine::InputMapping>(kMap, "test map")),
          player(*mapping.GetPlayer(0)),
          listener(w->CreateObject("Listener").AddComponent<Listener>()) {
        listener.Listen(player);
    }
    // 0.02 s is the length of one fixed step at normal time scale, so one call delivers one step's
    // events.
    void Step() { w->RunFrame(0.02); }
};

}  // namespace

TEST(InputMapping, ActionsRaiseTheirEventsAtTheStartOfTheFixedStep) {
    Fixture f;
    ASSERT_TRUE(f.mapping.isReady());
    auto* input = f.w->GetSystem<engine::Input>();
    input->FeedKey("Space", true);
    f.Step();
    EXPECT_TRUE(f.player.GetButton("Ollie"));
    EXPECT_TRUE(f.player.GetButtonDown("Ollie"));
    // No input is fed before this step: the held state stays, while GetButtonDown holds for one
    // step only.
    f.Step();
    EXPECT_TRUE(f.player.GetButton("Ollie")) << "is held";
    EXPECT_FALSE(f.player.GetButtonDown("Ollie"));
    input->FeedKey("Space", false);
    f.Step();
    EXPECT_FALSE(f.player.GetButton("Ollie"));
    EXPECT_EQ(f.listener.log, (std::vector<std::string>{"Ollie down", "Ollie up"}));
}

TEST(InputMapping, AnActionIsHeldWhileAnyOfItsInputsIs) {
    Fixture f;
    auto* input = f.w->GetSystem<engine::Input>();
    engine::CustomController* touch = f.player.GetCustomController("Touch");
    ASSERT_NE(touch, nullptr);
    // Screen goes down, Space joins, then Screen is released with Space still down. Four input
    // changes give just one down and one up, because Ollie changes only with its first press and
    // last release.
    touch->SetButtonValue("Screen", true);
    f.Step();
    input->FeedKey("Space", true);
    f.Step();
    touch->SetButtonValue("Screen", false);
    f.Step();
    EXPECT_TRUE(f.player.GetButton("Ollie"));
    input->FeedKey("Space", false);
    f.Step();
    EXPECT_EQ(f.listener.log, (std::vector<std::string>{"Ollie down", "Ollie up"}));
}

TEST(InputMapping, APressAndReleaseWithinOneStepBothArriveInOrder) {
    Fixture f;
    engine::CustomController* touch = f.player.GetCustomController("Touch");
    // Three changes fall between two steps. Looking only at the final value would give a single
    // "Ollie down", so each change has to be kept until the step.
    touch->SetButtonValue("Screen", true);
    touch->SetButtonValue("Screen", false);
    touch->SetButtonValue("Screen", true);
    f.Step();
    EXPECT_EQ(f.listener.log, (std::vector<std::string>{"Ollie down", "Ollie up", "Ollie down"}));
    EXPECT_TRUE(f.player.GetButton("Ollie"));
    EXPECT_FALSE(touch->SetButtonValue("NoSuchButton", true));
}

TEST(InputMapping, DelegatesEndWithTheirOwner) {
    Fixture f;
    engine::CustomController* touch = f.player.GetCustomController("Touch");
    int calls = 0;
    // This delegate has no owner, so it must go on working after the Listener is destroyed, until
    // it is removed by its id.
    const int id =
        f.player.AddInputEventDelegate([&](const engine::InputActionEvent&) { ++calls; }, "Ollie",
                                       engine::InputActionEventType::ButtonJustPressed);
    // "Jump" is not among the map's actions, so there is no delegate to register and -1 comes back
    // instead of an id.
    EXPECT_EQ(f.player.AddInputEventDelegate([](const engine::InputActionEvent&) {}, "Jump",
                                             engine::InputActionEventType::ButtonJustPressed),
              -1);
    f.w->Destroy(f.listener.gameObject());
    // Deletion waits for the end of the frame, so this step lets the Listener go before the press
    // is fed.
    f.Step();
    touch->SetButtonValue("Screen", true);
    f.Step();
    EXPECT_EQ(calls, 1);
    f.player.RemoveInputEventDelegate(id);
    // Screen is still down from before, so it must be released first for the next line to count as
    // a new press. A delegate still registered would bring calls to 2.
    touch->SetButtonValue("Screen", false);
    touch->SetButtonValue("Screen", true);
    f.Step();
    EXPECT_EQ(calls, 1);
}

TEST(InputMapping, TheGamesMapBindsTheTouchButtonsAndKeys) {
    zandrel::testing::TestWorld w;
    auto* mapping = w->GetSystem<engine::InputMapping>();
    ASSERT_TRUE(mapping && mapping->isReady());
    engine::InputPlayer& p = *mapping->GetPlayer(0);
    ASSERT_NE(p.GetCustomController("Touch"), nullptr);
    struct Row {
        const char* action;
        const char* source;
        const char* element;
    };
    const Row rows[] = {
        {"Ollie", "Touch", "Screen"},
        {"TrickNorth", "Touch", "SwipeNorth"},
        {"TrickNorthEast", "Touch", "SwipeNorthEast"},
        {"TrickEast", "Touch", "SwipeEast"},
        {"TrickSouthEast", "Touch", "SwipeSouthEast"},
        {"TrickSouth", "Touch", "SwipeSouth"},
        {"TrickSouthWest", "Touch", "SwipeSouthWest"},
        {"TrickWest", "Touch", "SwipeWest"},
        {"TrickNorthWest", "Touch", "SwipeNorthWest"},
        {"Pause", "Keyboard", "AC Back"},
        {"Pause", "Keyboard", "Escape"},
        {"Ollie", "Keyboard", "Space"},
        {"KeyTrickWest", "Keyboard", "A"},
        {"BalanceLeft", "Keyboard", "J"},
        {"BalanceRight", "Keyboard", "L"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.element);
        const int action = p.ActionIndex(r.action);
        ASSERT_GE(action, 0);
        bool found = false;
        for (const auto& b : p.bindings()) {
            if (b.action != action) continue;
            // A keyboard binding has no controller and holds the key's name. Otherwise button is
            // an index into the controller's buttons(), so the controller is tested before the
            // index is used.
            if (std::string(r.source) == "Keyboard")
                found |= !b.controller && b.key == r.element;
            else
                found |= b.controller &&
                         b.controller->buttons()[static_cast<std::size_t>(b.button)] == r.element;
        }
        EXPECT_TRUE(found);
    }
    for (const char* a :
         {"Spin", "Grab", "Transfer", "FrontFlip", "BackFlip", "FrontRoll", "BackRoll"}) {
        EXPECT_GE(p.ActionIndex(a), 0) << a;
    }
    // Desktop play: every action has a key, and no key raises two actions.
    std::map<std::string, int> keyAction;
    for (const auto& b : p.bindings()) {
        if (b.controller) continue;
        // emplace leaves an existing entry alone, so it->second is the first action seen for the
        // key. "AC Back" and "Escape" may both raise Pause, but one key leading to two actions
        // fails.
        const auto [it, fresh] = keyAction.emplace(b.key, b.action);
        EXPECT_TRUE(fresh || it->second == b.action) << b.key << " is bound twice";
    }
    // A swipe's trick has its key in its keyboard twin, which the touch layer
    // plays as the swipe.
    for (const std::string& a : p.actions()) {
        // TrickWest is looked up as KeyTrickWest, which has the key A. The twin's own name starts
        // with "Key", so it is checked as it stands.
        const bool swipe = a.starts_with("Trick");
        bool keyed = false;
        for (const auto& [key, action] : keyAction)
            keyed |= action == p.ActionIndex(swipe ? "Key" + a : a);
        EXPECT_TRUE(keyed) << a << " has no key";
    }

    // The back key pauses, inside the fixed step.
    int pauses = 0;
    p.AddInputEventDelegate([&pauses](const engine::InputActionEvent&) { ++pauses; }, "Pause",
                            engine::InputActionEventType::ButtonJustPressed);
    w->GetSystem<engine::Input>()->FeedKey("AC Back", true);
    w->RunFrame(0.02);
    w->GetSystem<engine::Input>()->FeedKey("AC Back", false);
    w->RunFrame(0.02);
    EXPECT_EQ(pauses, 1);
}

TEST(InputMapping, AMalformedMapLeavesInputOff) {
    zandrel::testing::TestWorld w;
    auto& bad = w->AddSystem<engine::InputMapping>("{ not json", "broken map");
    EXPECT_FALSE(bad.isReady());
    // With no usable map there is no player either, so callers have to expect null here.
    EXPECT_EQ(bad.GetPlayer(0), nullptr);
    w->RunFrame(0.02);  // and the loop goes on
}

// A map that reads but makes no key or button do anything says so.
TEST(InputMapping, AnEmptyMapIsLogged) {
    // The third map has a player without bindings; the fourth binds Ollie without listing it as an
    // action, so that binding does not count.
    const struct {
        const char* text;
        const char* log;
    } rows[] = {
        {"", "not a JSON input map"},
        {"{}", "the input map has no players"},
        {R"({"actions":["Ollie"],"players":[{"name":"P"}]})", "binds no action to a key or button"},
        {R"({"actions":[],"players":[{"bindings":[["Ollie","Keyboard","Space"]]}]})",
         "binds no action to a key or button"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The capture must exist before the mapping, which reports during construction. A new one
        // for each row keeps an earlier row's message from satisfying this one.
        engine::LogCapture logs;
        engine::InputMapping map(row.text, "InputMap.json");
        EXPECT_TRUE(logs.Contains(row.log));
        EXPECT_TRUE(logs.Contains("InputMap.json: ")) << "naming the map";
    }
}
