#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CMenuEntryUpsell;
class CPerk;
class UIPopScale;

// One perk offer on the perk upsell: the perk's icon, buff, level and price,
// and its purchase button.
class CMenuEntryUpsellItemButton : public engine::Component {
public:
    engine::Ref<engine::UiImage> PerkIcon;
    engine::Ref<engine::UiText> PerkText;
    engine::Ref<engine::UiText> PerkCost;
    engine::Ref<engine::UiText> PerkLevel;
    engine::Ref<engine::UiButton> PurchaseButton;
    engine::Ref<engine::SceneObject> CostPanel;
    engine::Ref<engine::SceneObject> PurchasedPanel;
    engine::Ref<engine::ParticleSystem> AppearFx;
    engine::Ref<engine::ParticleSystem> BuyFx;

    // Its place along the page's offer panel, left to right.
    int Slot = 0;

    // Shows `perk` (the perk table's `perkIndex`), not yet buyable.
    void Initialize(CMenuEntryUpsell& page, const CPerk& perk, int perkIndex);
    // Buyable or not; becoming buyable pops the offer and plays its effect.
    void ToggleButtons(bool enable);
    void OnUsed();
    void setPurchased();
    bool Purchased() const { return purchased; }
    void btnPurchase();
    int PerkIndex() const { return perkIndex; }

private:
    engine::Ref<CMenuEntryUpsell> menuEntryUpsell;
    int perkIndex = -1;
    engine::Ref<UIPopScale> itemPop;
    bool purchased = false;
    bool wired = false;
};

}  // namespace zandrel
