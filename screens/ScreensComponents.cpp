#include "screens/ScreensComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/ui/UiToggle.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateObject.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuSettings.h"
#include "screens/VantorCrossPromo.h"

namespace zandrel {

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuSettings>("CMenuSettings", [](CMenuSettings& s, engine::Fields& f) {
        f.Get("pedsToggle", s.pedsToggle);
        f.Get("propsToggle", s.propsToggle);
        f.Get("vehiclesToggle", s.vehiclesToggle);
        f.Get("shadowsToggle", s.shadowsToggle);
    });
    registry.Register<CMenuCrate>("CMenuCrate");
    registry.Register<CMenuCrateObject>("CMenuCrateObject");
    registry.Register<VantorCrossPromo>("VantorCrossPromo");
    registry.Register<CMenuMain>("CMenuMain");
}

}  // namespace zandrel
