#include "core/CoreComponents.h"

#include "core/CGame.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/ui/UiCanvasScaler.h"
#include "world/level/CContainer.h"
#include "world/level/CSpecialPickup.h"

namespace zandrel {

namespace {

void LoadGame(CGame& g, engine::Fields& f) {
    f.Get("SponsorSprites", g.SponsorSprites);
    f.Get("SkateshopObject", g.SkateshopObject);
    f.Get("SkateshopMainNode", g.SkateshopMainNode);
    f.Get("SkateshopOutfitsNode", g.SkateshopOutfitsNode);
    f.Get("SkateshopTricksNode", g.SkateshopTricksNode);
    f.Get("SkateshopInfoNode", g.SkateshopInfoNode);
    f.Get("SkateshopRecordsNode", g.SkateshopRecordsNode);
    f.Get("SkateshopPracticeNode", g.SkateshopPracticeNode);
    f.Get("TricksPropsParent", g.TricksPropsParent);
    f.Get("TricksPropRailContainer", g.TricksPropRailContainer);
    f.Get("TricksPropPlatformContainer", g.TricksPropPlatformContainer);
    f.Get("TricksPropFanContainer", g.TricksPropFanContainer);
    f.Get("CrateNode", g.CrateNode);
    f.Get("ContainerNode", g.ContainerNode);
    f.Get("CrateMenuTypePrefabs", g.CrateMenuTypePrefabs);
    f.Get("CrateEntering", g.CrateEntering);
    f.Get("CrateIdle", g.CrateIdle);
    f.Get("CrateOpening", g.CrateOpening);
    f.Get("CrateOpen", g.CrateOpen);
    f.Get("CrateTake", g.CrateTake);
    f.Get("EndlessSpecialPickups", g.EndlessSpecialPickups);
    f.Get("AmbienceObject", g.AmbienceObject);
    f.Get("CameraObject", g.CameraObject);
    f.Get("CanvasObject", g.CanvasObject);
    f.Get("SkaterObject", g.SkaterObject);
    f.Get("CanvasScalars", g.CanvasScalars);
    f.Get("xFormSplash", g.xFormSplash);
    f.Get("pfbSplash", g.pfbSplash);
    f.Get("LevelRoot", g.LevelRoot);
    f.Get("TestPieceRoot", g.TestPieceRoot);
}

}  // namespace

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<CGame>("CGame", LoadGame);
}

}  // namespace zandrel
