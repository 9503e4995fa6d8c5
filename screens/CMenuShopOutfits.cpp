// The skateshop's outfits tab: the wardrobe part by part, items tried on at
// once and bought with coins, a random outfit, the badges of what is new, and
// the guard that stops the player leaving while wearing unpaid items.
#include "core/CGame.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "economy/CInventoryManager.h"
#include "economy/CShopManager.h"
#include "economy/DShop.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "screens/CMenuShop.h"
#include "screens/CMenuShopOutfitsItem.h"
#include "ui/CMenuHeader.h"
#include "ui/UIPopScale.h"

namespace zandrel {

using C = CCasManager;
using A = CSkaterActionManager;

namespace {

void show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    CMenuPage::SetShown(part, shown);
}

// Lets the page's lists be shorter than the code's indexes. An index past the end gives one shared
// empty reference, so callers need no size check of their own. That reference is static because
// the function returns by reference and a local one would be gone on return.
template <class T>
const engine::Ref<T>& at(const std::vector<engine::Ref<T>>& parts, std::size_t i) {
    static const engine::Ref<T> none;
    return i < parts.size() ? parts[i] : none;
}

// The part menus the face and board groups' sub-categories show.
constexpr int kFaceParts[3] = {C::CAS_FACE, C::CAS_FACIALHAIR, C::CAS_FACIALACC};
// The position in this array is the sub-category number, and OutfitsItemUnlocked gets the same
// number as the part minus CAS_BOARD. The order here must therefore follow the enum: grip is entry
// 1, which is also the index that picks the grip pose.
constexpr int kBoardParts[4] = {C::CAS_BOARD, C::CAS_GRIP, C::CAS_TRUCKS, C::CAS_WHEELS};

}  // namespace

// --- the wardrobe's state, read in one place ---

CCasItem* CMenuShop::wornItem(int part) const {
    // Gives null when there is no game or wardrobe, and callers also treat null as an empty slot.
    // The part is not range checked, so it must lie below MAX_CAS_PARTS.
    const CCasManager* cas = game ? game->CasManager.get() : nullptr;
    return cas ? cas->CurrentEquippedItems[part] : nullptr;
}

// The item putBackLastPaid returns to. buyWornItem moves it forward with each purchase made on
// this page.
CCasItem* CMenuShop::lastPaidItem(int part) const {
    const CCasManager* cas = game ? game->CasManager.get() : nullptr;
    return cas ? cas->LastEquippedPurchasedItems[part] : nullptr;
}

// The part whose list is on screen. outfitsPartsMenuIndex names only the category, so face and
// board need their sub-category to find the real part: the board category with sub-category 1
// gives CAS_GRIP, while shoes simply give their own part.
int CMenuShop::openOutfitsPart() const {
    if (outfitsPartsMenuIndex == C::CAS_FACE) return kFaceParts[outfitsFaceSubCategoryIndex];
    if (outfitsPartsMenuIndex == C::CAS_BOARD) return kBoardParts[outfitsBoardSubCategoryIndex];
    return outfitsPartsMenuIndex;
}

// --- building ---

void CMenuShop::initOutfits() {
    const CShopManager* shopManager = game ? game->ShopManager.get() : nullptr;
    if (shopManager)
        CMenuPage::SetText(OutfitsRandomizeCostText,
                           std::to_string(shopManager->data->OutfitRandomizeCost));
    // With no wardrobe every part's item list is null, so no buttons are made and the totals below
    // come out as 0.
    CCasManager* cas = game ? game->CasManager.get() : nullptr;
    for (int part = 0; part < C::MAX_CAS_PARTS; ++part) {
        show(outfitsPartsMenus[part], false);
        auto& list = outfitsPartsItems[part];
        const C::ItemList* items = cas ? cas->Items(static_cast<C::eCasParts>(part)) : nullptr;
        // Reaching the loop below proves that the wardrobe exists, and with it the game, which is
        // why Initialize can be handed *game unchecked.
        if (!items || !OutfitsItemPrefab || !outfitsContentPanels[part]) continue;
        for (const auto& item : *items) {
            // No button for "no hat"; the no-hair item is the shaved head and gets one.
            if (part == C::CAS_HAT && item->IsNone) continue;
            engine::SceneObject* object =
                CMenuManager::CreateMenu(world(), *OutfitsItemPrefab, *outfitsContentPanels[part]);
            auto* button = object ? object->GetComponent<CMenuShopOutfitsItem>() : nullptr;
            if (!button) continue;
            // Taken before the button is appended and counted from the buttons made, not the items
            // seen, so a skipped item leaves no gap. The third button gets position 2 and sits two
            // row pitches below the top.
            const int position = static_cast<int>(list.size());
            if (auto* rect = object->GetComponent<engine::RectTransform>())
                rect->anchoredPosition = {0.0f, -static_cast<float>(position) * outfitRowPitch};
            // SetSelected and btnSelect reach the page through this reference; without it a button
            // can neither highlight itself nor report its click.
            button->shop = engine::Ref<CMenuShop>(*this);
            button->Initialize(*game, *item, position);
            list.emplace_back(*button);
        }
    }
    // Fixed totals: what each category and sub-category holds.
    const auto count = [&](int part) { return static_cast<int>(outfitsPartsItems[part].size()); };
    const auto unlockable = [&](std::size_t i, int n) {
        CMenuPage::SetText(at(OutfitsCategoryUnlockableTexts, i), std::to_string(n));
    };
    // The index is the category button's number, which for a plain category equals its part
    // number. Face and board add up several parts, so the numbers of their other parts get no
    // total here.
    unlockable(0, count(C::CAS_FACE) + count(C::CAS_FACIALHAIR) + count(C::CAS_FACIALACC));
    unlockable(1, count(C::CAS_HAT));
    unlockable(2, count(C::CAS_HAIR));
    unlockable(5, count(C::CAS_TORSO));
    unlockable(6, count(C::CAS_PANTS));
    unlockable(7, count(C::CAS_SHOES));
    unlockable(
        8, count(C::CAS_BOARD) + count(C::CAS_GRIP) + count(C::CAS_TRUCKS) + count(C::CAS_WHEELS));
    for (int s = 0; s < 3; ++s)
        CMenuPage::SetText(at(outfitsSubCategories[FACE].UnlockableTexts, s),
                           std::to_string(count(kFaceParts[s])));
    for (int s = 0; s < 4; ++s)
        CMenuPage::SetText(at(outfitsSubCategories[BOARD].UnlockableTexts, s),
                           std::to_string(count(kBoardParts[s])));
    // Counts a part's items by the slot each carries. An item whose slot lies outside the range is
    // counted in no sub-category, though it still counts in the category total above.
    const auto bySlot = [&](int part, int SubGroup, int slots) {
        for (int s = 0; s < slots; ++s) {
            int n = 0;
            for (const auto& b : outfitsPartsItems[part])
                if (b && subCategoryOf(*b->CasItem) == s) ++n;
            CMenuPage::SetText(at(outfitsSubCategories[SubGroup].UnlockableTexts, s),
                               std::to_string(n));
        }
    };
    bySlot(C::CAS_HAT, HAT, 4);
    bySlot(C::CAS_TORSO, TORSO, 4);
    bySlot(C::CAS_PANTS, PANTS, 3);
    // These calls set the remembered sub-categories the page starts with; torso starts on 2. The
    // category switch must come last: the board call has just shown a board menu, and only the
    // category switch hides the menus of every other part.
    btnOutfitsSwitchHatSubCategory(0);
    btnOutfitsSwitchTorsoSubCategory(2);
    btnOutfitsSwitchPantsSubCategory(0);
    btnOutfitsSwitchBoardSubCategory(0);
    btnOutfitsSwitchCategory(0);
}

// Only hat, torso and pants items carry a slot of their own. The face and board groups are split
// by part instead, so their items give 0 and their lists are refreshed without a filter.
int CMenuShop::subCategoryOf(const CCasItem& item) {
    switch (item.part) {
        case C::CAS_HAT:
            return item.hatSubCategory;
        case C::CAS_TORSO:
            return item.torsoSubCategory;
        case C::CAS_PANTS:
            return item.pantsSubCategory;
        default:
            return 0;
    }
}

// --- the tab and its categories ---

void CMenuShop::btnOutfits() {
    show(OutfitsSponsorPanel, false);
    // Must run before the category is opened again. UpdateItem activates every unlocked button
    // whatever its sub-category, and the list refresh that follows hides those outside the open
    // one.
    for (auto& list : outfitsPartsItems)
        for (auto& button : list)
            if (button) button->UpdateItem();
    show(OutfitsPurchasePanel, false);
    outfitsCurrentSelection = {};
    setTab(CAT_OUTFITS);
    if (!inLoad()) btnOutfitsSwitchCategory(outfitsPartsMenuIndex);
}

void CMenuShop::btnOutfitsSwitchCategory(int index) {
    if (index < 0 || index >= C::MAX_CAS_PARTS) return;
    show(OutfitsSponsorPanel, false);
    // Leaving the board category puts the skater back to the idle pose. The test has to come
    // before outfitsPartsMenuIndex is overwritten, as it still holds the old category here. If
    // board is being opened again, its sub-category switch sets the board pose afterwards.
    if (!inLoad() && outfitsPartsMenuIndex == C::CAS_BOARD && game)
        pose(game->skateshop.SkateshopOutfitsNode.get(), A::ACTION_SHOPIDLE,
             CCameraManager::CAM_SHOPOUTFITS, 0.0f, false);
    outfitsPartsMenuIndex = index;
    // One index serves both lists, since a category has the number of its first part. For face and
    // board the sub-category switch below then picks the right menu among their parts.
    for (int i = 0; i < C::MAX_CAS_PARTS; ++i) {
        show(outfitsPartsMenus[i], i == index);
        setSelectedSprite(at(OutfitsCategoryButtons, i), i == index);
    }
    show(OutfitsSubCategoriesPanel, true);
    const int group = index == C::CAS_FACE    ? FACE
                      : index == C::CAS_HAT   ? HAT
                      : index == C::CAS_TORSO ? TORSO
                      : index == C::CAS_PANTS ? PANTS
                      : index == C::CAS_BOARD ? BOARD
                                              : -1;
    for (int g = 0; g < kSubCategoryGroups; ++g)
        show(outfitsSubCategories[g].Panel, g == group);
    // The sub-category switches play the sound, drop the selection and refresh the list
    // themselves, hence the returns: falling through would repeat the sound and hide the
    // sub-category panel. Passing the remembered index reopens the category where the player left
    // it.
    switch (group) {
        case FACE:
            return btnOutfitsSwitchFaceSubCategory(outfitsFaceSubCategoryIndex);
        case HAT:
            return btnOutfitsSwitchHatSubCategory(outfitsHatSubCategoryIndex);
        case TORSO:
            return btnOutfitsSwitchTorsoSubCategory(outfitsTorsoSubCategoryIndex);
        case PANTS:
            return btnOutfitsSwitchPantsSubCategory(outfitsPantsSubCategoryIndex);
        case BOARD:
            return btnOutfitsSwitchBoardSubCategory(outfitsBoardSubCategoryIndex);
        default:
            break;
    }
    // Only categories without sub-categories, such as hair and shoes, get here. The panel shown
    // above is hidden again and -1 lists every unlocked item of the part.
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    show(OutfitsSubCategoriesPanel, false);
    refreshOutfitsList(index, -1);
    show(OutfitsPurchasePanel, false);
    outfitsCurrentSelection = {};
}

// The steps shared by all five groups. The remembered index is a reference to the group's own
// member, so writing it here is what lets btnOutfitsSwitchCategory come back to the same place.
// Callers check the range first, because the index is stored as given.
void CMenuShop::switchSubCategory(int group, int index, int& remembered) {
    show(OutfitsSponsorPanel, false);
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    remembered = index;
    // The panel and the selection go together: btnOutfitsPurchase buys whatever is selected, so a
    // selection left over from another list could be bought unseen.
    show(OutfitsPurchasePanel, false);
    outfitsCurrentSelection = {};
    const auto& buttons = outfitsSubCategories[group].Buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        setSelectedSprite(buttons[i], static_cast<int>(i) == index);
}

void CMenuShop::btnOutfitsSwitchFaceSubCategory(int index) {
    if (index < 0 || index > 2) return;
    switchSubCategory(FACE, index, outfitsFaceSubCategoryIndex);
    // Each face sub-category is a part with its own menu, so switching swaps menus rather than
    // filtering one list. Only the face parts are touched; the category switch has already hidden
    // the rest.
    for (int part : kFaceParts)
        show(outfitsPartsMenus[part], part == kFaceParts[index]);
    refreshOutfitsList(kFaceParts[index], -1);
}

void CMenuShop::btnOutfitsSwitchHatSubCategory(int index) {
    if (index < 0 || index > 3) return;
    switchSubCategory(HAT, index, outfitsHatSubCategoryIndex);
    // Hats share one menu, so the sub-category works as a filter on the list. Torso and pants do
    // the same.
    refreshOutfitsList(C::CAS_HAT, index);
}

void CMenuShop::btnOutfitsSwitchTorsoSubCategory(int index) {
    if (index < 0 || index > 3) return;
    switchSubCategory(TORSO, index, outfitsTorsoSubCategoryIndex);
    refreshOutfitsList(C::CAS_TORSO, index);
}

void CMenuShop::btnOutfitsSwitchPantsSubCategory(int index) {
    if (index < 0 || index > 2) return;
    switchSubCategory(PANTS, index, outfitsPantsSubCategoryIndex);
    refreshOutfitsList(C::CAS_PANTS, index);
}

void CMenuShop::btnOutfitsSwitchBoardSubCategory(int index) {
    if (index < 0 || index > 3) return;
    switchSubCategory(BOARD, index, outfitsBoardSubCategoryIndex);
    for (int part : kBoardParts)
        show(outfitsPartsMenus[part], part == kBoardParts[index]);
    // Sub-category 1, the grip, has a pose of its own and the other three share the board pose. No
    // pose is set during loading.
    if (!inLoad() && game)
        pose(game->skateshop.SkateshopOutfitsNode.get(),
             index == 1 ? A::ACTION_SHOPGRIP : A::ACTION_SHOPBOARD, CCameraManager::CAM_SHOPOUTFITS,
             0.0f, false);
    refreshOutfitsList(kBoardParts[index], -1);
}

// Decides which of a part's buttons are visible and which one is highlighted. A negative
// sub-category means no filter: with 2 only unlocked items in slot 2 show, with -1 all unlocked
// ones do.
void CMenuShop::refreshOutfitsList(int part, int subCategory) {
    const CCasManager* cas = game ? game->CasManager.get() : nullptr;
    const int equipped = cas ? cas->GetSkaterPartHash(part) : 0;
    for (auto& button : outfitsPartsItems[part]) {
        if (!button || !button->CasItem) continue;
        const CCasItem& item = *button->CasItem;
        const bool shown =
            item.Unlocked() && (subCategory < 0 || subCategoryOf(item) == subCategory);
        button->gameObject().SetActive(shown);
        // A hidden button keeps its old highlight, which the refresh that shows it again sets
        // anew.
        if (!shown) continue;
        // The equipped, saved item is the selected one, not the one being tried on.
        button->SetSelected(item.hash == equipped);
        // Of the lists being opened, only torso and board bring up the banner for the item already
        // equipped. The tab and category switches hide the banner first, so for other parts it
        // stays hidden until an item is clicked.
        if (item.hash == equipped && (part == C::CAS_TORSO || part == C::CAS_BOARD))
            OutfitsUpdateSponsorBanner(item);
    }
}

// --- trying on and buying ---

void CMenuShop::OutfitsSelectItem(CMenuShopOutfitsItem& button) {
    // Reached from btnSelect once the item is already on the skater. During loading the choice
    // makes no sound and does not ask for a save.
    if (!inLoad()) {
        page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
        saveOnExit = true;
    }
    // Remembered for btnOutfitsPurchase, which takes no item of its own and buys this one.
    outfitsCurrentSelection = engine::Ref<CMenuShopOutfitsItem>(button);
    // Exactly one visible button of the open part ends up highlighted. This may be an unpaid item,
    // unlike in refreshOutfitsList, which goes by the equipped one.
    for (auto& other : outfitsPartsItems[openOutfitsPart()])
        if (other && other->gameObject().activeSelf()) other->SetSelected(other.get() == &button);
    const CCasItem& item = *button.CasItem;
    show(OutfitsPurchasePanel, !item.Purchased());
    if (!item.Purchased())
        CMenuPage::SetText(OutfitsPurchaseCost, engine::format::Thousands(item.PurchaseCost()));
    OutfitsUpdateSponsorBanner(item);
}

void CMenuShop::OutfitsUpdateSponsorBanner(const CCasItem& item) {
    if (!item.IsSponsor) {
        show(OutfitsSponsorPanel, false);
        return;
    }
    // The index comes from the item's data, so it is checked against the sprite list. When it does
    // not fit, the image is left alone and the name is still shown.
    if (engine::UiImage* image = OutfitsSponsorImage.get();
        image && game && item.SponsorIndex >= 0 &&
        item.SponsorIndex < static_cast<int>(game->sponsors.SponsorSprites.size()))
        image->sprite = game->sponsors.SponsorSprites[item.SponsorIndex];
    CMenuPage::SetText(OutfitsSponsorText, item.displayName);
    show(OutfitsSponsorPanel, true);
}

// Records the purchase but takes no coins: the caller must already have paid through TryBuy, and
// must have checked that the game and its wardrobe exist.
void CMenuShop::buyWornItem(CCasItem& item) {
    CCasManager* cas = game->CasManager.get();
    item.SetPurchased(true);
    cas->SkaterPartChanged(item);
    // Bought here, it is also the part's last paid item, so a later discard
    // puts back this one and never an older one than the save holds.
    cas->LastEquippedPurchasedItems[item.part] = &item;
}

void CMenuShop::btnOutfitsPurchase() {
    CMenuShopOutfitsItem* button = outfitsCurrentSelection.get();
    CCasItem* item = button ? button->CasItem : nullptr;
    // Everything that could stop the purchase is checked before TryBuy, because nothing below
    // gives coins back. An item already paid for is refused here, so a second press cannot charge
    // twice.
    if (!item || !item->Unlocked() || item->Purchased() || !game || !game->InventoryManager ||
        !game->CasManager)
        return;
    if (!game->InventoryManager->TryBuy(item->PurchaseCost())) return;
    page.PlayMenuSound(CSoundManager::BUY_CLOTHES);
    buyWornItem(*item);
    // The button, the panel and the totals all read the item's purchased state, so they are
    // refreshed only after buyWornItem has set it.
    button->UpdateItem();
    show(OutfitsPurchasePanel, false);
    UpdateOutfitsProgress();
    button->OnPurchase();
    saveOnExit = true;
}

void CMenuShop::btnOutfitsRandomize() {
    if (!game || !game->InventoryManager || !game->CasManager || !game->ShopManager) return;
    // The price is charged before anything changes; if TryBuy refuses, the skater keeps the
    // present outfit and no sound or effect plays.
    if (!game->InventoryManager->TryBuy(game->ShopManager->data->OutfitRandomizeCost)) return;
    page.PlayMenuSound(CSoundManager::BUY_CLOTHES);
    if (OutfitsRandomizeParticles) OutfitsRandomizeParticles->Play(true);
    game->CasManager->RandomizeSkater(true);
    // The pose follows the open category: the grip pose for board sub-category 1, the board pose
    // for the other board ones, the default pose everywhere else.
    const bool board = outfitsPartsMenuIndex == C::CAS_BOARD;
    const A::eSkaterAction action = !board ? A::ACTION_SHOPRANDOMDEFAULT
                                    : outfitsBoardSubCategoryIndex == 1 ? A::ACTION_SHOPRANDOMGRIP
                                                                        : A::ACTION_SHOPRANDOMBOARD;
    pose(game->skateshop.SkateshopOutfitsNode.get(), action, CCameraManager::CAM_SHOPOUTFITS, 0.0f,
         false);
    saveOnExit = true;
}

// --- badges ---

void CMenuShop::UpdateOutfitsProgress() {
    // Counts everything again from the buttons instead of adjusting the old numbers, so it can be
    // called after any unlock or purchase and cannot drift.
    totalOutfitsUnlocked = 0;
    totalOutfitsPurchased = 0;
    // u and p count unlocked and purchased items by part; su and sp count the same by group and
    // slot. The braces set them all to zero.
    std::array<int, C::MAX_CAS_PARTS> u{}, p{};
    std::array<std::array<int, 4>, kSubCategoryGroups> su{}, sp{};
    for (int part = 0; part < C::MAX_CAS_PARTS; ++part) {
        for (const auto& button : outfitsPartsItems[part]) {
            const CCasItem* item = button ? button->CasItem : nullptr;
            if (!item) continue;
            const int unlocked = item->Unlocked() ? 1 : 0;
            const int purchased = item->Purchased() ? 1 : 0;
            u[part] += unlocked;
            p[part] += purchased;
            int group = -1, slot = 0;
            // For face and board the slot follows from the part, while hat, torso and pants items
            // carry theirs. The comma joins two assignments into one statement, so both depend on
            // the if.
            for (int s = 0; s < 3; ++s)
                if (part == kFaceParts[s]) group = FACE, slot = s;
            for (int s = 0; s < 4; ++s)
                if (part == kBoardParts[s]) group = BOARD, slot = s;
            if (part == C::CAS_HAT) group = HAT, slot = item->hatSubCategory;
            if (part == C::CAS_TORSO) group = TORSO, slot = item->torsoSubCategory;
            if (part == C::CAS_PANTS) group = PANTS, slot = item->pantsSubCategory;
            // Keeps an odd slot from writing outside the four-slot arrays. Such an item still
            // counts for its part and the grand total. Parts with no group, such as hair, keep -1
            // and are left out here.
            if (group >= 0 && slot >= 0 && slot < 4) {
                su[group][slot] += unlocked;
                sp[group][slot] += purchased;
            }
        }
        totalOutfitsUnlocked += u[part];
        totalOutfitsPurchased += p[part];
    }
    const auto category = [&](std::size_t i, int unlocked, int purchased) {
        CMenuPage::SetText(at(OutfitsCategoryUnlockedTexts, i), std::to_string(unlocked));
        setBadge(at(OutfitsCategoryNotifications, i), at(OutfitsCategoryNotificationTexts, i),
                 unlocked, purchased);
    };
    // The loop writes each part's own count, and the next line then overwrites category 0 with the
    // whole face group, so the order matters. With 3, 2 and 1 unlocked in parts 0, 3 and 4,
    // category 0 first reads 3 and ends at 6. Category 8 is the sum of the four board parts.
    for (int i = 0; i < 8; ++i)
        category(i, u[i], p[i]);
    category(0, u[0] + u[3] + u[4], p[0] + p[3] + p[4]);
    category(8, u[8] + u[9] + u[10] + u[11], p[8] + p[9] + p[10] + p[11]);
    setBadge(OutfitsNotification, OutfitsNotificationText, totalOutfitsUnlocked,
             totalOutfitsPurchased);
    for (int group = 0; group < kSubCategoryGroups; ++group) {
        const SubCategoryGroup& g = outfitsSubCategories[group];
        // Runs over four slots for every group, although face and pants use three; at() turns a
        // text or badge the group lacks into an empty reference.
        for (std::size_t s = 0; s < 4; ++s) {
            CMenuPage::SetText(at(g.UnlockedTexts, s), std::to_string(su[group][s]));
            setBadge(at(g.Notifications, s), at(g.NotificationTexts, s), su[group][s],
                     sp[group][s]);
        }
    }
}

// --- the unpaid-items guard ---

bool CMenuShop::isLeavingWithUnpurchasedItems(eHandleUnpurchasedContext context) {
    // Kept so that closeUnpurchasedItems can carry on with what the player was about to do. A
    // result of true means the panel is open and the move has to wait; false means nothing unpaid
    // is worn.
    outfitsHandleUnpurchasedContext = context;
    int total = 0;
    int rows = 0;
    bool nextFirstColour = true;
    for (int part = 0; part < C::MAX_CAS_PARTS; ++part) {
        const CCasItem* item = wornItem(part);
        const bool unpaid = item && !item->Purchased();
        // A row's index is the part number, so rows of paid or empty parts are hidden, not closed
        // up in the list. btnOutfitsToggleUnpurchasedItem relies on the same numbering.
        show(at(UnpurchasedItems, part), unpaid);
        if (!unpaid) continue;
        ++rows;
        total += item->PurchaseCost();
        CMenuPage::SetText(at(UnpurchasedItemsNames, part), item->displayName);
        CMenuPage::SetText(at(UnpurchasedItemsCosts, part),
                           engine::format::Thousands(item->PurchaseCost()));
        // Every row starts ticked, which makes the total summed here equal to the sum of the
        // ticked rows from the start.
        show(at(UnpurchasedItemsCheckedBoxes, part), true);
        if (engine::UiImage* swatch = at(UnpurchasedItemsSwatches, part).get()) {
            // A pure white colour hides the swatch; the comparison is exact, so a nearly white
            // item still shows one.
            const bool white = item->color == engine::Vector4(1.0f, 1.0f, 1.0f, 1.0f);
            swatch->gameObject().SetActive(!white);
            if (!white) swatch->color = item->color;
        }
        // The colours alternate over the visible rows only, not over part numbers: with parts 1, 5
        // and 6 unpaid the rows get colour 01, 02 and 01.
        if (engine::UiImage* row = at(unpurchasedItemButtonImages, part).get())
            row->color = nextFirstColour ? UnpurchasedItemsAlternateColor01
                                         : UnpurchasedItemsAlternateColor02;
        nextFirstColour = !nextFirstColour;
        // Shows the one icon that matches the item's slot and hides the others, so no icon is left
        // from an earlier opening of the panel.
        const auto icons = [&](const std::vector<engine::Ref<engine::SceneObject>>& set, int slot) {
            for (std::size_t i = 0; i < set.size(); ++i)
                show(set[i], static_cast<int>(i) == slot);
        };
        if (part == C::CAS_HAT) icons(UnpurchasedItemsHats, item->hatSubCategory);
        if (part == C::CAS_TORSO) icons(UnpurchasedItemsTorsos, item->torsoSubCategory);
        if (part == C::CAS_PANTS) icons(UnpurchasedItemsPants, item->pantsSubCategory);
    }
    outfitsHandleUnpurchasedTotalCost = total;
    // Any unpaid item asks, free ones too: nothing is worn unowned.
    if (rows == 0) {
        show(UnpurchasedItemsPanel, false);
        return false;
    }
    page.PlayMenuSound(CSoundManager::MALLCOP_ENTER);
    CMenuPage::SetText(UnpurchasedItemsTotalCost, engine::format::Thousands(total));
    show(UnpurchasedItemsPanel, true);
    // The header stays hidden while the question is open, and closeUnpurchasedItems brings it
    // back.
    if (page.header) page.header->gameObject().SetActive(false);
    return true;
}

void CMenuShop::btnOutfitsToggleUnpurchasedItem(int row) {
    // The row is a part number. A row out of range, without a worn item or without a check box is
    // ignored.
    const CCasItem* item = row >= 0 && row < C::MAX_CAS_PARTS ? wornItem(row) : nullptr;
    engine::SceneObject* tick = item ? at(UnpurchasedItemsCheckedBoxes, row).get() : nullptr;
    if (!tick) return;
    const bool ticked = !tick->activeSelf();
    tick->SetActive(ticked);
    page.PlayMenuSound(ticked ? CSoundManager::BTN_ACCEPT : CSoundManager::BTN_BACK);
    // Keeps the total equal to the sum of the ticked rows, because that is exactly what
    // btnOutfitsPurchaseUnpurchased charges. With 1,200 and 300 ticked the total is 1,500;
    // clearing the second gives 1,200 and ticking it again restores 1,500.
    outfitsHandleUnpurchasedTotalCost += ticked ? item->PurchaseCost() : -item->PurchaseCost();
    CMenuPage::SetText(UnpurchasedItemsTotalCost,
                       engine::format::Thousands(outfitsHandleUnpurchasedTotalCost));
}

// Dresses the part in its last paid item again. With no such item, or no model to dress, nothing
// happens. Callers must have checked the game and its wardrobe.
void CMenuShop::putBackLastPaid(int part) {
    CCasItem* last = lastPaidItem(part);
    CCasManager* cas = game->CasManager.get();
    if (last && cas->casModel) cas->SetItem(last, *cas->casModel, false, false);
}

void CMenuShop::btnOutfitsPurchaseUnpurchased() {
    if (!game || !game->InventoryManager || !game->CasManager) return;
    // One charge covers all ticked rows. If it is refused, nothing is bought or put back and the
    // panel stays open, so the player can clear some rows or discard them all.
    if (!game->InventoryManager->TryBuy(outfitsHandleUnpurchasedTotalCost)) return;
    page.PlayMenuSound(CSoundManager::BUY_CLOTHES);
    for (int part = 0; part < C::MAX_CAS_PARTS; ++part) {
        CCasItem* item = wornItem(part);
        if (!item || item->Purchased()) continue;
        // A ticked item is marked as bought; an unticked one, or one whose row has no check box,
        // goes back to the last paid item. Paid parts were skipped above.
        const engine::SceneObject* tick = at(UnpurchasedItemsCheckedBoxes, part).get();
        if (tick && tick->activeSelf())
            buyWornItem(*item);
        else
            putBackLastPaid(part);
    }
    UpdateOutfitsProgress();
    saveOnExit = true;
    page.PlayMenuSound(CSoundManager::MALLCOP_PURCHASE);
    closeUnpurchasedItems();
}

void CMenuShop::btnOutfitsDiscardUnpurchased() {
    if (!game || !game->CasManager) return;
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    // The check boxes play no part here: every unpaid item is put back, ticked or not, and no
    // coins are spent.
    for (int part = 0; part < C::MAX_CAS_PARTS; ++part) {
        const CCasItem* item = wornItem(part);
        if (item && !item->Purchased()) putBackLastPaid(part);
    }
    saveOnExit = true;
    page.PlayMenuSound(CSoundManager::MALLCOP_DISCARD);
    closeUnpurchasedItems();
}

void CMenuShop::closeUnpurchasedItems() {
    show(UnpurchasedItemsPanel, false);
    if (page.header) page.header->gameObject().SetActive(true);
    // Carries on with the move that isLeavingWithUnpurchasedItems held up. Both callers deal with
    // the unpaid items first and call this last, as it may leave the page.
    switch (outfitsHandleUnpurchasedContext) {
        case CHANGE_CONSUMABLES:
            return setConsumables();
        case CHANGE_PERKS:
            return setPerks();
        case CHANGE_TRICKS:
            return setTricks();
        case CHANGE_INFO:
            return setInfo();
        case CLOSE_FRONTEND:
            return doBackFrontEnd();
    }
}

// Only points the remembered category and sub-category at the new item and opens nothing itself.
// btnOutfits later passes outfitsPartsMenuIndex to the category switch, so the tab then opens
// where the item is.
void CMenuShop::OutfitsItemUnlocked(const CCasItem& item) {
    UpdateOutfitsProgress();
    ShopCategory = CAT_OUTFITS;
    switch (item.part) {
        case C::CAS_FACE:
            outfitsPartsMenuIndex = 0, outfitsFaceSubCategoryIndex = 0;
            break;
        case C::CAS_FACIALHAIR:
            outfitsPartsMenuIndex = 0, outfitsFaceSubCategoryIndex = 1;
            break;
        case C::CAS_FACIALACC:
            outfitsPartsMenuIndex = 0, outfitsFaceSubCategoryIndex = 2;
            break;
        case C::CAS_HAT:
            outfitsPartsMenuIndex = 1, outfitsHatSubCategoryIndex = item.hatSubCategory;
            break;
        case C::CAS_TORSO:
            outfitsPartsMenuIndex = 5, outfitsTorsoSubCategoryIndex = item.torsoSubCategory;
            break;
        case C::CAS_PANTS:
            outfitsPartsMenuIndex = 6, outfitsPantsSubCategoryIndex = item.pantsSubCategory;
            break;
        case C::CAS_BOARD:
        case C::CAS_GRIP:
        case C::CAS_TRUCKS:
        case C::CAS_WHEELS:
            outfitsPartsMenuIndex = C::CAS_BOARD;
            // Depends on the board parts following one another in the enum: trucks minus board
            // gives 2, the place of CAS_TRUCKS in kBoardParts.
            outfitsBoardSubCategoryIndex = item.part - C::CAS_BOARD;
            break;
        default:
            // The remaining parts have no sub-categories, and their category number is the part
            // itself.
            outfitsPartsMenuIndex = item.part;
            break;
    }
}

// --- one outfit button ---

void CMenuShopOutfitsItem::Initialize(CGame& g, CCasItem& item, int position) {
    // The button keeps plain pointers and owns neither object, so both must outlive it.
    game = &g;
    CasItem = &item;
    buttonIndex = position;
    CMenuPage::SetText(NameText, item.displayName);
    image = engine::Ref<engine::UiImage>(gameObject().GetComponent<engine::UiImage>());
    popScale = engine::Ref<UIPopScale>(gameObject().GetComponent<UIPopScale>());
    // A button stands for a single item, so its badge always reads 1; UpdateItem decides whether
    // it shows.
    CMenuPage::SetText(ItemNotificationText, "1");
    engine::UiImage* band = ClassBand.get();
    engine::SceneObject* swatch = Swatch ? &Swatch->gameObject() : nullptr;
    const auto showBand = [&](bool b) {
        if (band) band->gameObject().SetActive(b);
    };
    if (item.model.empty()) {
        // An item that stands for wearing nothing.
        showBand(false);
        if (swatch) swatch->SetActive(false);
        show(SponsorText, false);
    } else if (item.IsSponsor) {
        // The sponsor case is tested before the class, so a sponsor item takes this colour
        // whatever its Class says. It also hides the swatch.
        if (band) band->color = ClassSponsor;
        if (swatch) swatch->SetActive(false);
        show(SponsorText, true);
        showBand(true);
    } else {
        // Any class other than epic or rare gets the common colour.
        if (band)
            band->color = item.Class == C::CAS_EPIC   ? ClassEpic
                          : item.Class == C::CAS_RARE ? ClassRare
                                                      : ClassCommon;
        if (Swatch) Swatch->color = item.color;
        if (swatch) swatch->SetActive(true);
        show(SponsorText, false);
        showBand(true);
    }
    // Connects a press on this object to btnSelect.
    CMenuPage::Wire(engine::Ref<engine::SceneObject>(gameObject()), *this,
                    &CMenuShopOutfitsItem::btnSelect);
    UpdateItem();
}

// Looks only at locked and bought, not at the open sub-category, so a pass over all buttons has to
// be followed by refreshOutfitsList. A locked button returns early and its badge and price stay as
// they were, hidden along with it.
void CMenuShopOutfitsItem::UpdateItem() {
    const bool unlocked = CasItem && CasItem->Unlocked();
    gameObject().SetActive(unlocked);
    if (!unlocked) return;
    show(ItemNotification, !CasItem->Purchased());
    show(PurchasePanel, !CasItem->Purchased());
}

void CMenuShopOutfitsItem::SetSelected(bool selected) {
    // The page does the highlighting, so before shop is set, or on an object without an image,
    // this does nothing.
    const CMenuShop* page = shop.get();
    if (engine::UiImage* i = image.get(); i && page) page->ShowSelected(*i, selected);
}

void CMenuShopOutfitsItem::OnPurchase() {
    if (popScale) popScale->Pop();
    if (PurchaseFx) PurchaseFx->Play(true);
}

void CMenuShopOutfitsItem::btnSelect() {
    CCasManager* cas = game ? game->CasManager.get() : nullptr;
    // A press is dropped if the item is locked, if the wardrobe's doCasIdle flag is set, or if
    // there is no model to dress.
    if (!CasItem || !CasItem->Unlocked() || !cas || cas->doCasIdle || !cas->casModel) return;
    // The third argument carries whether the item is paid for, so a tried-on item is worn without
    // counting as equipped. The last is true only for the no-hair item.
    cas->SetItem(CasItem, *cas->casModel, CasItem->Purchased(),
                 CasItem->part == C::CAS_HAIR && CasItem->IsNone);
    if (CMenuShop* page = shop.get()) page->OutfitsSelectItem(*this);
}

}  // namespace zandrel
