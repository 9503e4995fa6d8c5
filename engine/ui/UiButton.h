#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UiColorBlock.h"

namespace engine {

class UiImage;

// A pressable UI control. Listeners run on Click, which a pointer release
// over the button or a script's "press" line raises.
//
// Its look: the target graphic (the image on its own object unless set) is
// tinted by `colors`: normal when released, pressed while a finger holds it,
// disabled while not interactable.
class UiButton : public Component {
public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    Ref<UiImage> targetGraphic;
    UiColorBlock colors;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the listeners when the button is active and interactable; false otherwise.
    bool Click();

    State state() const;
    // Set by the UI system while a finger holds the button.
    void SetPressed(bool pressed) { pressed_ = pressed; }
    // The target graphic, or the image on this object.
    UiImage* graphic() const;

private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

}  // namespace engine
