/*
 * Runs one statistics sheet as a small state machine that fills itself differently before a run,
 * on pause and at the run's end. SetState enters a state and performs its work at once: opening
 * fills the labels and panels from the game's managers, then either shows the sheet or passes
 * straight through it. Button handlers record where to go next in the page's next-state fields and
 * the game's continue context, then call SetState(RUNSTATS_CLOSING). Closing runs through to the
 * hand-over inside that same call, so whatever the next page reads has to be written before it.
 * Most managers are optional here: where one is missing, its labels fall back to zero or are left
 * alone.
 */
#include "ui/CMenuRunStats.h"

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuControls.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuGoalsItem.h"
#include "ui/CMenuHeader.h"

namespace zandrel {

ZANDREL_NAME_OF(CMenuRunStats, eRunStatsState, ZANDREL_RUNSTATS_STATES)

namespace {

// Pointers to static members of CMenuPage, so the code below can call them like free functions.
constexpr auto SetShown = &CMenuPage::SetShown;
constexpr auto SetText = &CMenuPage::SetText;

const engine::Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Vector4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};
const engine::Vector4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kTimeWarningSeconds = 5.0f;  // s left below which the clock reads yellow

// "{0:0,0}" from 10 up, plain below.
std::string Grouped(int value) {
    return engine::FormatCount(value);
}

// A label is switched through the scene object that carries it, which hides its text without
// changing it. Unset labels are skipped.
void ShowLabel(const engine::Ref<engine::UiText>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

void Play(const std::vector<engine::Ref<engine::ParticleSystem>>& effects) {
    for (const auto& fx : effects) {
        if (fx) fx->Play();
    }
}

}  // namespace

// Binds the page first, because the closing SetState(RUNSTATS_OFF) already hides it through that
// binding. Buttons that the template leaves unset are skipped, so a layout may omit some of them.
void CMenuRunStats::Initialize(CGame& g, CMenuEntry* entry, CMenuPause* pause, CMenuEnd* end,
                               CMenuHeader* menuHeader, engine::SceneObject* backdrop) {
    // The footer's OK is the get-ready sheet's; the footer closes with the page.
    CMenuFooter* footer = g.MenuManager ? g.MenuManager->menuFooter.get() : nullptr;
    page.Bind(g, gameObject(), menuHeader, backdrop, footer);
    menuEntry = entry;
    menuPause = pause;
    menuEnd = end;
    // They start at the first member of each enum; only buttons write them.
    page.nextMenuState = CMenuManager::MENU_LOADING;
    page.nextEntryState = CMenuEntry::ENTRY_SPOT;
    page.nextPauseState = CMenuPause::PAUSE_RUNSTATS;
    page.nextEndState = CMenuEnd::END_RUNSTATS;
    using S = CMenuRunStats;
    // clang-format off
    const std::pair<Button, void (S::*)()> buttons[] = {
        {OkButton,            &S::btnOk},
        {BackButton,          &S::Back},
        {ResumeButton,        &S::Back},
        {SettingsButton,      &S::btnSettings},
        {ControlsButton,      &S::btnControls},
        {EndRunButton,        &S::btnEndRun},
        {RetryButton,         &S::btnRetry},
        {ConfirmEndRunButton, &S::btnConfirmEndRun},
        {CancelEndRunButton,  &S::btnCancelEndRun},
        {ContinueButton,      &S::btnContinue},
        {WatchAdButton,       &S::btnWatchAd},
        {NextButton,          &S::btnNext},
        {BailNextButton,      &S::btnNext},
        {FinishRetryButton,   &S::btnRetry},
        {TrainingNextButton,  &S::btnNext},
        {BuyRegenGoalsButton, &S::btnBuyRegenEndlessGoals},
        {RegenGoalsButton,    &S::btnWatchAdRegenEndlessGoals},
    };
    // clang-format on
    const engine::Ref<CMenuRunStats> self = this;
    // Several buttons share a handler: the three next buttons all end in btnNext, and both retry
    // buttons in btnRetry. The listener looks the sheet up through its reference on each press and
    // does nothing if it is gone.
    for (const auto& [button, handler] : buttons) {
        if (!button) continue;
        button->AddListener([self, h = handler] {
            if (CMenuRunStats* s = self.get()) (s->*h)();
        });
    }
    // The button's place in the list is the zero-based tier it selects. The third button passes 2,
    // which the sheet then displays as tier 3.
    for (std::size_t tier = 0; tier < CareerTierButtons.size(); ++tier) {
        if (!CareerTierButtons[tier]) continue;
        CareerTierButtons[tier]->AddListener([self, tier] {
            if (CMenuRunStats* s = self.get()) s->btnSetCareerTier(static_cast<int>(tier));
        });
    }
    // A goal row handles its own purchase; the sheet only connects the row's button to it.
    for (const auto& row : goalItems) {
        if (row && row->BuyButton) {
            row->BuyButton->AddListener([r = row] {
                if (CMenuGoalsItem* item = r.get()) item->btnBuy();
            });
        }
    }
    SetState(RUNSTATS_OFF);
}

// ---------------------------------------------------------------------------
// The page's machine

void CMenuRunStats::SetState(eRunStatsState state) {
    // Both fields are written before the state's work, since that work may call SetState again. A
    // retry, for example, goes from OPENING to CLOSING to CLOSED within one outer call, so a
    // caller must not assume that the state it asked for is still current on return.
    runStatsStatePrevious = runStatsState;
    runStatsState = state;
    engine::TraceCall(*this, "CMenuRunStats::SetState({})", NameOf(state));
    switch (state) {
        case RUNSTATS_OPENING:
            open();
            break;
        case RUNSTATS_OPEN:
            // The page is shown here and not in open(), so a sheet that passes straight through
            // for a retry, a quit or a bypass skips this call.
            page.Show();
            if (menuState() == CMenuManager::MENU_END && EndContext == BAILED) {
                // This has to wait for RUNSTATS_OPEN: the handlers it calls return early unless
                // IsOpen() holds. They may close the sheet again before this case ends.
                carryOutBailChoice();
            } else if (menuState() == CMenuManager::MENU_PAUSE && page.game) {
                page.game->DoGarbageCollect(true);
            }
            break;
        case RUNSTATS_CLOSING:
            // Closing waits for no animation; the closed state follows immediately.
            page.CloseBars();
            SetState(RUNSTATS_CLOSED);
            break;
        case RUNSTATS_CLOSED:
            closed();
            break;
        case RUNSTATS_OFF:
            page.Hide();
            break;
    }
}

// Saving and the memory collection come before HandOver, so a spend made on this sheet is stored
// before another page takes over. The flag stays set until the next open() clears it. In menu
// states other than entry, pause and end there is nobody to hand over to.
void CMenuRunStats::closed() {
    CGame* game = page.game;
    if (saveOnExit && game && game->SaveManager) game->SaveManager->SaveGame();
    if (menuState() == CMenuManager::MENU_END && game) game->DoGarbageCollect(true);
    switch (menuState()) {
        case CMenuManager::MENU_ENTRY:
        case CMenuManager::MENU_PAUSE:
        case CMenuManager::MENU_END:
            page.HandOver();
            return;
        default:
            return;
    }
}

// The choice made on the HUD's bail panel; a drink that cannot be paid leaves the sheet up.
void CMenuRunStats::carryOutBailChoice() {
    // With NONE neither branch runs and the sheet waits for its own buttons.
    if (BailSkipContext == AD) {
        btnWatchAd();
    } else if (BailSkipContext == DRINK) {
        btnContinue();
    }
}

void CMenuRunStats::Update() {
    // While the end sheet is open, the skater is put back into its menu state whenever something
    // else has changed it. The comparison keeps SetState from being called again on every frame.
    if (!IsOpen() || menuState() != CMenuManager::MENU_END || !page.game) return;
    CSkater* skater = page.game->skater.get();
    if (skater && skater->SkaterState != CSkater::SKATER_MENU)
        skater->SetState(CSkater::SKATER_MENU);
}

// ---------------------------------------------------------------------------
// The opening

void CMenuRunStats::hideGroups() {
    // Gives each opening a clean start, so the fill methods only have to show the groups they
    // need. The retry sub-groups and the no-internet note are absent from the list because the
    // fill methods set them, shown or hidden, together with their parent group.
    SetShown(ConfirmQuit, false);
    SetShown(page.backdrop, page.IncludeBackdrop);
    for (const Part* group : {&ButtonsEntry, &ButtonsPause, &ButtonsBail, &ButtonsFinish,
                              &ButtonsFinishTraining, &RegenGoalsPanel, &SetCareerTierButtons})
        SetShown(*group, false);
}

// Fills the whole sheet while the state is still OPENING and decides only at the end, in handOn(),
// whether the player gets to see it. Clearing saveOnExit first keeps a spend from an earlier
// showing from causing another save.
void CMenuRunStats::open() {
    saveOnExit = false;
    hideGroups();
    const CSpot* spot =
        page.game && page.game->CareerManager ? page.game->CareerManager->CurrentSpot() : nullptr;
    SetShown(GoalsCompletePanel, career() && !practice() && spot && spot->Beaten);
    const bool training = trainingLevel();
    // A training level swaps the goal tier, score and collectable panels for the training panel.
    SetShown(GoalTierPanel, !training);
    SetShown(ScorePanel, !training);
    SetShown(CollectsPanel, !training);
    SetShown(TrainingPanel, training);
    const CMenuManager::eMenuState state = menuState();
    if (state == CMenuManager::MENU_ENTRY) {
        // fillEntry() comes before the bypass check because it also starts the run, which a
        // bypassed sheet needs too. The bypass applies to career only. The return matters: btnOk()
        // has already closed the sheet, and going on would open its bars again.
        fillEntry();
        // A bypassed sheet has handed on to the next page already.
        if (career() && bypass()) return btnOk();
    } else if (state == CMenuManager::MENU_PAUSE) {
        fillPause();
    } else if (state == CMenuManager::MENU_END) {
        fillEnd();
    }
    // The header opens after the fill methods, which have set it up for this context by then. The
    // footer is used by the get-ready sheet alone.
    if (page.header) page.header->SetState(CMenuHeader::HEADER_OPENING);
    if (state == CMenuManager::MENU_ENTRY && page.footer) {
        page.footer->Setup(false, true);
        page.footer->SetState(CMenuFooter::FOOTER_OPENING);
    }
    fillScore();
    fillModeBlock();
    SetText(CoinsFound, std::to_string(page.game && page.game->InventoryManager
                                           ? page.game->InventoryManager->RunCoins()
                                           : 0));
    UpdateDrinkItems();
    updateCrateItems();
    UpdateGoalItems();
    updateRecords();
    handOn();
}

// Two cases skip the sheet: a get-ready opening with RETRY pending, and an end opening after the
// player quit from pause. Both go through the ordinary button handler, which accepts the call
// although the sheet is not open. Everything else becomes RUNSTATS_OPEN.
void CMenuRunStats::handOn() {
    CGame* game = page.game;
    const CMenuManager::eMenuState state = menuState();
    if (state == CMenuManager::MENU_ENTRY && game && game->ContinueContext() == CGame::RETRY)
        return btnOk();
    if (state == CMenuManager::MENU_END && EndContext == QUIT) return btnNext();
    SetState(RUNSTATS_OPEN);
}

// Prepares the get-ready sheet and also starts the run through game->OnBeginRun(); Back() undoes
// that start with CancelRunStart(). New goals earned by an advert are drawn before the run start,
// which then keeps them.
void CMenuRunStats::fillEntry() {
    CGame* game = page.game;
    if (!game) return;
    const bool endless = !career();
    SetShown(ButtonsEntry, true);
    // PreScore, Score and PostScore read as one phrase around the number. Nothing precedes it
    // here, while the bail sheet builds "Continue with", the score and "Points?" from the same
    // three labels.
    SetText(PreScore, "");
    SetText(PostScore, page.Term("Goals/Points"));
    if (endless) {
        SetText(Title, page.Term("Goals/Get Ready"));
        SetShown(RegenGoalsPanel, true);
        SetText(RegenGoalsCostText, engine::format::Thousands(
                                        game->GoalManager ? game->GoalManager->GetRegenCost() : 0));
        auto* ads = world().GetSystem<engine::AdMediation>();
        // The advert button and the no-internet note are opposites, so the player sees a reason
        // when the button is disabled. Without an advert system the video counts as not ready.
        const bool videoReady = ads && ads->IsRewardedVideoReady(CMenuAd::kRewardedPlacement);
        if (RegenGoalsButton) RegenGoalsButton->interactable = videoReady;
        SetShown(RegenGoalsNoInternet, !videoReady);
    } else {
        SetText(Title, practice() ? page.Term("Practice")
                                  : spotPrefix() + " - " + page.Term("Goals/Get Ready"));
    }
    const CMenuManager* menus = page.manager();
    // New goals need both the request flag and an advert watched to its end. An advert finished
    // for another purpose therefore grants nothing here.
    const bool adFinished =
        menus && menus->menuAd && menus->menuAd->AdResultPrevious() == CMenuAd::Finished;
    if (returningFromWatchAdToRegenEndlessGoals && adFinished && game->GoalManager) {
        game->GoalManager->SetEndlessGoals();
        // The run start keeps the goals it drew; these replace them.
        game->GoalManager->OnBeginRun();
    }
    // Cleared even when the advert was not finished, so an abandoned request cannot be granted by
    // a later one.
    returningFromWatchAdToRegenEndlessGoals = false;
    game->OnBeginRun();
    if (page.header) page.header->Setup(page.Term(endless ? "Endless" : "Career"), false, true);
}

// In career the title carries the place, as in "City : Spot - Paused"; endless and practice show
// the paused text alone.
void CMenuRunStats::fillPause() {
    CGame* game = page.game;
    const bool endlessOrPractice = !career() || practice();
    const std::string paused = page.Term("ScriptMisc/Paused");
    SetText(Title, endlessOrPractice ? paused : spotPrefix() + " - " + paused);
    SetText(PreScore, page.Term("Goals/Score") + ":");
    SetText(PostScore, page.Term("Goals/Points"));
    SetShown(ButtonsPause, true);
    SetShown(ButtonsPauseRetry, !practice());
    if (page.header) page.header->Setup(std::string(), false, true);
    if (!game) return;
    game->SetMinimumTimeForAdEnd();
    // Drops any earlier continue decision, so from here on only a button pressed on this sheet
    // sets one.
    game->SetContinueContext(CGame::NONE);
}

// Two layouts: after a bail or when time runs out the sheet offers to continue, and after a finish
// or a quit it only reports the result. A quit is filled in as well, although handOn() then moves
// on without showing it.
void CMenuRunStats::fillEnd() {
    CGame* game = page.game;
    if (!game) return;
    if (page.header) page.header->Setup(std::string(), false, false);
    if (EndContext == BAILED || EndContext == TIMEENDED) {
        SetText(Title, EndContext == BAILED
                           ? game->bail.BailReasonText[game->bail.BailReason]
                           : spotPrefix() + " - " + page.Term("ScriptMisc/Out of Time"));
        SetText(PreScore, page.Term("ScriptMisc/Continue with"));
        SetText(PostScore, page.Term("Goals/Points") + "?");
        SetShown(ButtonsBail, true);
        // The bail itself marked the end of the measured stretch.
        if (EndContext == TIMEENDED) game->SetMinimumTimeForAdEnd();
        game->SetContinueContext(CGame::NONE);
        playBailSound();
        return;
    }
    std::string title = page.Term("ScriptMisc/Ended");
    if (career()) {
        // In career only FINISHED earns the finished wording, so a quit reads as ended. Endless
        // keeps the ended title set above in either case.
        const std::string how =
            page.Term(EndContext == FINISHED ? "ScriptMisc/Finished" : "ScriptMisc/Ended");
        title = (practice() ? page.Term("Practice") : spotPrefix()) + " - " + how;
    }
    SetText(Title, title);
    SetText(PreScore, page.Term("ScriptMisc/Scored"));
    SetText(PostScore, page.Term("Goals/Points"));
    // The first training run gets its own button group in place of the usual next and retry
    // choice.
    const bool firstTraining = game->CareerManager && game->CareerManager->InFirstTrainingRun();
    if (career() && firstTraining) {
        SetShown(ButtonsFinishTraining, true);
    } else {
        SetShown(ButtonsFinish, true);
        SetShown(ButtonsFinishRetry, !practice());
    }
    game->SetMinimumTimeForAdEnd();
    game->SetContinueContext(CGame::NONE);
}

// A bail plays its sound whenever a sound manager exists. A run out of time plays one only if the
// spot has a finish line that was not reached, so session spots stay silent.
void CMenuRunStats::playBailSound() {
    CGame* game = page.game;
    CSoundManager* sound = game ? game->SoundManager.get() : nullptr;
    if (!sound) return;
    if (EndContext == TIMEENDED) {
        const CCareerManager* careers = game->CareerManager.get();
        const CSpot* spot = careers ? careers->CurrentSpot() : nullptr;
        const bool missedLine =
            careers && !careers->HitFinishLine() && spot && spot->LevelType == CSpot::FINISHLINE;
        if (!missedLine) return;
    }
    // POSTBAILVO is for a sheet that waits for the player. When a drink or an advert was already
    // chosen on the HUD, the sheet is about to act on that choice and POSTBAIL is used.
    sound->SoundEvent(BailSkipContext == NONE ? CSoundManager::POSTBAILVO
                                              : CSoundManager::POSTBAIL);
}

void CMenuRunStats::fillScore() {
    CGame* game = page.game;
    const CScoreManager* score = game ? game->ScoreManager.get() : nullptr;
    // The get-ready sheet shows zeros instead of reading the score manager.
    if (menuState() == CMenuManager::MENU_ENTRY || !score) {
        SetText(Score, "0");
        SetText(CurrentScore, "0");
        SetText(CurrentCombo, "0");
        SetText(CurrentDistance, "0 m");
        return;
    }
    // Outside practice the combo still pending counts.
    const int shown =
        practice() ? score->Score() : score->Score() + score->BaseScore() * score->Multiplier();
    SetText(Score, Grouped(shown));
    if (page.header) SetText(page.header->Score, Grouped(shown));
    SetText(CurrentScore, Grouped(shown));
    SetText(CurrentCombo, Grouped(score->HighRunCombo()));
    // The distance is copied from the header's text and not worked out again, so the sheet repeats
    // exactly what the header shows.
    if (!career() && page.header && page.header->Distance)
        SetText(CurrentDistance, page.header->Distance->text());
}

// Endless shows the daily challenge and crate token panels, career the clock and the level type.
// The reward manager fills in the challenge letters itself.
void CMenuRunStats::fillModeBlock() {
    CGame* game = page.game;
    if (!game) return;
    const bool endless = !career();
    SetShown(DailyChallengePanel, endless);
    SetShown(TokensToNextEpicCratePanel, endless);
    SetShown(TimeRemainingPanel, !endless);
    if (endless) {
        if (game->RewardManager)
            game->RewardManager->UpdateDailyChallengeProgressUI(DailyChallengeLetters);
        return;
    }
    SetText(TimeRemaining, FormatTime(game->TimeRemaining()));
    if (TimeRemaining) {
        // Ended is tested first, because a clock that has run out is also below the warning limit.
        // With 4.2 s left the text is yellow; at exactly 5 s it is still white.
        TimeRemaining->color = game->TimeEnded()                             ? kRed
                               : game->TimeRemaining() < kTimeWarningSeconds ? kYellow
                                                                             : kWhite;
    }
    const CSpot* spot = game->CareerManager ? game->CareerManager->CurrentSpot() : nullptr;
    // Practice counts as a session whatever the spot's own type. Without a current spot the finish
    // line label is shown.
    const bool session = practice() || (spot && spot->LevelType == CSpot::SESSION);
    SetShown(LevelType, true);
    SetShown(LevelTypeSession, session);
    SetShown(LevelTypeFinishLine, !session);
}

std::string CMenuRunStats::FormatTime(float seconds) {
    // The fraction is cut off, not rounded: 65.9 s gives "01:05", and 0.8 s already reads "00:00".
    // Zero and negative times also give "00:00".
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    return engine::format::TwoDigits(whole / 60) + ":" + engine::format::TwoDigits(whole % 60);
}

// Shows the drinks held against a total, and swaps the two icons on whether any are held. At
// get-ready, career hides the amount and endless shows a fixed "0/1".
void CMenuRunStats::UpdateDrinkItems() {
    CGame* game = page.game;
    const CInventoryManager* inventory = game ? game->InventoryManager.get() : nullptr;
    const int n = inventory ? inventory->RunDrinks() : 0;
    SetShown(DrinkOff, n == 0);
    SetShown(DrinkOn, n != 0);
    const bool endless = !career();
    if (menuState() == CMenuManager::MENU_ENTRY) {
        if (!endless) return ShowLabel(DrinksAmount, false);
        SetText(DrinksAmount, "0/1");
        return ShowLabel(DrinksAmount, true);
    }
    const CRewardManager* rewards = game ? game->RewardManager.get() : nullptr;
    // Holding a drink gives "/1". Holding none gives "0/0" once a drink was collected this run,
    // since it has been used; otherwise career shows the number spawned, such as "0/2", and
    // endless "0/1".
    std::string of = "/1";
    if (n < 1 && rewards && rewards->GotDrinkThisRun()) {
        of = "/0";
    } else if (n < 1 && !endless) {
        of = "/" + std::to_string(rewards ? rewards->NumDrinksSpawned : 0);
    }
    SetText(DrinksAmount, std::to_string(n) + of);
    ShowLabel(DrinksAmount, true);
}

// The four icons exclude each other, because each is compared with the same best pickup. Without a
// reward manager the empty icon is shown and the count is hidden.
void CMenuRunStats::updateCrateItems() {
    CGame* game = page.game;
    const CRewardManager* rewards = game ? game->RewardManager.get() : nullptr;
    const CRewardManager::eRewardType best =
        rewards ? rewards->BestCratePickup() : CRewardManager::REWARD_NONE;
    SetShown(CrateOff, best == CRewardManager::REWARD_NONE);
    SetShown(CrateCommon, best == CRewardManager::REWARD_COMMONCRATE);
    SetShown(CrateRare, best == CRewardManager::REWARD_RARECRATE);
    SetShown(CrateEpic, best == CRewardManager::REWARD_EPICCRATE);
    if (menuState() == CMenuManager::MENU_ENTRY || !rewards) return ShowLabel(CratesAmount, false);
    // The total is what career spawned or what endless allows, less the crates already opened this
    // run. With 1 picked up, 3 possible and 1 opened the label reads "1/2".
    const int most = career() ? rewards->NumCratesSpawned : rewards->MaxCratePickupsThisRun();
    SetText(CratesAmount, std::to_string(rewards->CratesPickedUp()) + "/" +
                              std::to_string(most - rewards->CratePickupsOpenedThisRun()));
    ShowLabel(CratesAmount, true);
}

// Also called after goals change while the sheet is open, since the rows show new goals only once
// they are initialized again. Practice hides the goals behind their placeholder panel.
void CMenuRunStats::UpdateGoalItems() {
    CGame* game = page.game;
    if (!game) return;
    if (practice()) {
        SetText(GoalTierText, "");
        SetShown(GoalsPanel, false);
        SetShown(GoalsHiddenPanel, true);
    } else {
        // Tiers are stored from 0 and displayed from 1, so a stored 2 reads as 3. If no source is
        // available, the label shows tier 1.
        int tier = 0;
        if (!career() && game->GoalManager) {
            tier = game->GoalManager->EndlessGoalTier();
        } else if (const CSpot* spot =
                       game->CareerManager ? game->CareerManager->CurrentSpot() : nullptr) {
            tier = spot->GoalTier;
        }
        SetText(GoalTierText, page.Term("ScriptMisc/Goal Tier") + ": " + std::to_string(tier + 1));
        SetShown(GoalsPanel, true);
        SetShown(GoalsHiddenPanel, false);
    }
    if (!game->GoalManager) return;
    for (std::size_t i = 0; i < goalItems.size(); ++i) {
        // Each row is given its list position as goal index, so an unset row leaves a gap and the
        // later rows keep their numbers.
        if (goalItems[i]) goalItems[i]->Initialize(*game, *game->GoalManager, static_cast<int>(i));
    }
}

// The records come from three places: the score manager in endless, the save in practice and the
// current spot in career. The distance record belongs to endless alone.
void CMenuRunStats::updateRecords() {
    CGame* game = page.game;
    if (!game) return;
    SetShown(RecordsPanel, true);
    SetShown(RecordsDistancePanel, !career());
    if (!career()) {
        const CScoreManager* score = game->ScoreManager.get();
        if (!score) return;
        SetText(HighScore, Grouped(score->RecordScore()));
        SetText(HighCombo, Grouped(score->RecordCombo()));
        const int distance = score->RecordDistance();
        // One-digit distances are written plainly, as in "7 m"; from 10 the distance format is
        // used.
        SetText(HighDistance, distance > 9 ? engine::format::Distance(distance)
                                           : std::to_string(distance) + " m");
        return;
    }
    if (practice()) {
        const CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
        SetText(HighScore, Grouped(save ? save->RecordPracticeScore : 0));
        SetText(HighCombo, Grouped(save ? save->RecordPracticeCombo : 0));
        return;
    }
    const CSpot* spot = game->CareerManager ? game->CareerManager->CurrentSpot() : nullptr;
    SetText(HighScore, Grouped(spot ? spot->HighScore : 0));
    SetText(HighCombo, Grouped(spot ? spot->HighCombo : 0));
}

// One reward of any kind is enough, and a missing manager counts as having none to offer.
bool CMenuRunStats::hasRewards() const {
    const CGame* game = page.game;
    if (!game) return false;
    const CInventoryManager* inventory = game->InventoryManager.get();
    const CRewardManager* rewards = game->RewardManager.get();
    if (inventory && (inventory->RunCoins() > 0 || inventory->RunDrinks() > 0)) return true;
    if (rewards && (rewards->GotAllLettersThisRun() ||
                    rewards->BestCratePickup() != CRewardManager::REWARD_NONE))
        return true;
    return game->GoalManager && game->GoalManager->GoalsCompletedThisRun() > 0;
}

// ---------------------------------------------------------------------------
// The buttons

void CMenuRunStats::restoreTime() {
    // Called by the handlers that leave a stopped run, ahead of SetState(RUNSTATS_CLOSING), so
    // time is restored before the next page takes over.
    if (page.game && page.game->skater) page.game->skater->RestoreTime();
}

// Reached by a press on the open sheet, or directly from open() and handOn() while the sheet is
// still OPENING. The retry and bypass tests let those direct calls through.
void CMenuRunStats::btnOk() {
    CGame* game = page.game;
    if (!game) return;
    const bool retry = game->ContinueContext() == CGame::RETRY;
    if (!IsOpen() && !retry && !bypass()) return;
    engine::TraceCall(*this, "CMenuRunStats::btnOk");
    if (!bypass()) page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // The retry is used up here. If it stayed set, the next get-ready sheet would skip itself as
    // well.
    if (retry) game->SetContinueContext(CGame::NONE);
    page.nextEntryState = CMenuEntry::ENTRY_UPSELL;
    SetState(RUNSTATS_CLOSING);
}

// On pause this resumes the run. At get-ready it drops the run and returns to the spot page in
// career or to the front end in endless. On the end sheet it does nothing, so the player has to
// pick one of that sheet's buttons.
void CMenuRunStats::Back() {
    if (!IsOpen()) return;
    CGame* game = page.game;
    if (menuState() == CMenuManager::MENU_PAUSE) {
        page.PlayMenuSound(CSoundManager::BTN_RESUME);
        page.nextPauseState = CMenuPause::PAUSE_OFF;
        page.nextMenuState = CMenuManager::MENU_HUD;
        return SetState(RUNSTATS_CLOSING);
    }
    if (menuState() != CMenuManager::MENU_ENTRY) return;
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    // The run was never ridden: the next get-ready sheet starts a new one.
    if (game) game->CancelRunStart();
    if (career()) {
        page.nextEntryState = CMenuEntry::ENTRY_SPOT;
    } else {
        page.nextMenuState = CMenuManager::MENU_FRONTEND;
        page.nextEntryState = CMenuEntry::ENTRY_OFF;
    }
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::btnSettings() {
    if (!IsOpen()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    page.nextPauseState = CMenuPause::PAUSE_SETTINGS;
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::btnControls() {
    if (!IsOpen()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // The controls page opens while this sheet stays in RUNSTATS_OPEN, so no next state is needed.
    const CMenuManager* menus = page.manager();
    if (menus && menus->menuControls)
        menus->menuControls->SetState(CMenuControls::CONTROLS_OPENING);
}

void CMenuRunStats::btnEndRun() {
    if (!IsOpen()) return;
    page.PlayMenuSound(CSoundManager::BTN_ENDRUN);
    // Only asks for confirmation; the run goes on until btnConfirmEndRun().
    SetShown(ConfirmQuit, true);
}

void CMenuRunStats::btnCancelEndRun() {
    if (!IsOpen()) return;
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    SetShown(ConfirmQuit, false);
}

void CMenuRunStats::btnConfirmEndRun() {
    if (!IsOpen()) return;
    page.PlayMenuSound(CSoundManager::BTN_ENDRUN);
    // QUIT makes the end sheet pass itself over in handOn(), so the player does not see the
    // statistics a second time. It has to be in place before the closing call.
    EndContext = QUIT;
    page.nextMenuState = CMenuManager::MENU_END;
    page.nextPauseState = CMenuPause::PAUSE_OFF;
    restoreTime();
    SetState(RUNSTATS_CLOSING);
}

// The pause and finish retry buttons share this handler, so it writes targets for both the pause
// and the end switcher. The RETRY context later lets the get-ready sheet start the new run without
// another press.
void CMenuRunStats::btnRetry() {
    CGame* game = page.game;
    if (!IsOpen() || !game) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    game->SetContinueContext(CGame::RETRY);
    page.nextMenuState = CMenuManager::MENU_END;
    if (CMenuManager* menus = page.manager()) menus->NextEndState = CMenuEnd::END_AD;
    page.nextPauseState = CMenuPause::PAUSE_OFF;
    page.nextEndState = CMenuEnd::END_OFF;
    restoreTime();
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::btnContinue() {
    CGame* game = page.game;
    if (!IsOpen() || !game) return;
    // Practice and testing continue for free, and the short-circuit then leaves the inventory
    // untouched. Otherwise taking the drink is the last check, so nothing can refuse the continue
    // after it is paid. A failed payment returns before any sound or state change.
    const bool free = practice() || (game->CareerManager && game->CareerManager->IsTesting());
    if (!free && (!game->InventoryManager || !game->InventoryManager->TryUseDrink())) return;
    page.PlayMenuSound(CSoundManager::BUY_WITHDRINKS);
    game->SetContinueContext(CGame::DRINK);
    page.nextEndState = CMenuEnd::END_AD;
    saveOnExit = true;
    restoreTime();
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::btnWatchAd() {
    CGame* game = page.game;
    if (!IsOpen() || !game) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // Only records the choice and names the advert page as next; the advert is not started here.
    game->SetContinueContext(CGame::AD);
    page.nextEndState = CMenuEnd::END_AD;
    restoreTime();
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::btnNext() {
    CGame* game = page.game;
    if (!game) return;
    // After a quit, handOn() calls this while the sheet is still OPENING, so that case is let
    // through and stays silent.
    const bool quitting = menuState() == CMenuManager::MENU_END && EndContext == QUIT;
    if (!IsOpen() && !quitting) return;
    if (IsOpen()) page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    game->SetContinueContext(CGame::NONE);
    page.nextEndState = CMenuEnd::END_AD;
    restoreTime();
    SetState(RUNSTATS_CLOSING);
}

// Both managers are checked before paying, so coins are not taken without goals being drawn. The
// new set is then prepared for the run that has already begun, and the rows are refreshed before
// their effects play.
void CMenuRunStats::btnBuyRegenEndlessGoals() {
    CGame* game = page.game;
    if (!IsOpen() || !game || !game->GoalManager || !game->InventoryManager) return;
    const int price = game->GoalManager->GetRegenCost();
    if (!game->InventoryManager->TryBuy(price)) return;
    page.PlayMenuSound(CSoundManager::BUY_WITHCOINS);
    saveOnExit = true;
    game->GoalManager->SetEndlessGoals();
    game->GoalManager->OnBeginRun();
    UpdateGoalItems();
    Play(NewGoalItemFx);
}

void CMenuRunStats::btnWatchAdRegenEndlessGoals() {
    if (!IsOpen()) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // fillEntry() reads this flag when the sheet opens again after the advert, so it must be set
    // before the closing call hands over.
    returningFromWatchAdToRegenEndlessGoals = true;
    page.nextEntryState = CMenuEntry::ENTRY_AD;
    SetState(RUNSTATS_CLOSING);
}

void CMenuRunStats::btnSetCareerTier(int tier) {
    CGame* game = page.game;
    if (!IsOpen() || !game || !game->CareerManager) return;
    CSpot* spot = game->CareerManager->CurrentSpot();
    if (!spot) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // The tier goes to the live spot and, where there is one, to its save record, so the two stay
    // equal. The goals are started again for the new tier before the rows read them.
    spot->GoalTier = tier;
    if (spot->SaveSpot) spot->SaveSpot->GoalTier = tier;
    if (game->GoalManager) game->GoalManager->OnBeginRun();
    UpdateGoalItems();
}

// ---------------------------------------------------------------------------
// Words

CMenuManager::eMenuState CMenuRunStats::menuState() const {
    // Without a manager the state is MENU_OFF, which matches none of the entry, pause or end
    // branches.
    const CMenuManager* menus = page.manager();
    return menus ? menus->MenuState() : CMenuManager::MENU_OFF;
}

bool CMenuRunStats::career() const {
    // Also false without a game, and the rest of the sheet takes every false as endless.
    return page.game && page.game->GameMode() == CGame::MODE_CAREER;
}

bool CMenuRunStats::practice() const {
    return page.game && page.game->CareerManager && page.game->CareerManager->InPractice();
}

bool CMenuRunStats::trainingLevel() const {
    return page.game && page.game->CareerManager && page.game->CareerManager->InTrainingLevel();
}

bool CMenuRunStats::bypass() const {
    return page.game && page.game->BypassEntryMenus;
}

// Gives "City : Spot" for titles, or an empty string without a current spot. A city index outside
// the list, such as 3 with three cities, leaves the city name empty and avoids reading past the
// end.
std::string CMenuRunStats::spotPrefix() const {
    const CCareerManager* careers = page.game ? page.game->CareerManager.get() : nullptr;
    const CSpot* spot = careers ? careers->CurrentSpot() : nullptr;
    if (!spot) return std::string();
    const int city = careers->CurrentCityIndex;
    const std::string cityName =
        city >= 0 && city < careers->NumCities() ? careers->Cities[city].DisplayName : "";
    return cityName + " : " + spot->DisplayName;
}

}  // namespace zandrel
