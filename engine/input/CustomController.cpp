/*
 * Holds the state of a fixed list of named buttons in two forms: current values for GetButton, and
 * a queue of index and state pairs that TakeChanges empties. buttons_ and values_ run in parallel,
 * so one index from ButtonIndex serves both.
 */
#include "engine/input/CustomController.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

// values_ is sized from the member, as the parameter has been moved from by then; buttons_ must
// stay declared before it.
CustomController::CustomController(std::string tag, std::vector<std::string> buttons)
    : tag_(std::move(tag)), buttons_(std::move(buttons)), values_(buttons_.size(), false) {}

int CustomController::ButtonIndex(std::string_view button) const {
    auto it = std::find(buttons_.begin(), buttons_.end(), button);
    return it == buttons_.end() ? -1 : static_cast<int>(it - buttons_.begin());
}

bool CustomController::SetButtonValue(std::string_view button, bool pressed) {
    const int i = ButtonIndex(button);
    if (i < 0) {
        if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), button) ==
            reportedUnknown_.end()) {
            reportedUnknown_.emplace_back(button);
            Log::Errorf("Controller \"{}\" has no button \"{}\"", tag_, button);
        }
        return false;
    }
    // Repeating a value queues nothing, so one button's entries alternate between press and
    // release.
    if (values_[static_cast<std::size_t>(i)] == pressed) return true;
    values_[static_cast<std::size_t>(i)] = pressed;
    changes_.emplace_back(i, pressed);
    return true;
}

bool CustomController::GetButton(std::string_view button) const {
    const int i = ButtonIndex(button);
    return i >= 0 && values_[static_cast<std::size_t>(i)];
}

std::vector<std::pair<int, bool>> CustomController::TakeChanges() {
    std::vector<std::pair<int, bool>> out;
    out.swap(changes_);
    return out;
}

}  // namespace engine
