#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {

// An on/off control; toggles of one group allow only one on.
class UiToggle : public Component {
public:
    bool interactable = true;

    bool isOn() const { return isOn_; }
    // Raises the listeners when the value changes (unless `notify` is false).
    void SetIsOn(bool on, bool notify = true);
    void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
    // A click flips the value.
    bool Click();

private:
    bool isOn_ = false;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace engine
