/*
 * Shows the crate to be opened and passes control on to the reveal page, the rewards page or back
 * to the front end. Outside a run it picks the first owned type and waits for a button; in a run's
 * context it takes the type already set on the switcher and reveals by itself once the drop-in
 * time is over. Each way out stores the next crate state, then enters CLOSING, which runs through
 * CLOSED to closed() in the same call, so that state must be stored first.
 */
#include "screens/CMenuCrateMain.h"

#include "core/CGame.h"
#include "economy/CConsumableItem.h"
#include "economy/CInventoryManager.h"
#include "economy/CShopManager.h"
#include "engine/CallTrace.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "screens/CMenuCrateObject.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"

namespace zandrel {

namespace {
// clang-format off
// Single crates by type 3..5: the plain name and its localisation term.
constexpr const char* kCrateNames[3][2] = {
    {"Epic Crate",   "ScriptMisc/Epic Crate"},
    {"Rare Crate",   "ScriptMisc/Rare Crate"},
    {"Common Crate", "ScriptMisc/Common Crate"},
};
// clang-format on
}  // namespace

void CMenuCrateMain::Initialize(CGame& g, CMenuCrate& crate, CMenuHeader* header,
                                CMenuFooter* footer, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), header, backdrop, footer);
    page.canvas = crate.CanvasCrate;
    menuCrate = &crate;
    // Localised from the start: a player who never changes the language
    // still reads the crates in the language the game opened in.
    UpdateCrateTypeNames();
    CMenuPage::Wire(RevealButton, *this, &CMenuCrateMain::btnReveal);
    CMenuPage::Wire(CrateRewardsButton, *this, &CMenuCrateMain::btnRewards);
    SetState(OFF);
}

void CMenuCrateMain::UpdateCrateTypeNames() {
    // The shipments read their rows anew: a copy kept from start-up would
    // stay in the language the game opened in.
    const CShopManager* shop = page.game ? page.game->ShopManager.get() : nullptr;
    // Types 0 to 2 are the shipments. Without a shop their names stay as they were.
    for (int type = 0; shop && type < CMenuCrate::CrateTypeOrderCratePackThreshold; ++type)
        crateTypeNames[type] =
            shop->GetCratePackItem(static_cast<CRewardManager::eCrateType>(type)).DisplayName;
    // Single crates follow the shipments in the array: i = 1 is type 4, the rare crate.
    for (int i = 0; i < 3; ++i) {
        const std::string term = page.Term(kCrateNames[i][1]);
        // A term the tables lack reads back as its key: keep the plain name.
        crateTypeNames[3 + i] =
            term.empty() || term == kCrateNames[i][1] ? kCrateNames[i][0] : term;
    }
}

// The lowest type number wins, whatever the amounts: with one of type 2 and four of type 4 the
// answer is type 2. No inventory counts as nothing owned.
CRewardManager::eCrateType CMenuCrateMain::firstOwnedType() const {
    const CInventoryManager* inventory = page.game ? page.game->InventoryManager.get() : nullptr;
    if (!inventory) return CRewardManager::TOTAL;
    for (int type = 0; type < CRewardManager::TOTAL; ++type)
        if (inventory->GetNumCratesOrPacks(type) >= 1)
            return static_cast<CRewardManager::eCrateType>(type);
    return CRewardManager::TOTAL;
}

// With nothing owned the switcher keeps the type it had, so TOTAL is not written to CrateType
// here.
void CMenuCrateMain::setCrateType() {
    const CRewardManager::eCrateType type = firstOwnedType();
    if (type != CRewardManager::TOTAL && menuCrate) menuCrate->CrateType = type;
}

// True on the end menu or while the continue context is GETREWARDS. The choice of type, the
// automatic reveal and the stock check all depend on it.
bool CMenuCrateMain::runContext() const {
    const CMenuManager* menus = page.manager();
    const bool end = menus && menus->MenuState() == CMenuManager::MENU_END;
    return end || (page.game && page.game->ContinueContext() == CGame::GETREWARDS);
}

void CMenuCrateMain::SetState(eState newState) {
    statePrevious = state;
    state = newState;
    engine::TraceCall(*this, "CMenuCrateMain::SetState({})", static_cast<int>(newState));
    switch (newState) {
        case OPENING:
            return open();
        case OPEN:
            if (currentObject) currentObject->SetState(CMenuCrateObject::IDLE);
            // The state is already OPEN here, which btnReveal() accepts, so a run's crate opens
            // with no press.
            if (runContext()) btnReveal();
            return;
        case CLOSING:
            if (page.header) page.header->SetState(CMenuHeader::HEADER_CLOSING);
            return SetState(CLOSED);
        case CLOSED:
            return closed();
        case OFF:
            page.Hide();
            return;
    }
}

void CMenuCrateMain::open() {
    if (!menuCrate) return;
    const bool run = runContext();
    if (!run) {
        const CRewardManager::eCrateType type = firstOwnedType();
        if (type == CRewardManager::TOTAL) {
            // Nothing to show: Back() closes the page from within its own opening and leaves it
            // OFF. The return below keeps the rest of open() from showing it again.
            Back();
            if (page.game) page.game->DoGarbageCollect(true);
            return;
        }
        menuCrate->CrateType = type;
    } else if (page.game) {
        page.game->ReturnToSkateshop(true);
        // Coming from OFF, the camera is sent to the crate; a return from REWARDS or REVEAL skips
        // that move.
        const CMenuCrate::eState before = menuCrate->StatePrevious();
        if (page.game->ContinueContext() == CGame::GETREWARDS && before != CMenuCrate::REWARDS &&
            before != CMenuCrate::REVEAL && page.game->CameraManager)
            page.game->CameraManager->OnGoToCrate();
    }
    CMenuPage::SetShown(CrateInstruction, !run);
    CMenuPage::SetShown(CrateRewardsButton, !run);
    CMenuPage::SetShown(CrateTypePanel, !run);
    transitionTime = world().clock().time() + OpenTweenDuration;
    // Must come before page.Open(): it writes the type's name into CrateTypeText, and that text
    // becomes the page title below.
    showCrate();
    if (page.footer) page.footer->Setup(false, false);
    page.IncludeBackdrop = false;
    page.Open(CrateTypeText ? CrateTypeText->text() : std::string(), false, !run);
    page.Show();
}

void CMenuCrateMain::showCrate() {
    CGame* g = page.game;
    if (!g) return;
    if (g->CameraManager) g->CameraManager->MenuCamera(CCameraManager::CAM_SHOPCRATE, 0.0f);
    CMenuPage::SetShown(page.backdrop, false);
    CMenuPage::SetShown(g->crates.CratesParent, true);
    currentObject = nullptr;
    for (int type = 0; type < static_cast<int>(g->crates.CrateMenuObjects.size()); ++type) {
        CMenuCrateObject* crate = g->crates.CrateMenuObjects[type].get();
        if (!crate) continue;
        // Every display is switched off, the chosen one included, so one left from an earlier
        // visit disappears and the chosen one enters from the closed pose.
        crate->SetState(CMenuCrateObject::OFF);
        if (type != menuCrate->CrateType) continue;
        if (CrateTypeText) CrateTypeText->SetText(crateTypeNames[type]);
        currentObject = crate;
        crate->SetState(CMenuCrateObject::ENTERING);
    }
}

void CMenuCrateMain::closed() {
    // The switcher turns this page OFF before opening the next one, so the SetState(OFF) below is
    // needed only on the way to the front end.
    if (nextCrateState != CMenuCrate::OFF && menuCrate) return menuCrate->SetState(nextCrateState);
    CMenuManager* menus = page.manager();
    if (menus && menus->menuFrontEnd) menus->menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_MAIN);
    SetState(OFF);
}

void CMenuCrateMain::Update() {
    if (state == OPENING && world().clock().time() > transitionTime) SetState(OPEN);
}

// Accepts a press during the drop-in as well. When it refuses for lack of stock, the state is left
// as it was and the page stays up.
void CMenuCrateMain::btnReveal() {
    // Once the page closes, a second press finds it off.
    if ((state != OPEN && state != OPENING) || !menuCrate) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // Every crate opened comes out of the stock: a run's crate (found, earned
    // or the day's) joined it on its way here, so it is not kept as well. In
    // the front end an empty stock opens nothing.
    CInventoryManager* inventory = page.game ? page.game->InventoryManager.get() : nullptr;
    const bool inStock = inventory && inventory->GetNumCratesOrPacks(menuCrate->CrateType) >= 1;
    if (!inStock && !runContext()) {
        engine::Log::Errorf("# # # CAN'T REVEAL: no crate of type {} in stock !!!",
                            static_cast<int>(menuCrate->CrateType));
        return;
    }
    if (inventory) inventory->TakeCrateOrPack(menuCrate->CrateType);
    nextCrateState = CMenuCrate::REVEAL;
    SetState(CLOSING);
}

void CMenuCrateMain::btnRewards() {
    if (state != OPEN && state != OPENING) return;
    page.PlayMenuSound(CSoundManager::CRATES_CLOSE);
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    nextCrateState = CMenuCrate::REWARDS;
    SetState(CLOSING);
}

void CMenuCrateMain::Back() {
    page.PlayMenuSound(CSoundManager::CRATES_CLOSE);
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    // An earlier visit may have left REVEAL or REWARDS here; OFF sends closed() to the front end
    // instead.
    nextCrateState = CMenuCrate::OFF;
    SetState(CLOSING);
}

}  // namespace zandrel
