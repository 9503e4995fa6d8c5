/*
 * Binds the level component's data fields to its members by name, so that scene data can fill
 * them.
 */
#include "progression/ProgressionComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "progression/career/CLevel.h"
#include "world/level/CContainer.h"
#include "world/level/PlacementFields.h"

namespace zandrel {

void RegisterProgressionComponents(engine::ComponentRegistry& registry) {
    // StartLayer is read with the endless manager's layer names, the training entries bind
    // straight to members, and the checkpoints are read as records.
    registry.Register<CLevel>(
        "CLevel",
        {
            {"StartLayer", &CLevel::StartLayer, placement::Named{CEndlessManager::kLayerNames}},
            {"trainingRails", &CLevel::trainingRails},
            {"trainingRamps", &CLevel::trainingRamps},
            engine::Records("CheckpointsData", &CLevel::CheckpointsData),
        });
}

}  // namespace zandrel
