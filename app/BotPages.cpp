/*
 * Turns the state of the game's menus into a page name and keeps a record of the pages met.
 * Current reads the menu manager's top state, then the state of the menu it selects, and looks the
 * name up in a table by number; it holds nothing itself. Observe calls it, compares the result
 * with the last one and logs a change, so a page that opens and closes between two calls is
 * missed.
 */
#include "app/BotPages.h"

#include <algorithm>
#include <array>

#include "core/CGame.h"
#include "screens/CMenuCrate.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPause.h"

namespace zandrel {

namespace {

// clang-format off
constexpr std::array<const char*, 8> kFrontEnd = {"FRONTEND_MAIN", "FRONTEND_DAILY", "FRONTEND_SHOP",
                                                  "FRONTEND_RECORDS", "FRONTEND_SETTINGS",
                                                  "FRONTEND_CRATES", "FRONTEND_AD", "FRONTEND_OFF"};
// Name picks from these tables by position, so an entry moved or left out shifts the names of the
// states after it.
constexpr std::array<const char*, 7> kEntry    = {"ENTRY_SPOT", "ENTRY_RUNSTATS", "ENTRY_UPSELL",
                                                  "ENTRY_AD", "ENTRY_CAREERCAMERAS", "ENTRY_LOADING",
                                                  "ENTRY_OFF"};
constexpr std::array<const char*, 7> kPause    = {"PAUSE_RUNSTATS", "PAUSE_SETTINGS", "PAUSE_AD",
                                                  "PAUSE_UNLOCK", "PAUSE_DAILYCHALLENGE",
                                                  "PAUSE_CRATE", "PAUSE_OFF"};
constexpr std::array<const char*, 6> kEnd      = {"END_RUNSTATS", "END_AD", "END_UNLOCK",
                                                  "END_DAILYCHALLENGE", "END_CRATE", "END_OFF"};
constexpr std::array<const char*, 4> kCrate    = {"MAIN", "REWARDS", "REVEAL", "OFF"};
// clang-format on

template <std::size_t N>
std::string Name(const std::array<const char*, N>& names, int state) {
    // A state outside the table gives "?" instead of reading past its end: with the 4 crate names,
    // 3 gives "OFF" and 4 gives "?".
    if (state < 0 || static_cast<std::size_t>(state) >= N) return "?";
    return names[static_cast<std::size_t>(state)];
}

// The crate switcher's page, for a switcher showing the crate screens.
std::string WithCrate(std::string page, const CMenuManager& menus) {
    // With FRONTEND_CRATES and crate state 2 the result is "FRONTEND_CRATES/REVEAL"; without a
    // crate menu the page keeps its bare name.
    if (!menus.menuCrate) return page;
    return page + "/" + Name(kCrate, menus.menuCrate->State());
}

}  // namespace

std::string BotPages::Current(const CGame& game) {
    const CMenuManager* menus = game.MenuManager.get();
    // Before the menus the launch popups (consent, the cloud copy) are all there is.
    if (!menus || !menus->Initialized) return "LAUNCH";
    switch (menus->MenuState()) {
        case CMenuManager::MENU_LOADING:
            return "LOADING";
        case CMenuManager::MENU_FRONTEND: {
            // A menu that does not exist yet still yields a page, under the bare name of its
            // group.
            if (!menus->menuFrontEnd) return "FRONTEND";
            const auto state = menus->menuFrontEnd->FrontEndState();
            const std::string page = Name(kFrontEnd, state);
            return state == CMenuFrontEnd::FRONTEND_CRATES ? WithCrate(page, *menus) : page;
        }
        case CMenuManager::MENU_ENTRY:
            return menus->menuEntry ? Name(kEntry, menus->menuEntry->EntryState()) : "ENTRY";
        case CMenuManager::MENU_HUD:
            return "HUD";
        case CMenuManager::MENU_PAUSE: {
            if (!menus->menuPause) return "PAUSE";
            const auto state = menus->menuPause->PauseState();
            const std::string page = Name(kPause, state);
            return state == CMenuPause::PAUSE_CRATE ? WithCrate(page, *menus) : page;
        }
        case CMenuManager::MENU_END: {
            if (!menus->menuEnd) return "END";
            const auto state = menus->menuEnd->EndState();
            const std::string page = Name(kEnd, state);
            return state == CMenuEnd::END_CRATE ? WithCrate(page, *menus) : page;
        }
        case CMenuManager::MENU_OFF:
            return "LAUNCH";
    }
    // Reached only for a menu state without a case above; Observe takes the empty name as no page.
    return "";
}

bool BotPages::Observe(const CGame& game) {
    std::string page = Current(game);
    if (page == current_) return false;
    current_ = std::move(page);
    // An empty name counts as a change but is not logged. A page opened again is logged again, so
    // visited_ can hold duplicates.
    if (!current_.empty()) visited_.push_back(current_);
    return true;
}

bool BotPages::Visited(const std::string& page) const {
    return std::find(visited_.begin(), visited_.end(), page) != visited_.end();
}

}  // namespace zandrel
