/*
 * Turns sampled keys and queued controller button changes into held counts, one-step pressed and
 * released flags and handler calls. Update drives it: it clears the flags, passes each binding
 * whose state flipped to Change, sets the flags from the resulting edges, then hands the same
 * edges to Raise. Action names resolve to an index into actions_, and heldCount_, down_ and up_
 * run parallel to that list, so its size and order must stay fixed. The queries answer from the
 * state the latest Update left.
 */
#include "engine/input/InputPlayer.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace engine {

// The per-action vectors take their size from the member actions_, since the parameter has already
// been moved from; this relies on actions_ being declared before them in the class.
InputPlayer::InputPlayer(int id, std::string name, std::vector<std::string> actions)
    : id_(id),
      name_(std::move(name)),
      actions_(std::move(actions)),
      heldCount_(actions_.size(), 0),
      down_(actions_.size(), false),
      up_(actions_.size(), false) {}

// A name listed twice resolves to its first index; -1 makes the three queries below answer false.
int InputPlayer::ActionIndex(std::string_view action) const {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    return it == actions_.end() ? -1 : static_cast<int>(it - actions_.begin());
}

bool InputPlayer::GetButton(std::string_view action) const {
    const int a = ActionIndex(action);
    return a >= 0 && heldCount_[static_cast<std::size_t>(a)] > 0;
}

bool InputPlayer::GetButtonDown(std::string_view action) const {
    const int a = ActionIndex(action);
    return a >= 0 && down_[static_cast<std::size_t>(a)];
}

bool InputPlayer::GetButtonUp(std::string_view action) const {
    const int a = ActionIndex(action);
    return a >= 0 && up_[static_cast<std::size_t>(a)];
}

int InputPlayer::AddInputEventDelegate(Handler handler, std::string_view action,
                                       InputActionEventType type, const Component* owner) {
    const int a = ActionIndex(action);
    if (a < 0) {
        Log::Errorf("Input player {} has no action \"{}\"", id_, action);
        return -1;
    }
    // Ids count up and are not reused after a removal, so an old id cannot remove a newer
    // delegate. The raw pointer serves only to compare owners; the weak token tells whether the
    // owner still lives.
    Delegate d{nextDelegate_++, a, type, std::move(handler), owner != nullptr, {}, owner};
    if (owner) d.owner = owner->LifetimeToken();
    delegates_.push_back(std::move(d));
    return delegates_.back().id;
}

void InputPlayer::RemoveInputEventDelegate(int id) {
    std::erase_if(delegates_, [id](const Delegate& d) { return d.id == id; });
}

void InputPlayer::RemoveInputEventDelegates(const Component& owner) {
    std::erase_if(delegates_, [&](const Delegate& d) { return d.ownerPtr == &owner; });
}

CustomController* InputPlayer::GetCustomController(std::string_view tag) {
    for (auto& c : controllers_) {
        if (c->tag() == tag) return c.get();
    }
    return nullptr;
}

CustomController& InputPlayer::AddCustomController(std::string tag,
                                                   std::vector<std::string> buttons) {
    controllers_.push_back(std::make_unique<CustomController>(std::move(tag), std::move(buttons)));
    return *controllers_.back();
}

// Counts the held bindings of an action and records an edge only when the count leaves or reaches
// zero. With two keys on one action, pressing both takes it 0, 1, 2 and gives one press; letting
// both go takes it 2, 1, 0 and gives one release.
void InputPlayer::Change(int action, bool down, std::vector<std::pair<int, bool>>& events) {
    int& count = heldCount_[static_cast<std::size_t>(action)];
    const bool was = count > 0;
    count = std::max(0, count + (down ? 1 : -1));
    if (was != (count > 0)) events.emplace_back(action, count > 0);
}

void InputPlayer::Update(const Input* input) {
    std::fill(down_.begin(), down_.end(), false);
    std::fill(up_.begin(), up_.end(), false);
    std::vector<std::pair<int, bool>> events;
    // Controller buttons changed during the last step: oldest first.
    for (auto& c : controllers_) {
        for (const auto& [button, pressed] : c->TakeChanges()) {
            for (Binding& b : bindings_) {
                // A change that repeats the state already known is dropped, so a binding adds at
                // most one to its action's count.
                if (b.controller != c.get() || b.button != button || b.held == pressed) continue;
                b.held = pressed;
                Change(b.action, pressed, events);
            }
        }
    }
    // Keys of this step, in map order.
    if (input) {
        // Without an input the key bindings keep their last state, so a held key stays held.
        for (Binding& b : bindings_) {
            if (b.controller) continue;
            const bool held = input->GetKey(b.key);
            if (held == b.held) continue;
            b.held = held;
            Change(b.action, held, events);
        }
    }
    // The flags are set before Raise so that handlers can query them. An action pressed and
    // released within one step gets both flags, though its count is back at 0.
    for (const auto& [action, pressed] : events) {
        (pressed ? down_ : up_)[static_cast<std::size_t>(action)] = true;
    }
    Raise(events);
}

void InputPlayer::Raise(const std::vector<std::pair<int, bool>>& events) {
    std::erase_if(delegates_, [](const Delegate& d) { return d.hasOwner && d.owner.expired(); });
    for (const auto& [action, pressed] : events) {
        const InputActionEventType type = pressed ? InputActionEventType::ButtonJustPressed
                                                  : InputActionEventType::ButtonJustReleased;
        InputActionEvent e{id_, &actions_[static_cast<std::size_t>(action)], type};
        // A snapshot: handlers may add or remove delegates.
        std::vector<std::pair<int, Handler>> run;
        // An owner may expire while the handlers of an earlier event run, so it is tested again
        // for each snapshot.
        for (const Delegate& d : delegates_) {
            if (d.action == action && d.type == type && !(d.hasOwner && d.owner.expired()))
                run.emplace_back(d.id, d.handler);
        }
        for (auto& [delegateId, handler] : run) {
            const int id = delegateId;  // clang 14 cannot capture a structured binding
            // Looking the id up again keeps a handler from running once an earlier one has removed
            // it.
            const bool stillThere = std::any_of(delegates_.begin(), delegates_.end(),
                                                [id](const Delegate& d) { return d.id == id; });
            if (!stillThere) continue;
            try {
                handler(e);
            } catch (const std::exception& ex) {
                Log::Errorf("Input handler for \"{}\" failed: {}", *e.actionName, ex.what());
            } catch (...) {
                Log::Errorf("Input handler for \"{}\" failed", *e.actionName);
            }
        }
    }
}

}  // namespace engine
