/*
 * Runs a button's listeners and works out its state and graphic for drawing.
 */
#include "engine/ui/UiButton.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace engine {

bool UiButton::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Listeners may add or remove listeners; run the ones present now.
    const auto listeners = listeners_;
    // A listener that throws a std::exception is logged and the rest still run; Click returns true
    // all the same.
    for (const auto& listener : listeners) {
        try {
            listener();
        } catch (const std::exception& e) {
            Log::Errorf("Button {} failed: {}", gameObject().name(), e.what());
        }
    }
    return true;
}

UiButton::State UiButton::state() const {
    // Disabled wins over a press still held.
    if (!interactable) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

UiImage* UiButton::graphic() const {
    if (UiImage* g = targetGraphic.get()) return g;
    return GetComponent<UiImage>();
}

}  // namespace engine
