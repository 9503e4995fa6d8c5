// The skateshop's tricks tab: the unlockable tricks in six lists, bought and
// upgraded with coins, with the gesture hint and the shop skater's preview on
// a platform, a rail or in front of a fan.
#include <fmt/format.h>

#include "core/CGame.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "economy/CInventoryManager.h"
#include "engine/Format.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuShop.h"
#include "screens/CMenuShopTricksItem.h"
#include "skater/CSkaterAction.h"
#include "skater/DActions.h"
#include "ui/UIPopScale.h"
#include "world/level/CContainer.h"

namespace zandrel {

using A = CSkaterActionManager;

namespace {

void show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    CMenuPage::SetShown(part, shown);
}

// How high the shop skater floats for a grab, so the board clears the floor (m).
float grabLift(A::eSkaterAction action) {
    // A grab without a case of its own floats at 0.25, the same height as ACTION_INDY.
    switch (action) {
        case A::ACTION_INDY:
            return 0.25f;
        case A::ACTION_NOSEGRAB:
            return 0.35f;
        case A::ACTION_TAILGRAB:
        case A::ACTION_MELON:
            return 0.4f;
        case A::ACTION_JAPAN:
            return 0.0f;
        case A::ACTION_BENIHANA:
            return 0.1f;
        case A::ACTION_MADONNA:
            return 0.35f;
        default:
            return 0.25f;
    }
}

}  // namespace

// Gives the index shared by the tricksTypes arrays: 0 manuals, 1 fliptricks, 2 grinds, 3 slides, 4
// grabs, 5 flips. The first match wins. IsFlipTrick and IsFlip are different tests, leading to
// list 1 and list 5. An action that belongs to no list gives -1, so callers must check before they
// index.
int CMenuShop::TrickListType(A::eSkaterAction action) {
    if (A::IsManualTrick(action)) return 0;
    if (A::IsFlipTrick(action)) return 1;
    if (A::IsGrindTrick(action)) return 2;
    if (A::IsSlideTrick(action)) return 3;
    if (A::IsGrabTrick(action)) return 4;
    if (action == A::ACTION_TRANSFER || action == A::ACTION_WALLPLANT ||
        action == A::ACTION_WALLPUSH || A::IsFlip(action) || A::IsRoll(action))
        return 5;
    return -1;
}

// Builds the rows from the action table and then prepares the preview props. A locked trick gets a
// row as well: UpdateItem hides it, but its place in the list stays taken.
void CMenuShop::initTricks() {
    for (auto& menu : tricksTypesMenus)
        show(menu, false);
    tricksTypesItemIndices.fill(-1);
    A* actions = game ? game->SkaterActionManager.get() : nullptr;
    if (actions && TricksItemPrefab) {
        for (CSkaterAction& action : actions->Data().Rows()) {
            if (!action.IsUnlockable()) continue;
            const int type = TrickListType(action.SkaterActionEnum);
            if (type < 0 || !tricksContentPanels[type]) continue;
            auto& list = tricksTypesItems[type];
            // Taken before the row is added, so it becomes both the row's index and its offset:
            // the third row has position 2 and sits two row pitches down.
            const int position = static_cast<int>(list.size());
            // The first unlocked trick of a list becomes the remembered one, which
            // btnTricksSwitchCategory selects when the list is opened. A list without one stays at
            // -1.
            if (tricksTypesItemIndices[type] == -1 && action.Unlocked())
                tricksTypesItemIndices[type] = position;
            engine::SceneObject* object =
                CMenuManager::CreateMenu(world(), *TricksItemPrefab, *tricksContentPanels[type]);
            auto* button = object ? object->GetComponent<CMenuShopTricksItem>() : nullptr;
            if (!button) continue;
            // Rows stack down the list, one row height apart.
            if (auto* rect = object->GetComponent<engine::RectTransform>())
                rect->anchoredPosition = {0.0f, -static_cast<float>(position) * trickRowPitch};
            // Set before Initialize, which ends in UpdateItem: the pip colours are read through
            // shop, and without it the pips would keep the template's colour.
            button->shop = engine::Ref<CMenuShop>(*this);
            button->Initialize(*game, action, type, position);
            list.emplace_back(*button);
        }
    }
    if (game) {
        for (CContainer* prop : {game->skateshop.TricksPropRailContainer.get(),
                                 game->skateshop.TricksPropPlatformContainer.get(),
                                 game->skateshop.TricksPropFanContainer.get()}) {
            if (!prop) continue;
            // The props are loaded up front and switched off, so a preview only has to switch one
            // on.
            prop->Load(true, nullptr);
            prop->gameObject().SetActive(false);
        }
        show(game->skateshop.TricksPropsParent, false);
    }
    tricksCurrentSelection = {};
}

// Drops the old selection and its panels, shows the chosen list and then selects the trick
// remembered for it. While the page is loading it stops after the layout, with no trick selected
// or played.
void CMenuShop::btnTricksSwitchCategory(int index) {
    if (index < 0 || index >= kTrickLists) return;
    tricksCurrentSelection = {};
    tricksTypesMenusIndex = index;
    show(TricksUpgradesPanel, false);
    show(TricksControlPanel, false);
    for (int i = 0; i < kTrickLists; ++i) {
        show(tricksTypesMenus[i], i == index);
        if (i < static_cast<int>(TricksCategoryButtons.size()))
            setSelectedSprite(TricksCategoryButtons[i], i == index);
    }
    show(TricksPurchasePanel, false);
    if (inLoad()) return;
    const int remembered = tricksTypesItemIndices[index];
    auto& list = tricksTypesItems[index];
    // With no usable remembered row the selection stays empty, and the preview falls back to the
    // idle pose on the platform.
    if (remembered < 0 || remembered >= static_cast<int>(list.size()) || !list[remembered]) {
        tricksPlayCurrentTrick();
        return;
    }
    TricksSelectTrick(*list[remembered]);
}

// Reached both from a tap on a row and from a category change, so it refreshes everything that
// depends on the selected trick.
void CMenuShop::TricksSelectTrick(CMenuShopTricksItem& button) {
    CSkaterAction* trick = button.SkaterAction;
    if (!trick) return;
    tricksTypesItemIndices[button.typeIndex] = button.buttonIndex;
    // Must come before the two updates below, which take their trick from tricksCurrentSelection
    // and not from an argument.
    tricksCurrentSelection = engine::Ref<CMenuShopTricksItem>(button);
    tricksUpdateUpgrades();
    tricksUpdateControls();
    // Goes through the whole list so that the row chosen before loses its mark. Locked rows are
    // hidden and need none.
    for (auto& other : tricksTypesItems[button.typeIndex])
        if (other && other->SkaterAction && other->SkaterAction->Unlocked())
            other->SetSelected(other->buttonIndex == button.buttonIndex);
    show(TricksPurchasePanel, !trick->Purchased());
    if (!trick->Purchased())
        CMenuPage::SetText(TricksPurchaseCost, engine::format::Thousands(trick->PurchaseCost()));
    CCasModel* model =
        game && game->CasManager ? game->CasManager->skateshopCasModel.get() : nullptr;
    if (model) {
        // Other tricks get 0, which also brings the model back down after a grab was previewed.
        const float h =
            A::IsGrabTrick(trick->SkaterActionEnum) ? grabLift(trick->SkaterActionEnum) : 0.0f;
        model->transform().SetLocalPosition({0.0f, h, 0.0f});
    }
    // During a load the panels are filled, but the sound and the preview are left out.
    if (inLoad()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    tricksPlayCurrentTrick();
}

// Switches the three props off first and then turns on the one the trick needs, so props from the
// last preview cannot stay behind: rail for grinds and slides, platform for manuals and flip
// tricks, fan for grabs.
void CMenuShop::tricksPlayCurrentTrick() {
    if (!game) return;
    CContainer* rail = game->skateshop.TricksPropRailContainer.get();
    CContainer* platform = game->skateshop.TricksPropPlatformContainer.get();
    CContainer* fan = game->skateshop.TricksPropFanContainer.get();
    for (CContainer* prop : {platform, rail, fan})
        if (prop) prop->gameObject().SetActive(false);
    CCasModel* model = game->CasManager ? game->CasManager->skateshopCasModel.get() : nullptr;
    const bool realShadows = game->CameraManager && game->CameraManager->ShadowsOn();
    // The blob stands in for the real shadow, so it is left alone while real shadows are on. It
    // shows on the platform and is hidden for the rail and the fan.
    const auto blob = [&](bool shown) {
        if (model && model->BlobShadow && !realShadows)
            model->BlobShadow->gameObject().SetActive(shown);
    };
    const CSkaterAction* trick =
        tricksCurrentSelection ? tricksCurrentSelection->SkaterAction : nullptr;
    const A* actions = game->SkaterActionManager.get();
    // List 5 has no preview of its own: its transfers, wall tricks, flips and rolls show the idle
    // pose, just as an empty selection does.
    if (!trick || tricksTypesMenusIndex == 5) {
        blob(true);
        if (platform) platform->gameObject().SetActive(true);
        if (actions) playTricksOnShopSkater(actions->GetAnimStateHash(A::ACTION_SHOPIDLE));
        return;
    }
    const A::eSkaterAction a = trick->SkaterActionEnum;
    if (A::IsGrindTrick(a) || A::IsSlideTrick(a)) {
        blob(false);
        if (rail) rail->gameObject().SetActive(true);
    } else if (A::IsManualTrick(a) || A::IsFlipTrick(a)) {
        blob(true);
        if (platform) platform->gameObject().SetActive(true);
        if (A::IsFlipTrick(a)) {
            // Both times count from the start of this preview on the world clock. At time 20, with
            // a land delay of 0.5 and a loop delay of 2, they become 20.5 and 22.
            const float now = world().clock().time();
            tricksLandTime = now + tricksLandDelay;
            tricksLoopTime = now + tricksLoopDelay;
        }
    } else if (A::IsGrabTrick(a)) {
        blob(false);
        if (fan) fan->gameObject().SetActive(true);
    }
    // Cleared before the new animation is asked for, then set if the animator reports a state hash
    // of 0 right afterwards, so the flag speaks of the latest trick only.
    tricksRetriggerAnim = false;
    playTricksOnShopSkater(trick->AnimStateHash);
    if (model && model->SkaterAnimator &&
        model->SkaterAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash == 0)
        tricksRetriggerAnim = true;
}

void CMenuShop::tricksUpdateUpgrades() {
    const CSkaterAction* trick =
        tricksCurrentSelection ? tricksCurrentSelection->SkaterAction : nullptr;
    if (!trick) return;
    // A trick that is not bought, or is already at kMaxUpgrade, has no upgrade to offer, so the
    // whole panel goes away.
    if (!trick->Purchased() || trick->UpgradePurchasedIndex() >= CSkaterAction::kMaxUpgrade) {
        show(TricksUpgradesPanel, false);
        return;
    }
    CMenuPage::SetText(TricksUpgradeCurrentLevelText,
                       std::to_string(trick->UpgradePurchasedIndex() + 1));
    CMenuPage::SetText(TricksUpgradeCurrentPointsText, std::to_string(trick->Score()));
    CMenuPage::SetText(TricksUpgradeNextPointsText, std::to_string(trick->NextScore()));
    CMenuPage::SetText(TricksUpgradePurchaseCostText, std::to_string(trick->UpgradePurchaseCost()));
    const A::eSkaterAction a = trick->SkaterActionEnum;
    // Time and speed share the same two text fields, so only one kind can be shown and time goes
    // first. Flip tricks and grabs give a duration with two decimals, such as 0.50; flips and
    // rolls give a speed; other tricks hide the panel.
    const bool timed = A::IsFlipTrick(a) || A::IsGrabTrick(a);
    const bool spun = A::IsFlip(a) || A::IsRoll(a);
    for (const auto* part : {&TricksUpgradesTimeTitle, &TricksUpgradesCurrentTimeSeconds,
                             &TricksUpgradesNextTimeSeconds})
        show(*part, timed);
    for (const auto* part :
         {&TricksUpgradesSpeedTitle, &TricksUpgradesCurrentSpeedRpm, &TricksUpgradesNextSpeedRpm})
        show(*part, !timed && spun);
    if (timed) {
        CMenuPage::SetText(TricksUpgradeCurrentTimeSpeedText,
                           fmt::format("{:.2f}", trick->AirTrickDuration()));
        CMenuPage::SetText(TricksUpgradeNextTimeSpeedText,
                           fmt::format("{:.2f}", trick->NextAirTrickDuration()));
    } else if (spun) {
        CMenuPage::SetText(TricksUpgradeCurrentTimeSpeedText,
                           fmt::format("{:.7g}", trick->FlipRollSpeed()));
        CMenuPage::SetText(TricksUpgradeNextTimeSpeedText,
                           fmt::format("{:.7g}", trick->NextFlipRollSpeed()));
    }
    show(TricksUpgradesTimeSpeedPanel, timed || spun);
    // With 3 upgrades unlocked and 1 bought, 2 are waiting and the button works. At 0 the lock
    // panel shows and the button goes dead.
    const int waiting = trick->TotalUpgradesUnlocked() - trick->TotalUpgradesPurchased();
    show(TricksUpgradesUpgradePanelLocked, waiting <= 0);
    if (engine::UiButton* b = TricksUpgradesUpgradeButton.get()) b->interactable = waiting > 0;
    show(TricksSelectedNotification, waiting > 0);
    if (waiting > 0) CMenuPage::SetText(TricksSelectedNotificationText, std::to_string(waiting));
    show(TricksUpgradesPanel, true);
}

void CMenuShop::tricksUpdateControls() {
    const CSkaterAction* trick =
        tricksCurrentSelection ? tricksCurrentSelection->SkaterAction : nullptr;
    if (!trick) return;
    // The panel and its parts are hidden first and only the parts for this kind of trick are shown
    // again, so nothing of the last trick's hint stays on.
    show(TricksControlPanel, false);
    for (const auto* part :
         {&TricksControlSingleFinger, &TricksControlDoubleFinger, &TricksControlGrabPanel,
          &TricksControlTransferPanel, &TricksControlGrindManualText, &TricksControlSlideText01,
          &TricksControlSlideText02, &TricksControlWallplantText, &TricksControlWallpushText})
        show(*part, false);
    if (TricksControlSingleArrow) TricksControlSingleArrow->gameObject().SetActive(false);
    const A* actions = game ? game->SkaterActionManager.get() : nullptr;
    const A::eSkaterAction a = trick->SkaterActionEnum;
    int slot = -1;
    engine::Transform* arrow = TricksControlSingleArrow.get();
    // Without an action manager the slot is -1, which leaves the arrow's rotation alone further
    // down.
    const auto assigned = [&](A::eSkaterAction category, A::eSkaterAction action) {
        return actions ? actions->GetAssignedIndexForAction(category, action) : -1;
    };
    bool singleArrow = true;
    if (A::IsFlipTrick(a)) {
        slot = assigned(A::ACTION_FLIPTRICKS, a);
        show(TricksControlSingleFinger, true);
    } else if (A::IsGrabTrick(a)) {
        slot = assigned(A::ACTION_GRABTRICKS_IN, a);
        singleArrow = false;
        arrow = TricksControlGrabArrow.get();
        show(TricksControlGrabPanel, true);
        show(TricksControlSingleFinger, true);
    } else if (A::IsGrindTrick(a)) {
        slot = assigned(A::ACTION_GRINDTRICKS, a);
        show(TricksControlSingleFinger, true);
        show(TricksControlGrindManualText, true);
    } else if (A::IsSlideTrick(a)) {
        // ACTION_BSLIPLIDE is looked up as ACTION_BSBOARDSLIDE, so the two show the same slot.
        slot =
            assigned(A::ACTION_SLIDETRICKS, a == A::ACTION_BSLIPLIDE ? A::ACTION_BSBOARDSLIDE : a);
        show(TricksControlSingleFinger, true);
        show(TricksControlSlideText01, true);
        show(TricksControlSlideText02, true);
    } else if (A::IsManualTrick(a)) {
        // Manuals, flips and rolls are not looked up: their slots are written here, 2 or 6 for
        // manuals and flips, 4 or 0 for rolls.
        slot = a == A::ACTION_NOSEMANUAL ? 2 : 6;
        show(TricksControlSingleFinger, true);
        show(TricksControlGrindManualText, true);
    } else if (A::IsFlip(a)) {
        slot = a == A::ACTION_FRONTFLIP ? 2 : 6;
        show(TricksControlDoubleFinger, true);
    } else if (A::IsRoll(a)) {
        slot = a == A::ACTION_FRONTROLL ? 4 : 0;
        show(TricksControlDoubleFinger, true);
    } else {
        // These tricks have no swipe slot. The null arrow skips the turn below, and the single
        // arrow stays hidden.
        singleArrow = false;
        arrow = nullptr;
        if (a == A::ACTION_TRANSFER) show(TricksControlTransferPanel, true);
        if (a == A::ACTION_WALLPLANT) {
            show(TricksControlWallplantText, true);
            show(TricksControlSingleFinger, true);
        }
        if (a == A::ACTION_WALLPUSH) show(TricksControlWallpushText, true);
    }
    if (singleArrow && TricksControlSingleArrow)
        TricksControlSingleArrow->gameObject().SetActive(true);
    // An unassigned trick keeps the arrow's last turn.
    if (arrow && slot >= 0 && slot < static_cast<int>(imageRotationsForSwipeActions.size()))
        arrow->SetLocalEulerAngles({0.0f, 0.0f, imageRotationsForSwipeActions[slot]});
    show(TricksControlPanel, true);
}

void CMenuShop::btnTricksPurchaseTrick() {
    CMenuShopTricksItem* button = tricksCurrentSelection.get();
    CSkaterAction* trick = button ? button->SkaterAction : nullptr;
    if (!trick || !game || !game->InventoryManager) return;
    // A trick is sold once.
    if (!trick->Unlocked() || trick->Purchased()) {
        page.PlayMenuSound(CSoundManager::BTN_DENY);
        return;
    }
    // When TryBuy returns false the method ends here, with the trick still unbought and nothing
    // marked for saving.
    if (!game->InventoryManager->TryBuy(trick->PurchaseCost())) return;
    page.PlayMenuSound(CSoundManager::BUY_TRICK);
    // Must come before the refreshes: UpdateItem, tricksUpdateUpgrades and UpdateTricksProgress
    // all read Purchased() and would otherwise draw the old state.
    trick->SetPurchased(true);
    button->UpdateItem();
    show(TricksPurchasePanel, false);
    tricksUpdateUpgrades();
    button->OnPurchase();
    UpdateTricksProgress();
    // The controls page is set up again because the set of bought tricks has changed.
    if (menuManager && menuManager->menuControls) menuManager->menuControls->PostInitialize();
    saveOnExit = true;
}

void CMenuShop::btnTricksPurchaseUpgrade() {
    CMenuShopTricksItem* button = tricksCurrentSelection.get();
    CSkaterAction* trick = button ? button->SkaterAction : nullptr;
    if (!trick || !game || !game->InventoryManager) return;
    // Only a bought trick, only a level a crate has unlocked, never past the top.
    const bool buyable = trick->Unlocked() && trick->Purchased() &&
                         trick->TotalUpgradesPurchased() < trick->TotalUpgradesUnlocked() &&
                         trick->UpgradePurchasedIndex() < CSkaterAction::kMaxUpgrade;
    if (!buyable) {
        page.PlayMenuSound(CSoundManager::BTN_DENY);
        return;
    }
    // The cost is read before the index is raised, so the price asked is the one shown on the
    // upgrade panel.
    if (!game->InventoryManager->TryBuy(trick->UpgradePurchaseCost())) return;
    trick->SetUpgradePurchasedIndex(trick->UpgradePurchasedIndex() + 1);
    A* actions = game->SkaterActionManager.get();
    // Given the trick after its index is raised, so that the manager sees the new level.
    if (actions) actions->SyncActionVariantUpgrades(*trick);
    tricksUpdateUpgrades();
    // Rows are matched by the address of their action, since a row points into the trick table and
    // holds no copy.
    for (auto& other : tricksTypesItems[tricksTypesMenusIndex])
        if (other && other->SkaterAction == trick) other->UpdateItem();
    if (TricksUpgradesUpgradeFx) TricksUpgradesUpgradeFx->Play(true);
    button->OnUpgrade();
    // The raised index is added to BUY_TRICKUP01, so the upgrade sounds must stay consecutive in
    // the enum.
    page.PlayMenuSound(static_cast<CSoundManager::eMenuSound>(CSoundManager::BUY_TRICKUP01 +
                                                              trick->UpgradePurchasedIndex()));
    UpdateTricksProgress();
    if (actions) actions->UpdateAverageTrickUpgrade();
    saveOnExit = true;
}

void CMenuShop::UpdateTricksProgress() {
    totalTricksUnlocked = 0;
    totalTricksPurchased = 0;
    for (int i = 0; i < kTrickLists; ++i) {
        int u = 0;
        int p = 0;
        for (const auto& button : tricksTypesItems[i]) {
            const CSkaterAction* trick = button ? button->SkaterAction : nullptr;
            if (!trick) continue;
            if (trick->Unlocked()) u += 1;
            if (trick->Purchased()) {
                // The extra 1 and 2 cancel out the unlock and the purchase of the trick itself. An
                // unlocked trick with 3 upgrades unlocked and 1 bought gives u = 1 + 3 + 1 = 5 and
                // p = 1 + 2 = 3, which leaves 2 waiting. One not bought yet gives 1 and 0.
                u += trick->TotalUpgradesUnlocked() + 1;
                p += trick->TotalUpgradesPurchased() + 2;
            }
        }
        const std::size_t at = static_cast<std::size_t>(i);
        if (at < TricksCategoryNotifications.size() && at < TricksCategoryNotificationTexts.size())
            setBadge(TricksCategoryNotifications[at], TricksCategoryNotificationTexts[at], u, p);
        totalTricksUnlocked += u;
        totalTricksPurchased += p;
    }
    setBadge(TricksNotification, TricksNotificationText, totalTricksUnlocked, totalTricksPurchased);
}

// Leaves the shop pointing at the given trick: its category, its list and its remembered row,
// which the next switch to that list will select. The category is set even when the action belongs
// to no list.
void CMenuShop::TricksUnlockedTrick(A::eSkaterAction action) {
    UpdateTricksProgress();
    ShopCategory = CAT_TRICKS;
    const int type = TrickListType(action);
    if (type < 0) return;
    tricksTypesMenusIndex = type;
    for (const auto& button : tricksTypesItems[type]) {
        if (button && button->SkaterAction && button->SkaterAction->SkaterActionEnum == action) {
            tricksTypesItemIndices[type] = button->buttonIndex;
            return;
        }
    }
}

// --- one trick button ---

void CMenuShopTricksItem::Initialize(CGame& g, CSkaterAction& action, int type, int position) {
    game = &g;
    // The row keeps the address, not a copy, so purchases made on the action are seen by the next
    // UpdateItem.
    SkaterAction = &action;
    typeIndex = type;
    buttonIndex = position;
    // The image and the pop scale are looked up on the row's own object instead of coming from the
    // page data. Either may be missing, and the methods below test for that.
    ButtonImage = engine::Ref<engine::UiImage>(gameObject().GetComponent<engine::UiImage>());
    popScale = engine::Ref<UIPopScale>(gameObject().GetComponent<UIPopScale>());
    CMenuPage::SetText(NameText, action.DisplayName);
    CMenuPage::Wire(engine::Ref<engine::SceneObject>(gameObject()), *this,
                    &CMenuShopTricksItem::btnSelect);
    UpdateItem();
}

void CMenuShopTricksItem::UpdateItem() {
    if (!SkaterAction || !SkaterAction->Unlocked()) {
        gameObject().SetActive(false);
        return;
    }
    // All three start hidden, so a row that changes from unbought to bought does not keep its
    // purchase panel.
    show(TrickNotification, false);
    show(LevelUpPanel, false);
    show(PurchasePanel, false);
    const CSkaterAction& trick = *SkaterAction;
    const CMenuShop* page = shop.get();
    if (trick.Purchased()) {
        for (std::size_t i = 0; i < LevelPips.size(); ++i) {
            if (engine::UiImage* pip = LevelPips[i].get(); pip && page)
                pip->color = trick.UpgradePurchasedIndex() >= static_cast<int>(i)
                                 ? page->ItemLevelPipOnColor
                                 : page->ItemLevelPipOffColor;
        }
        const int waiting = trick.TotalUpgradesUnlocked() - trick.TotalUpgradesPurchased();
        if (waiting > 0) {
            CMenuPage::SetText(TrickNotificationText, std::to_string(waiting));
            show(TrickNotification, true);
            show(LevelUpPanel, true);
        }
    } else {
        // A trick not bought yet counts itself as one more thing to buy: with 2 upgrades unlocked
        // and none bought the badge shows 3.
        CMenuPage::SetText(
            TrickNotificationText,
            std::to_string(trick.TotalUpgradesUnlocked() - trick.TotalUpgradesPurchased() + 1));
        show(TrickNotification, true);
        show(PurchasePanel, true);
    }
    gameObject().SetActive(true);
}

void CMenuShopTricksItem::SetSelected(bool selected) {
    const CMenuShop* page = shop.get();
    // The look of a selected row is decided by the shop page, so without a page the row is left
    // unmarked.
    if (engine::UiImage* image = ButtonImage.get(); image && page)
        page->ShowSelected(*image, selected);
}

void CMenuShopTricksItem::OnPurchase() {
    if (popScale) popScale->Pop();
    if (PurchaseFx) PurchaseFx->Play(true);
}

void CMenuShopTricksItem::OnUpgrade() {
    if (popScale) popScale->Pop();
    if (LevelUpFx) LevelUpFx->Play(true);
}

void CMenuShopTricksItem::btnSelect() {
    if (!SkaterAction || !SkaterAction->Unlocked()) return;
    if (CMenuShop* page = shop.get()) page->TricksSelectTrick(*this);
}

}  // namespace zandrel
