#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class UiText;
}

namespace zandrel {

// The front end's main menu page.
class CMenuMain : public engine::Component {
public:
    engine::Ref<engine::UiText> OverallHighComboText;

    // Shows the overall best combo: plain up to 9, thousands-grouped from 10.
    void UpdateOverallHighCombo(int highCombo);
};

}  // namespace zandrel
