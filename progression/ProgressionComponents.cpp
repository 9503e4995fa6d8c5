#include "progression/ProgressionComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "progression/career/CLevel.h"
#include "world/level/CContainer.h"
#include "world/level/PlacementFields.h"

namespace zandrel {

void RegisterProgressionComponents(engine::ComponentRegistry& registry) {
    registry.Register<CLevel>("CLevel", [](CLevel& l, engine::Fields& f) {
        placement::Member(f, "StartLayer", CEndlessManager::kLayerNames, l.StartLayer);
        f.Get("trainingRails", l.trainingRails);
        f.Get("trainingRamps", l.trainingRamps);
        f.ForEachRecord("CheckpointsData", [&l](engine::Fields& r) {
            if (CStaticObject record; record.Read(r))
                l.CheckpointsData.push_back(std::move(record));
        });
    });
}

}  // namespace zandrel
