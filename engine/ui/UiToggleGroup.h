#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class UiToggle;

// Keeps at most one of its toggles on: turning one on turns the others off.
class UiToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<UiToggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Called by the toggles.
    void Register(UiToggle& toggle);
    void Unregister(UiToggle& toggle);
    void NotifyToggleOn(UiToggle& toggle, bool notify);

private:
    std::vector<Ref<UiToggle>> toggles_;
};

}  // namespace engine
