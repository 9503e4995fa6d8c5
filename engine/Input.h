#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/WorldSystem.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen; positions in pixels, x right, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Touches and keys, fed by the window (SDL) or by a script. Events are
// queued, never polled, so a tap whose press and release fall in one frame
// still shows as Began in one step and Ended in the next. Two views:
// per frame (UI) and per fixed step (the game's touch controller and actions).
class Input : public WorldSystem {
public:
    void FeedTouch(int fingerId, Vector2 positionPx, TouchPhase phase);
    // Key names as the window names them ("Space", "Escape", "A", "Left").
    void FeedKey(std::string_view key, bool down);
    // The touch source exists (a touch screen, or the mouse as finger 0).
    bool touchSupported() const { return touchSupported_; }
    void SetTouchSupported(bool on) { touchSupported_ = on; }

    // The view of the current step inside a fixed step, else of the frame.
    int touchCount() const;
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const;
    bool GetKey(std::string_view key) const;
    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;

    void BeginFrame(World& world) override;
    void BeforeFixedUpdate(World& world) override;
    void AfterFixedUpdate(World& world) override;

private:
    struct TouchEvent {
        int fingerId;
        Vector2 position;
        TouchPhase phase;
    };
    struct KeyEvent {
        std::string key;
        bool down;
    };
    // One consumer's view: its own queue, advanced once per frame or step.
    struct View {
        std::deque<TouchEvent> pendingTouches;
        std::deque<KeyEvent> pendingKeys;
        std::vector<Touch> touches;
        std::set<std::string, std::less<>> held, pressed, released;
        void Advance();
    };

    View frame_;
    View step_;
    bool inStep_ = false;
    bool touchSupported_ = true;
};

}  // namespace engine
