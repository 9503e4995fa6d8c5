/*
 * Runs the main menu: it refreshes the panels on opening, keeps the daily countdown while open and
 * sends the player on to other pages. SetState drives the life cycle, with OPENING passing
 * straight to OPEN and CLOSING straight to CLOSED, which hands over to the next page. Handlers
 * that leave the menu check accepts(), then store their destination through closeTo(). A crate
 * reward waiting to be announced sits in returnRewardCrateType until the next opening shows and
 * clears it; TOTAL means that none is waiting.
 */
#include "screens/CMenuMain.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "core/CGame.h"
#include "core/CNewsManager.h"
#include "core/CSaveManager.h"
#include "economy/CCasManager.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Device.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/Offerwall.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CMusicManager.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuCrateReveal.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuShop.h"
#include "screens/VantorCrossPromo.h"
#include "screens/WebLinks.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuSplash.h"
#include "world/endless/CEndlessManager.h"

#ifdef ZANDREL_DEVELOPER_MENU
#include <charconv>

#include "economy/CCasItem.h"
#include "economy/CCasModel.h"
#endif

namespace zandrel {

ZANDREL_NAME_OF(CMenuMain, eMainMenuState, ZANDREL_MAINMENU_STATES)

namespace {
constexpr auto SetShown = &CMenuPage::SetShown;
constexpr const char* kRewardedVideo = "rewarded-video";
constexpr const char* kOfferwallPlacement = "offerwall";
constexpr int kLeaderboardRows = 5;
constexpr int kTrainingSpots = 3;

void SetText(const CMenuMain::Label& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Null when the game, its save manager or the save itself is absent, so callers make one check
// instead of three.
CSave* SaveOf(const CGame* game) {
    return game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------
// Set-up and states

void CMenuMain::Initialize(CGame& g, CMenuFrontEnd& frontEnd, CMenuHeader* menuHeader,
                           engine::SceneObject* backdrop) {
    buildVersion = world().device().appVersion();
    // Binding comes before the rest, because SetState, the crate notification and the button
    // handlers reach the game through the page.
    page.Bind(g, gameObject(), menuHeader, backdrop);
    menuFrontEnd = &frontEnd;
    engine::SceneObject* widget = nullptr;
    if (DailyChallengeProgressPrefab && DailyChallengeNode) {
        widget = world().resources().Instantiate(*DailyChallengeProgressPrefab,
                                                 DailyChallengeNode.get());
    }
    // Without the widget the letter list stays empty and the error is logged, but the rest of the
    // set-up still runs.
    if (widget) {
        if (auto* rect = widget->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {0.0f, 0.0f};
        for (engine::UiText* letter : widget->GetComponentsInChildren<engine::UiText>(true))
            dailyChallengeLetters.emplace_back(letter);
    } else {
        engine::Log::Error("# # # CAN'T INSTANTIATE: daily challenge letters of the main menu !!!");
    }
    const CSave* save = SaveOf(&g);
    UpdateOverallHighCombo(save ? save->RecordOverallCombo : 0);
    UpdateCrateNotification();
    if (auto* offerwall = world().GetSystem<engine::Offerwall>()) {
        // The offerwall may report a balance at a time of its own choosing, so the handler checks
        // its reference to the menu before using it.
        offerwall->SetCurrencyBalanceHandler(
            [self = engine::Ref<CMenuMain>(*this)](const std::string& itemId, int quantity) {
                if (self) self->OfferwallAdCreditedEvent(itemId, quantity);
            });
    }
    SetText(BuildVersion, buildVersion);
    if (g.splashScene.menuSplash && g.splashScene.menuSplash->BuildVersionText)
        g.splashScene.menuSplash->BuildVersionText->SetText(buildVersion);
    wireButtons();
    // Ends the set-up with the menu hidden; it waits there until something sets MAINMENU_OPENING.
    SetState(MAINMENU_OFF);
}

// Matches each button to its handler by name. A button without an object is passed over silently,
// while a name that is not in the table is logged and left unwired. A new button therefore needs a
// row here as well as its entry in the buttons list.
void CMenuMain::wireButtons() {
    using Handler = void (CMenuMain::*)();
    // clang-format off
    static const std::pair<std::string_view, Handler> kHandlers[] = {
        {"btnCareer",       &CMenuMain::btnCareer},
        {"btnEndless",      &CMenuMain::btnEndless},
        {"btnPracticeMode", &CMenuMain::btnPracticeMode},
        {"btnShop",         &CMenuMain::btnShop},
        {"btnSkater",       &CMenuMain::btnSkater},
        {"btnCrates",       &CMenuMain::btnCrates},
        {"btnAdCrate",      &CMenuMain::btnAdCrate},
        {"btnDaily",        &CMenuMain::btnDaily},
        {"btnRecords",      &CMenuMain::btnRecords},
        {"btnLeaderboards", &CMenuMain::btnLeaderboards},
        {"btnControls",     &CMenuMain::btnControls},
        {"btnOpenMotd",     &CMenuMain::btnOpenMotd},
        {"btnCloseMotd",    &CMenuMain::btnCloseMotd},
        {"btnFeedback",     &CMenuMain::btnFeedback},
        {"btnYouTube",      &CMenuMain::btnYouTube},
        {"btnFacebook",     &CMenuMain::btnFacebook},
        {"btnTwitter",      &CMenuMain::btnTwitter},
        {"btnDiscord",      &CMenuMain::btnDiscord},
        {"btnInstagram",    &CMenuMain::btnInstagram},
        {"btnZandrel",      &CMenuMain::btnZandrel},
        {"btnShowOfferWall", &CMenuMain::btnShowOfferWall},
        {"btnCloseReward",  &CMenuMain::btnCloseReward},
    };
    // clang-format on
    for (const auto& [name, button] : buttons) {
        if (!button) continue;
        // This handler takes an argument, so it does not fit the table's handler type; true tells
        // it that the press came from the main menu.
        if (name == "btnMoreGames") {
            CMenuPage::Wire(button, [self = engine::Ref<CMenuMain>(*this)] {
                if (self) self->btnMoreGames(true);
            });
            continue;
        }
        const auto* row = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                       [&n = name](const auto& r) { return r.first == n; });
        if (row == std::end(kHandlers)) {
            engine::Log::Errorf("# # # MAIN MENU: no button handler {} !!!", name);
            continue;
        }
        CMenuPage::Wire(button, *this, row->second);
    }
}

// The state is stored before its work is done, so accepts() refuses presses while opening() fills
// the panels. OPENING and CLOSING call SetState again from inside, so the previous state reads
// MAINMENU_OPENING once the menu is open and MAINMENU_CLOSING once it is closed. Code placed after
// those nested calls would run in the later state.
void CMenuMain::SetState(eMainMenuState state) {
    mainMenuStatePrevious = mainMenuState;
    mainMenuState = state;
    engine::TraceCall(*this, "CMenuMain::SetState({})", NameOf(state));
    CCasManager* cas = page.game ? page.game->CasManager.get() : nullptr;
    switch (state) {
        case MAINMENU_OPENING:
            world().report()["pages"].push_back("main menu");
            opening();
            SetState(MAINMENU_OPEN);
            break;
        case MAINMENU_OPEN:
            page.Show();
            break;
        case MAINMENU_CLOSING:
            page.CloseBars();
            SetState(MAINMENU_CLOSED);
            break;
        case MAINMENU_CLOSED:
            // The shop skater is cleared on handing over as well as on switching off, so both ways
            // out of the menu drop it.
            if (cas) cas->ClearSkateshopSkater();
            page.HandOver();
            break;
        case MAINMENU_OFF:
            if (cas) cas->ClearSkateshopSkater();
            SetShown(page.backdrop, false);
            page.Hide();
            break;
    }
}

// The gate for the menu's own buttons: presses count only while the menu is fully open and no load
// is under way. It is read before the handler's sound, so a refused press is silent.
bool CMenuMain::accepts() const {
    return mainMenuState == MAINMENU_OPEN && !page.InLoad();
}

void CMenuMain::opening() {
    CGame& g = *page.game;
    CMenuManager* menus = page.manager();
    const CSave* save = SaveOf(&g);
    g.ReturnToSkateshop(false);
    // Sets the date that updateCountdown counts towards, so it has to run before the first Update
    // in the open state.
    updateDailyChallengeTimer();
    // The shop music is started only when the previous menu state was loading; on other openings
    // the music is left alone.
    if (menus && menus->MenuStatePrevious() == CMenuManager::MENU_LOADING && g.MusicManager)
        g.MusicManager->Play("shopMusic");
    // The badge needs more than ten openings, so it is off at 10 and on at 11, and it stays off
    // once the player has pressed the button.
    SetShown(MoreGamesNotifyObject,
             save && !save->MoreGamesClicked && save->MoreGamesTimesOpened > 10);
    const bool soon = g.IsDCDaySoon();
    // Soon takes precedence over today, so at most one of the two signs is on. When neither
    // applies the signs are left as they were, because the panel around them is hidden.
    const bool today = !soon && g.IsDCDayToday();
    if (soon || today) {
        SetShown(DCDaySoon, soon);
        SetShown(DCDayToday, today);
    }
    SetShown(DCDayPanel, soon || today);
    SetShown(PracticeButtonCostPanel, false);
    SetShown(PracticeButtonFreePanel, true);
    showRewardPanel();
    // The ad crate is offered only when no reward panel is up. The order matters: showRewardPanel
    // resets the waiting reward to TOTAL, which checkFreeAdCrates requires before it goes on.
    if (!RewardPanel || !RewardPanel->activeSelf()) checkFreeAdCrates();
    if (CCareerManager* career = g.CareerManager.get()) {
        // Practice mode leaves both indices at -1 to mean no chosen spot. Raising them to 0 here
        // gives valid starting values again, while a real choice is kept.
        career->CurrentCityIndex = std::max(career->CurrentCityIndex, 0);
        career->CurrentSpotIndex = std::max(career->CurrentSpotIndex, 0);
    }
    const bool fromShop =
        menuFrontEnd && menuFrontEnd->FrontEndStatePrevious() == CMenuFrontEnd::FRONTEND_SHOP;
    g.SetSkateshopState(g.skateshop.SkateshopMainNode.get(),
                        CSkaterActionManager::ACTION_SHOPLOOP01, CCameraManager::CAM_MAINMENU,
                        fromShop ? 1.0f : 0.0f, true);
    SetShown(page.backdrop, false);
    if (g.RewardManager) {
        g.RewardManager->UpdateDailyChallengeProgressUI(dailyChallengeLetters);
        g.RewardManager->UpdateGlobalProgression();
    }
    updateShopNotification();
    loadLeaderboard();
    if (CMenuHeader* header = page.header.get()) {
        header->Setup(page.Term("ScriptMisc/Main Menu"), false, false);
        header->SetState(CMenuHeader::HEADER_OPENING);
    }
    UpdateButtonStates();
    bool trainingStarted = false;
    // Looks at the first goal of up to three spots in the first career entry. One completed goal
    // is enough to hide the training prompt; with no goals loaded the prompt is shown.
    if (g.GoalManager && !g.GoalManager->CareerGoals.empty()) {
        const auto& spots = g.GoalManager->CareerGoals[0].SpotGoals;
        for (int i = 0; i < kTrainingSpots && i < static_cast<int>(spots.size()); ++i) {
            if (!spots[i].Goals.empty() && spots[i].Goals[0].Completed) trainingStarted = true;
        }
    }
    SetShown(CareerButtonTrainingPrompt, !trainingStarted);
}

// SetState runs through CLOSING and CLOSED to HandOver before it returns, so both destinations
// must be stored first. Anything else the next page has to know must likewise be set before this
// is called.
void CMenuMain::closeTo(CMenuFrontEnd::eFrontEndState frontEndState,
                        CMenuManager::eMenuState menuState) {
    page.nextFrontEndState = frontEndState;
    page.nextMenuState = menuState;
    SetState(MAINMENU_CLOSING);
}

// ---------------------------------------------------------------------------
// The panels

void CMenuMain::showRewardPanel() {
    SetShown(RewardPanel, false);
    // The three pictures share one panel, so all are turned off before the matching one is turned
    // on.
    if (returnRewardCrateType != CRewardManager::TOTAL) {
        SetShown(RewardCratesCommon, false);
        SetShown(RewardCratesRare, false);
        SetShown(RewardCratesEpic, false);
        const char* text = nullptr;
        Object picture;
        switch (returnRewardCrateType) {
            case CRewardManager::CRATE_COMMON:
                text = "Common Crates";
                picture = RewardCratesCommon;
                break;
            case CRewardManager::CRATE_RARE:
                text = "Rare Crates";
                picture = RewardCratesRare;
                break;
            case CRewardManager::CRATE_EPIC:
                text = "Epic Crates";
                picture = RewardCratesEpic;
                break;
            // Other types, such as the packs, have no picture here, so the text stays null and the
            // panel stays hidden.
            default:
                break;
        }
        if (text) {
            SetText(RewardItemText, text);
            SetShown(picture, true);
            SetShown(RewardPanel, true);
        }
    }
    // The reward is used up whether or not it had a picture, so the next opening does not announce
    // it again.
    returnRewardCrateType = CRewardManager::TOTAL;
}

// Only records the reward and picks the wording for a returning player; the panel appears when the
// menu next opens. CheckFreeUpdateCrates switches the same two texts the other way round.
void CMenuMain::SetReturnRewardCrateType(CRewardManager::eCrateType type) {
    returnRewardCrateType = type;
    SetShown(RewardReturnText, true);
    SetShown(RewardUpdateText, false);
}

void CMenuMain::UpdateOverallHighCombo(int highCombo) {
    SetText(OverallHighComboText, engine::FormatCount(highCombo));
}

// Refreshes the crate button and the icons on both crate pages from the stock. With stocks of 0,
// 3, 0 and 2, then none, the first owned type is 1 and the total is 5, so only notification 1 is
// lit and the text reads "5". Without an inventory every count is 0 and the button is hidden.
void CMenuMain::UpdateCrateNotification() {
    const CInventoryManager* inventory = page.game ? page.game->InventoryManager.get() : nullptr;
    std::int64_t total = 0;  // six stocks of up to the largest int each
    int first = -1;
    for (int type = 0; type < CRewardManager::TOTAL; ++type) {
        const int count = inventory ? inventory->GetNumCratesOrPacks(type) : 0;
        const bool owned = count > 0;
        showCrateType(type, count, owned && first < 0);
        // showCrateType has to run before this skip, since it is also what hides the icon of a
        // type that has run out.
        if (!owned) continue;
        total += count;
        if (first < 0) first = type;
    }
    // With nothing owned, first is still -1 and matches no index, so every notification goes dark.
    for (std::size_t i = 0; i < CrateNotifications.size(); ++i)
        SetShown(CrateNotifications[i], static_cast<int>(i) == first);
    if (total >= 1) SetText(CrateNotificationText, std::to_string(total));
    SetShown(CrateButton, total >= 1);
    // The ad crate button starts hidden after each refresh; checkFreeAdCrates is what turns it on.
    SetShown(CrateAdButton, false);
}

// A type's icon and count on both crate pages: shown while owned, the
// first owned type in its own colours and the others as silhouettes.
void CMenuMain::showCrateType(int type, int count, bool first) {
    const CMenuManager* menus = page.manager();
    const CMenuCrate* crates = menus ? menus->menuCrate.get() : nullptr;
    if (!crates) return;
    const CMenuCrateMain* main = crates->menuCrateMain.get();
    const CMenuCrateReveal* reveal = crates->menuCrateReveal.get();
    // The two arrays run in step: entry 0 is the main crate page and entry 1 the reveal page. A
    // page that does not exist is null and is skipped, so either can be filled without the other.
    const std::array<const CrateIcons*, 2> pages = {main ? &main->CrateTypeIcons : nullptr,
                                                    reveal ? &reveal->CrateTypeIcons : nullptr};
    const std::array<const CrateAmounts*, 2> amounts = {
        main ? &main->CrateTypeAmountTexts : nullptr,
        reveal ? &reveal->CrateTypeAmountTexts : nullptr};
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (!pages[k] || static_cast<std::size_t>(type) >= pages[k]->size()) continue;
        engine::SceneObject* icon = (*pages[k])[type].get();
        if (!icon) continue;
        if (auto* image = icon->GetComponent<engine::UiImage>()) {
            // Colours are remembered per page and per type, since the same type may be tinted
            // differently on each page.
            std::vector<engine::Vector4>& colours = crateIconColours[k];
            if (colours.size() <= static_cast<std::size_t>(type)) colours.resize(type + 1, {});
            // The icon's own colour is its white; first seen before any tint.
            if (colours[type].w == 0.0f) colours[type] = image->color;
            const engine::Vector4& own = colours[type];
            // The silhouette is black but keeps the icon's own opacity. Without the remembered
            // colour an icon once blackened could not get its own tint back when it becomes the
            // first owned type.
            image->color = first ? own : engine::Vector4{0.0f, 0.0f, 0.0f, own.w};
        }
        if (amounts[k] && static_cast<std::size_t>(type) < amounts[k]->size())
            SetText((*amounts[k])[type], std::to_string(count));
        icon->SetActive(count > 0);
    }
}

// Offers a crate for watching a video only when the player owns no crates, has ad crates left, is
// past the unlock date and a rewarded video is ready. Any failed condition returns without
// touching the button, so this only ever turns it on.
void CMenuMain::checkFreeAdCrates() {
    const CGame& g = *page.game;
    const CSave* save = SaveOf(&g);
    if (!save || returnRewardCrateType != CRewardManager::TOTAL) return;
    if (!g.InventoryManager || g.InventoryManager->GetTotalCrates() != 0) return;
    if (save->AdCrates >= save->AdCratesMax) return;
    // The comparison is strict: a date equal to AdCrateUnlock is still too early.
    if (!g.NewsManager || !(g.NewsManager->TodaysDate() > save->AdCrateUnlock)) return;
    const auto* ads = world().GetSystem<engine::AdMediation>();
    if (!ads || !ads->IsVideoReady(kRewardedVideo)) return;
    SetShown(CrateAdButton, true);
}

namespace {
// Dotted decimal versions ("2.0.1"); none when a part is not a number.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    int value = 0;
    bool digits = false;
    for (const char c : text) {
        if (c == '.') {
            // A dot needs a number in front of it, so ".1" and "2..1" are refused.
            if (!digits) return std::nullopt;
            parts.push_back(value);
            value = 0;
            digits = false;
        } else if (c >= '0' && c <= '9' && value < 100000) {
            // The limit on value keeps the number within an int. A part of 99999 can still take
            // one more digit, giving at most 999999, and a digit after that is refused.
            value = value * 10 + (c - '0');
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    // Catches an empty text and a trailing dot, where the last part has no digits.
    if (!digits) return std::nullopt;
    parts.push_back(value);
    return parts;
}
}  // namespace

// Grants two rare crates the first time a newer build runs on an existing save. It compares the
// running version with the one in the save, records the running one and leaves the reward for the
// next opening to announce.
void CMenuMain::CheckFreeUpdateCrates() {
    CGame* g = page.game;
    CSave* save = SaveOf(g);
    if (!save) return;
    // The label's text is preferred, with the stored version as the fallback when there is no
    // label.
    const std::string running = BuildVersion ? BuildVersion->text() : buildVersion;
    const auto runningParts = ParseVersion(running);
    // A record from before versions were kept counts as older; one from a
    // newer build than this keeps its version, so going back and forth
    // between two builds never grants the crates twice.
    const auto savedParts = save->BuildVersion.empty()
                                ? std::optional<std::vector<int>>(std::vector<int>{})
                                : ParseVersion(save->BuildVersion);
    if (!runningParts) {
        engine::Log::Error("# # # UPDATE CRATES: the running version is not a version; none !!!");
        return;
    }
    // The parts are compared in order as numbers, so 1.9 is older than 1.10. A shorter version
    // that matches so far is the older one, so 2.0 to 2.0.0 counts as newer, and the empty list of
    // a save without a version is older than any.
    const bool newer = savedParts && *savedParts < *runningParts;
    if (!newer && savedParts && *runningParts < *savedParts) return;
    // Also reached when the versions are equal or the saved one cannot be read; then the running
    // version is recorded but nothing is granted.
    save->BuildVersion = running;
    // The version has been recorded by now, so a first-time player, or one with another reward
    // waiting, does not get these crates from a later call with the same build.
    if (!newer || save->FirstBasic || returnRewardCrateType != CRewardManager::TOTAL) return;
    returnRewardCrateType = CRewardManager::CRATE_RARE;
    SetShown(RewardReturnText, false);
    SetShown(RewardUpdateText, true);
    if (g->InventoryManager) g->InventoryManager->AddCratesOrPacks(CRewardManager::CRATE_RARE, 2);
    // Comes after the crates are added, so the count on the button includes them.
    UpdateCrateNotification();
    if (g->SaveManager) g->SaveManager->SaveGame();
}

void CMenuMain::updateShopNotification() {
    CMenuManager* menus = page.manager();
    const CMenuShop* shop = menus ? menus->menuShop.get() : nullptr;
    if (!shop) return;
    // Perk upgrades, outfits and tricks are summed together. With 7 unlocked and 4 purchased the
    // badge reads "3"; with nothing left to buy it reads "!..", and the badge is shown in both
    // cases.
    const int unlocked =
        shop->totalPerkUpgradesUnlocked + shop->totalOutfitsUnlocked + shop->totalTricksUnlocked;
    const int purchased =
        shop->totalPerkUpgradesPurchased + shop->totalOutfitsPurchased + shop->totalTricksPurchased;
    SetText(ShopNotificationText,
            unlocked > purchased ? std::to_string(unlocked - purchased) : std::string("!.."));
    SetShown(ShopNotification, true);
}

void CMenuMain::UpdateButtonStates() {
    const CGame* g = page.game;
    const CCareerManager* career = g ? g->CareerManager.get() : nullptr;
    const CSave* save = SaveOf(g);
    // Progress towards the next spot is shown only while the very last spot of the last city is
    // locked. Once that one is open, or when no career is loaded, the panel is hidden and its text
    // is left alone.
    bool lastSpotLocked = false;
    if (career && !career->Cities.empty() && !career->Cities.back().Spots.empty())
        lastSpotLocked = !career->Cities.back().Spots.back().Unlocked;
    if (lastSpotLocked && save) {
        const int city = career->NextSpotCityIndex;
        const int spot = career->NextSpotIndex;
        // The next-spot indices are checked against the tables before use, and a pair outside them
        // gives a cost of 0. With 3 checks and a cost of 10 the text reads "3/10".
        const bool known = city >= 0 && city < static_cast<int>(career->Cities.size()) &&
                           spot >= 0 && spot < static_cast<int>(career->Cities[city].Spots.size());
        const int cost = known ? career->Cities[city].Spots[spot].UnlockCost : 0;
        SetText(CareerButtonProgressText,
                std::to_string(save->CareerChecks) + "/" + std::to_string(cost));
    }
    SetShown(CareerButtonProgressCheck, lastSpotLocked);
    const int careerPercent = career ? career->GetCareerProgression() : 0;
    const int endlessPercent =
        g && g->EndlessManager ? g->EndlessManager->GetEndlessProgression() : 0;
    SetText(CareerButtonProgressionText, std::to_string(careerPercent) + "%");
    SetText(EndlessButtonProgressionText, std::to_string(endlessPercent) + "%");
}

void CMenuMain::loadLeaderboard() {
    CRewardManager* rewards = page.game ? page.game->RewardManager.get() : nullptr;
    if (!rewards) return;
    // Asks for the week's five best combos and hands over the name, score and indicator lists as
    // the rows to fill.
    rewards->LoadSocialLeaderboard(
        engine::LeaderboardStart::TopScores, engine::LeaderboardSpan::Weekly, CRewardManager::COMBO,
        kLeaderboardRows,
        CRewardManager::Rows(SocialLeaderboardNameTexts, SocialLeaderboardScoreTexts,
                             SocialLeaderboardIndicators));
}

// ---------------------------------------------------------------------------
// The countdown to the next daily challenge, on the wall clock

void CMenuMain::updateDailyChallengeTimer() {
    CGame& g = *page.game;
    const CSave* save = SaveOf(&g);
    // Runs before the dates are read, so that a change it makes to the challenge is reflected in
    // the countdown.
    if (g.RewardManager) g.RewardManager->UpdateDailyChallenge();
    const bool gotAll = g.RewardManager && g.RewardManager->GotAllLetterPickups();
    // With all letters collected the wait is for the next challenge to unlock; otherwise it is for
    // the current one to expire. Without a save the earlier date stays.
    if (save) waitingDate = gotAll ? save->DailyUnlock : save->DailyExpire;
    if (g.RewardManager) g.RewardManager->UpdateDailyChallengeProgressUI(dailyChallengeLetters);
}

void CMenuMain::updateCountdown() {
    engine::DateTime now = world().device().Now();
    // Once the date has passed, the challenge is refreshed and a new date taken. The clock is read
    // again so that the remaining time is measured from after the refresh.
    if (now > waitingDate) {
        updateDailyChallengeTimer();
        now = world().device().Now();
    }
    // Held at zero, so a date that is still in the past shows 00:00:00 and not a negative time.
    const engine::TimeSpan remaining = std::max(waitingDate - now, engine::TimeSpan());
    // Whole days are folded into the hours: 1 day, 2 hours, 5 minutes and 9 seconds reads
    // "26:05:09".
    const int hours = static_cast<int>(std::floor(remaining.TotalHours()));
    const int minutes = remaining.Minutes();
    const int seconds = remaining.Seconds();
    // Update calls this every frame while the menu is open, so the text is rebuilt only when a
    // displayed number has changed.
    if (hours == tHours && minutes == tMinutes && seconds == tSeconds) return;
    tHours = hours;
    tMinutes = minutes;
    tSeconds = seconds;
    SetText(DailyChallengeTimerAmount, fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds));
}

void CMenuMain::Update() {
    if (mainMenuState != MAINMENU_OPEN || !page.game) return;
    updateCountdown();
    page.game->DoGarbageCollect(false);
}

// ---------------------------------------------------------------------------
// Buttons

void CMenuMain::startRun(CGame::eGameMode mode) {
    // Practice mode sets this flag, so a normal run has to clear it or it would skip the entry
    // menus too.
    page.game->BypassEntryMenus = false;
    page.game->SetGameMode(mode);
    closeTo(CMenuFrontEnd::FRONTEND_OFF, CMenuManager::MENU_ENTRY);
}

void CMenuMain::btnCareer() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_STARTCAREER);
    startRun(CGame::MODE_CAREER);
}

void CMenuMain::btnEndless() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_STARTENDLESS);
    startRun(CGame::MODE_ENDLESS);
}

void CMenuMain::btnPracticeMode() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    CGame& g = *page.game;
    // Practice is a career run without a chosen spot: the entry menus are bypassed and both
    // indices are set to -1. Everything here, including the entry state to start from, must be in
    // place before closeTo, which finishes the hand-over before it returns.
    g.BypassEntryMenus = true;
    if (g.CareerManager) {
        g.CareerManager->CurrentCityIndex = -1;
        g.CareerManager->CurrentSpotIndex = -1;
    }
    g.SetGameMode(CGame::MODE_CAREER);
    if (CMenuManager* menus = page.manager()) menus->NextEntryState = CMenuEntry::ENTRY_RUNSTATS;
    closeTo(CMenuFrontEnd::FRONTEND_OFF, CMenuManager::MENU_ENTRY);
}

// Goes to the shop with whatever category was last set, unlike btnSkater, and is the one page
// button here that plays no sound of its own.
void CMenuMain::btnShop() {
    if (!accepts()) return;
    closeTo(CMenuFrontEnd::FRONTEND_SHOP);
}

void CMenuMain::btnSkater() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    CMenuManager* menus = page.manager();
    // The category is set before the shop is opened, so the shop can start on the outfits.
    if (menus && menus->menuShop) menus->menuShop->ShopCategory = CMenuShop::CAT_OUTFITS;
    closeTo(CMenuFrontEnd::FRONTEND_SHOP);
}

void CMenuMain::btnCrates() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    closeTo(CMenuFrontEnd::FRONTEND_CRATES);
}

void CMenuMain::btnAdCrate() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    closeTo(CMenuFrontEnd::FRONTEND_AD);
}

void CMenuMain::btnDaily() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    closeTo(CMenuFrontEnd::FRONTEND_DAILY);
}

void CMenuMain::btnRecords() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    closeTo(CMenuFrontEnd::FRONTEND_RECORDS);
}

void CMenuMain::btnLeaderboards() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // Both this button and btnRecords lead to the records page; the flag set beforehand is what
    // tells them apart.
    if (menuFrontEnd && menuFrontEnd->menuRecords)
        menuFrontEnd->menuRecords->RecordsSkipToLeaderboards = true;
    closeTo(CMenuFrontEnd::FRONTEND_RECORDS);
}

void CMenuMain::Settings() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    closeTo(CMenuFrontEnd::FRONTEND_SETTINGS);
}

void CMenuMain::btnControls() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // The controls page opens on its own state while the main menu stays in MAINMENU_OPEN, so no
    // destination is stored and nothing is handed over.
    CMenuManager* menus = page.manager();
    if (menus && menus->menuControls)
        menus->menuControls->SetState(CMenuControls::CONTROLS_OPENING);
}

void CMenuMain::btnOpenMotd() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    SetShown(MotdPanel, true);
    // The header is hidden while the message is up, and btnCloseMotd is what brings it back. The
    // menu's state does not change, so the countdown keeps running behind the panel.
    if (page.header) page.header->gameObject().SetActive(false);
}

void CMenuMain::btnCloseMotd() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    SetShown(MotdPanel, false);
    if (page.header) page.header->gameObject().SetActive(true);
}

void CMenuMain::btnCloseReward() {
    if (!accepts()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // Only the panel goes away; the waiting reward was already cleared when the panel was shown.
    SetShown(RewardPanel, false);
}

// Without an analytics system the event is dropped silently, so callers need no check.
void CMenuMain::sendEvent(const char* name) const {
    if (auto* analytics = world().GetSystem<engine::Analytics>()) analytics->LogEvent(name);
}

// Shared by the link buttons. The address is looked up by its settings key, and a null event name
// means that the visit is not reported.
void CMenuMain::openLink(const char* settingsKey, const char* analyticsEvent) {
    // The settings page calls these too, while the main menu is off.
    if (page.InLoad()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    WebLinks::Open(world(), settingsKey);
    if (analyticsEvent) sendEvent(analyticsEvent);
}

void CMenuMain::btnFeedback() {
    openLink("web.feedbackSurvey", nullptr);
}
void CMenuMain::btnYouTube() {
    openLink("web.youtube", "social_youtube");
}
void CMenuMain::btnFacebook() {
    openLink("web.facebook", "social_facebook");
}
void CMenuMain::btnTwitter() {
    openLink("web.twitter", "social_twitter");
}
void CMenuMain::btnDiscord() {
    openLink("web.discord", nullptr);
}
void CMenuMain::btnInstagram() {
    openLink("web.instagram", nullptr);
}
void CMenuMain::btnZandrel() {
    openLink("web.zandrel", nullptr);
}

// Serves the settings page as well as the main menu, so it checks only for a load and not for the
// open state. The argument changes nothing but the source named in the analytics event.
void CMenuMain::btnMoreGames(bool fromMainMenu) {
    if (page.InLoad()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    CGame& g = *page.game;
    if (CSave* save = SaveOf(&g)) {
        // Saved at once, because this flag is what keeps the badge from returning at later
        // openings.
        save->MoreGamesClicked = true;
        SetShown(MoreGamesNotifyObject, false);
        if (g.SaveManager) g.SaveManager->SaveGame();
    }
    if (VantorCrossPromo* promo = VantorCrossPromo::Instance()) promo->ShowMoreGames(0.1f);
    if (auto* analytics = world().GetSystem<engine::Analytics>()) {
        analytics->LogEvent("more_games_open",
                            {{"navigation_source", fromMainMenu ? "Main Menu" : "Settings Menu"}});
    }
}

// ---------------------------------------------------------------------------
// The offerwall

void CMenuMain::btnShowOfferWall() {
    if (!accepts()) return;
    auto* offerwall = world().GetSystem<engine::Offerwall>();
    if (!offerwall || !offerwall->IsConnected()) return;
    CGame& g = *page.game;
    // The placement is created on the first press and kept in the game for later ones. That press
    // also requests the content, so if it is not ready yet the method returns quietly and a later
    // press can show it.
    if (!g.offerwallPlacement) {
        g.offerwallPlacement = offerwall->CreatePlacement(kOfferwallPlacement);
        offerwall->RequestContent(*g.offerwallPlacement);
    }
    if (!offerwall->IsContentReady(*g.offerwallPlacement)) return;
    sendEvent("offerwall_open");
    offerwall->ShowContent(*g.offerwallPlacement);
    // Requests fresh content right after showing, so that the next press has something to show.
    offerwall->RequestContent(*g.offerwallPlacement);
}

void CMenuMain::OfferwallAdCreditedEvent(const std::string& itemId, int quantity) {
    // An empty balance is a normal report, so it is passed over without an error.
    if (quantity == 0) return;
    // The item must match exactly and the quantity must lie between 1 and maxOfferwallCredit, the
    // limit included. Anything else is logged and left on the offerwall's balance, since no spend
    // is asked for.
    if (itemId != offerwallItemId || quantity < 0 || quantity > maxOfferwallCredit) {
        engine::Log::Errorf(
            "# # # OFFERWALL: a balance of {} of an item that is not {}, or out of range; nothing "
            "credited !!!",
            quantity, offerwallItemId);
        return;
    }
    auto* offerwall = world().GetSystem<engine::Offerwall>();
    if (!offerwall) return;
    // Coins are banked only once the offerwall has taken the same quantity
    // of the same item off its balance, so a spend that fails pays nothing.
    offerwall->SpendCurrency(quantity, [self = engine::Ref<CMenuMain>(*this), itemId, quantity](
                                           bool spent, const std::string& spentItem, int spentQty) {
        CMenuMain* menu = self.get();
        if (!menu) return;
        // The answer must repeat the item and the full quantity. If 50 were asked for and 40
        // confirmed, nothing would be credited.
        if (!spent || spentItem != itemId || spentQty != quantity) {
            engine::Log::Errorf(
                "# # # OFFERWALL: the spend of {} was not confirmed as asked; nothing credited !!!",
                quantity);
            return;
        }
        CGame* g = menu->page.game;
        if (!g || !g->InventoryManager) return;
        g->InventoryManager->AddCoins(quantity);
        // Saved immediately, as the offerwall has already taken the quantity off its own balance
        // and the coins now exist only here.
        if (g->SaveManager) g->SaveManager->SaveGame();
    });
}

// ---------------------------------------------------------------------------
// The outfit tag test (development builds only)

#ifdef ZANDREL_DEVELOPER_MENU
void CMenuMain::CasTagTest(const std::string& scoreTag) {
    CGame* g = page.game;
    if (scoreTag.empty() || !g || !g->CasManager || !g->CasTagTest) return;
    CCasManager& cas = *g->CasManager;
    // Whatever stands before the first comma is ignored; the fields after it belong to the outfit
    // parts in order. For "900,3,0" part 0 gets item 3 and part 1 gets item 0. A tag without a
    // comma changes no part.
    std::size_t start = scoreTag.find(',');
    for (int part = 0; part < CCasManager::MAX_CAS_PARTS && start != std::string::npos; ++part) {
        const std::size_t end = scoreTag.find(',', start + 1);
        const std::string_view field = std::string_view(scoreTag).substr(
            start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        // Moves on before the field is checked, so a bad field costs only its own part. After the
        // last field this is npos, which ends the loop.
        start = end;
        int index = -1;
        const auto [ptr, error] = std::from_chars(field.data(), field.data() + field.size(), index);
        const CCasManager::ItemList* items = cas.Items(static_cast<CCasManager::eCasParts>(part));
        // The whole field has to be a number, so "3x" is refused, and the index must point at an
        // existing item of that part.
        if (error != std::errc() || ptr != field.data() + field.size() || !items || index < 0 ||
            index >= static_cast<int>(items->size()) || !(*items)[index]) {
            engine::Log::Errorf("CasTagTest(): field {} is no item of its part; skipped", part + 1);
            continue;
        }
        cas.SetItem((*items)[index].get(), *g->CasTagTest, false, false);
    }
    // Shown even when fields were skipped; those parts simply keep what they had.
    g->CasTagTest->gameObject().SetActive(true);
}
#endif

}  // namespace zandrel
