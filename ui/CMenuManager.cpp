/*
 * Builds the menu pages at start-up, then moves between five switchers: front end, entry, HUD,
 * pause and end. SetState remembers the old state and calls the new state's set function, which
 * turns the other four switchers off, picks a sub-page and adjusts music, slow motion or the game
 * state as needed. A caller chooses the sub-page by filling the matching Next field before
 * SetState; the field is used once, and OFF in it means the default. Initialize has to run before
 * PostInitialize and leaves the menu in MENU_LOADING, which the first move to the front end relies
 * on. BackKey and BackFromHeader pass a back request to the page on show.
 */
#include "ui/CMenuManager.h"

#include <fmt/format.h>

#include "core/CGame.h"
#include "core/CNewsManager.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/ProcessStats.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiToggle.h"
#include "presentation/audio/CMusicManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuColorProfiles.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuCrateRewards.h"
#include "screens/CMenuDailyChallenge.h"
#include "screens/CMenuDev.h"
#include "screens/CMenuEntrySpot.h"
#include "screens/CMenuIapDetail.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuSettings.h"
#include "screens/CMenuShop.h"
#include "skater/CSkater.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuRunStats.h"

namespace zandrel {

ZANDREL_NAME_OF(CMenuManager, eMenuState, ZANDREL_MENU_STATES)

engine::SceneObject* CMenuManager::CreateMenu(engine::World& world, const engine::Template& page,
                                              engine::Transform& parent) {
    // A failed instantiation comes back as nullptr, so callers have to test the result.
    engine::SceneObject* object = world.resources().Instantiate(page, &parent);
    if (!object) return nullptr;
    object->transform().SetLocalRotation(engine::math::kIdentity);
    object->transform().SetLocalScale(engine::math::kOne);
    // With zero offsets the rect coincides with its anchors, so a page anchored to stretch fills
    // its parent. An object without a RectTransform gets the rotation and scale reset but keeps
    // the position it was instantiated with.
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    return object;
}

// Sets game itself, so it does not depend on Initialize having run. The page is not kept in a
// member, and a failed creation skips its set-up.
void CMenuManager::InitColorProfiles(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CMenuManager::InitColorProfiles");
    CMenuColorProfiles* profiles = CreatePage<CMenuColorProfiles>(
        world(), pfbColorProfiles, xFormColorProfiles, "colour profiles");
    if (profiles) profiles->Initialize(g);
}

void CMenuManager::Initialize(CGame& g, engine::SceneObject* splashObject) {
    engine::World& w = world();
    // 1-2: the routing fields and the backdrop.
    game = &g;
    splash = splashObject;
    // OFF in a Next field means that nobody has asked for a particular sub-page. The set functions
    // test for it and write it back once a request is used.
    NextFrontEndState = CMenuFrontEnd::FRONTEND_OFF;
    NextEntryState = CMenuEntry::ENTRY_OFF;
    NextEndState = CMenuEnd::END_OFF;
    NextPauseState = CMenuPause::PAUSE_OFF;
    // Needs both the template and the parent. When either is missing, or instantiation fails, the
    // backdrop stays null and start-up goes on: the pages below are still initialized, with a null
    // back pointer.
    backdrop = pfbBgBackdrop && xFormBgBackdrop ? CreateMenu(w, *pfbBgBackdrop, *xFormBgBackdrop)
                                                : nullptr;
    if (!backdrop) engine::Log::Error("# # # CAN'T INSTANTIATE: backdrop page !!!");
    if (backdrop) backdrop->SetActive(false);
    engine::SceneObject* back = backdrop.get();
    // 3: header and footer, wired last.
    menuHeader = CreatePage<CMenuHeader>(w, pfbHeader, xFormHeader, "header");
    menuFooter = CreatePage<CMenuFooter>(w, pfbFooter, xFormFooter, "footer");
    // Plain pointers for the pages that take them below. They are null when creation failed, and
    // are passed on even so.
    CMenuHeader* header = menuHeader.get();
    CMenuFooter* footer = menuFooter.get();
    // 4-9: the pages the switchers share.
    menuShop = CreatePage<CMenuShop>(w, pfbShop, xFormShop, "shop");
    // The front end, entry, pause, end and crate objects are not created in this method: their
    // references must be filled beforehand. The pages here receive those pointers before the
    // objects behind them have been initialized, so a page's Initialize can store them but should
    // not count on them being ready.
    if (menuShop) menuShop->Initialize(g, *this, header, footer, back, menuFrontEnd.get());
    menuRunStats = CreatePage<CMenuRunStats>(w, pfbRunStats, xFormRunStats, "run statistics");
    if (menuRunStats)
        menuRunStats->Initialize(g, menuEntry.get(), menuPause.get(), menuEnd.get(), header, back);
    menuSettings = CreatePage<CMenuSettings>(w, pfbSettings, xFormSettings, "settings");
    if (menuSettings)
        menuSettings->Initialize(g, *this, header, back, menuFrontEnd.get(), menuPause.get(),
                                 nullptr);
    // Comes before the front end, end and pause screens, which are handed the crate page further
    // down.
    if (menuCrate)
        menuCrate->Initialize(g, *this, menuFrontEnd.get(), menuEnd.get(), header, footer, back);
    menuDailyChallenge = CreatePage<CMenuDailyChallenge>(w, pfbDailyChallenge, xFormDailyChallenge,
                                                         "daily challenge");
    if (menuDailyChallenge) menuDailyChallenge->Initialize(g, *this, header, back);
    menuAd = CreatePage<CMenuAd>(w, pfbAd, xFormAd, "advert");
    if (menuAd) menuAd->Initialize(g);
    // 10-11: the front end and the entry screens make their own pages.
    if (menuFrontEnd) {
        // Has to follow the creation of the settings, shop, daily challenge and advert pages,
        // because their pointers are passed by value; called earlier, it would receive null for
        // them.
        menuFrontEnd->Initialize(g, *this, header, back, menuSettings.get(), menuShop.get(),
                                 menuDailyChallenge.get(), menuCrate.get(), menuAd.get());
        // Taken over after the front end's own Initialize, which makes its pages. Reward checks
        // and the message-of-the-day back rule reach the main page through this copy and skip
        // their work when it is null.
        menuMain = menuFrontEnd->menuMain;
    }
    // Cleared a second time so that a request written while the front end was being set up cannot
    // decide the first real page.
    NextFrontEndState = CMenuFrontEnd::FRONTEND_OFF;
    if (menuEntry)
        menuEntry->Initialize(g, *this, header, footer, back, menuAd.get(), menuRunStats.get());
    // 12-14: the HUD, the controls help and the crate-pack popup.
    menuHud = CreatePage<CMenuHud>(w, pfbHud, xFormHud, "HUD");
    // The run statistics reference is assigned before Initialize, so the HUD already has it during
    // its own set-up.
    if (menuHud) {
        // Its bails hand the run over to the run statistics sheet.
        menuHud->menuRunStats = menuRunStats;
        menuHud->Initialize(g, header, back);
    }
    menuControls = CreatePage<CMenuControls>(w, pfbControls, xFormControls, "controls");
    if (menuControls) menuControls->Initialize(g);
    menuIapDetail =
        CreatePage<CMenuIapDetail>(w, pfbIapDetail, xFormIapDetail, "crate-pack detail");
    if (menuIapDetail) menuIapDetail->Initialize(g);
#ifdef ZANDREL_DEVELOPER_MENU
    // Three conditions must hold: the build defines ZANDREL_DEVELOPER_MENU, the "developer"
    // setting is true (it defaults to false), and the settings page exists, because the developer
    // page is parented to it.
    if (w.settings().GetBool("developer", false) && menuSettings) {
        const auto page = w.resources().LoadTemplate(devPagePath);
        menuDev = CreatePage<CMenuDev>(w, page, &menuSettings->transform(), "developer");
        if (menuDev) menuDev->Initialize(g, *this);
    }
#endif
    // 15-16: the end screens make the unlock reveal the pause screens share.
    if (menuEnd)
        menuEnd->Initialize(g, *this, header, footer, back, menuCrate.get(),
                            menuDailyChallenge.get(), menuAd.get(), menuRunStats.get());
    // Runs after the end screens because it reads menuEndUnlock out of menuEnd. With the two
    // swapped, the pause screens would be given the pointer before the reveal was made.
    if (menuPause)
        menuPause->Initialize(g, menuSettings.get(), menuRunStats.get(), menuAd.get(),
                              menuEnd ? menuEnd->menuEndUnlock.get() : nullptr,
                              menuDailyChallenge.get(), menuCrate.get());
    // 17-20: footer, then header; everything but the splash is off.
    if (footer) footer->Initialize(g, *this, menuEntry.get(), menuEnd.get());
    // Takes the HUD, which exists only from step 12 on, together with the footer and the
    // switchers, so it cannot move up to where the header is created.
    if (header)
        header->Initialize(g, *this, menuFrontEnd.get(), menuEntry.get(), menuHud.get(),
                           menuPause.get(), menuEnd.get(), footer);
    // The order of these two calls matters. MENU_OFF turns all five switchers off, while
    // MENU_LOADING merely shows the splash. Ending on MENU_LOADING makes it the previous state at
    // the next change, and setFrontEnd tests for exactly that to remove the splash and run the
    // start-up checks.
    SetState(MENU_OFF);
    SetState(MENU_LOADING);
    prePauseTimeSlowed = false;
    Initialized = true;
    engine::TraceCall(*this, "CMenuManager::Initialize");
}

// Second pass over pages made in Initialize; a page that failed to be created is skipped. The
// language shown on the settings page is read here from the localization's current value.
void CMenuManager::PostInitialize() {
    if (menuSettings) {
        menuSettings->ShowLanguage(world().localization().CurrentLanguage());
        if (menuSettings->devToggle) menuSettings->devToggle->gameObject().SetActive(false);
    }
    if (menuEntry && menuEntry->menuEntrySpot) menuEntry->menuEntrySpot->PostInitialize();
    if (menuShop) menuShop->PostInitialize();
    if (menuControls) menuControls->PostInitialize();
    engine::TraceCall(*this, "CMenuManager::PostInitialize");
}

void CMenuManager::OnBeginRun() {}

void CMenuManager::OnEndRun() {}

// True means "turn this one off". A set function passes false for the switcher it is about to
// open: setHud, for instance, passes true, true, false, true, true, leaving the HUD untouched
// until it sets HUD_OPENING itself.
void CMenuManager::switchersOff(bool frontEnd, bool entry, bool hud, bool pause, bool end) {
    if (frontEnd && menuFrontEnd) menuFrontEnd->SetState(CMenuFrontEnd::FRONTEND_OFF);
    if (entry && menuEntry) menuEntry->SetState(CMenuEntry::ENTRY_OFF);
    if (hud && menuHud) menuHud->SetState(CMenuHud::HUD_OFF);
    if (pause && menuPause) menuPause->SetState(CMenuPause::PAUSE_OFF);
    if (end && menuEnd) menuEnd->SetState(CMenuEnd::END_OFF);
}

void CMenuManager::SetState(eMenuState state) {
    // Saved before the overwrite, since the set functions choose music, splash and slow-motion
    // handling by where the menu came from. Setting the current state again is not filtered out:
    // the previous state then equals the new one and the set function runs once more.
    menuStatePrevious = menuState;
    menuState = state;
    engine::TraceCall(*this, "CMenuManager::SetState({})", NameOf(state));
    switch (state) {
        // Turns no switcher off, so whatever was open stays open unless MENU_OFF was set first.
        case MENU_LOADING:
            if (splash) splash->SetActive(true);
            break;
        case MENU_FRONTEND:
            setFrontEnd();
            break;
        case MENU_ENTRY:
            setEntry();
            break;
        case MENU_HUD:
            setHud();
            break;
        case MENU_PAUSE:
            setPause();
            break;
        case MENU_END:
            setEnd();
            break;
        case MENU_OFF:
            switchersOff(true, true, true, true, true);
            break;
    }
}

void CMenuManager::setFrontEnd() {
    // A local copy, because a nested SetState, such as the one firstFrontEnd can make, overwrites
    // menuStatePrevious.
    const eMenuState previous = menuStatePrevious;
    switchersOff(false, true, true, true, true);
    CMusicManager* music = game ? game->MusicManager.get() : nullptr;
    // setEnd paused the music, so it is resumed here before the shop track starts.
    if (previous == MENU_END && music) {
        music->PauseGameMusic(false);
        music->Play("shopMusic");
    } else if (previous == MENU_LOADING && splash) {
        world().Destroy(*splash);
    }
    // A requested page wins over the defaults. The field is cleared before the page is opened, so
    // the request works once and a new one made during opening is not lost. The early return also
    // skips firstFrontEnd, so a request pending when MENU_LOADING ends means no return reward
    // check and no new-save route at that point.
    if (NextFrontEndState != CMenuFrontEnd::FRONTEND_OFF) {
        const CMenuFrontEnd::eFrontEndState target = NextFrontEndState;
        NextFrontEndState = CMenuFrontEnd::FRONTEND_OFF;
        if (menuFrontEnd) menuFrontEnd->SetState(target);
        return;
    }
    if (previous == MENU_LOADING) firstFrontEnd();
    // The brand-new save's way may have moved the menu on already.
    if (menuState != MENU_FRONTEND || !menuFrontEnd) return;
    // Coming from loading, the advert page is shown first; from any other state the main page
    // opens directly.
    menuFrontEnd->SetState(previous == MENU_LOADING ? CMenuFrontEnd::FRONTEND_AD
                                                    : CMenuFrontEnd::FRONTEND_MAIN);
}

void CMenuManager::setEntry() {
    switchersOff(true, false, true, true, true);
    CMenuEntry::eEntryState target = NextEntryState;
    NextEntryState = CMenuEntry::ENTRY_OFF;
    // Without a request, career mode opens the spot page and other modes go to the run statistics,
    // as does a missing game. A new save is in career mode too, but firstFrontEnd requests
    // ENTRY_RUNSTATS, so it passes over the spot page.
    if (target == CMenuEntry::ENTRY_OFF) {
        const bool career = game && game->GameMode() == CGame::MODE_CAREER;
        target = career ? CMenuEntry::ENTRY_SPOT : CMenuEntry::ENTRY_RUNSTATS;
    }
    if (menuEntry) menuEntry->SetState(target);
}

void CMenuManager::setHud() {
    const eMenuState previous = menuStatePrevious;
    switchersOff(true, true, false, true, true);
    CMusicManager* music = game ? game->MusicManager.get() : nullptr;
    // Coming from the entry screens starts the gameplay track. Coming back from pause or end just
    // lifts the pause those states put on the music, so the track is not started again.
    if (previous == MENU_ENTRY && music) {
        music->Play("gameplayMusic");
        music->PauseGameMusic(false);
    } else if ((previous == MENU_PAUSE || previous == MENU_END) && music) {
        music->PauseGameMusic(false);
    }
    CSkater* skater = game ? game->skater.get() : nullptr;
    // Puts back the slow motion that setPause took away. The flag is tested together with the
    // previous state, because it keeps its value after the pause and would otherwise slow a later
    // run.
    if (previous == MENU_PAUSE && prePauseTimeSlowed && skater) skater->SlowTime();
    if (menuHud) menuHud->SetState(CMenuHud::HUD_OPENING);
    if (game) game->SetState(CGame::GAME_PLAY);
}

void CMenuManager::setPause() {
    switchersOff(true, true, true, false, true);
    if (game && game->MusicManager) game->MusicManager->PauseGameMusic(true);
    CSkater* skater = game ? game->skater.get() : nullptr;
    // The flag must be read before RestoreTime ends the slow motion. It is sampled only when
    // coming from the HUD: if the game was slowed, the flag becomes true, and setting MENU_PAUSE
    // again from within the pause leaves it true, so the return to the HUD still slows time.
    if (menuStatePrevious == MENU_HUD && skater) {
        prePauseTimeSlowed = skater->TimeSlowed();
        skater->RestoreTime();
    }
    CMenuPause::ePauseState target = NextPauseState;
    NextPauseState = CMenuPause::PAUSE_OFF;
    if (target == CMenuPause::PAUSE_OFF) target = CMenuPause::PAUSE_RUNSTATS;
    if (menuPause) menuPause->SetState(target);
    // The counterpart of GAME_PLAY in setHud: the game is in its menu state for as long as the
    // pause screens are up.
    if (game) game->SetState(CGame::GAME_MENU);
}

void CMenuManager::setEnd() {
    switchersOff(true, true, true, true, false);
    if (game && game->MusicManager) game->MusicManager->PauseGameMusic(true);
    // Same one-time request as for the pause screens, with the run statistics as the default.
    CMenuEnd::eEndState target = NextEndState;
    NextEndState = CMenuEnd::END_OFF;
    if (target == CMenuEnd::END_OFF) target = CMenuEnd::END_RUNSTATS;
    if (menuEnd) menuEnd->SetState(target);
    if (game) game->SetState(CGame::GAME_MENU);
}

// Start-up work for the first front end after loading. The return reward is settled for every
// save; the rest of the method sends a save with FirstBasic set on to the entry screens.
void CMenuManager::firstFrontEnd() {
    checkReturnReward();
    if (menuMain) menuMain->CheckFreeUpdateCrates();
    const CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // A save can be found only through game, so game needs no further null test below this line.
    if (!save || !save->FirstBasic) return;
    // A brand-new save goes straight to the first training spot.
    game->BypassEntryMenus = true;
    game->SetGameMode(CGame::MODE_CAREER);
    if (game->CareerManager) {
        game->CareerManager->CurrentCityIndex = 0;
        game->CareerManager->CurrentSpotIndex = 0;
    }
    CMenuEntrySpot* spot = menuEntry ? menuEntry->menuEntrySpot.get() : nullptr;
    if (spot && !spot->cityButtonIndexes.empty()) spot->cityButtonIndexes[0] = 0;
    // Must be set before SetState, which uses it up at once. Left at OFF, career mode would open
    // the spot page instead.
    NextEntryState = CMenuEntry::ENTRY_RUNSTATS;
    if (game->RewardManager) game->RewardManager->UpdateGlobalProgression();
    // Runs inside setFrontEnd, itself inside SetState. On return menuState is MENU_ENTRY, which is
    // how setFrontEnd knows not to open a front-end page over the entry screens.
    SetState(MENU_ENTRY);
}

void CMenuManager::checkReturnReward() {
    // TOTAL stands for "no crate" here and in the local type below. It is set first so that the
    // early return leaves no reward showing on the main page.
    if (menuMain) menuMain->SetReturnRewardCrateType(CRewardManager::TOTAL);
    CSaveManager* saves = game ? game->SaveManager.get() : nullptr;
    CNewsManager* news = game ? game->NewsManager.get() : nullptr;
    if (!saves || !saves->Save || !news) return;
    // The date is fetched before it is read; the comparisons below all use this one value.
    news->GetDate();
    const engine::DateTime today = news->TodaysDate();
    const CSave& save = *saves->Save;
    // A window of 24 hours that includes its start and excludes its end. With a start of noon on
    // Monday, noon on Monday counts and noon on Tuesday does not.
    auto within = [&today](const engine::DateTime& from) {
        return today >= from && today < from.AddHours(24.0);
    };
    // The first match wins, so a player gets one crate type at most. The long date has no end: any
    // time from it onwards gives the epic type. The medium and short dates last a day each, so
    // someone returning 30 hours after the medium date, with the long date still ahead and the
    // short window over, gets nothing.
    CRewardManager::eCrateType type = CRewardManager::TOTAL;
    if (save.ReturnRewardClockBack)
        engine::Log::Info("Rewards: the return dates were set with the clock set back; no crates");
    else if (today >= save.ReturnRewardDateLong)
        type = CRewardManager::CRATE_EPIC;
    else if (within(save.ReturnRewardDateMedium))
        type = CRewardManager::CRATE_RARE;
    else if (within(save.ReturnRewardDateShort))
        type = CRewardManager::CRATE_COMMON;
    // Two crates of the matched type are added, and the main page is told the type.
    if (type != CRewardManager::TOTAL) {
        if (menuMain) menuMain->SetReturnRewardCrateType(type);
        if (game->InventoryManager) game->InventoryManager->AddCratesOrPacks(type, 2);
    }
    // Comes after the comparisons because save refers to the live save, not a copy. It runs
    // whether or not crates were given, but not after the early return above.
    if (game->RewardManager) game->RewardManager->UpdateReturnRewards();
}

void CMenuManager::Update() {
    // The memory figures are gathered only while the debug panel is shown, which spares the
    // process queries the rest of the time.
    if (!CMenuPage::Shown(DebugPanel)) return;
    // Unscaled time keeps the refresh rate steady while the game runs in slow motion.
    const double now = world().clock().preciseUnscaledTime();
    if (now < debugPanelRefreshTime) return;
    // Counted from now rather than from the missed deadline, so a long frame leads to one refresh
    // and not a burst of them.
    debugPanelRefreshTime = now + debugPanelRefreshSeconds;
    memoryAmount = static_cast<std::int64_t>(engine::process::ResidentBytes());
    heapAmount = static_cast<std::int64_t>(engine::process::HeapBytes());
    // The unit is 1,048,576 bytes, although the label says MB: 157,286,400 bytes show as 150.0.
    constexpr double kMiB = 1024.0 * 1024.0;
    CMenuPage::SetText(memoryAmountText,
                       fmt::format("Memory: {:.1f} MB", static_cast<double>(memoryAmount) / kMiB));
    CMenuPage::SetText(heapAmountText,
                       fmt::format("Heap: {:.1f} MB", static_cast<double>(heapAmount) / kMiB));
}

namespace {

using M = CMenuManager;

// Checks the menu state as well as the page, so a rule for a front-end page cannot hold while
// another switcher is active.
bool InFrontEnd(const M& m, CMenuFrontEnd::eFrontEndState state) {
    return m.MenuState() == M::MENU_FRONTEND && m.menuFrontEnd &&
           m.menuFrontEnd->FrontEndState() == state;
}

bool InEntry(const M& m, CMenuEntry::eEntryState state) {
    return m.MenuState() == M::MENU_ENTRY && m.menuEntry && m.menuEntry->EntryState() == state;
}

// A missing crate page counts as OFF. A result of MAIN or REWARDS therefore proves that menuCrate
// is set, which lets the rules use it without another test.
CMenuCrate::eState CrateState(const M& m) {
    return m.menuCrate ? m.menuCrate->State() : CMenuCrate::OFF;
}

// A condition and its action. The rules for the crate-pack detail, controls, settings and crate
// rewards come first and do not look at the menu state, so they take the key ahead of the page
// below them.
struct BackKeyRule {
    bool (*holds)(const M&);
    void (*call)(M&);
};

// In the order the rules are tried; each condition also makes sure its page is there.
// clang-format off
const BackKeyRule kBackKeyRules[] = {
    {[](const M& m) { return m.menuIapDetail && m.menuIapDetail->Showing(); },
     [](M& m) { m.menuIapDetail->btnHide(); }},
    {[](const M& m) { return m.menuControls && m.menuControls->ControlsState() == CMenuControls::CONTROLS_OPEN; },
     [](M& m) { m.menuControls->btnCloseControls(); }},
    // The settings page's own key: its credits and sponsors first, else Back.
    {[](const M& m) { return m.menuSettings && m.menuSettings->SettingsState() == CMenuSettings::SETTINGS_OPEN; },
     [](M& m) { m.menuSettings->BackKey(); }},
    {[](const M& m) { return CrateState(m) == CMenuCrate::REWARDS && m.menuCrate->menuCrateRewards; },
     [](M& m) { m.menuCrate->menuCrateRewards->Back(); }},
    {[](const M& m) { return InFrontEnd(m, CMenuFrontEnd::FRONTEND_MAIN) && m.menuMain && CMenuPage::Shown(m.menuMain->MotdPanel); },
     [](M& m) { m.menuMain->btnCloseMotd(); }},
    {[](const M& m) { return InFrontEnd(m, CMenuFrontEnd::FRONTEND_CRATES) && CrateState(m) == CMenuCrate::MAIN && m.menuCrate->menuCrateMain; },
     [](M& m) { m.menuCrate->menuCrateMain->Back(); }},
    {[](const M& m) { return InFrontEnd(m, CMenuFrontEnd::FRONTEND_DAILY) && m.menuDailyChallenge; },
     [](M& m) { m.menuDailyChallenge->Back(); }},
    {[](const M& m) { return InFrontEnd(m, CMenuFrontEnd::FRONTEND_RECORDS) && m.menuFrontEnd->menuRecords; },
     [](M& m) { m.menuFrontEnd->menuRecords->Back(); }},
    {[](const M& m) { return InFrontEnd(m, CMenuFrontEnd::FRONTEND_SHOP) && m.menuShop; },
     [](M& m) { m.menuShop->BackFrontEnd(); }},
    {[](const M& m) { return InEntry(m, CMenuEntry::ENTRY_SPOT) && m.menuEntry->menuEntrySpot; },
     [](M& m) { m.menuEntry->menuEntrySpot->Back(); }},
    {[](const M& m) { return InEntry(m, CMenuEntry::ENTRY_RUNSTATS) && m.menuRunStats; },
     [](M& m) { m.menuRunStats->Back(); }},
    {[](const M& m) { return m.MenuState() == M::MENU_PAUSE && m.menuPause && m.menuPause->PauseState() == CMenuPause::PAUSE_RUNSTATS && m.menuRunStats; },
     [](M& m) { m.menuRunStats->Back(); }},
};
// clang-format on

}  // namespace

// Runs the first rule that holds and no other, so one press closes one layer. With the crate-pack
// detail showing over the shop, the first press hides the detail and the next one leaves the shop.
// False means no rule held, as on the main page with its message panel closed, and the caller
// still has the key to deal with.
bool CMenuManager::BackKey() {
    for (const BackKeyRule& rule : kBackKeyRules) {
        if (!rule.holds(*this)) continue;
        rule.call(*this);
        return true;
    }
    return false;
}

// Chooses by the active switcher and its page, unlike BackKey, which tries the overlays first. The
// crate-pack detail, controls and message panel are not considered here. In the HUD, loading and
// off states the call does nothing.
void CMenuManager::BackFromHeader() {
    const CMenuCrate::eState crate = menuCrate ? menuCrate->State() : CMenuCrate::OFF;
    switch (menuState) {
        case MENU_FRONTEND: {
            if (!menuFrontEnd) return;
            switch (menuFrontEnd->FrontEndState()) {
                case CMenuFrontEnd::FRONTEND_DAILY:
                    if (menuDailyChallenge) menuDailyChallenge->Back();
                    return;
                case CMenuFrontEnd::FRONTEND_SHOP:
                    if (menuShop) menuShop->BackFrontEnd();
                    return;
                case CMenuFrontEnd::FRONTEND_RECORDS:
                    if (menuFrontEnd->menuRecords) menuFrontEnd->menuRecords->Back();
                    return;
                case CMenuFrontEnd::FRONTEND_SETTINGS:
                    // Calls Back directly, whereas the back key goes through the page's BackKey
                    // and its credits and sponsors.
                    if (menuSettings) menuSettings->Back();
                    return;
                case CMenuFrontEnd::FRONTEND_CRATES:
                    // The crates page has two levels with their own Back; in any other crate state
                    // the press is ignored.
                    if (crate == CMenuCrate::MAIN && menuCrate->menuCrateMain)
                        menuCrate->menuCrateMain->Back();
                    else if (crate == CMenuCrate::REWARDS && menuCrate->menuCrateRewards)
                        menuCrate->menuCrateRewards->Back();
                    return;
                default:
                    return;
            }
        }
        case MENU_ENTRY: {
            if (!menuEntry) return;
            if (menuEntry->EntryState() == CMenuEntry::ENTRY_SPOT && menuEntry->menuEntrySpot)
                menuEntry->menuEntrySpot->Back();
            else if (menuEntry->EntryState() == CMenuEntry::ENTRY_RUNSTATS && menuRunStats)
                menuRunStats->Back();
            return;
        }
        case MENU_PAUSE: {
            if (!menuPause) return;
            // The pause screens share the run statistics, settings and crate pages with other
            // switchers, so the pause state decides which page gets the call. A crate opened here
            // is handled at its rewards step only.
            if (menuPause->PauseState() == CMenuPause::PAUSE_RUNSTATS && menuRunStats)
                menuRunStats->Back();
            else if (menuPause->PauseState() == CMenuPause::PAUSE_SETTINGS && menuSettings)
                menuSettings->Back();
            else if (menuPause->PauseState() == CMenuPause::PAUSE_CRATE &&
                     crate == CMenuCrate::REWARDS && menuCrate->menuCrateRewards)
                menuCrate->menuCrateRewards->Back();
            return;
        }
        // Of the end screens, just the crate rewards answer the header's back button.
        case MENU_END:
            if (menuEnd && menuEnd->EndState() == CMenuEnd::END_CRATE &&
                crate == CMenuCrate::REWARDS && menuCrate->menuCrateRewards)
                menuCrate->menuCrateRewards->Back();
            return;
        default:
            return;
    }
}

}  // namespace zandrel
