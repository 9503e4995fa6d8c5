#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class AirplanePath;

// Add-on of an aircraft path on the same object, in the developer
// configuration only: the space bar starts the path, or stops it into a
// free fall when a PathFreeFall sits beside it.
class PathStarter : public engine::Component {
public:
    engine::Ref<AirplanePath> path;
    bool hasFreeFall = false;

    void Start() override;
    void Update() override;
};

}  // namespace zandrel
