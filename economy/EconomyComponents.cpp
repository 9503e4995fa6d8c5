#include "economy/EconomyComponents.h"

#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "economy/CMenuIapDetail.h"
#include "economy/CMenuShop.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/ui/UiText.h"

namespace zandrel {

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuShop>("CMenuShop", [](CMenuShop& p, engine::Fields& f) {
        f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
    });
    registry.Register<CMenuIapDetail>("CMenuIapDetail", [](CMenuIapDetail& p, engine::Fields& f) {
        f.Require("TitleText", p.TitleText);
        f.Require("CratePackCommonIcon", p.CratePackCommonIcon);
        f.Require("CratePackRareIcon", p.CratePackRareIcon);
        f.Require("CratePackEpicIcon", p.CratePackEpicIcon);
        f.Get("CoinIcon", p.CoinIcon);
        f.Get("GemIcon", p.GemIcon);
        f.Get("DrinkIcon", p.DrinkIcon);
        f.Require("CratesIcon", p.CratesIcon);
        f.Require("AmountText", p.AmountText);
        f.Require("DescriptionText01", p.DescriptionText01);
        f.Require("DescriptionText02", p.DescriptionText02);
        f.Get("DescriptionText03", p.DescriptionText03);
        f.Require("GemCostPanel", p.GemCostPanel);
        f.Require("GemCostText", p.GemCostText);
        f.Require("PurchaseButton", p.PurchaseButton);
        f.Require("HideButton", p.HideButton);
    });
    registry.Register<CCasManager>("CCasManager", [](CCasManager& m, engine::Fields& f) {
        f.Get("skateshopCasModel", m.skateshopCasModel);
        f.Get("SkaterSkateshopPrefab", m.SkaterSkateshopPrefab);
        f.Get("SkaterRagdollPrefab", m.SkaterRagdollPrefab);
        f.Get("PedestrianPrefab", m.PedestrianPrefab);
        f.Get("BirdPrefab", m.BirdPrefab);
    });
    registry.Register<CCasModel>("CCasModel", [](CCasModel& m, engine::Fields& f) {
        f.Get("BlobShadow", m.BlobShadow);
        f.Get("SkaterAnimator", m.SkaterAnimator);
        f.Get("BoardAnimator", m.BoardAnimator);
        f.Get("SkaterRoot", m.SkaterRoot);
        f.Get("BoardRoot", m.BoardRoot);
        f.Get("SkaterPrefab", m.SkaterPrefab);
        f.Get("SkaterAnimatorController", m.SkaterAnimatorController);
        f.Get("BoardPrefab", m.BoardPrefab);
        f.Get("BoardAnimatorController", m.BoardAnimatorController);
    });
}

}  // namespace zandrel
