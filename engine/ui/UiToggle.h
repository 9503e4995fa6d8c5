#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UiColorBlock.h"

namespace engine {

class UiImage;
class UiToggleGroup;

// An on/off control; toggles of one group allow only one on.
// Its `graphic` (a checkmark) shows only while on; its target graphic is
// tinted like a button's.
class UiToggle : public Component {
public:
    bool interactable = true;
    // The group it belongs to; change it with SetGroup once enabled.
    Ref<UiToggleGroup> group;
    Ref<UiImage> graphic;
    Ref<UiImage> targetGraphic;
    UiColorBlock colors;

    bool isOn() const { return isOn_; }
    // Raises the listeners when the value changes (unless `notify` is false).
    void SetIsOn(bool on, bool notify = true);
    void AddListener(std::function<void(bool)> listener) {
        listeners_.push_back(std::move(listener));
    }
    // A click flips the value; in a group that allows no switching off, a
    // click on the toggle that is on leaves it on.
    bool Click();

    void SetGroup(UiToggleGroup* group);
    // Set by the UI system while a finger holds the toggle.
    void SetPressed(bool pressed) { pressed_ = pressed; }
    bool pressed() const { return pressed_; }
    UiImage* tintGraphic() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool isOn_ = false;
    bool pressed_ = false;
    Ref<UiToggleGroup> registeredIn_;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace engine
