#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/Math.h"

union SDL_Event;

namespace engine {

class Input;

// SDL's touch, mouse and key events as the engine's touches and keys:
// positions in drawable pixels with y up; the left mouse button is a
// finger (0 unless a touch holds it); mouse events SDL makes from touches
// are dropped so one press does not count twice. Keys by SDL's names
// ("Space", "Escape", "A", "Left"); the Android back key reads "Escape".
class SdlInput {
public:
    struct Screen {
        int windowWidth = 1, windowHeight = 1;      // SDL's window coordinates
        int drawableWidth = 1, drawableHeight = 1;  // pixels
    };

    // True when the event was input (and went to `input`).
    bool Handle(const SDL_Event& event, Input& input, const Screen& screen);
    // Lifts every finger as cancelled and every key (the window lost focus).
    void CancelAll(Input& input);
    // Where the mouse last was, in pixels with y up.
    const Vector2& mousePosition() const { return mouse_; }

private:
    int Allocate();
    Vector2 FromWindow(int x, int y, const Screen& s) const;

    std::map<std::int64_t, int> fingers_;  // SDL finger id -> our finger id
    std::map<int, Vector2> positions_;     // our finger id -> last position
    std::set<std::string> keys_;           // held keys
    int mouseFinger_ = -1;
    Vector2 mouse_{0.0f};
};

}  // namespace engine
