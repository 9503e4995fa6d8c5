/*
 * Runs the top bar: title, back, pause and settings buttons, gem counter, score, location picture,
 * reward bars and cloud indicator. Setup picks the parts from the menu, front end, pause and game
 * states, so those must be set before it is called. SetState shows or hides the bar and refreshes
 * the location and the reward bars on opening. Button clicks are passed on to the menu manager,
 * the HUD or the main menu.
 */
#include "ui/CMenuHeader.h"
#include "ui/CMenuPage.h"

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuDailyChallenge.h"
#include "screens/CMenuEntrySpot.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuSettings.h"
#include "screens/CMenuShop.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPause.h"
#include "ui/CMenuRunStats.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {
constexpr auto SetShown = &CMenuPage::SetShown;
// The pause and end menus count as part of the run, so the score and the location picture stay up
// in them.
bool InRun(CMenuManager::eMenuState state) {
    return state == CMenuManager::MENU_HUD || state == CMenuManager::MENU_PAUSE ||
           state == CMenuManager::MENU_END;
}
}  // namespace

void CMenuHeader::Initialize(CGame& g, CMenuManager& manager, CMenuFrontEnd* frontEnd,
                             CMenuEntry* entry, CMenuHud* hud, CMenuPause* pause, CMenuEnd* end,
                             CMenuFooter* /*menuFooter*/) {
    game = &g;
    menuManager = &manager;
    menuFrontEnd = frontEnd;
    menuEntry = entry;
    menuHud = hud;
    menuPause = pause;
    menuEnd = end;
    // Both back buttons lead to btnBack; Setup shows at most one of them.
    CMenuPage::Wire(panelBack, *this, &CMenuHeader::btnBack);
    CMenuPage::Wire(panelBackPlay, *this, &CMenuHeader::btnBack);
    CMenuPage::Wire(panelPause, *this, &CMenuHeader::btnPause);
    CMenuPage::Wire(panelSettings, *this, &CMenuHeader::btnSettings);
    // menuManager must be set by now, because turning the header off also hides the manager's
    // header canvas.
    SetState(HEADER_OFF);
}

void CMenuHeader::Setup(const std::string& titleText, bool pause, bool back) {
    const CMenuManager::eMenuState menu =
        menuManager ? menuManager->MenuState() : CMenuManager::MENU_OFF;
    if (txtMenuTitle) txtMenuTitle->SetText(titleText);
    showPause = pause;
    SetShown(panelPause, showPause);
    showBack = back;
    // The run statistics opened from the pause menu get their own back button. With back set, that
    // page shows panelBackPlay and hides panelBack; elsewhere it is the reverse. With back false,
    // both are hidden.
    const bool onPauseRunStats = menu == CMenuManager::MENU_PAUSE && menuPause &&
                                 menuPause->PauseState() == CMenuPause::PAUSE_RUNSTATS;
    SetShown(panelBackPlay, showBack && onPauseRunStats);
    SetShown(panelBack, showBack && !onPauseRunStats);
    // The settings button needs all of these to hold: it shows on the main menu alone, not on the
    // front end's other pages.
    const bool onMainMenu = game && game->GameState() == CGame::GAME_MENU &&
                            menu == CMenuManager::MENU_FRONTEND && menuFrontEnd &&
                            menuFrontEnd->FrontEndState() == CMenuFrontEnd::FRONTEND_MAIN;
    SetShown(panelSettings, onMainMenu);
    SetShown(panelScore, InRun(menu));
    // The gem counter is turned on by each Setup, so code that wants it hidden must hide it
    // afterwards.
    SetShown(imgGems, true);
    if (txtGems) txtGems->gameObject().SetActive(true);
    SetShown(panelEndlessChecks, false);
    const bool endless = game && game->GameMode() == CGame::MODE_ENDLESS;
    // The checks were hidden just above, so they appear only in endless mode, and there only
    // before or during a run.
    if (endless && (menu == CMenuManager::MENU_ENTRY || InRun(menu)))
        SetShown(panelEndlessChecks, true);
}

// HEADER_OPENING and HEADER_CLOSING pass straight on to HEADER_ON and HEADER_OFF in the same call.
// Setting HEADER_ON directly skips the refresh and shows the old location and bars.
void CMenuHeader::SetState(eHeaderState state) {
    headerStatePrevious = headerState;
    headerState = state;
    engine::TraceCall(*this, "CMenuHeader::SetState({})", static_cast<int>(state));
    // The canvas is a separate object from this component's own, so both are switched together.
    engine::SceneObject* canvas = menuManager ? menuManager->CanvasHeader.get() : nullptr;
    switch (state) {
        case HEADER_OPENING:
            UpdateLocation();
            UpdatePortions();
            SetState(HEADER_ON);
            break;
        case HEADER_ON:
            gameObject().SetActive(true);
            if (canvas) canvas->SetActive(true);
            break;
        case HEADER_CLOSING:
            SetState(HEADER_OFF);
            break;
        case HEADER_OFF:
            gameObject().SetActive(false);
            if (canvas) canvas->SetActive(false);
            break;
    }
}

// Hides all four pictures first, so at most one is showing on return. Outside a run it is the menu
// picture; during one it follows the current layer, and with no endless manager or an unlisted
// layer none is shown. It does not follow layer changes by itself: it has to be called again.
void CMenuHeader::UpdateLocation() {
    engine::TraceCall(*this, "CMenuHeader::UpdateLocation");
    SetShown(imgMenu, false);
    SetShown(imgStreets, false);
    SetShown(imgSubways, false);
    SetShown(imgRooftops, false);
    const CMenuManager::eMenuState menu =
        menuManager ? menuManager->MenuState() : CMenuManager::MENU_OFF;
    if (!InRun(menu)) return SetShown(imgMenu, true);
    if (!game || !game->EndlessManager) return;
    switch (game->EndlessManager->CurrentLayer) {
        case CEndlessManager::STREETS:
            return SetShown(imgStreets, true);
        case CEndlessManager::SUBWAYS:
            return SetShown(imgSubways, true);
        case CEndlessManager::ROOFTOPS:
            return SetShown(imgRooftops, true);
        default:
            return;
    }
}

void CMenuHeader::UpdatePortions() {
    const CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // A non-null save implies a non-null game, so game needs no second test here.
    if (!save || !game->RewardManager) return;
    const DRewards& rewards = game->RewardManager->data;
    // Fill is the share collected so far: a portion of 3 with a maximum of 4 gives 0.75. The casts
    // keep the division from truncating to 0, and a maximum of 0 or less leaves the bar as it was.
    auto fill = [](const engine::Ref<engine::UiImage>& bar, int portion, int max) {
        if (bar && max > 0) bar->fillAmount = static_cast<float>(portion) / static_cast<float>(max);
    };
    fill(CoinPalletPortion, save->CoinPalletPortion, rewards.CoinPalletPortionMax);
    fill(DrinkPalletPortion, save->DrinkPalletPortion, rewards.DrinkPalletPortionMax);
    fill(GemPortion, save->GemPortion, rewards.GemPortionMax);
}

void CMenuHeader::UpdateCloudActivity(eCloudActivity activity) {
    cloudActivity = activity;
    // The colour is set before the panel is shown. Any activity other than OFF, SAVING and SUCCESS
    // gets the failed colour; OFF only hides the panel and leaves the colour alone.
    if (activity != OFF) {
        if (auto* image = imgCloudActivity.get()) {
            image->color = activity == SAVING    ? cloudActivitySaving
                           : activity == SUCCESS ? cloudActivitySuccess
                                                 : cloudActivityFailed;
        }
    }
    SetShown(panelCloudActivity, activity != OFF);
}

void CMenuHeader::btnBack() {
    CMenuManager* menus = menuManager.get();
    if (menus) menus->BackFromHeader();
}

void CMenuHeader::btnPause() {
    CMenuHud* hud = menuHud.get();
    // The pause sound plays only when the HUD accepts the pause; a refused click stays silent.
    if (!hud || !hud->Pause()) return;
    if (game && game->SoundManager) game->SoundManager->PlayMenuSound(CSoundManager::BTN_PAUSE);
}

void CMenuHeader::btnSettings() {
    // Goes through the main menu page, so nothing happens when there is no front end or that page
    // was not made.
    CMenuMain* main = menuFrontEnd ? menuFrontEnd->menuMain.get() : nullptr;
    if (main) main->Settings();
}

}  // namespace zandrel
