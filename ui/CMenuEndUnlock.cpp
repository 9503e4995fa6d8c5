/*
 * Plays out the rewards queued during a run, one line a pass. Opening the page starts a pass,
 * which takes the next line from the career or endless queue and either applies it without a card
 * or shows a card that waits for its button. Both ways lead through closing to closed, which hands
 * over to the next end or pause page; by default that is this page again, so passes repeat until
 * the queue is empty. The finish then saves and chooses where the player goes, which Update
 * carries out after a wait, except on a retry, which moves on at once.
 */
#include "ui/CMenuEndUnlock.h"

#include <algorithm>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/achievements/CAchievement.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CUnlock.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuShop.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/UIPopScale.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

ZANDREL_NAME_OF(CMenuEndUnlock, eUnlockState, ZANDREL_UNLOCK_STATES)

namespace {

using U = CUnlock;
using E = CMenuEndUnlock;
using M = CSoundManager;
constexpr auto SetShown = &CMenuPage::SetShown;

// The lines shown as a card: its title, its picture and the sound of its button.
struct CardRow {
    CUnlock::eUnlockType kind;
    const char* title;
    // A pointer to a member, not to a part, so one constant table serves any instance; showCard
    // resolves it with this->*.
    CMenuEndUnlock::Part CMenuEndUnlock::*picture;
    CSoundManager::eMenuSound sound;
};

// clang-format off
constexpr CardRow kCards[] = {
    {U::UNLOCK_ADCOINSMALL,    "Ad Reward!",                 &E::coinsButton,                M::TAKE_COINS},
    {U::UNLOCK_ADCOINMEDIUM,   "Ad Reward!",                 &E::adCoinsMediumButton,        M::TAKE_COINS},
    {U::UNLOCK_ADCOINLARGE,    "Ad Reward!",                 &E::adCoinsLargeButton,         M::TAKE_COINS},
    {U::UNLOCK_ADCOINXLARGE,   "Ad Reward!",                 &E::adCoinsXLargeButton,        M::TAKE_COINS},
    {U::UNLOCK_ADCOINXXLARGE,  "Ad Reward!",                 &E::adCoinsXXLargeButton,       M::TAKE_COINS},
    {U::UNLOCK_ADCOINXXXLARGE, "Ad Reward!",                 &E::adCoinsXXXLargeButton,      M::TAKE_COINS},
    {U::UNLOCK_ADDRINKSINGLE,  "Ad Reward!",                 &E::drinksButton,               M::TAKE_DRINKS},
    {U::UNLOCK_ADDRINKSMALL,   "Ad Reward!",                 &E::adDrinksSmallButton,        M::TAKE_DRINKS},
    {U::UNLOCK_ADDRINKMEDIUM,  "Ad Reward!",                 &E::adDrinksMediumButton,       M::TAKE_DRINKS},
    {U::UNLOCK_ADCRATECOMMON,  "Ad Reward!",                 &E::commonCrateButton,          M::CRATE_COMMONOPEN},
    {U::UNLOCK_ADCRATERARE,    "Ad Reward!",                 &E::rareCrateButton,            M::CRATE_RAREOPEN},
    {U::UNLOCK_ADCRATEEPIC,    "Ad Reward!",                 &E::earnedEpicCrateButton,      M::CRATE_EPICOPEN},
    {U::UNLOCK_COIN,           "Found Coins",                &E::coinsButton,                M::TAKE_COINS},
    {U::UNLOCK_CAREERSPOT,     "Unlocked New Career Level",  &E::unlockedCareerSpotButton,   M::TAKE_SPOT},
    {U::UNLOCK_ENDLESSLAYER,   "Unlocked New Area",          &E::unlockedEndlessLayerButton, M::TAKE_CITY},
    {U::UNLOCK_ENDLESSPIECE,   "New Endless Skate Spot",     &E::unlockedEndlessPieceButton, M::BTN_ACCEPT},
    {U::UNLOCK_GOTNEWGOALS,    "New Goals",                  &E::gotNewGoalsButton,          M::BTN_ACCEPT},
};
// clang-format on

const CardRow* CardOf(CUnlock::eUnlockType kind) {
    // Takes the first row of that kind, so a second row for the same kind would never be reached.
    // Null means the line has no card.
    const auto* row = std::find_if(std::begin(kCards), std::end(kCards),
                                   [kind](const CardRow& r) { return r.kind == kind; });
    return row == std::end(kCards) ? nullptr : row;
}

// The pictures, hidden at the start of every pass.
constexpr CMenuEndUnlock::Part CMenuEndUnlock::*kPictures[] = {
    &E::highScoreButton,
    &E::highComboButton,
    &E::highDistanceButton,
    &E::coinsButton,
    &E::doubledCoinsPanel,
    &E::DCDayPanel,
    &E::adCoinsMediumButton,
    &E::adCoinsLargeButton,
    &E::adCoinsXLargeButton,
    &E::adCoinsXXLargeButton,
    &E::adCoinsXXXLargeButton,
    &E::drinksButton,
    &E::adDrinksSmallButton,
    &E::adDrinksMediumButton,
    &E::commonCrateButton,
    &E::rareCrateButton,
    &E::dailyChallengeButton,
    &E::beatCareerGoalsButton,
    &E::beatCareerGoalTierButton,
    &E::unlockedBonusGoalsButton,
    &E::unlockedCareerSpotButton,
    &E::unlockedEndlessTierButton,
    &E::unlockedEndlessLayerButton,
    &E::unlockedEndlessPieceButton,
    &E::beatEndlessGoalsButton,
    &E::earnedEpicCrateButton,
    &E::gotNewGoalsButton,
    &E::unlocksDoneContinuingPanel,
};

// In these contexts the finish goes back to the HUD instead of ending the run, and a found-coins
// line is taken without its card.
bool RunGoesOn(CGame::eContinueContext context) {
    return context == CGame::GETREWARDS || context == CGame::DRINK || context == CGame::AD;
}

void ShowLabel(const engine::Ref<engine::UiText>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

}  // namespace

void CMenuEndUnlock::Initialize(CGame& g, CMenuEnd& end, CMenuHeader* menuHeader,
                                CMenuFooter* menuFooter, engine::SceneObject* backdrop) {
    // Binding comes first because SetState(UNLOCK_OFF) below already works on the bound header,
    // backdrop and root.
    page.Bind(g, gameObject(), menuHeader, backdrop, menuFooter);
    menuEnd = &end;
    if (UnlockButton) {
        UnlockButton->AddListener([self = engine::Ref<CMenuEndUnlock>(this)] {
            if (CMenuEndUnlock* s = self.get()) s->btnOk();
        });
    }
    SetState(UNLOCK_OFF);
}

// One call can run a whole chain: closing calls closed, closed can make CMenuEnd open this page
// again, and opening starts another pass. When such an inner call returns, unlockState,
// CurrentUnlock and the next pages may belong to a later line, so no work on the old line may
// follow it. Silent lines in a row nest one level deeper each.
void CMenuEndUnlock::SetState(eUnlockState state) {
    unlockStatePrevious = unlockState;
    unlockState = state;
    engine::TraceCall(*this, "CMenuEndUnlock::SetState({})", NameOf(state));
    CMenuManager* menus = page.manager();
    switch (state) {
        case UNLOCK_OPENING:
            pass();
            break;
        case UNLOCK_OPEN:
            page.Show();
            // The open state has two uses: finish() enters it with the flag set, for a timed wait
            // without a card, and showCard() with it clear, for a card that waits for its button.
            if (finishedUnlocksDoAutoClose) {
                if (page.game) page.game->DoGarbageCollect(true);
                // In practice the route is taken on the next frame.
                closeTime = practice() ? -1.0 : now() + routeWaitSeconds;
            } else {
                SetShown(UnlockPanel, true);
                if (UnlockButton) UnlockButton->interactable = true;
            }
            break;
        case UNLOCK_CLOSING:
            if (page.header) page.header->SetState(CMenuHeader::HEADER_CLOSING);
            SetState(UNLOCK_CLOSED);
            break;
        case UNLOCK_CLOSED:
            if (!menus || !page.game) break;
            // The page serves both the pause screens and the end screens: GETREWARDS hands over to
            // the pause side, every other context to the end side.
            if (page.game->ContinueContext() == CGame::GETREWARDS) {
                if (menus->menuPause) menus->menuPause->SetState(page.nextPauseState);
            } else if (menus->menuEnd) {
                menus->menuEnd->SetState(page.nextEndState);
            }
            break;
        case UNLOCK_OFF:
            SetShown(page.backdrop, false);
            if (page.header) page.header->SetState(CMenuHeader::HEADER_OFF);
            SetShown(page.root, false);
            break;
    }
}

// ---------------------------------------------------------------------------
// A pass

void CMenuEndUnlock::pass() {
    // These flags outlive a pass. A hidAll left set would keep the next card's panel from hiding
    // on time, and a finishedUnlocksDoAutoClose left from an earlier finish would make a new card
    // route on by itself with its button ignored.
    hidAll = false;
    finishedUnlocksDoAutoClose = false;
    doClose = false;
    if (!hasQueued()) return finish();
    SetShown(page.backdrop, page.IncludeBackdrop);
    if (page.header) {
        page.header->Setup(page.Term("ScriptMisc/Rewards"), false, false);
        page.header->SetState(CMenuHeader::HEADER_OPENING);
    }
    hideCards();
    CurrentUnlock = takeNext();
    // A queue that said it had a line and gave none is as good as empty.
    if (!CurrentUnlock) return finish();
    page.PlayMenuSound(CSoundManager::SHOW_UNLOCK);
    unlockSound = CSoundManager::BTN_ACCEPT;
    ShowLabel(UnlockTypeName, true);
    ShowLabel(UnlockItemName, true);
    // By default the way leads back to this page for another pass. This has to be set before
    // applySilently, which overrides it for crates and daily challenges.
    page.nextEndState = CMenuEnd::END_UNLOCK;
    page.nextPauseState = CMenuPause::PAUSE_UNLOCK;
    const CUnlock& line = *CurrentUnlock;
    // Closing may run a nested pass that replaces CurrentUnlock, and `line` refers to the object
    // it holds, so `line` must not be used after this.
    if (applySilently(line)) return SetState(UNLOCK_CLOSING);
    showCard(line);
}

void CMenuEndUnlock::hideCards() {
    // A picture named in kCards but missing from kPictures would stay on under the cards that
    // follow.
    for (auto picture : kPictures)
        SetShown(this->*picture, false);
    SetShown(newGoal01, false);
    SetShown(newGoal02, false);
    SetShown(newGoal03, false);
}

void CMenuEndUnlock::showCard(const CUnlock& line) {
    const CardRow* row = CardOf(line.UnlockType);
    if (!row) return SetState(UNLOCK_CLOSING);
    CMenuPage::SetText(UnlockTypeName, row->title);
    SetShown(this->*row->picture, true);
    unlockSound = row->sound;
    if (line.UnlockType == CUnlock::UNLOCK_COIN) {
        // End-of-run coins are always doubled; a double-coin day doubles them again.
        SetShown(doubledCoinsPanel, true);
        SetShown(DCDayPanel, page.game && page.game->IsDCDayToday());
    } else if (line.UnlockType == CUnlock::UNLOCK_GOTNEWGOALS) {
        // TierNumber sets the marks: 1 shows only the second, 2 the first and second, 3 all three.
        SetShown(newGoal01, line.TierNumber > 1);
        SetShown(newGoal02, true);
        SetShown(newGoal03, line.TierNumber == 3);
    }
    CMenuPage::SetText(UnlockItemName, line.Text);
    if (page.footer) page.footer->SetState(CMenuFooter::FOOTER_OFF);
    SetState(UNLOCK_OPEN);
}

bool CMenuEndUnlock::applySilently(const CUnlock& line) {
    CGame* game = page.game;
    CRewardManager* rewards = game ? game->RewardManager.get() : nullptr;
    CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // True means the line is dealt with and the pass closes at once; false means it needs a card.
    // The ad crates have cards, so they reach the default, get false, and have their crate granted
    // in btnOk.
    switch (line.UnlockType) {
        case CUnlock::UNLOCK_ENDLESSTIERREACHED: {
            // A record never goes down: a lower tier reached later leaves it.
            if (save) save->RecordTier = std::max(save->RecordTier, line.TierNumber);
            const int tier = line.TierNumber;
            // Relies on the ENDLESSTIER members following one another: tier 2 gives ENDLESSTIER2
            // itself and tier 5 the member three after it. Tiers outside 2 to 5 still count for
            // the record but report nothing.
            if (rewards && tier >= 2 && tier <= 5)
                rewards->UpdateSocialAchievement(static_cast<CRewardManager::eSocialAchievement>(
                    CRewardManager::ENDLESSTIER2 + tier - 2));
            return true;
        }
        case CUnlock::UNLOCK_COIN:
            return game && RunGoesOn(game->ContinueContext());
        case CUnlock::UNLOCK_FOUNDCOMMONCRATE:
            gotCommonCrate();
            return true;
        case CUnlock::UNLOCK_FOUNDRARECRATE:
            gotRareCrate();
            return true;
        case CUnlock::UNLOCK_FOUNDEPICCRATE:
            gotEpicCrate();
            return true;
        case CUnlock::UNLOCK_BEATDAILYCHALLENGE:
            page.nextEndState = CMenuEnd::END_DAILYCHALLENGE;
            page.nextPauseState = CMenuPause::PAUSE_DAILYCHALLENGE;
            if (!rewards) return true;
            rewards->UpdateSocialAchievement(CRewardManager::DAILYSKATER);
            rewards->IncrementAchievement(CAchievement::DAILYCHALLENGES);
            // Sends one more than the saved count: 4 completed gives 5, and without a save it
            // sends 1.
            rewards->ReportSocialLeaderboard(CRewardManager::DAILYCHALLENGES,
                                             save ? save->CompletedDailyChallenges + 1 : 1);
            return true;
        case CUnlock::UNLOCK_EARNEDEPICCRATE:
            // Spends the checks, then falls through on purpose, since an earned crate is granted
            // just as one for a career goal tier is. This path does not use crateDetour, so the
            // crate is not counted among the pickups opened this run.
            earnedEpicCrate();
            [[fallthrough]];
        case CUnlock::UNLOCK_BEATCAREERGOALTIER:
            if (game && game->InventoryManager)
                game->InventoryManager->AddCratesOrPacks(CRewardManager::CRATE_EPIC, 1);
            if (CMenuManager* menus = page.manager(); menus && menus->menuCrate)
                menus->menuCrate->CrateType = CRewardManager::CRATE_EPIC;
            page.nextEndState = CMenuEnd::END_CRATE;
            page.nextPauseState = CMenuPause::PAUSE_CRATE;
            if (rewards) rewards->UpdateSocialAchievement(CRewardManager::CRATEMASTER);
            return true;
        default:
            // A kind with a row in kCards gets its card; one with neither a case above nor a row
            // is passed over, so it cannot hold up the queue.
            return CardOf(line.UnlockType) == nullptr;
    }
}

// The checks are spent when there are enough; the crate comes either way.
void CMenuEndUnlock::earnedEpicCrate() {
    CGame* game = page.game;
    CSave* save = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!save) return;
    const int checks = save->EndlessChecks;
    const int needed = CRewardManager::TokensToNextEpicCrate;
    // Only the full price is taken and the rest is kept: if the price were 10, 13 checks would
    // leave 3, and 9 would stay 9.
    if (checks < needed) return;
    save->EndlessChecks = checks - needed;
    if (game->RewardManager) game->RewardManager->UpdateTokensToNextEpicCrate(checks - needed);
}

void CMenuEndUnlock::gotCommonCrate() {
    crateDetour(CRewardManager::CRATE_COMMON);
    if (page.game && page.game->RewardManager)
        page.game->RewardManager->UpdateSocialAchievement(CRewardManager::COMMONER);
}

void CMenuEndUnlock::gotRareCrate() {
    crateDetour(CRewardManager::CRATE_RARE);
    if (page.game && page.game->RewardManager)
        page.game->RewardManager->UpdateSocialAchievement(CRewardManager::RAREFINDS);
}

void CMenuEndUnlock::gotEpicCrate() {
    crateDetour(CRewardManager::CRATE_EPIC);
}

// Through the inventory, so the crate badge counts the new crate.
void CMenuEndUnlock::crateDetour(CRewardManager::eCrateType type) {
    CGame* game = page.game;
    if (game && game->InventoryManager) game->InventoryManager->AddCratesOrPacks(type, 1);
    // The crate page gets its type here because CMenuEnd opens it without passing one.
    if (CMenuManager* menus = page.manager(); menus && menus->menuCrate)
        menus->menuCrate->CrateType = type;
    page.nextEndState = CMenuEnd::END_CRATE;
    page.nextPauseState = CMenuPause::PAUSE_CRATE;
    if (game && game->RewardManager) game->RewardManager->IncrementCratePickupsOpenedThisRun();
}

// ---------------------------------------------------------------------------
// The card's button and the waits

void CMenuEndUnlock::btnOk() {
    // A press counts only for a card still waiting. doClose stops a second press from granting an
    // ad crate twice while the card is on its way out.
    if (unlockState != UNLOCK_OPEN || finishedUnlocksDoAutoClose || doClose || !CurrentUnlock)
        return;
    page.PlayMenuSound(unlockSound);
    const CUnlock& line = *CurrentUnlock;
    CRewardManager* rewards = page.game ? page.game->RewardManager.get() : nullptr;
    switch (line.UnlockType) {
        case CUnlock::UNLOCK_ADCRATECOMMON:
            gotCommonCrate();
            break;
        case CUnlock::UNLOCK_ADCRATERARE:
            gotRareCrate();
            break;
        case CUnlock::UNLOCK_ADCRATEEPIC:
            gotEpicCrate();
            break;
        default:
            page.nextEndState = CMenuEnd::END_UNLOCK;
            page.nextPauseState = CMenuPause::PAUSE_UNLOCK;
            if (line.UnlockType == CUnlock::UNLOCK_ENDLESSLAYER && rewards) {
                if (line.TierIndex == 2)
                    rewards->UpdateSocialAchievement(CRewardManager::CAREERSUBWAYS);
                if (line.TierIndex == 3)
                    rewards->UpdateSocialAchievement(CRewardManager::CAREERROOFTOPS);
            }
            break;
    }
    if (UnlockFx) UnlockFx->Play();
    if (UnlockButton) UnlockButton->interactable = false;
    doClose = true;
    // The press does not close the card itself; Update does so once this time has passed, which
    // leaves the effect time to play.
    closeTime = now() + cardCloseSeconds;
}

void CMenuEndUnlock::Update() {
    if (unlockState != UNLOCK_OPEN) return;
    if (finishedUnlocksDoAutoClose) {
        if (now() > closeTime) routeOn();
        return;
    }
    if (!doClose) return;
    if (now() > closeTime) {
        doClose = false;
        // This may already have opened the next card with its own flags, so the hiding step below
        // must not run after it.
        SetState(UNLOCK_CLOSING);
        return;
    }
    // If the close took 1.0 s and the hide time were 0.3 s, the panel would go about 0.7 s after
    // the press and the page would close 0.3 s later. hidAll makes this happen once a card.
    if (!hidAll && closeTime - now() < cardHideSeconds) {
        hidAll = true;
        if (UnlockPop) UnlockPop->Stop();
        SetShown(UnlockPanel, false);
    }
}

// ---------------------------------------------------------------------------
// The finish

void CMenuEndUnlock::finish() {
    CGame* game = page.game;
    CMenuManager* menus = page.manager();
    finishedUnlocksDoAutoClose = true;
    closeTime = now() + holdSeconds;
    CurrentUnlock.reset();
    // The state is not open at this point, so after this return Update does nothing and no route
    // is taken.
    if (!game || !menus) return;
    if (game->RewardManager) game->RewardManager->UpdateAchievements();
    CSaveManager* saves = game->SaveManager.get();
    // Each branch calls this after OnContinue or OnEndUnlocks, so whatever those change in the
    // save is written too.
    auto saveWithCloudCopy = [saves] {
        if (!saves) return;
        saves->SaveGame();
        saves->DoCloudAction(CSaveManager::SAVE);
    };
    // Read before OnContinue and OnEndUnlocks, so the choice of route rests on the context the
    // finish began with.
    const CGame::eContinueContext context = game->ContinueContext();
    if (context == CGame::RETRY) {
        game->OnEndUnlocks();
        saveWithCloudCopy();
        // A retry has no wait: the flag is taken back and the page is not opened, which leaves
        // Update nothing to route.
        finishedUnlocksDoAutoClose = false;
        // The get-ready sheet follows at once and passes itself.
        menus->NextEntryState = CMenuEntry::ENTRY_RUNSTATS;
        menus->SetState(CMenuManager::MENU_ENTRY);
        return;
    }
    if (RunGoesOn(context)) {
        game->OnContinue();
        saveWithCloudCopy();
        allUnlocksDoneAction = CONTINUE;
    } else {
        game->OnEndUnlocks();
        saveWithCloudCopy();
        game->ReturnToSkateshop(false);
        const bool firstTraining = game->CareerManager && game->CareerManager->InFirstTrainingRun();
        const bool consumables =
            !menus->menuShop || menus->menuShop->ShopCategory == CMenuShop::CAT_CONSUMABLES;
        // First training and practice go to MAIN whatever the mode. Otherwise a career run goes to
        // SPOT if the shop is on consumables or there is no shop page, and to SHOP if it is on
        // another category; an endless run goes to SHOP either way.
        if (firstTraining || practice()) {
            allUnlocksDoneAction = MAIN;
        } else if (!career() || !consumables) {
            allUnlocksDoneAction = SHOP;
        } else {
            allUnlocksDoneAction = SPOT;
        }
    }
    SetShown(UnlockPanel, false);
    ShowLabel(UnlockTypeName, false);
    ShowLabel(UnlockItemName, false);
    if (page.header) page.header->SetState(CMenuHeader::HEADER_OFF);
    SetShown(page.backdrop, true);
    // The order counts: hideCards also hides unlocksDoneContinuingPanel, so that panel has to be
    // shown after it.
    hideCards();
    SetShown(unlocksDoneContinuingPanel, true);
    // With finishedUnlocksDoAutoClose set, opening starts the wait that ends in routeOn.
    SetState(UNLOCK_OPEN);
}

void CMenuEndUnlock::routeOn() {
    CMenuManager* menus = page.manager();
    if (!menus) return;
    engine::TraceCall(*this, "CMenuEndUnlock::routeOn({})", static_cast<int>(allUnlocksDoneAction));
    switch (allUnlocksDoneAction) {
        case CONTINUE:
            menus->SetState(CMenuManager::MENU_HUD);
            return;
        case MAIN:
            // The next state is set before the menu changes, so it is in place when the menu
            // opens; the entry route keeps the same order.
            menus->NextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
            menus->SetState(CMenuManager::MENU_FRONTEND);
            return;
        case SPOT:
            menus->NextEntryState = CMenuEntry::ENTRY_SPOT;
            menus->SetState(CMenuManager::MENU_ENTRY);
            return;
        case SHOP:
            menus->NextFrontEndState = CMenuFrontEnd::FRONTEND_SHOP;
            menus->SetState(CMenuManager::MENU_FRONTEND);
            return;
    }
}

// ---------------------------------------------------------------------------
// Words

bool CMenuEndUnlock::hasQueued() const {
    // Must pick the queue the same way as takeNext, where any mode but career counts as endless. A
    // missing game or manager reads as an empty queue, which sends the pass to the finish.
    const CGame* game = page.game;
    if (!game) return false;
    if (career()) return game->CareerManager && game->CareerManager->HasUnlocksUnlockedThisRun();
    return game->EndlessManager && game->EndlessManager->HasUnlocksUnlockedThisRun();
}

std::shared_ptr<CUnlock> CMenuEndUnlock::takeNext() {
    CGame* game = page.game;
    if (!game) return nullptr;
    if (career())
        return game->CareerManager ? game->CareerManager->GetNextUnlockUnlockedThisRun() : nullptr;
    return game->EndlessManager ? game->EndlessManager->GetNextUnlockUnlockedThisRun() : nullptr;
}

// closeTime is both set and tested against this clock, so the waits hold only while both sides use
// it.
double CMenuEndUnlock::now() const {
    return world().clock().preciseTime();
}

bool CMenuEndUnlock::career() const {
    return page.game && page.game->GameMode() == CGame::MODE_CAREER;
}

// Asks the career manager whatever the game mode is, so it does not depend on career().
bool CMenuEndUnlock::practice() const {
    return page.game && page.game->CareerManager && page.game->CareerManager->InPractice();
}

}  // namespace zandrel
