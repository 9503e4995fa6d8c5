#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "world/CCheckpoint.h"
#include "world/CContainer.h"
#include "world/CEndlessManager.h"
#include "world/CEndlessPiece.h"
#include "world/CSpecialPickup.h"
#include "world/CTriggerBail.h"
#include "world/CTriggerPickup.h"
#include "world/CTriggerLayerTransition.h"
#include "world/CTriggerTeleport.h"
#include "world/CTriggerTransfer.h"
#include "world/CUseLimitCollision.h"

namespace zandrel {

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    registry.Register<CEndlessManager>("CEndlessManager");
    registry.Register<CCheckpoint>("CCheckpoint", [](CCheckpoint& c, engine::Fields& f) {
        f.Get("TerrainSound", c.TerrainSound);
        f.Get("AmbienceSound", c.AmbienceSound);
        f.Get("endlessPiece", c.endlessPiece);
    });
    registry.Register<CTriggerTeleport>("CTriggerTeleport",
                                        [](CTriggerTeleport& t, engine::Fields& f) { f.Get("TeleportNode", t.TeleportNode); });
    registry.Register<CTriggerTransfer>("CTriggerTransfer", [](CTriggerTransfer& t, engine::Fields& f) {
        f.Get("RightLanding", t.RightLanding);
        f.Get("RightLandingType", t.RightLandingType);
        f.Get("LeftLanding", t.LeftLanding);
        f.Get("LeftLandingType", t.LeftLandingType);
    });
    registry.Register<CUseLimitCollision>("CUseLimitCollision",
                                          [](CUseLimitCollision& u, engine::Fields& f) { f.Get("usesLeft", u.usesLeft); });
    registry.Register<CTriggerLayerTransition>(
        "CTriggerLayerTransition", [](CTriggerLayerTransition& t, engine::Fields& f) { f.Get("layerDivision", t.layerDivision); });
    registry.Register<CContainer>("CContainer");
    registry.Register<CEndlessPiece>("CEndlessPiece");
    registry.Register<CTriggerBail>("CTriggerBail", [](CTriggerBail& t, engine::Fields& f) { f.Get("IsStairs", t.IsStairs); });
    registry.Register<CTriggerPickup>("CTriggerPickup",
                                      [](CTriggerPickup& p, engine::Fields& f) { f.Get("Type", p.Type); });
    registry.Register<CSpecialPickup>("CSpecialPickup", [](CSpecialPickup& s, engine::Fields& f) {
        f.Get("CoinPickup", s.CoinPickup);
        f.Get("DrinkPickup", s.DrinkPickup);
        f.Get("LetterSPickup", s.LetterSPickup);
        f.Get("LetterKPickup", s.LetterKPickup);
        f.Get("LetterAPickup", s.LetterAPickup);
        f.Get("LetterTPickup", s.LetterTPickup);
        f.Get("LetterEPickup", s.LetterEPickup);
        f.Get("CrateCommonPickup", s.CrateCommonPickup);
        f.Get("CrateRarePickup", s.CrateRarePickup);
        f.Get("CrateEpicPickup", s.CrateEpicPickup);
    });
}

}  // namespace zandrel
