// The skateshop's perks, consumables and info tabs: perk levels bought with
// coins once a crate has unlocked them, the three shipments that open the
// gem popup, and the player's stance.
#include <fmt/format.h>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CConsumableItem.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerk.h"
#include "economy/CShopManager.h"
#include "economy/DPerks.h"
#include "economy/DShop.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "screens/CMenuIapDetail.h"
#include "screens/CMenuShop.h"
#include "skater/CSkater.h"
#include "ui/UIPopScale.h"

namespace zandrel {

namespace {

// An unset button is skipped, so the upgrade code can call this without a null test of its own.
void setInteractable(const engine::Ref<engine::UiButton>& button, bool interactable) {
    if (engine::UiButton* b = button.get()) b->interactable = interactable;
}

// The general float format with at most 7 significant digits: 10, 1.1, 2.75.
std::string number(float value) {
    return fmt::format("{:.7g}", value);
}

}  // namespace

// Null when the game or its perk manager is not there, so callers must test the result. Whatever
// GetPerk returns for the stored index is passed on as it is.
CPerk* CMenuShop::selectedPerk() const {
    return game && game->PerksManager ? game->PerksManager->GetPerk(perksPerkIndex) : nullptr;
}

// --- perks ---

std::string CMenuShop::getPerkBuffText(CPerksManager::ePerkType type, float buff) {
    // Buffs are stored on different scales, so each kind has its own conversion. A rotation buff
    // of 1.25 is a factor and shows as "+ 25%"; an ollie buff of 0.25 is already the gain and also
    // shows as "+ 25%". A drink buff of 25 prints as "25%" and a coin buff of 1.5 as "x 1.5".
    switch (type) {
        case CPerksManager::PERK_SCORE:
        case CPerksManager::PERK_MULTIPLIER:
        case CPerksManager::PERK_COIN:
        case CPerksManager::PERK_CRATE:
        case CPerksManager::PERK_CONTINUE:
            return "x " + number(buff);
        case CPerksManager::PERK_OLLIE:
            return "+ " + number(buff * 100.0f) + "%";
        case CPerksManager::PERK_ROTATION:
            return "+ " + number((buff - 1.0f) * 100.0f) + "%";
        case CPerksManager::PERK_DRINK:
            return number(buff) + "%";
        default:
            return number(buff);
    }
}

// Also serves as the refresh after a purchase, when btnPerksPurchaseUpgrade calls it with the
// current index. If GetPerk returns null the old selection and its panel stay as they are.
void CMenuShop::btnPerksSelectPerk(int perkIndex) {
    CPerk* perk = game && game->PerksManager ? game->PerksManager->GetPerk(perkIndex) : nullptr;
    if (!perk) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // Stored before perksUpdateUpgrades runs, because that method finds its perk through this
    // index.
    perksPerkIndex = perkIndex;
    // An index past the sprite list gives an empty name, and the icons then keep the picture they
    // had.
    const std::string sprite =
        perkIndex < static_cast<int>(PerksSprites.size()) ? PerksSprites[perkIndex] : std::string();
    for (const auto* icon : {&PerksItemIcon01, &PerksItemIcon02})
        if (engine::UiImage* i = icon->get(); i && !sprite.empty()) i->sprite = sprite;
    CMenuPage::SetText(PerksItemNameText, perk->Name);
    CMenuPage::SetText(PerksItemDescriptionText, perk->Description);
    for (std::size_t i = 0; i < PerksLevelPips.size(); ++i) {
        // The purchased index is zero-based and its own pip counts as lit: index 2 lights pips 0,
        // 1 and 2 and leaves pip 3 and later ones dark.
        if (engine::UiImage* pip = PerksLevelPips[i].get())
            pip->color = perk->UpgradePurchasedIndex() < static_cast<int>(i) ? ItemLevelPipOffColor
                                                                             : ItemLevelPipOnColor;
    }
    CMenuPage::SetText(PerksItemCurrentBuffText, getPerkBuffText(perk->Type, perk->Buff()));
    perksUpdateUpgrades();
    for (std::size_t i = 0; i < PerksButtons.size(); ++i)
        setSelectedSprite(PerksButtons[i], static_cast<int>(i) == perkIndex);
}

void CMenuShop::perksUpdateUpgrades() {
    const CPerk* perk = selectedPerk();
    if (!perk) return;
    // At the top level there is nothing left to buy: the button goes dead too.
    if (perk->NextBuff() <= 0.0f) {
        CMenuPage::SetShown(PerksSelectedNotification, false);
        CMenuPage::SetShown(PerksItemMaxBuffObj, true);
        setInteractable(PerksUpgradeButton, false);
        return;
    }
    CMenuPage::SetShown(PerksItemMaxBuffObj, false);
    // Levels are shown from 1, so with index 1 the perk is at level 2 and the next level reads 3.
    CMenuPage::SetText(PerksItemNextLevelText, std::to_string(perk->UpgradePurchasedIndex() + 2));
    CMenuPage::SetText(PerksItemNextBuffText, getPerkBuffText(perk->Type, perk->NextBuff()));
    CMenuPage::SetText(PerksItemNextCostText,
                       engine::format::Thousands(perk->UpgradePurchaseCost()));
    // Levels unlocked but not yet bought. With 3 unlocked and 1 bought the badge shows 2 and the
    // button works; at 0 the badge hides, the lock panel shows and the button goes dead.
    const int waiting = perk->TotalUpgradesUnlocked() - perk->TotalUpgradesPurchased();
    CMenuPage::SetShown(PerksSelectedNotification, waiting > 0);
    if (waiting > 0) CMenuPage::SetText(PerksSelectedNotificationText, std::to_string(waiting));
    CMenuPage::SetShown(PerksUpgradePanelLocked, waiting <= 0);
    setInteractable(PerksUpgradeButton, waiting > 0);
}

void CMenuShop::btnPerksPurchaseUpgrade() {
    CPerk* perk = selectedPerk();
    if (!perk || !game || !game->InventoryManager) return;
    // Only a level a crate has unlocked, and never past the top one.
    const bool buyable = perk->NextBuff() > 0.0f &&
                         perk->TotalUpgradesPurchased() < perk->TotalUpgradesUnlocked() &&
                         perk->UpgradePurchasedIndex() < CPerk::kLevels - 1;
    if (!buyable) {
        page.PlayMenuSound(CSoundManager::BTN_DENY);
        return;
    }
    // The cost is read before the index moves on, so the price asked is the one
    // perksUpdateUpgrades put on the panel. When TryBuy returns false, the level, the pips and
    // saveOnExit have not been touched.
    if (!game->InventoryManager->TryBuy(perk->UpgradePurchaseCost())) return;
    perk->SetUpgradePurchasedIndex(perk->UpgradePurchasedIndex() + 1);
    btnPerksSelectPerk(perksPerkIndex);
    // Read after the raise, so n is the pip that was just lit. A list too short for it, or an
    // unset entry, only loses the effect.
    const int n = perk->UpgradePurchasedIndex();
    if (n < static_cast<int>(PerksLevelPipPops.size()) && PerksLevelPipPops[n])
        PerksLevelPipPops[n]->Pop();
    if (n < static_cast<int>(PerksLevelPipFx.size()) && PerksLevelPipFx[n])
        PerksLevelPipFx[n]->Play(true);
    // The sound is found by adding n to BUY_PERKUP01, so the perk sounds must stay consecutive in
    // the enum.
    page.PlayMenuSound(static_cast<CSoundManager::eMenuSound>(CSoundManager::BUY_PERKUP01 + n));
    UpdatePerksProgress();
    saveOnExit = true;
}

// Counts afresh from the perk table, so it can be called after any change. The totals are zeroed
// before the early return, which leaves both at 0 when there is no perk data.
void CMenuShop::UpdatePerksProgress() {
    totalPerkUpgradesUnlocked = 0;
    totalPerkUpgradesPurchased = 0;
    if (!game || !game->PerksManager || !game->PerksManager->data) return;
    const auto& perks = game->PerksManager->data->Perks;
    for (std::size_t i = 0; i < perks.size(); ++i) {
        const CPerk& perk = *perks[i];
        totalPerkUpgradesUnlocked += perk.TotalUpgradesUnlocked();
        totalPerkUpgradesPurchased += perk.TotalUpgradesPurchased();
        if (i < PerksLevelTexts.size())
            CMenuPage::SetText(PerksLevelTexts[i],
                               std::to_string(perk.UpgradePurchasedIndex() + 1));
        const engine::Ref<engine::SceneObject> none;
        const auto& badge = i < PerksNotifications.size() ? PerksNotifications[i] : none;
        const engine::Ref<engine::UiText> noText;
        setBadge(badge, i < PerksNotificationTexts.size() ? PerksNotificationTexts[i] : noText,
                 perk.TotalUpgradesUnlocked(), perk.TotalUpgradesPurchased());
        if (i < PerksLevelUps.size())
            CMenuPage::SetShown(PerksLevelUps[i],
                                perk.TotalUpgradesPurchased() < perk.TotalUpgradesUnlocked());
    }
    setBadge(PerksNotification, PerksNotificationText, totalPerkUpgradesUnlocked,
             totalPerkUpgradesPurchased);
}

void CMenuShop::PerksUnlockedPerk(const CPerk& perk) {
    UpdatePerksProgress();
    ShopCategory = CAT_PERKS;
    // The type is used as the table index, which works only while the perk table is in type order.
    perksPerkIndex = perk.Type;
}

// --- consumables ---

void CMenuShop::InitConsumables() {
    engine::TraceCall(*this, "CMenuShop::InitConsumables");
    if (!game || !game->ShopManager || !game->ShopManager->data) return;
    const auto& items = game->ShopManager->data->CratePackItems;
    // Item k fills shipment slot k, and only the first three items have a slot.
    for (std::size_t k = 0; k < items.size() && k < 3; ++k) {
        const CConsumableItem& item = items[k];
        CMenuPage::SetText(ConsumablesShipmentCosts[k], item.DisplayCost);
        CMenuPage::SetText(ConsumablesShipmentTitles[k], item.DisplayName);
        // The words come from page.Term, but their order is fixed here: amount, crates, number of
        // epics, then the first crate chance as a percentage.
        CMenuPage::SetText(ConsumablesShipmentDescriptions[k],
                           std::to_string(item.Amount) + " " + page.Term("ScriptMisc/Crates") +
                               ": " + std::to_string(item.NumEpic) + " " +
                               page.Term("ScriptMisc/Epic") + " + " + number(item.CrateChances[0]) +
                               "% " + page.Term("ScriptMisc/Chance of Epic"));
    }
}

// Nothing is bought here: the item and its index are handed to the detail popup.
void CMenuShop::btnConsumablesBuyCratePacks(int productIndex) {
    if (!game || !game->ShopManager || !menuManager || !menuManager->menuIapDetail) return;
    const auto& items = game->ShopManager->data->CratePackItems;
    if (productIndex < 0 || productIndex >= static_cast<int>(items.size())) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    menuManager->menuIapDetail->Show(items[productIndex], productIndex);
}

void CMenuShop::PurchasedCratepack(CRewardManager::eCrateType type) {
    engine::TraceCall(*this, "CMenuShop::PurchasedCratepack({})", RewardKinds::NameOf(type));
    // The type itself is the index into the effects, so the pack types must number the slots from
    // 0. Other crate types have no shipment effect and are dropped.
    if (type < CRewardManager::CRATEPACK_EPIC || type > CRewardManager::CRATEPACK_COMMON) return;
    if (engine::ParticleSystem* fx = ConsumablesShipmentFx[type].get()) fx->Play(true);
}

// --- info ---

void CMenuShop::btnInfoStance(int stance) {
    // The stance arrives as a plain int, so other values are dropped before the cast to the enum.
    if (!game || !game->skater || (stance != CSkater::REGULAR && stance != CSkater::GOOFY)) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    game->skater->Stance = static_cast<CSkater::eStance>(stance);
    if (game->SaveManager && game->SaveManager->Save) game->SaveManager->Save->Stance = stance;
    setSelectedSprite(InfoStanceRegularButton, stance == CSkater::REGULAR);
    setSelectedSprite(InfoStanceGoofyButton, stance == CSkater::GOOFY);
    saveOnExit = true;
    pose(game->skateshop.SkateshopInfoNode.get(), CSkaterActionManager::ACTION_SHOPINFO,
         CCameraManager::CAM_SHOPINFO, 0.0f, true);
}

}  // namespace zandrel
