#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The in-run HUD page: score, multiplier, trick texts, the bail state, the
// balance meter and charge bar, the spin, grab and transfer buttons.
class CMenuHud : public engine::Component {
public:
    CGame* game = nullptr;
};

}  // namespace zandrel
