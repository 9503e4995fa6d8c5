/*
 * Tells the component registry how scene data fills the effects components. Plain area fields go
 * through a field table, while sky texture sets are looked up through the owning manager's world
 * and so are read by separate calls. The two static components are registered by name alone, with
 * no fields to read.
 */
#include "presentation/effects/EffectsComponents.h"

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/FieldTable.h"
#include "engine/Fields.h"
#include "engine/render/RenderSystem.h"
#include "presentation/effects/CAmbienceManager.h"
#include "presentation/effects/CSkyboxManager.h"
#include "presentation/effects/CStaticEffect.h"
#include "presentation/effects/CStaticSound.h"

namespace zandrel {

namespace {

//   record AreaProfile Name=Streets DirectionalLight=@Suns/Streets ShadowDistanceOverride=-1
//     AmbientSkyColor=#93A9C2 AmbientEquatorColor=#80868C AmbientGroundColor=#5C564E
//     AmbienceSound=3 Skybox=[Textures/Skies/StreetsSide Textures/Skies/StreetsUp ...]
const engine::FieldTable<CAreaProfile> kAreaProfileFields{
    {"Name", &CAreaProfile::Name},
    {"DirectionalLight", &CAreaProfile::DirectionalLight},
    {"ShadowDistanceOverride", &CAreaProfile::ShadowDistanceOverride},
    {"AmbientSkyColor",
     engine::Part(&CAreaProfile::SceneLighting, &CSceneLightingProfile::AmbientSkyColor)},
    {"AmbientEquatorColor",
     engine::Part(&CAreaProfile::SceneLighting, &CSceneLightingProfile::AmbientEquatorColor)},
    {"AmbientGroundColor",
     engine::Part(&CAreaProfile::SceneLighting, &CSceneLightingProfile::AmbientGroundColor)},
    {"AmbienceSound", &CAreaProfile::AmbienceSound},
};

// The sky textures belong to the manager's world, so the skybox is read beside the table.
void LoadAreaProfiles(CAmbienceManager& a, engine::Fields& f) {
    f.ForEachRecord("AreaProfile", [&](engine::Fields& r) {
        // The profile is added first and filled in place, so the list keeps the order of the
        // records. The reference is used only within its own record, so later growth of the list
        // cannot leave it dangling.
        CAreaProfile& p = a.AreaProfiles.emplace_back();
        kAreaProfileFields.Read(p, r);
        GetSkyboxTexture(r, "Skybox", a.world(), p.Skybox);
    });
}

}  // namespace

void RegisterEffectsComponents(engine::ComponentRegistry& registry) {
    // The default sky uses a reader function in place of a member pointer, because the lookup
    // needs the component's world.
    registry.Register<CSkyboxManager>(
        "CSkyboxManager", {{"defaultSkyboxTexture", [](CSkyboxManager& s, engine::Fields& f) {
                                GetSkyboxTexture(f, "defaultSkyboxTexture", s.world(),
                                                 s.defaultSkyboxTexture);
                            }}});
    // One reader serves the whole set of AreaProfile records, since it loops over them itself.
    registry.Register<CAmbienceManager>("CAmbienceManager", {{"AreaProfile", LoadAreaProfiles}});
    registry.Register<CStaticSound>("CStaticSound");
    registry.Register<CStaticEffect>("CStaticEffect");
}

}  // namespace zandrel
