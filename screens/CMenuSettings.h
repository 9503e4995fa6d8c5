#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class UiToggle;
}

namespace zandrel {

class CGame;

// The settings page: sound, quality, world detail, language, sponsors.
class CMenuSettings : public engine::Component {
public:
    CGame* game = nullptr;
    engine::Ref<engine::UiToggle> pedsToggle;
    engine::Ref<engine::UiToggle> propsToggle;
    engine::Ref<engine::UiToggle> vehiclesToggle;
    engine::Ref<engine::UiToggle> shadowsToggle;

    void Initialize(CGame& game);
    // Applies quality 0 to 3: stores it in the save and saves.
    void btnSetQuality(int quality);
};

}  // namespace zandrel
