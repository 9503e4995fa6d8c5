#include "engine/ui/UiButton.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

bool UiButton::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Listeners may add or remove listeners; run the ones present now.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        try {
            listener();
        } catch (const std::exception& e) {
            Log::Errorf("Button {} failed: {}", gameObject().name(), e.what());
        }
    }
    return true;
}

}  // namespace engine
