#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CSpecialPickup.h"

namespace zandrel {

class CContainer;

// A career level: its checkpoints in route order, the last one the finish.
class CLevel : public engine::Component {
public:
    std::vector<engine::Ref<CCheckpoint>> checkpoints;
    // The training spots' extra rails and ramps, which the training steps show.
    engine::Ref<CContainer> trainingRails;
    engine::Ref<CContainer> trainingRamps;
    // Free spots for drinks and crates, registered while the level's containers load.
    std::vector<engine::Ref<CSpecialPickup>> specialPickups;

    void AddSpecialPickup(CSpecialPickup& spot) { specialPickups.emplace_back(&spot); }
};

}  // namespace zandrel
