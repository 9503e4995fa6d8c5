/*
 * Shows one crate pack in a popup and sells it for gems. Initialize must come first, since Show
 * reads the localization through the stored game. Show copies the item, resets every part and
 * fills in the pack's texts; btnPurchase works from that copy and closes the popup on success. The
 * popup and the shared IAP canvas are switched on and off together.
 */
#include "screens/CMenuIapDetail.h"

#include <string>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "screens/CMenuShop.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"

namespace zandrel {

namespace {

// Labels are references to text components, so it is the object carrying the text that is
// switched.
void showLabel(const engine::Ref<engine::UiText>& label, bool shown) {
    if (engine::UiText* l = label.get()) l->gameObject().SetActive(shown);
}

}  // namespace

void CMenuIapDetail::Initialize(CGame& g) {
    game = &g;
    menuManager = g.MenuManager.get();
    CMenuPage::Wire(PurchaseButton, *this, &CMenuIapDetail::btnPurchase);
    CMenuPage::Wire(HideButton, *this, &CMenuIapDetail::btnHide);
    hide();
}

void CMenuIapDetail::Show(const CConsumableItem& shown, int index) {
    // btnPurchase charges and delivers from this copy, so what is bought is what was last shown.
    item = shown;
    cratePackIndex = index;
    // The popup is reused for each pack, so the optional parts are cleared before the ones needed
    // here are turned on again.
    for (const auto* part : {&GemCostPanel, &CoinIcon, &GemIcon, &DrinkIcon, &CratesIcon})
        CMenuPage::SetShown(*part, false);
    for (const auto* line : {&DescriptionText01, &DescriptionText02, &DescriptionText03})
        showLabel(*line, false);
    CMenuPage::SetShown(CratePackEpicIcon, shown.CratePackType == CRewardManager::CRATEPACK_EPIC);
    CMenuPage::SetShown(CratePackRareIcon, shown.CratePackType == CRewardManager::CRATEPACK_RARE);
    CMenuPage::SetShown(CratePackCommonIcon,
                        shown.CratePackType == CRewardManager::CRATEPACK_COMMON);

    engine::Localization& terms = game->world().localization();
    CMenuPage::SetText(TitleText, shown.DisplayName);
    CMenuPage::SetText(GemCostText, engine::FormatCount(shown.Cost));
    CMenuPage::SetShown(GemCostPanel, true);
    CMenuPage::SetText(AmountText, engine::FormatCount(shown.Amount) + " " +
                                       terms.GetTranslation("ScriptMisc/Crates") + "!");
    CMenuPage::SetShown(CratesIcon, true);
    CMenuPage::SetText(DescriptionText01, "* " + engine::FormatCount(shown.NumEpic) + " " +
                                              terms.GetTranslation("ScriptMisc/Epic Crates") + "!");
    // The cast drops any fraction, so a chance of 12.9 would read "12%".
    CMenuPage::SetText(DescriptionText02,
                       "* " + std::to_string(static_cast<int>(shown.CrateChances[0])) + "% " +
                           terms.GetTranslation("ScriptMisc/chance of Epic Crates"));
    // The third description line stays hidden, as a pack fills only two.
    showLabel(DescriptionText01, true);
    showLabel(DescriptionText02, true);

    gameObject().SetActive(true);
    if (menuManager && menuManager->CanvasIAP) menuManager->CanvasIAP->SetActive(true);
}

bool CMenuIapDetail::Showing() const {
    return gameObject().activeInHierarchy();
}

void CMenuIapDetail::btnPurchase() {
    if (!item || !game) return;
    engine::TraceCall(*this, "CMenuIapDetail::btnPurchase({})", item->Id);
    CSoundManager* sound = game->SoundManager.get();
    CInventoryManager* inventory = game->InventoryManager.get();
    // A refused payment plays the deny sound and returns with the popup still open, before the
    // shop or the stock is touched.
    if (!inventory || !inventory->TryBuyWithGems(item->Cost)) {
        if (sound) sound->PlayMenuSound(CSoundManager::BTN_DENY);
        return;
    }
    if (sound) sound->PlayMenuSound(CSoundManager::BTN_ACCEPT);
    if (menuManager && menuManager->menuShop)
        menuManager->menuShop->PurchasedCratepack(item->CratePackType);
    inventory->AddCratesOrPacks(item->CratePackType, 1);
    if (CSaveManager* saves = game->SaveManager.get()) {
        // Saving comes after both the payment and the delivery, so the local save and the cloud
        // copy that follows hold the two together.
        saves->SaveGame();
        saves->DoCloudAction(CSaveManager::SAVE);
    }
    hide();
}

void CMenuIapDetail::btnHide() {
    engine::TraceCall(*this, "CMenuIapDetail::btnHide");
    if (game && game->SoundManager) game->SoundManager->PlayMenuSound(CSoundManager::BTN_BACK);
    hide();
}

// Used for the first set-up, for closing and after a purchase. The item is kept, but the next Show
// overwrites it.
void CMenuIapDetail::hide() {
    gameObject().SetActive(false);
    if (menuManager && menuManager->CanvasIAP) menuManager->CanvasIAP->SetActive(false);
}

}  // namespace zandrel
