/*
 * Turns SDL events into Input's touches and keys, and remembers what is held so that it can be
 * released later. The mouse and real fingers draw ids from one pool, `positions_`, whose keys are
 * the ids in use. Each press takes an id, moves update its position and the release frees it.
 * CancelAll ends whatever is still held and empties the records.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/Input.h"

namespace engine {

// Returns the lowest id not in `positions_`, so the caller must store a position under it before
// allocating again. With the mouse on 0 a touch gets 1; once the mouse lifts, the next press gets
// 0.
int SdlInput::Allocate() {
    int id = 0;
    while (positions_.count(id))
        ++id;
    return id;
}

// Scales window coordinates to pixels and turns y upwards. With an 800x600 window and a 1600x1200
// drawable, (100, 50) becomes (200, 1100). The max keeps a zero-sized window from dividing by
// zero.
Vector2 SdlInput::FromWindow(int x, int y, const Screen& s) const {
    const float sx =
        static_cast<float>(s.drawableWidth) / static_cast<float>(std::max(1, s.windowWidth));
    const float sy =
        static_cast<float>(s.drawableHeight) / static_cast<float>(std::max(1, s.windowHeight));
    return {static_cast<float>(x) * sx,
            static_cast<float>(s.drawableHeight) - static_cast<float>(y) * sy};
}

bool SdlInput::Handle(const SDL_Event& e, Input& input, const Screen& s) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            mouse_ = FromWindow(e.button.x, e.button.y, s);
            if (mouseFinger_ >= 0) return true;  // already down
            mouseFinger_ = Allocate();
            positions_[mouseFinger_] = mouse_;
            input.FeedTouch(mouseFinger_, mouse_, TouchPhase::Began);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            mouse_ = FromWindow(e.motion.x, e.motion.y, s);
            // The position is kept even with no button down, since mousePosition() serves hovering
            // too; false lets the caller see the event as unused.
            if (mouseFinger_ < 0) return false;
            positions_[mouseFinger_] = mouse_;
            input.FeedTouch(mouseFinger_, mouse_, TouchPhase::Moved);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            mouse_ = FromWindow(e.button.x, e.button.y, s);
            // The press may have been ended by CancelAll already; the release is then swallowed
            // without a second end.
            if (mouseFinger_ < 0) return true;
            input.FeedTouch(mouseFinger_, mouse_, TouchPhase::Ended);
            positions_.erase(mouseFinger_);
            mouseFinger_ = -1;
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as 0..1 fractions with y down, so no window scaling is
            // needed: y 0.25 on a 1000-pixel-high drawable becomes 750.
            const Vector2 p{e.tfinger.x * static_cast<float>(s.drawableWidth),
                            (1.0f - e.tfinger.y) * static_cast<float>(s.drawableHeight)};
            const std::int64_t key = static_cast<std::int64_t>(e.tfinger.fingerId);
            auto it = fingers_.find(key);
            if (e.type == SDL_FINGERDOWN) {
                if (it != fingers_.end()) return true;
                const int id = Allocate();
                fingers_[key] = id;
                positions_[id] = p;
                input.FeedTouch(id, p, TouchPhase::Began);
                return true;
            }
            // CancelAll also empties `fingers_`, so a finger still on the glass stays ignored
            // until it lifts and touches again.
            if (it == fingers_.end()) return true;  // went down before we looked
            const int id = it->second;
            if (e.type == SDL_FINGERMOTION) {
                positions_[id] = p;
                input.FeedTouch(id, p, TouchPhase::Moved);
                return true;
            }
            input.FeedTouch(id, p, TouchPhase::Ended);
            positions_.erase(id);
            fingers_.erase(it);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat counts as handled but is not fed, so a held key gives one press.
            if (e.key.repeat) return true;
            const SDL_Keycode sym = e.key.keysym.sym;
            const char* name = sym == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(sym);
            // SDL returns an empty name for keys it cannot name; those are left to the caller.
            if (!name || !*name) return false;
            if (e.type == SDL_KEYDOWN)
                keys_.insert(name);
            else
                keys_.erase(name);
            input.FeedKey(name, e.type == SDL_KEYDOWN);
            return true;
        }
        default:
            return false;
    }
}

void SdlInput::CancelAll(Input& input) {
    // The touches are fed from `positions_` before it is cleared, each at its last known place,
    // and this covers the mouse's finger as well.
    for (const auto& [id, p] : positions_)
        input.FeedTouch(id, p, TouchPhase::Canceled);
    positions_.clear();
    fingers_.clear();
    mouseFinger_ = -1;
    for (const std::string& k : keys_)
        input.FeedKey(k, false);
    keys_.clear();
}

}  // namespace engine
