#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/level/CCheckpoint.h"

namespace zandrel {

// A career level: its checkpoints in route order, the last one the finish.
class CLevel : public engine::Component {
public:
    std::vector<engine::Ref<CCheckpoint>> checkpoints;
};

}  // namespace zandrel
