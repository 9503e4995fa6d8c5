#include "engine/ui/UiToggle.h"

namespace engine {

void UiToggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    if (!notify) return;
    const auto listeners = listeners_;
    for (const auto& l : listeners) l(on);
}

bool UiToggle::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    SetIsOn(!isOn_);
    return true;
}

}  // namespace engine
