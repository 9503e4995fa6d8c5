/*
 * Fills one perk offer and passes its purchase to the page. Initialize may run repeatedly on the
 * same offer as the spin changes its perk; each run leaves it unbuyable and unpurchased.
 * ToggleButtons(true) then opens it for buying, and btnPurchase switches it to the purchased look
 * only when the page's BuyPerk returns true.
 */
#include "screens/CMenuEntryUpsellItemButton.h"

#include <string>

#include "core/CGame.h"
#include "economy/CPerk.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/CMenuEntryUpsell.h"
#include "screens/CMenuShop.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"
#include "ui/UIPopScale.h"

namespace zandrel {

namespace {

void PlayFx(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->Play(true);
}

// The shop's icon of the perk; none when the shop has no picture of it.
const std::string* PerkSprite(const CGame* game, int perkIndex) {
    const CMenuManager* menus = game ? game->MenuManager.get() : nullptr;
    const CMenuShop* shop = menus ? menus->menuShop.get() : nullptr;
    // An index outside the shop's list gives null, and Initialize then leaves the icon as it was.
    if (!shop || perkIndex < 0 || static_cast<std::size_t>(perkIndex) >= shop->PerksSprites.size())
        return nullptr;
    return &shop->PerksSprites[static_cast<std::size_t>(perkIndex)];
}

}  // namespace

// Runs every frame of the spin, so the wiring is done once.
void CMenuEntryUpsellItemButton::Initialize(CMenuEntryUpsell& page, const CPerk& perk, int index) {
    menuEntryUpsell = engine::Ref<CMenuEntryUpsell>(page);
    perkIndex = index;
    if (!wired) {
        wired = true;
        itemPop = gameObject().GetComponent<UIPopScale>();
        if (PurchaseButton) {
            // The listener resolves its reference at each press and does nothing when that yields
            // null.
            PurchaseButton->AddListener([self = engine::Ref<CMenuEntryUpsellItemButton>(*this)] {
                if (CMenuEntryUpsellItemButton* b = self.get()) b->btnPurchase();
            });
        }
    }
    if (PerkIcon) {
        if (const std::string* sprite = PerkSprite(page.page.game, index))
            PerkIcon->sprite = *sprite;
    }
    CMenuPage::SetText(PerkText,
                       perk.Name + "\n" + CMenuShop::getPerkBuffText(perk.Type, perk.Buff()));
    CMenuPage::SetText(PerkCost, std::to_string(perk.UseCost()));
    // The index counts from zero and the label from one, so index 0 reads "1".
    CMenuPage::SetText(PerkLevel, std::to_string(perk.UpgradePurchasedIndex() + 1));
    // Passing false returns before the pop and the effect, so a spinning offer changes perks
    // quietly.
    ToggleButtons(false);
    purchased = false;
    CMenuPage::SetShown(CostPanel, true);
    CMenuPage::SetShown(PurchasedPanel, false);
}

void CMenuEntryUpsellItemButton::ToggleButtons(bool enable) {
    if (PurchaseButton) PurchaseButton->interactable = enable;
    // Only becoming buyable is celebrated; disabling stops here.
    if (!enable) return;
    if (itemPop) itemPop->Pop();
    PlayFx(AppearFx);
}

void CMenuEntryUpsellItemButton::OnUsed() {
    if (itemPop) itemPop->Pop();
    PlayFx(BuyFx);
}

void CMenuEntryUpsellItemButton::setPurchased() {
    purchased = true;
    if (PurchaseButton) PurchaseButton->interactable = false;
    CMenuPage::SetShown(CostPanel, false);
    CMenuPage::SetShown(PurchasedPanel, true);
}

void CMenuEntryUpsellItemButton::btnPurchase() {
    CMenuEntryUpsell* page = menuEntryUpsell.get();
    // A refused purchase leaves the offer as it is, still showing its price.
    if (page && page->BuyPerk(*this)) setPurchased();
}

}  // namespace zandrel
