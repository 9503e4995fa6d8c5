// The skateshop page's shell: its states, the tab switching with the shop
// skater's poses and cameras, the save on leaving, the way back out, the drag
// view that turns the skater and the trick preview's timing. The tabs'
// contents live in CMenuShopPerks.cpp and CMenuShopTricks.cpp.
#include "screens/CMenuShop.h"

#include <cmath>
#include <type_traits>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "screens/CMenuShopOutfitsItem.h"
#include "screens/CMenuShopTricksItem.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuPause.h"

namespace zandrel {

using A = CSkaterActionManager;
using Cam = CCameraManager;

// One tab: its title, where the shop skater stands and how the camera sees it.
struct CMenuShop::TabRow {
    // Key that setTab passes through page.Term to get the title text.
    const char* titleTerm;
    bool drag;
    float dragX;  // anchored x of the drag content on entering
    // Pointer to a member of CSkateshopScene, so the table can name a node before any scene
    // exists. Null means the tab passes no node to pose().
    engine::Ref<engine::Transform> CSkateshopScene::*node;
    A::eSkaterAction action;
    Cam::eCameraState camera;
    bool stance;
};

// The rows are indexed directly by the eShopCategory value, so their order must match the enum
// from CAT_CONSUMABLES = 0 to CAT_INFO = 4. There is no range check.
const CMenuShop::TabRow& CMenuShop::tabRow(eShopCategory category) {
    // clang-format off
    static const TabRow rows[kTabs] = {
        {"ScriptMisc/Consumables", false,   0.0f, nullptr,                                A::ACTION_NONE,     Cam::CAM_SHOPCONSUMABLES, false},
        {"ScriptMisc/Perks",       false,   0.0f, nullptr,                                A::ACTION_NONE,     Cam::CAM_SHOPPERKS,       false},
        {"ScriptMisc/Outfits",     true,   90.0f, &CSkateshopScene::SkateshopOutfitsNode, A::ACTION_SHOPIDLE, Cam::CAM_SHOPOUTFITS,     false},
        {"ScriptMisc/Tricks",      true,  -20.0f, &CSkateshopScene::SkateshopTricksNode,  A::ACTION_NONE,     Cam::CAM_SHOPTRICKS,      true},
        {"ScriptMisc/Info",        false,   0.0f, &CSkateshopScene::SkateshopInfoNode,    A::ACTION_SHOPINFO, Cam::CAM_SHOPINFO,        true},
    };
    // clang-format on
    return rows[category];
}

// The references are stored first because the later steps use them: wireButtons needs the
// template's parts, and SetState(SHOP_OFF) hides the page and the trick props through page and
// game.
void CMenuShop::Initialize(CGame& g, CMenuManager& menus, CMenuHeader* menuHeader,
                           CMenuFooter* menuFooter, engine::SceneObject* backdrop,
                           CMenuFrontEnd* frontEnd) {
    game = &g;
    menuManager = &menus;
    page.Bind(g, gameObject(), menuHeader, backdrop, menuFooter);
    page.canvas = menus.CanvasShop;
    menuFrontEnd = frontEnd;
    // Sized to kCasParts with empty refs, so an image keeps the index of its row even when a row
    // is missing or the template lists fewer rows.
    unpurchasedItemButtonImages.assign(kCasParts, {});
    for (std::size_t i = 0; i < UnpurchasedItems.size() && i < kCasParts; ++i)
        if (UnpurchasedItems[i])
            unpurchasedItemButtonImages[i] = UnpurchasedItems[i]->GetComponent<engine::UiImage>();
    wireButtons();
    SetState(SHOP_OFF);
}

namespace {

// Calls `handler` on the shop when the part's button is clicked, while the shop lives.
template <class Part, class Handler>
void wire(const engine::Ref<Part>& part, CMenuShop& shop, Handler handler) {
    // The kind of part decides at compile time where the button comes from: the part itself, a
    // component of the scene object, or a component on the object that owns the part. A part
    // without a button is skipped.
    engine::UiButton* button = nullptr;
    if constexpr (std::is_same_v<Part, engine::UiButton>) {
        button = part.get();
    } else if constexpr (std::is_same_v<Part, engine::SceneObject>) {
        button = part ? part->template GetComponent<engine::UiButton>() : nullptr;
    } else {
        button = part ? part->gameObject().template GetComponent<engine::UiButton>() : nullptr;
    }
    if (!button) return;
    button->AddListener([self = engine::Ref<CMenuShop>(shop), handler] {
        if (CMenuShop* s = self.get()) handler(*s);
    });
}

}  // namespace

void CMenuShop::wireButtons() {
    wire(tabButtons[CAT_CONSUMABLES], *this, [](CMenuShop& s) { s.btnConsumables(); });
    wire(tabButtons[CAT_PERKS], *this, [](CMenuShop& s) { s.btnPerks(); });
    wire(tabButtons[CAT_OUTFITS], *this, [](CMenuShop& s) { s.btnOutfits(); });
    wire(tabButtons[CAT_TRICKS], *this, [](CMenuShop& s) { s.btnTricks(); });
    wire(tabButtons[CAT_INFO], *this, [](CMenuShop& s) { s.btnInfo(); });
    for (int i = 0; i < static_cast<int>(PerksButtons.size()); ++i)
        wire(PerksButtons[i], *this, [i](CMenuShop& s) { s.btnPerksSelectPerk(i); });
    wire(PerksUpgradeButton, *this, [](CMenuShop& s) { s.btnPerksPurchaseUpgrade(); });
    for (int k = 0; k < 3; ++k)
        wire(ConsumablesShipmentButtons[k], *this,
             [k](CMenuShop& s) { s.btnConsumablesBuyCratePacks(k); });
    wire(InfoStanceRegularButton, *this, [](CMenuShop& s) { s.btnInfoStance(CSkater::REGULAR); });
    wire(InfoStanceGoofyButton, *this, [](CMenuShop& s) { s.btnInfoStance(CSkater::GOOFY); });
    for (int i = 0; i < static_cast<int>(TricksCategoryButtons.size()); ++i)
        wire(TricksCategoryButtons[i], *this, [i](CMenuShop& s) { s.btnTricksSwitchCategory(i); });
    for (int i = 0; i < static_cast<int>(OutfitsCategoryButtons.size()); ++i)
        wire(OutfitsCategoryButtons[i], *this,
             [i](CMenuShop& s) { s.btnOutfitsSwitchCategory(i); });
    using Switch = void (CMenuShop::*)(int);
    // Indexed by the same g as outfitsSubCategories, so the order must follow eSubCategoryGroup:
    // face, hat, torso, pants, board.
    const Switch switches[kSubCategoryGroups] = {
        &CMenuShop::btnOutfitsSwitchFaceSubCategory, &CMenuShop::btnOutfitsSwitchHatSubCategory,
        &CMenuShop::btnOutfitsSwitchTorsoSubCategory, &CMenuShop::btnOutfitsSwitchPantsSubCategory,
        &CMenuShop::btnOutfitsSwitchBoardSubCategory};
    // The index and the member pointer are captured by value, because the click comes long after
    // the loop variables are gone.
    for (int g = 0; g < kSubCategoryGroups; ++g)
        for (int i = 0; i < static_cast<int>(outfitsSubCategories[g].Buttons.size()); ++i)
            wire(outfitsSubCategories[g].Buttons[i], *this,
                 [i, f = switches[g]](CMenuShop& s) { (s.*f)(i); });
    wire(OutfitsPurchaseButton, *this, [](CMenuShop& s) { s.btnOutfitsPurchase(); });
    wire(OutfitsRandomizeButton, *this, [](CMenuShop& s) { s.btnOutfitsRandomize(); });
    for (int i = 0; i < static_cast<int>(UnpurchasedItems.size()); ++i)
        wire(UnpurchasedItems[i], *this,
             [i](CMenuShop& s) { s.btnOutfitsToggleUnpurchasedItem(i); });
    wire(UnpurchasedItemsPurchaseButton, *this,
         [](CMenuShop& s) { s.btnOutfitsPurchaseUnpurchased(); });
    wire(UnpurchasedItemsDiscardButton, *this,
         [](CMenuShop& s) { s.btnOutfitsDiscardUnpurchased(); });
    wire(TricksPurchaseButton, *this, [](CMenuShop& s) { s.btnTricksPurchaseTrick(); });
    wire(TricksUpgradesUpgradeButton, *this, [](CMenuShop& s) { s.btnTricksPurchaseUpgrade(); });
}

void CMenuShop::PostInitialize() {
    InitConsumables();
    btnPerksSelectPerk(0);
    initOutfits();
    initTricks();
    UpdatePerksProgress();
    UpdateOutfitsProgress();
    UpdateTricksProgress();
}

// Two of the states move on by themselves inside the call. SetState(SHOP_OPENING) returns with the
// shop in SHOP_OPEN and SHOP_OPENING as the previous state; SetState(SHOP_CLOSING) runs on through
// SHOP_CLOSED and the hand-over. A caller must therefore not expect the state it asked for to be
// current afterwards.
void CMenuShop::SetState(eShopState state) {
    shopStatePrevious = shopState;
    shopState = state;
    engine::TraceCall(*this, "CMenuShop::SetState({})", static_cast<int>(state));
    switch (state) {
        case SHOP_OPENING: {
            // Each visit starts with nothing to save; SetSaveOnExit raises the flag again when
            // something changes.
            saveOnExit = false;
            CMenuPage::SetShown(
                game ? game->skateshop.TricksPropsParent : engine::Ref<engine::SceneObject>{},
                false);
            CMenuPage::SetShown(UnpurchasedItemsPanel, false);
            page.Open(page.Term("Skateshop"), false, true);
            if (page.footer) page.footer->SetState(CMenuFooter::FOOTER_OFF);
            // A previous front-end state of FRONTEND_OFF is how the shop tells that it was opened
            // straight after a run and not from another menu page.
            const bool afterRun = menuFrontEnd && menuFrontEnd->FrontEndStatePrevious() ==
                                                      CMenuFrontEnd::FRONTEND_OFF;
            if (afterRun && game) game->ReturnToSkateshop(false);
            // The opening tab, guard included.
            switch (ShopCategory) {
                // ShopCategory keeps its value between visits, so the shop reopens on the tab that
                // was last shown.
                case CAT_CONSUMABLES:
                    btnConsumables();
                    break;
                case CAT_PERKS:
                    btnPerks();
                    break;
                case CAT_OUTFITS:
                    btnOutfits();
                    break;
                case CAT_TRICKS:
                    btnTricks();
                    break;
                case CAT_INFO:
                    btnInfo();
                    break;
            }
            // The state moves on after the tab has been posed, because cameraTransitionTime tests
            // for SHOP_OPENING to decide on a camera cut. Setting SHOP_OPEN earlier would turn the
            // cut into a one-second move.
            SetState(SHOP_OPEN);
            break;
        }
        case SHOP_OPEN:
            page.Show();
            break;
        case SHOP_CLOSING:
            page.CloseBars();
            // Closing has no waiting time of its own: the save and the hand-over follow within
            // this same call.
            SetState(SHOP_CLOSED);
            break;
        case SHOP_CLOSED:
            if (game && game->CasManager) game->CasManager->ClearSkateshopSkater();
            if (game) CMenuPage::SetShown(game->skateshop.TricksPropsParent, false);
            // Reached once the shop is really being left, so several purchases in one visit cost a
            // single save. The local save is made before the cloud action is started.
            if (saveOnExit && game && game->SaveManager) {
                game->SaveManager->SaveGame();
                game->SaveManager->DoCloudAction(CSaveManager::SAVE);
            }
            // HandOver takes no arguments, so the destinations chosen on leaving have to be in the
            // page before it is called.
            page.nextFrontEndState = nextFrontEndState;
            page.nextMenuState = nextMenuState;
            page.HandOver();  // turns this page off inside the call
            break;
        case SHOP_OFF:
            // Repeats the clearing of SHOP_CLOSED because this state is also entered directly, as
            // Initialize does, without passing through a close.
            if (game && game->CasManager) game->CasManager->ClearSkateshopSkater();
            if (game) CMenuPage::SetShown(game->skateshop.TricksPropsParent, false);
            page.Hide();
            if (page.backdrop) CMenuPage::SetShown(page.backdrop, false);
            break;
    }
}

// --- leaving ---

void CMenuShop::BackFrontEnd() {
    // Ignores the back button while the shop is opening, closing or off, so a leave cannot be
    // started twice.
    if (shopState != SHOP_OPEN) return;
    // On true the unpaid-items panel has taken over and this press ends here. CLOSE_FRONTEND tells
    // the panel that the player was leaving the shop and not changing tabs.
    if (isLeavingWithUnpurchasedItems(CLOSE_FRONTEND)) return;
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    doBackFrontEnd();
}

// Leaves without asking about unpaid items; that check belongs to BackFrontEnd, which makes it
// before calling this.
void CMenuShop::doBackFrontEnd() {
    // Opened at the end of a career run: back to spot selection.
    const bool afterCareerRun =
        game && game->GameMode() == CGame::MODE_CAREER && menuFrontEnd &&
        menuFrontEnd->FrontEndStatePrevious() == CMenuFrontEnd::FRONTEND_OFF;
    if (afterCareerRun) {
        nextMenuState = CMenuManager::MENU_ENTRY;
        nextFrontEndState = CMenuFrontEnd::FRONTEND_OFF;
        if (menuManager) menuManager->NextEntryState = CMenuEntry::ENTRY_SPOT;
    } else {
        nextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
    }
    // Must come last: this call runs through to the hand-over, which uses the destinations set
    // above.
    SetState(SHOP_CLOSING);
}

// --- tabs ---

void CMenuShop::btnConsumables() {
    // During loading the unpaid-items check is skipped, so the panel cannot stop a tab from being
    // set up. The context names the tab to go on to once the panel closes. The perks, tricks and
    // info buttons follow the same pattern.
    if (!inLoad() && isLeavingWithUnpurchasedItems(CHANGE_CONSUMABLES)) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    setConsumables();
}

void CMenuShop::btnPerks() {
    if (!inLoad() && isLeavingWithUnpurchasedItems(CHANGE_PERKS)) return;
    setPerks();
}

void CMenuShop::btnTricks() {
    if (!inLoad() && isLeavingWithUnpurchasedItems(CHANGE_TRICKS)) return;
    setTricks();
}

void CMenuShop::btnInfo() {
    if (!inLoad() && isLeavingWithUnpurchasedItems(CHANGE_INFO)) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    setInfo();
}

void CMenuShop::setConsumables() {
    setTab(CAT_CONSUMABLES);
}

void CMenuShop::setPerks() {
    setTab(CAT_PERKS);
    // Selects the remembered perk again, so the panel shows current values each time the tab is
    // entered. While loading, just the tab itself is switched.
    if (!inLoad()) btnPerksSelectPerk(perksPerkIndex);
}

void CMenuShop::setTricks() {
    setTab(CAT_TRICKS);
    // Reopens the trick list that was last shown, again not while loading.
    if (!inLoad()) btnTricksSwitchCategory(tricksTypesMenusIndex);
}

void CMenuShop::setInfo() {
    setTab(CAT_INFO);
    // Without a game or a skater this is false, so the regular stance is marked.
    const bool goofy = game && game->skater && game->skater->Stance == CSkater::GOOFY;
    setSelectedSprite(InfoStanceRegularButton, !goofy);
    setSelectedSprite(InfoStanceGoofyButton, goofy);
}

// The switch shared by the tabs: it updates the title, drag view, props, buttons and panels from
// the tab's row, then poses the skater and camera. It makes no check for unpaid items; the btn
// methods do that before they get here.
void CMenuShop::setTab(eShopCategory category) {
    const TabRow& row = tabRow(category);
    if (page.header && page.header->txtMenuTitle)
        page.header->txtMenuTitle->SetText(page.Term(row.titleTerm));
    // Update reads this to choose its per-frame work, and cameraTransitionTime does not depend on
    // it.
    ShopCategory = category;
    if (page.backdrop) CMenuPage::SetShown(page.backdrop, false);
    CMenuPage::SetShown(DragScrollView, row.drag);
    // Puts the drag back to the tab's starting angle, so a turn made on an earlier visit is not
    // kept. Through DragYaw, 90 on the outfits tab gives about -95 degrees and -20 on the tricks
    // tab about 21 degrees.
    if (row.drag && DragContent) {
        if (auto* rect = DragContent->gameObject().GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {row.dragX, 0.0f};
    }
    // The old tab's shop skater is cleared before pose() sets up the new one at the end.
    if (game && game->CasManager) game->CasManager->ClearSkateshopSkater();
    if (game) CMenuPage::SetShown(game->skateshop.TricksPropsParent, category == CAT_TRICKS);
    for (int tab = 0; tab < kTabs; ++tab) {
        if (engine::UiImage* image = tabButtons[tab].get())
            image->sprite = tab == category ? tabSelected : tabUnselected;
        CMenuPage::SetShown(tabPanels[tab], tab == category);
    }
    // Unlocked tricks may have changed since the tab was last shown, so their rows are refreshed
    // on entry. Locked rows are left as they are.
    if (category == CAT_TRICKS) {
        for (auto& list : tricksTypesItems)
            for (auto& button : list)
                if (button && button->SkaterAction && button->SkaterAction->Unlocked())
                    button->UpdateItem();
    }
    // Null when there is no game, when the row names no node, or when the scene's reference is
    // empty.
    engine::Transform* node = game && row.node ? (game->skateshop.*row.node).get() : nullptr;
    // The outfits tab reopens on the board menu with the board held up.
    const bool board = category == CAT_OUTFITS && outfitsPartsMenuIndex == CCasManager::CAS_BOARD;
    // The board menu replaces just the action; the node, camera and stance flag still come from
    // the outfits row.
    pose(node, board ? A::ACTION_SHOPBOARD : row.action, row.camera, cameraTransitionTime(),
         row.stance);
}

// Both conditions count. The previous front-end state can still be FRONTEND_OFF after the shop has
// opened, so without the SHOP_OPENING test later tab changes would cut as well.
float CMenuShop::cameraTransitionTime() const {
    // Straight after a run the camera cuts; otherwise it moves.
    const bool afterRun =
        menuFrontEnd && menuFrontEnd->FrontEndStatePrevious() == CMenuFrontEnd::FRONTEND_OFF;
    return shopState == SHOP_OPENING && afterRun ? 0.0f : 1.0f;
}

void CMenuShop::pose(engine::Transform* node, A::eSkaterAction action, Cam::eCameraState camera,
                     float seconds, bool stance) {
    if (game) game->SetSkateshopState(node, action, camera, seconds, stance);
}

// --- per frame ---

float CMenuShop::WrapDrag(float x) {
    // One wrap of 683 units is 720 degrees, two whole turns, so the skater does not visibly jump:
    // 700 becomes 17, and the yaw goes from about -738 to about -18 degrees. Exactly 683 or -683
    // is left alone. A single wrap is taken off per call.
    if (x < -kDragWrap) return x + kDragWrap;
    if (x > kDragWrap) return x - kDragWrap;
    return x;
}

// The yaw runs against the drag: x = -683 gives 720 degrees, 0 gives 0 and 683 gives -720.
float CMenuShop::DragYaw(float x) {
    // 1366 units of drag are four whole turns.
    return (x + kDragWrap) * -1440.0f / (2.0f * kDragWrap) + 720.0f;
}

void CMenuShop::Update() {
    if (shopState != SHOP_OPEN) return;
    if (ShopCategory == CAT_OUTFITS || ShopCategory == CAT_TRICKS) updateDragView();
    // updateTrickPreview uses the selection without testing it, so the test has to stay here.
    if (ShopCategory == CAT_TRICKS && tricksCurrentSelection) updateTrickPreview();
    if (game) game->DoGarbageCollect(false);
}

void CMenuShop::updateDragView() {
    // With interval at 5, five calls just count and the sixth does the work, so the skater's turn
    // is updated on one frame in six.
    if (currentInterval < interval) {
        ++currentInterval;
        return;
    }
    currentInterval = 0;
    auto* rect =
        DragContent ? DragContent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !game) return;
    const float x = WrapDrag(rect->anchoredPosition.x);
    // Written back so that further dragging goes on from the wrapped value and x does not keep
    // growing.
    rect->anchoredPosition.x = x;
    // Both nodes get the same turn, whichever of the two tabs is open.
    const engine::Quaternion turn = engine::math::Euler(0.0f, DragYaw(x), 0.0f);
    for (engine::Transform* node :
         {game->skateshop.SkateshopOutfitsNode.get(), game->skateshop.SkateshopTricksNode.get()})
        if (node) node->SetRotation(turn);
}

// Loops a flip trick on the shop skater by alternating two deadlines, the next landing and the
// next replay. Needs a current selection.
void CMenuShop::updateTrickPreview() {
    if (tricksRetriggerAnim) tricksPlayCurrentTrick();
    const CSkaterAction* trick = tricksCurrentSelection->SkaterAction;
    // Other tricks are not looped here.
    if (!trick || !A::IsFlipTrick(trick->SkaterActionEnum)) return;
    const float now = world().clock().time();
    // With the default delays, take a replay at 10.0 s with its landing due at 10.45. Just after
    // 10.45 the landing plays and the next one is set to 11.4 + 0.45 = 11.85. Just after 11.4 the
    // trick replays and the next replay is set to about 12.8. At most one of the two branches runs
    // in a frame, with the landing tested first.
    if (now > tricksLandTime) {
        // Counted from the coming replay and not from now, so the landing cannot fire again before
        // that replay is due.
        tricksLandTime = tricksLoopTime + tricksLandDelay;
        const A* actions = game ? game->SkaterActionManager.get() : nullptr;
        if (actions) playTricksOnShopSkater(actions->GetAnimStateHash(A::ACTION_LAND));
    } else if (now > tricksLoopTime) {
        // Counted from now, so a late frame shifts the following replays instead of making them
        // catch up.
        tricksLoopTime = now + tricksLoopDelay;
        playTricksOnShopSkater(trick->AnimStateHash);
    }
}

// Skater and board have separate animators and get the same state in the same call, which keeps
// their motions together. Either animator may be missing.
void CMenuShop::playTricksOnShopSkater(int stateHash) {
    CCasModel* model =
        game && game->CasManager ? game->CasManager->skateshopCasModel.get() : nullptr;
    if (!model) return;
    if (model->SkaterAnimator) model->SkaterAnimator->Play(stateHash);
    if (model->BoardAnimator) model->BoardAnimator->Play(stateHash);
}

// --- badges ---

void CMenuShop::setBadge(const engine::Ref<engine::SceneObject>& badge,
                         const engine::Ref<engine::UiText>& text, int unlocked, int purchased) {
    // With 5 unlocked and 3 purchased the badge shows 2. When nothing is left to buy it is hidden
    // and its old text stays in place unseen.
    const bool shown = purchased < unlocked;
    CMenuPage::SetShown(badge, shown);
    if (shown && text) text->SetText(std::to_string(unlocked - purchased));
}

// Accepts an empty reference, so callers need not test for a button that the template leaves out;
// ShowSelected itself needs a real image.
void CMenuShop::setSelectedSprite(const engine::Ref<engine::UiImage>& image, bool selected) const {
    if (engine::UiImage* i = image.get()) ShowSelected(*i, selected);
}

void CMenuShop::ShowSelected(engine::UiImage& image, bool selected) const {
    image.sprite = selected ? buttonSelected : buttonUnselected;
    image.color = selected ? buttonSelectedColor : buttonUnselectedColor;
}

}  // namespace zandrel
