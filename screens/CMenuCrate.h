#pragma once

#include "engine/Component.h"

namespace zandrel {

// The crate screens' switcher: main, rewards and reveal pages.
class CMenuCrate : public engine::Component {
public:
    // Crate types below this are crate packs, shown as shipments.
    static constexpr int CrateTypeOrderCratePackThreshold = 3;
};

}  // namespace zandrel
