#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "tools/ride/RideLine.h"

namespace engine {
class Input;
}  // namespace engine

namespace zandrel {
class CGame;
}  // namespace zandrel

namespace zandrel::tools {

// The rider: plays a piece's line as a player's fingers would, through the
// game's own input only. It feeds touches (the touch layer's "Screen" and
// swipe buttons, which the input map turns into player 0's Ollie and Trick
// actions) and the Grab key to engine::Input before each frame, and it looks
// at what a player sees: where the skater is and how fast it goes, the
// balance meter's peg and its start marker.
//
// The line, one per piece row: steps separated by spaces, in order along the
// piece ridden rightwards; X in metres from the piece's left join. An empty
// line means: just roll.
//
//   ollie@X            take off at X: a finger goes down crouchSeconds before
//                      the skater reaches X (sooner when the finger is busy)
//                      and lifts at X; a short crouch, the small ollie
//   trick:DIR@X        a swipe of slot DIR at X: down, 100 px towards DIR over
//                      two steps, up. In the air a board flip (with Grab held
//                      a grab); on the ground it starts a manual and the lift
//                      ollies out of it with the slot's flip
//   grind:DIR@X1-X2    the finger goes down at X1 and swipes DIR, then stays
//                      down until X2, so a landing on a rail in between picks
//                      the slot's grind; the rider keeps the balance, and the
//                      lift at X2 ollies off the rail
//   manual:DIR@X1-X2   the same gesture on the ground or before a landing: the
//                      slot's manual (west half) or nose manual (east half),
//                      balanced from X1 to X2, where the lift ollies out
//   grab:DIR@X1-X2     Grab held from X1 to X2, with a swipe of DIR at X1 for
//                      the slot's grab; let go before the landing
//   transfer@X1-X2     from X1 to X2, the Transfer key tapped whenever the HUD
//                      offers a transfer (in the air in a transfer volume, or
//                      up a vert face) until the skater transfers
//   charge@X1-X2       a finger down at X1 and held, no swipe, lifted at X2:
//                      the longer the crouch the higher the ollie
//
// DIR is a trick slot: N NE E SE S SW W NW (north is up the screen, east is
// towards the run). A step starts no earlier than the one before it ends.
// Each step is checked to have done what it says: an ollie takes off from
// the ground (or a rail, a manual, a wall), a grind grinds, a manual
// balances, a grab grabs, somewhere between its X1 and X2, a transfer
// transfers.
//
// What the game asks of a line: a manual swiped on the ground starts only
// 1.5 s after the last take-off or balance (a finger held through a landing
// needs no wait); a lift while crouched (grinding, in a manual) ollies, and
// the longer the crouch the higher, up to a full charge after 1.5 s; a grab
// or a flip still running at a landing bails. On the flat a quick ollie
// rises 1.3 m and comes down 6, 10 and 13 m on at speeds 0, 1 and 2; out of a
// crouch of 1.5 s or more (a long grind or manual) 3.3 m, and 10, 15 and 21 m.
class Rider {
public:
    // Tuning; distances on the screen in pixels, y upwards.
    struct Tuning {
        float crouchSeconds = 0.1f;          // an ollie's finger goes down this long before X
        float swipePx = 100.0f;              // a swipe's travel, past the 65 px of a swipe step
        int swipeSteps = 2;                  // frames the swipe travels over
        float balancePx = 3.0f;              // the finger's lean from the balance's start
        int takeOffSteps = 3;                // steps after the lift an ollie must be in the air
        int settleSteps = 2;                 // a touch reaches the skater this many steps later
        engine::Vector2 finger{640, 300};    // where a finger goes down
        const char* grabKey = "Left Shift";  // the Grab action's key
        const char* transferKey = "T";       // the Transfer action's key
        int direction = 1;                   // -1: X counts leftwards from the origin
    };
    // A step that did not do what the line says.
    struct Miss {
        float x = 0.0f;  // where it was noticed, metres from the left join
        std::string what;
    };

    Rider(CGame& game, RideLine line, float pieceOriginX);
    Rider(CGame& game, RideLine line, float pieceOriginX, Tuning tuning);

    // Feeds the input this frame asks for; call before each frame.
    void BeforeFrame();
    // Checks what the last frame did; call after each frame.
    void AfterFrame();
    // The skater's distance from the piece's left join, metres (from the
    // origin leftwards when riding leftwards).
    float X() const;
    // The steps missed so far, each once.
    const std::vector<Miss>& misses() const { return misses_; }
    // Lets go of a finger or a key still held, as a player does leaving a run.
    void Release();
    // Every step has begun and ended.
    bool Done() const { return next_ >= line_.steps.size() && !active_; }

private:
    enum class Phase { Swiping, Holding, Lifted };
    struct Active {
        std::size_t step = 0;
        Phase phase = Phase::Swiping;
        int frames = 0;  // since the finger went down, or since the lift
        bool grabKeyDown = false;
        bool transferKeyDown = false;
        bool fingerDown = false;
        bool seen = false;         // the step's effect showed
        bool liftedInAir = false;  // an ollie's finger lifted with the skater already up
        engine::Vector2 at{0.0f};
    };

    // The skater's motion along x in metres per step (the last step's).
    float stepMetres() const;
    // The skater reaches x by the time a touch fed now takes effect.
    bool reaches(float x) const;
    bool beginsNow(const RideLine::Step& step) const;
    void begin();
    void drive();
    void lift();
    void balance();
    void press(engine::Vector2 p);
    void move(engine::Vector2 p);
    void key(bool down);
    void driveTransfer();
    bool transferOffered() const;
    void releaseTransfer();
    engine::Vector2 direction(int slot) const;
    // The step's effect shows in the skater now.
    bool showsEffect(const RideLine::Step& step) const;
    void finish();
    void miss(const RideLine::Step& step, const std::string& what);

    CGame& game_;
    engine::Input* input_ = nullptr;
    RideLine line_;
    float originX_ = 0.0f;
    Tuning tuning_;
    std::size_t next_ = 0;
    bool active_ = false;
    int stepsSinceLift_ = 1000;
    Active now_;
    std::vector<Miss> misses_;
};

}  // namespace zandrel::tools
