#pragma once

#include "engine/Component.h"

namespace zandrel {

// A breakable prop (tag "shatter", or with a bail volume).
class CTriggerShatter : public engine::Component {
public:
    // Smashes the prop once and hides it.
    void DoShatter();

    bool shattered = false;
};

}  // namespace zandrel
