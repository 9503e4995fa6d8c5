#pragma once

#include "engine/Component.h"
#include "world/CEndlessManager.h"

namespace zandrel {

// A layer boundary (tag "layer"): crossing it moves the run to another layer.
class CTriggerLayerTransition : public engine::Component {
public:
    CEndlessManager::eLayer Layer = CEndlessManager::STREETS;
};

}  // namespace zandrel
