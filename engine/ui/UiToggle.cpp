/*
 * Holds an on/off value and keeps the toggle registered with its group while enabled; clicks and
 * direct sets share one path, which first settles the group's other toggles and then tells the
 * listeners.
 */
#include "engine/ui/UiToggle.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiToggleGroup.h"

namespace engine {

void UiToggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    // Only turning on reaches the group, so the siblings it switches off do not call back into it.
    if (UiToggleGroup* g = registeredIn_.get(); on && g) g->NotifyToggleOn(*this, notify);
    if (!notify) return;
    // A copy, since a listener may add another and reallocate the vector being walked.
    const auto listeners = listeners_;
    for (const auto& l : listeners) {
        try {
            l(on);
        } catch (const std::exception& e) {
            Log::Errorf("Toggle {} failed: {}", gameObject().name(), e.what());
        }
    }
}

bool UiToggle::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    if (UiToggleGroup* g = registeredIn_.get(); isOn_ && g && !g->allowSwitchOff) return true;
    SetIsOn(!isOn_);
    return true;
}

void UiToggle::SetGroup(UiToggleGroup* newGroup) {
    if (UiToggleGroup* old = registeredIn_.get()) old->Unregister(*this);
    registeredIn_.reset();
    group = newGroup;
    if (newGroup && isActiveAndEnabled()) {
        registeredIn_ = newGroup;
        newGroup->Register(*this);
    }
}

UiImage* UiToggle::tintGraphic() const {
    if (UiImage* g = targetGraphic.get()) return g;
    return GetComponent<UiImage>();
}

void UiToggle::OnEnable() {
    if (UiToggleGroup* g = group.get()) {
        registeredIn_ = g;
        g->Register(*this);
    }
}

void UiToggle::OnDisable() {
    // Leaves the group actually joined, even if `group` was reassigned in the meantime.
    if (UiToggleGroup* g = registeredIn_.get()) g->Unregister(*this);
    registeredIn_.reset();
    pressed_ = false;
}

}  // namespace engine
