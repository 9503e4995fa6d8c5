/*
 * Holds the toggles that registered themselves and, when one turns on, sets the rest off through
 * their own SetIsOn, which skips those already off.
 */
#include "engine/ui/UiToggleGroup.h"

#include <algorithm>

#include "engine/ui/UiToggle.h"

namespace engine {

bool UiToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<UiToggle>& t) { return t && t->isOn(); });
}

std::vector<UiToggle*> UiToggleGroup::ActiveToggles() const {
    std::vector<UiToggle*> out;
    for (const auto& t : toggles_) {
        if (t && t->isOn()) out.push_back(t.get());
    }
    return out;
}

// Can leave the group with none on whatever allowSwitchOff says, as UiToggle::Click checks that
// flag but SetIsOn does not.
void UiToggleGroup::SetAllTogglesOff(bool notify) {
    // Walks a copy because a listener may enable or disable toggles, changing toggles_ mid-loop.
    for (const auto& t : std::vector<Ref<UiToggle>>(toggles_)) {
        if (t) t->SetIsOn(false, notify);
    }
}

void UiToggleGroup::Register(UiToggle& toggle) {
    std::erase_if(toggles_, [](const Ref<UiToggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.push_back(&toggle);
    // Passing false means the toggles switched off here do not call their listeners.
    if (toggle.isOn()) NotifyToggleOn(toggle, false);  // one on at most, the newest wins
}

void UiToggleGroup::Unregister(UiToggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<UiToggle>& t) { return !t || t.get() == &toggle; });
}

void UiToggleGroup::NotifyToggleOn(UiToggle& toggle, bool notify) {
    for (const auto& t : std::vector<Ref<UiToggle>>(toggles_)) {
        if (t && t.get() != &toggle) t->SetIsOn(false, notify);
    }
}

}  // namespace engine
