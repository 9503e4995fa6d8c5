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
    f.Get("SponsorSprites", g.sponsors.SponsorSprites);
    f.Get("SkateshopObject", g.skateshop.SkateshopObject);
    f.Get("SkateshopMainNode", g.skateshop.SkateshopMainNode);
    f.Get("SkateshopOutfitsNode", g.skateshop.SkateshopOutfitsNode);
    f.Get("SkateshopTricksNode", g.skateshop.SkateshopTricksNode);
    f.Get("SkateshopInfoNode", g.skateshop.SkateshopInfoNode);
    f.Get("SkateshopRecordsNode", g.skateshop.SkateshopRecordsNode);
    f.Get("SkateshopPracticeNode", g.skateshop.SkateshopPracticeNode);
    f.Get("TricksPropsParent", g.skateshop.TricksPropsParent);
    f.Get("TricksPropRailContainer", g.skateshop.TricksPropRailContainer);
    f.Get("TricksPropPlatformContainer", g.skateshop.TricksPropPlatformContainer);
    f.Get("TricksPropFanContainer", g.skateshop.TricksPropFanContainer);
    f.Get("CrateNode", g.crates.CrateNode);
    f.Get("ContainerNode", g.crates.ContainerNode);
    f.Get("CrateMenuTypePrefabs", g.crates.CrateMenuTypePrefabs);
    f.Get("CrateEntering", g.crates.CrateEntering);
    f.Get("CrateIdle", g.crates.CrateIdle);
    f.Get("CrateOpening", g.crates.CrateOpening);
    f.Get("CrateOpen", g.crates.CrateOpen);
    f.Get("CrateTake", g.crates.CrateTake);
    f.Get("EndlessSpecialPickups", g.EndlessSpecialPickups);
    f.Get("AmbienceObject", g.sceneRoots.AmbienceObject);
    f.Get("CameraObject", g.sceneRoots.CameraObject);
    f.Get("CanvasObject", g.sceneRoots.CanvasObject);
    f.Get("SkaterObject", g.sceneRoots.SkaterObject);
    f.Get("CanvasScalars", g.canvasMatch.CanvasScalars);
    f.Get("xFormSplash", g.splashScene.xFormSplash);
    f.Get("pfbSplash", g.splashScene.pfbSplash);
    f.Get("LevelRoot", g.sceneRoots.LevelRoot);
    f.Get("TestPieceRoot", g.sceneRoots.TestPieceRoot);
}

}  // namespace

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<CGame>("CGame", LoadGame);
}

}  // namespace zandrel
