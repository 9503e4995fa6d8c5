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

namespace zandrel {

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    registry.Register<CEndlessManager>("CEndlessManager");
    registry.Register<CCheckpoint>("CCheckpoint");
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
