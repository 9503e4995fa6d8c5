#pragma once

#include "engine/Component.h"

namespace zandrel {

// The pop of a UI element: its scale punched up and eased back.
class UIPopScale : public engine::Component {
public:
    // Restarts the pop.
    void Pop();
    // Ends it at the element's own scale.
    void Stop();
};

}  // namespace zandrel
