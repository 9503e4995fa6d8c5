// SDL's events as the engine's touches and keys: pixels with y up, the
// left mouse button as a finger, touch-made mouse events dropped.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "engine/Input.h"
#include "engine/platform/SdlInput.h"
#include "support/TestWorld.h"

namespace {

using engine::TouchPhase;
using zandrel::testing::TestWorld;

// A window of 400 x 200 points drawn at twice the density.
const engine::SdlInput::Screen kScreen{400, 200, 800, 400};

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

struct Fixture {
    TestWorld w;
    engine::SdlInput sdl;
    engine::Input& input() { return *w->GetSystem<engine::Input>(); }
    bool Feed(const SDL_Event& e) { return sdl.Handle(e, input(), kScreen); }
    // The touches of the next frame.
    std::vector<engine::Touch> Next() {
        w.Frames(1);
        return input().touches();
    }
};

TEST(SdlInput, TheLeftButtonIsAFingerInPixelsWithYUp) {
    Fixture f;
    EXPECT_TRUE(f.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50)));
    auto t = f.Next();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].fingerId, 0);
    EXPECT_EQ(t[0].phase, TouchPhase::Began);
    EXPECT_EQ(t[0].position, engine::Vector2(200, 300));
    f.Feed(Mouse(SDL_MOUSEMOTION, 110, 50));
    t = f.Next();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, TouchPhase::Moved);
    EXPECT_EQ(t[0].position, engine::Vector2(220, 300));
    f.Feed(Mouse(SDL_MOUSEBUTTONUP, 110, 50));
    EXPECT_EQ(f.Next().at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(f.Next().empty());

    // Other buttons, mere hovering and SDL's copies of touches are not fingers.
    EXPECT_FALSE(f.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)));
    EXPECT_FALSE(f.Feed(Mouse(SDL_MOUSEMOTION, 10, 10)));
    EXPECT_FALSE(f.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_TRUE(f.Next().empty());
}

TEST(SdlInput, TouchesGetTheLowestFreeFingerIdsAndATapInOneFrameStillShows) {
    Fixture f;
    f.Feed(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    f.Feed(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f));
    f.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));  // the mouse takes the next free id
    auto t = f.Next();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].fingerId, 0);
    EXPECT_EQ(t[0].position, engine::Vector2(200, 300));
    EXPECT_EQ(t[1].fingerId, 1);
    EXPECT_EQ(t[2].fingerId, 2);

    // A finger that lifts and a new one that taps within one frame: the new
    // one reuses id 0, and each phase still shows, in order.
    f.Feed(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    f.Feed(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.9f));
    f.Feed(Finger(SDL_FINGERUP, 5, 0.1f, 0.9f));
    std::vector<TouchPhase> zero;
    for (int i = 0; i < 4; ++i) {
        for (const auto& touch : f.Next()) {
            if (touch.fingerId == 0 && touch.phase != TouchPhase::Stationary)
                zero.push_back(touch.phase);
        }
    }
    EXPECT_EQ(zero,
              (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));

    // Focus lost: every finger still down is cancelled.
    f.sdl.CancelAll(f.input());
    int cancelled = 0;
    for (int i = 0; i < 4; ++i) {
        for (const auto& touch : f.Next())
            cancelled += touch.phase == TouchPhase::Canceled;
    }
    EXPECT_EQ(cancelled, 2);                           // finger 12 and the mouse
    f.Feed(Finger(SDL_FINGERMOTION, 12, 0.6f, 0.5f));  // a finger we no longer track
    f.Next();
    EXPECT_TRUE(f.Next().empty());
}

TEST(SdlInput, KeysByNameWithTheBackKeyAsEscape) {
    Fixture f;
    f.Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
    f.Feed(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    f.w.Frames(1);
    EXPECT_TRUE(f.input().GetKeyDown("Space"));
    EXPECT_TRUE(f.input().GetKeyDown("Escape"));
    f.Feed(Key(SDL_KEYDOWN, SDLK_SPACE, 1));  // auto-repeat is not a new press
    f.w.Frames(1);
    EXPECT_FALSE(f.input().GetKeyDown("Space"));
    EXPECT_TRUE(f.input().GetKey("Space"));
    f.sdl.CancelAll(f.input());
    f.w.Frames(1);
    EXPECT_FALSE(f.input().GetKey("Space"));
    EXPECT_FALSE(f.input().GetKey("Escape"));
}

}  // namespace
