/*
 * Turns queued touch and key events into state that can be asked for at any time during a frame or
 * a fixed step. Each event goes into two separate queues, and each view works through its own when
 * it advances: the frame view in BeginFrame, the step view in BeforeFixedUpdate. Between
 * BeforeFixedUpdate and AfterFixedUpdate the queries read the step view, otherwise the frame view.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

// Both views need their own copy because they advance at different rates: a frame without a fixed
// step leaves the step queue waiting, so the step still sees the tap later.
void Input::FeedTouch(int fingerId, Vector2 positionPx, TouchPhase phase) {
    frame_.pendingTouches.push_back({fingerId, positionPx, phase});
    step_.pendingTouches.push_back({fingerId, positionPx, phase});
}

void Input::FeedKey(std::string_view key, bool down) {
    frame_.pendingKeys.push_back({std::string(key), down});
    step_.pendingKeys.push_back({std::string(key), down});
}

void Input::View::Advance() {
    // Lifted fingers leave; the rest stand still unless an event moves them.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }
    // Each finger takes at most one change of phase per advance; moves merge.
    std::set<int> changed;
    // Events that must wait for a later advance. For a tap queued whole, Began shows now and Ended
    // waits here until the next advance.
    std::deque<TouchEvent> keep;
    while (!pendingTouches.empty()) {
        TouchEvent e = pendingTouches.front();
        pendingTouches.pop_front();
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.fingerId; });
        const bool moving = e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary;
        if (changed.count(e.fingerId)) {
            const bool canMerge =
                moving && it != touches.end() &&
                (it->phase == TouchPhase::Moved || it->phase == TouchPhase::Stationary);
            // A finger at x 10 that moves to 14 and then 17 in one advance ends at 17 with a delta
            // of 4 + 3 = 7. A finger that has just begun does not merge, so its Began stays
            // visible for a whole advance.
            if (canMerge) {
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                if (e.phase == TouchPhase::Moved) it->phase = TouchPhase::Moved;
            } else {
                keep.push_back(e);
            }
            continue;
        }
        if (!keep.empty() && std::any_of(keep.begin(), keep.end(), [&](const TouchEvent& k) {
                return k.fingerId == e.fingerId;
            })) {
            keep.push_back(e);
            continue;
        }
        changed.insert(e.fingerId);
        if (e.phase == TouchPhase::Began) {
            if (it != touches.end()) touches.erase(it);  // a lost release: start afresh
            touches.push_back({e.fingerId, e.position, Vector2(0.0f), TouchPhase::Began});
            continue;
        }
        if (it == touches.end()) continue;  // no such finger down: drop
        it->deltaPosition = e.position - it->position;
        it->position = e.position;
        // An Ended or Canceled touch stays in the list with that phase until the next advance
        // removes it, so readers get one look at the release.
        it->phase = e.phase;
    }
    pendingTouches = std::move(keep);

    // Presses and releases last for one advance, while `held` carries over.
    pressed.clear();
    released.clear();
    std::deque<KeyEvent> laterKeys;
    std::set<std::string, std::less<>> changedKeys;
    while (!pendingKeys.empty()) {
        KeyEvent e = std::move(pendingKeys.front());
        pendingKeys.pop_front();
        if (changedKeys.count(e.key)) {
            laterKeys.push_back(std::move(e));  // press and release land in separate advances
            continue;
        }
        changedKeys.insert(e.key);
        // A repeated press of a held key, or a release of one that is not held, reports nothing.
        if (e.down && !held.count(e.key)) {
            held.insert(e.key);
            pressed.insert(e.key);
        } else if (!e.down && held.count(e.key)) {
            held.erase(e.key);
            released.insert(e.key);
        }
    }
    pendingKeys = std::move(laterKeys);
}

void Input::BeginFrame(World&) {
    frame_.Advance();
}

void Input::BeforeFixedUpdate(World&) {
    step_.Advance();
    inStep_ = true;
}

void Input::AfterFixedUpdate(World&) {
    inStep_ = false;
}

const std::vector<Touch>& Input::touches() const {
    return inStep_ ? step_.touches : frame_.touches;
}

int Input::touchCount() const {
    return static_cast<int>(touches().size());
}

// An index out of range, a negative one included, throws std::out_of_range.
const Touch& Input::GetTouch(int index) const {
    return touches().at(static_cast<std::size_t>(index));
}

bool Input::GetKey(std::string_view key) const {
    const View& v = inStep_ ? step_ : frame_;
    return v.held.find(key) != v.held.end();
}

bool Input::GetKeyDown(std::string_view key) const {
    const View& v = inStep_ ? step_ : frame_;
    return v.pressed.find(key) != v.pressed.end();
}

bool Input::GetKeyUp(std::string_view key) const {
    const View& v = inStep_ ? step_ : frame_;
    return v.released.find(key) != v.released.end();
}

}  // namespace engine
