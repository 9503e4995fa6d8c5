#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class CustomController;
class InputPlayer;
}  // namespace engine

namespace zandrel {

class CGame;

// Touch gestures turned into the buttons of input player 0's custom
// controller "Touch": "Screen" while a finger is down, "DoubleScreen" when a
// second joins, and one swipe button per direction, resting pressed, whose
// release signals a swipe trick. Follows at most two fingers; a finger that
// moves more than the skater's SwipeDistance from its step's origin makes a
// swipe step in one of eight directions. Polled by the skater's physics step.
//
// The keyboard plays the same gestures: a trick key held is a swipe held in
// its direction (it starts a manual on the ground and picks the grind or the
// manual of a landing), and its release, unless the swipe was used so,
// releases the swipe button as a finger lifted from a swipe does; the balance
// keys lean the balance's finger to either side of where it began.
class CTouchController : public engine::Component {
public:
    // The way a finger moved (x right, y up), counter-clockwise from west.
    enum compassDir : int { NONE = -1, W = 0, SW = 1, S = 2, SE = 3, E = 4, NE = 5, N = 6, NW = 7 };

    // One finger slot.
    class CTouchData {
    public:
        int id = -1;  // the platform's finger id; -1 when free
        bool touching = false;
        engine::Vector2 initialPosition{0.0f};  // origin of the current swipe step, pixels
        engine::Vector2 currentPosition{0.0f};
        compassDir swipeDirection = NONE;  // of the last completed swipe step
        float swipeDistance = 0.0f;        // pixels from initialPosition at the last hold
        float dx = 0.0f, dy = 0.0f;        // initialPosition minus the finger, pixels
        float touchTime = 0.0f;            // game time the finger went down

        CTouchData() { Reset(); }
        void Reset();
    };

    std::array<CTouchData, 2> touchData;
    bool flipedThisSwipe = false;
    bool trickedThisSwipe = false;
    CGame* game = nullptr;
    engine::CustomController* controller = nullptr;
    bool initialized = false;
    engine::Vector2 previousPosition{0.0f};
    engine::InputPlayer* player = nullptr;
    float balanceKeyPx = 6.0f;   // how far a balance key leans the balance's finger
    compassDir keySwipe = NONE;  // the trick key held
    bool keySwipeUsed = false;   // it started a manual or picked a landing: its release tricks not
    int keyLean = 0;             // -1 left, 1 right: the balance keys held

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // The poll: once per physics step, from the skater's step.
    void CheckInput();
    void ClearAll();
    void ClearSwipeDirection();
    // The swipe direction of the two fingers, -1 when none.
    int GetCompassDirectionIndex() const;
    // The finger the balance meter follows, leaned by the balance keys, pixels.
    engine::Vector2 GetBalancePos();
    bool isTouching(int id) const;
    int getTouchDataIndex(int id) const;
    void clearTouch(int id);
    void touch(const engine::Vector2& position, int id);
    void hold(const engine::Vector2& position, int id);
    void release(int id);
    bool detectFlip(bool front) const;
    bool detectRoll(bool front) const;
    bool isPointerOverUIObject(const engine::Vector2& position) const;
    // A trick key of `slot` (0 north, clockwise) pressed or released.
    void OnTrickKey(int slot, bool pressed);
    // A balance key of `side` (-1 left, 1 right) pressed or released.
    void OnBalanceKey(int side, bool pressed);

private:
    void Press(const char* button);
    void Release(const char* button);
    void PressSwipeButtons();
    static const char* SwipeButton(compassDir dir);
    bool BothSwiped(compassDir dir) const;
    void registerKeys();
    engine::Vector2 fingerPos();
};

}  // namespace zandrel
