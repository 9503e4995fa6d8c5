/*
 * Describes CGame to the component registry, with a table that ties each field name to the C++
 * member holding its value. CGame keeps much of this state in part objects such as skateshop,
 * crates and sceneRoots, so an entry made with Part names two members: the part in CGame and the
 * field inside it. EndlessSpecialPickups sits on CGame itself and takes a plain member pointer.
 * The loading steps read AmbienceObject, CameraObject, CanvasObject and SkaterObject to find the
 * objects their managers sit on.
 */
#include "core/CoreComponents.h"

#include "core/CGame.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldTable.h"
#include "engine/ui/UiCanvasScaler.h"
#include "world/level/CContainer.h"
#include "world/level/CSpecialPickup.h"

namespace zandrel {

using engine::Part;

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    // The name string and the member are written separately: renaming a member in C++ leaves the
    // registered name as it was, and a new field of a part is not in this table until it gets its
    // own entry. Manager references such as SaveManager have no entry, as the loading steps bind
    // them by looking up components. SponsorLinks has none either, since ReadLinks fills it from
    // the settings.
    registry.Register<CGame>(
        "CGame",
        {
            {"SponsorSprites", Part(&CGame::sponsors, &CSponsors::SponsorSprites)},
            {"SkateshopObject", Part(&CGame::skateshop, &CSkateshopScene::SkateshopObject)},
            {"SkateshopMainNode", Part(&CGame::skateshop, &CSkateshopScene::SkateshopMainNode)},
            {"SkateshopOutfitsNode",
             Part(&CGame::skateshop, &CSkateshopScene::SkateshopOutfitsNode)},
            {"SkateshopTricksNode", Part(&CGame::skateshop, &CSkateshopScene::SkateshopTricksNode)},
            {"SkateshopInfoNode", Part(&CGame::skateshop, &CSkateshopScene::SkateshopInfoNode)},
            {"SkateshopRecordsNode",
             Part(&CGame::skateshop, &CSkateshopScene::SkateshopRecordsNode)},
            {"SkateshopPracticeNode",
             Part(&CGame::skateshop, &CSkateshopScene::SkateshopPracticeNode)},
            {"TricksPropsParent", Part(&CGame::skateshop, &CSkateshopScene::TricksPropsParent)},
            {"TricksPropRailContainer",
             Part(&CGame::skateshop, &CSkateshopScene::TricksPropRailContainer)},
            {"TricksPropPlatformContainer",
             Part(&CGame::skateshop, &CSkateshopScene::TricksPropPlatformContainer)},
            {"TricksPropFanContainer",
             Part(&CGame::skateshop, &CSkateshopScene::TricksPropFanContainer)},
            {"CrateNode", Part(&CGame::crates, &CCrateDisplays::CrateNode)},
            {"ContainerNode", Part(&CGame::crates, &CCrateDisplays::ContainerNode)},
            {"CrateMenuTypePrefabs", Part(&CGame::crates, &CCrateDisplays::CrateMenuTypePrefabs)},
            {"CrateEntering", Part(&CGame::crates, &CCrateDisplays::CrateEntering)},
            {"CrateIdle", Part(&CGame::crates, &CCrateDisplays::CrateIdle)},
            {"CrateOpening", Part(&CGame::crates, &CCrateDisplays::CrateOpening)},
            {"CrateOpen", Part(&CGame::crates, &CCrateDisplays::CrateOpen)},
            {"CrateTake", Part(&CGame::crates, &CCrateDisplays::CrateTake)},
            {"EndlessSpecialPickups", &CGame::EndlessSpecialPickups},
            {"AmbienceObject", Part(&CGame::sceneRoots, &CSceneRoots::AmbienceObject)},
            {"CameraObject", Part(&CGame::sceneRoots, &CSceneRoots::CameraObject)},
            {"CanvasObject", Part(&CGame::sceneRoots, &CSceneRoots::CanvasObject)},
            {"SkaterObject", Part(&CGame::sceneRoots, &CSceneRoots::SkaterObject)},
            {"CanvasScalars", Part(&CGame::canvasMatch, &CCanvasMatch::CanvasScalars)},
            {"xFormSplash", Part(&CGame::splashScene, &CSplashScene::xFormSplash)},
            {"pfbSplash", Part(&CGame::splashScene, &CSplashScene::pfbSplash)},
            {"LevelRoot", Part(&CGame::sceneRoots, &CSceneRoots::LevelRoot)},
            {"TestPieceRoot", Part(&CGame::sceneRoots, &CSceneRoots::TestPieceRoot)},
        });
}

}  // namespace zandrel
