#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {

// A pressable UI control. Listeners run on Click, which a pointer release
// over the button or a script's "press" line raises.
class UiButton : public Component {
public:
    bool interactable = true;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the listeners when the button is active and interactable; false otherwise.
    bool Click();

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
