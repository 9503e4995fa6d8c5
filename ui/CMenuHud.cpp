/*
 * Drives the in-run HUD through a small state machine: SetState does the work of each state on
 * entry, Update polls the states that need per-frame work, and several states move themselves on
 * to the next one. Opening reads the menu the player came from, since a new run clears counters
 * and panels while a resume keeps them. Leaving goes through NextMenuState, which must be set
 * before HUD_CLOSING because the closing hands over to the menu manager within the same call. Game
 * events arrive through the Got, Update and Show methods, which write the labels, pop the icons
 * and refresh the rewards button. The goal check marks double as state: their visibility is
 * counted to work out progress and rewards.
 */
#include "ui/CMenuHud.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/CSaveSpot.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoal.h"
#include "progression/goals/CGoalKeywords.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuEntryLoading.h"
#include "screens/CMenuShop.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CTouchController.h"
#include "ui/CMenuGoalsItem.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"
#include "ui/UIPopScale.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CTriggerLayerUI.h"
#include "world/level/CTriggerTierUI.h"

namespace zandrel {

namespace {

// Takes a null part and skips SetActive when the part's own flag already matches, so callers can
// ask for the same state repeatedly.
void Show(engine::SceneObject* part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}

// For parts held as a component, where the thing to switch is the object the component sits on.
template <class T>
void ShowOf(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.get()) Show(&p->gameObject(), shown);
}

// Reads the part's own flag, not its parents', so a check mark still counts as ticked while the
// panel around it is hidden.
bool Shown(const engine::Ref<engine::SceneObject>& part) {
    return part && part->activeSelf();
}

// Null both for a missing part and for a part without a pop; Pop and StopPop accept either.
UIPopScale* PopOf(engine::SceneObject* part) {
    return part ? part->GetComponent<UIPopScale>() : nullptr;
}

void Pop(const engine::Ref<UIPopScale>& pop) {
    if (pop) pop->Pop();
}

void StopPop(const engine::Ref<UIPopScale>& pop) {
    if (pop) pop->Stop();
}

void Play(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->Play();
}

// Counts below 10 plain, the rest with a thousands separator.
std::string Count(int n) {
    // Negative numbers take the plain branch too, as they are below 10.
    return n < 10 ? std::to_string(n) : engine::format::Thousands(n);
}

}  // namespace

// Must run before the HUD is used, as the helpers below answer null or false until game is set.
// The order inside matters: the letter labels are gathered before lookUpPops walks them, and
// HUD_OFF comes last so the HUD starts hidden. Each call adds the button listeners again, so it is
// meant to run once per HUD.
void CMenuHud::Initialize(CGame& g, CMenuHeader* header, engine::SceneObject* back) {
    game = &g;
    menuHeader = header;
    backdrop = back;
    DevDisplay = false;
    if (HudSwipeArrowXform)
        SwipeArrow = HudSwipeArrowXform->gameObject().GetComponent<engine::UiImage>();
    // Emptied first so that the list holds just the labels found now. GotLetter indexes it by
    // letter number, so the order of the labels is the order of the letters.
    dailyChallengeLetters.clear();
    if (DailyChallengePanel) {
        for (engine::UiText* label :
             DailyChallengePanel->GetComponentsInChildren<engine::UiText>(true))
            dailyChallengeLetters.emplace_back(label);
    }
    // Reads dailyChallengeLetters, so it has to follow the loop that fills it.
    lookUpPops();
    Show(GotObjectivePanel.get(), false);
    ClearTurnAround();
    if (TrainingPanel) menuHudTraining = TrainingPanel->GetComponent<CMenuHudTraining>();
    if (menuHudTraining) menuHudTraining->Initialize(g, *this);
    bindButtons();
    SetState(HUD_OFF);
}

// Builds the pop lists in step with the parts they belong to. A row or label without a pop still
// gets a null entry; skipping it would shift the later entries and make an index pop the wrong
// part.
void CMenuHud::lookUpPops() {
    goalItemPops.clear();
    for (const auto& row : GoalItems)
        goalItemPops.emplace_back(row ? PopOf(&row->gameObject()) : nullptr);
    skateLetterPops.clear();
    for (const auto& label : dailyChallengeLetters)
        skateLetterPops.emplace_back(label ? PopOf(&label->gameObject()) : nullptr);
    stokenPops.clear();
    for (const auto& on : CareerStokenImagesOn)
        stokenPops.emplace_back(PopOf(on.get()));
    DrinkPop = PopOf(DrinkPickupOn.get());
    crateCommonPop = PopOf(CratePickupCommon.get());
    crateRarePop = PopOf(CratePickupRare.get());
    crateEpicPop = PopOf(CratePickupEpic.get());
    gotObjectivePop = PopOf(GotObjectivePanel.get());
    // A pop that is already set is kept; the lookup only fills an empty one.
    if (!PlusTimeRemainingPop && PlusTimeRemaining)
        PlusTimeRemainingPop = PopOf(&PlusTimeRemaining->gameObject());
}

void CMenuHud::bindButtons() {
    // The listeners capture a Ref instead of a raw this and resolve it again on each click, so a
    // click does nothing once the Ref yields null.
    const engine::Ref<CMenuHud> self = this;
    auto bind = [&self](engine::UiButton* button, void (CMenuHud::*handler)()) {
        if (!button) return;
        button->AddListener([self, handler] {
            if (CMenuHud* hud = self.get()) (hud->*handler)();
        });
    };
    bind(BailContinueDrinkButton.get(), &CMenuHud::btnBailContinue);
    bind(BailContinueAdButton.get(), &CMenuHud::btnBailContinueAd);
    bind(BailSkipButton.get(), &CMenuHud::btnBailSkip);
    bind(GetRewardsButton.get(), &CMenuHud::btnGetRewards);
    // The spin and transfer buttons are held as scene objects, so their button component is looked
    // up before binding.
    auto bindObject = [&bind](engine::SceneObject* object, void (CMenuHud::*handler)()) {
        if (object) bind(object->GetComponent<engine::UiButton>(), handler);
    };
    bindObject(SpinButton.get(), &CMenuHud::btnSpin);
    bindObject(TransferButton.get(), &CMenuHud::btnTransfer);
}

// --- helpers ---

CMenuManager* CMenuHud::menus() const {
    // Null before Initialize, and callers check for it.
    return game ? game->MenuManager.get() : nullptr;
}

CScoreManager* CMenuHud::scorer() {
    return game ? game->ScoreManager.get() : nullptr;
}

double CMenuHud::now() const {
    return world().clock().preciseTime();
}

bool CMenuHud::career() const {
    return game && game->GameMode() == CGame::MODE_CAREER;
}

bool CMenuHud::endless() const {
    return game && game->GameMode() == CGame::MODE_ENDLESS;
}

// Practice is a career notion here: in any other mode this is false without asking the career
// manager.
bool CMenuHud::inPractice() const {
    return career() && game->CareerManager && game->CareerManager->InPractice();
}

bool CMenuHud::inPlay() const {
    return game && game->GameState() == CGame::GAME_PLAY;
}

bool CMenuHud::skaterFinishing() const {
    return game && game->skater && game->skater->SkaterState == CSkater::SKATER_FINISH;
}

// --- the state machine ---

void CMenuHud::SetState(eHudState state) {
    // Both fields are written before the switch because the cases call SetState again. Entering
    // HUD_OPENING, for example, runs openRun, which ends in HUD_OPEN, so when the outer call
    // returns HudState is HUD_OPEN and HudStatePrevious is HUD_OPENING.
    HudStatePrevious = HudState;
    HudState = state;
    engine::TraceCall(*this, "CMenuHud::SetState({})", static_cast<int>(state));
    CSkater* skater = game ? game->skater.get() : nullptr;
    switch (state) {
        case HUD_OPENING:
            openRun();
            break;
        case HUD_OPEN:
            // Without a menu manager -1 is passed, which showOpen treats as not coming from pause.
            showOpen(menus() ? menus()->MenuStatePrevious() : -1);
            break;
        case HUD_CLOSING:
            if (CMenuHeader* header = menuHeader.get())
                header->SetState(CMenuHeader::HEADER_CLOSING);
            // There is no waiting in between: closing falls straight through to HUD_CLOSED inside
            // this call.
            SetState(HUD_CLOSED);
            break;
        case HUD_CLOSED: {
            // The target is taken and reset to -1 before the menu manager is called. A nested call
            // can then set a new target without it being wiped afterwards, and a later close with
            // no target set leaves the menus alone.
            const int next = NextMenuState;
            NextMenuState = -1;
            if (next >= 0 && menus())
                menus()->SetState(static_cast<CMenuManager::eMenuState>(next));
            break;
        }
        case HUD_TIERLOADING_BEGINING:
            // Cleared before the load starts; a flag left from the previous load would make Update
            // end the loading on its first pass.
            TierLoadComplete = false;
            if (skater) skater->TierLoadingBeginning();
            // The header and the gameplay panel stay hidden through the load; endTierLoading shows
            // both again.
            if (menuHeader) Show(&menuHeader->gameObject(), false);
            Show(GameplayPanel.get(), false);
            break;
        case HUD_TIERLOADING_LOADING:
            // The pause switched on here is released by endTierLoading, so the two calls have to
            // stay paired.
            if (skater) {
                skater->ClearLateJumpCutoff();
                skater->TierLoadingTogglePause(true);
            }
            if (CMenuManager* m = menus(); m && m->menuEntry && m->menuEntry->menuEntryLoading)
                m->menuEntry->menuEntryLoading->SetState(CMenuEntryLoading::LOADING_OPENING);
            break;
        case HUD_BAIL:
            openBailPanel();
            break;
        case HUD_OFF:
            Show(backdrop.get(), false);
            // The HUD's canvas holds nothing else here, so hiding the HUD is enough.
            Show(&gameObject(), false);
            break;
    }
}

// Sets up the HUD for a new run and for a return from pause or the end menu alike; the previous
// menu decides what is reset. It finishes by moving on to HUD_OPEN itself, so callers only ask for
// HUD_OPENING.
void CMenuHud::openRun() {
    const int previous = menus() ? static_cast<int>(menus()->MenuStatePrevious()) : -1;
    Show(&gameObject(), true);
    Show(TrainingPanel.get(), false);
    Show(GameplayPanel.get(), true);
    Show(BailPanel.get(), false);
    Show(FinishPanel.get(), false);
    Show(DevPanel.get(), false);
    openFromMenu(previous);
    ToggleTransfer(false, false, false);
    if (game && game->RewardManager)
        game->RewardManager->UpdateDailyChallengeProgressUI(dailyChallengeLetters);
    // A message still up from before the HUD closed is dropped here, so it does not linger into
    // the reopened HUD.
    if (hideMsgObject) {
        Show(hideMsgObject.get(), false);
        hideMsgObject = nullptr;
    }
    // Runs after openFromMenu, which may have hidden the rewards button: in endless this call
    // works the button out again and brings it back if something is still waiting.
    updateGoalItems();
    const std::string title = setTitleAndPanels(previous);
    Show(backdrop.get(), false);
    if (CMenuHeader* header = menuHeader.get()) {
        // Setup comes before HEADER_OPENING because it configures the bar that the state then
        // opens.
        header->Setup(title, true, false);
        header->SetState(CMenuHeader::HEADER_OPENING);
    }
    // Has to follow the header's opening, since a training level turns the header off again.
    setHudOrTrainingElements(previous);
    SetState(HUD_OPEN);
}

// Coming from the entry menu means a new run, so score, tokens and timer flags are cleared. Coming
// from pause or the end menu means the same run goes on, so only the finished continue context and
// its button are dealt with. Any other previous menu changes nothing.
void CMenuHud::openFromMenu(int previous) {
    CSoundManager* sound = game ? game->SoundManager.get() : nullptr;
    if (previous == CMenuManager::MENU_ENTRY) {
        ShowOf(GetRewardsButton, false);
        // Arms the time-up alarm for this run, and a beep time of zero lets the first warning beep
        // sound as soon as the clock drops below the threshold.
        timerPlayedAlarm = false;
        timerBeepTime = 0.0;
        if (CScoreManager* s = scorer()) s->ClearAll();
        if (career()) {
            ClearStokens();
            const bool practice = inPractice();
            if (!practice) {
                Show(DailyChallengePanel.get(), false);
                Show(CareerStokensPanel.get(), true);
            }
            Show(ObjectivesPanel.get(), !practice);
        } else {
            Show(CareerStokensPanel.get(), false);
            Show(DailyChallengePanel.get(), true);
            Show(ObjectivesPanel.get(), true);
        }
        ClearTurnAround();
    } else if (previous == CMenuManager::MENU_PAUSE) {
        if (sound) sound->SoundEvent(CSoundManager::UNPAUSE);
        // This is the return trip of btnGetRewards, which set the context. Resetting it to NONE
        // keeps the next ordinary unpause from being taken for a return from the rewards.
        if (game && game->ContinueContext() == CGame::GETREWARDS) {
            game->SetMinimumTimeForAdStart();
            game->SetContinueContext(CGame::NONE);
            ShowOf(GetRewardsButton, false);
        }
    } else if (previous == CMenuManager::MENU_END) {
        if (sound) sound->SoundEvent(CSoundManager::UNPAUSE);
        // The run was continued from the end menu by a drink or an ad; the context is used up here
        // so it is handled once.
        if (game &&
            (game->ContinueContext() == CGame::DRINK || game->ContinueContext() == CGame::AD)) {
            game->SetContinueContext(CGame::NONE);
            ShowOf(GetRewardsButton, false);
        }
    }
}

// Returns the header title and switches the panels that differ by mode. Endless shows the tier
// number and no clock; career shows the spot's name, the clock and either goals or records. With
// no game the title is empty and the panels are left as they are.
std::string CMenuHud::setTitleAndPanels(int previous) {
    std::string title;
    if (endless()) {
        // Without an endless manager the title falls back to tier 1.
        title = std::to_string(game->EndlessManager ? game->EndlessManager->TierNumber : 1);
        Show(TimeRemainingPanel.get(), false);
        ShowOf(PlusTimeRemaining, false);
        Show(GoalsPanel.get(), true);
        Show(RecordsPanel.get(), false);
    } else if (game) {
        CCareerManager* careers = game->CareerManager.get();
        CSpot* spot = careers ? careers->CurrentSpot() : nullptr;
        const bool practice = inPractice();
        engine::Localization& terms = world().localization();
        // Practice outranks the city check. City index 0 is the training city, so a spot there
        // reads as the translated word, a colon and the spot's name, while other cities show the
        // name alone.
        if (practice)
            title = terms.GetTranslation("Practice");
        else if (careers && careers->CurrentCityIndex != 0)
            title = spot ? spot->DisplayName : std::string();
        else
            title = terms.GetTranslation("Training") + ": " +
                    (spot ? spot->DisplayName : std::string());
        // Practice counts as a session, so it shows the session label even on a level with a
        // finish line.
        const bool session = practice || (careers && careers->currentCLevel && spot &&
                                          spot->LevelType == CSpot::SESSION);
        Show(LevelTypeFinishLine.get(), !session);
        Show(LevelTypeSession.get(), session);
        // The clamped clock gives no negative values, so -1 differs from any reading and forces
        // updateTimer to rewrite the label, even if the new run starts on the same time the last
        // one showed.
        tMinutes = tSeconds = -1;
        updateTimer();
        // Practice runs without a clock here: its time never runs out.
        Show(TimeRemainingPanel.get(), !practice);
        // A bonus that has not yet expired stays visible over a pause; Update takes it down when
        // its time is up.
        if (!timeAdded) ShowOf(PlusTimeRemaining, false);
        // Once a spot is beaten its records take the place of the goals. Practice keeps the goals
        // panel whatever the save says.
        const bool beaten = !practice && spot && spot->SaveSpot && spot->SaveSpot->Beaten;
        Show(GoalsPanel.get(), !beaten);
        Show(RecordsPanel.get(), beaten);
        // The record labels are filled on entry only, so a resume keeps the figures the run began
        // with.
        if (beaten && previous == CMenuManager::MENU_ENTRY) {
            if (HighScore) HighScore->SetText(Count(spot->HighScore));
            if (HighCombo) HighCombo->SetText(Count(spot->HighCombo));
        }
    }
    return title;
}

// Points the shared references at either the training panel's widgets or the HUD's own. SetSwipe,
// GotMaxOllie and UpdateTurnAround then work through those references without knowing which set is
// active.
void CMenuHud::setHudOrTrainingElements(int previous) {
    CSkater* skater = game ? game->skater.get() : nullptr;
    if (skater) skater->SetHudOrTrainingElements();
    const bool training = game && game->CareerManager && game->CareerManager->InTrainingLevel();
    CMenuHudTraining* trainer = menuHudTraining.get();
    if (training && trainer) {
        if (menuHeader) menuHeader->SetState(CMenuHeader::HEADER_OFF);
        Show(GameplayPanel.get(), false);
        Show(TrainingPanel.get(), true);
        OllieBarFx = trainer->OllieBarFx;
        SwipeArrowXform = trainer->SwipeArrowXform;
        TurnaroundCooldownTimer = trainer->TurnaroundCooldownTimer;
        // Begin is tied to entry so that returning from pause does not start the lesson again.
        if (previous == CMenuManager::MENU_ENTRY)
            trainer->Begin(game->CareerManager->CurrentSpotIndex);
    } else {
        Show(GameplayPanel.get(), true);
        Show(TrainingPanel.get(), false);
        OllieBarFx = HudOllieBarFx;
        SwipeArrowXform = HudSwipeArrowXform;
        TurnaroundCooldownTimer = HudTurnaroundCooldownTimer;
    }
    // SwipeArrow must be looked up anew because SwipeArrowXform may just have changed; otherwise
    // the fade would act on the other set's arrow. The arrow starts fully transparent and stays so
    // until SetSwipe raises its alpha.
    SwipeArrow =
        SwipeArrowXform ? SwipeArrowXform->gameObject().GetComponent<engine::UiImage>() : nullptr;
    fadeSwipe = false;
    if (SwipeArrow) SwipeArrow->color.a = 0.0f;
}

// Pops are stopped on every opening, but only a return from pause replays the hints: unfinished
// goals pulse again, and a time bonus still on show gets its pop and particles, which TimeAdded
// withholds while the HUD is not open.
void CMenuHud::showOpen(int previous) {
    Show(&gameObject(), true);
    if (CMenuManager* m = menus()) Show(m->CanvasHud.get(), true);
    StopPops();
    if (!gameObject().activeInHierarchy() || previous != CMenuManager::MENU_PAUSE) return;
    PulseNewGoals();
    if (PlusTimeRemaining && PlusTimeRemaining->gameObject().activeSelf()) {
        Pop(PlusTimeRemainingPop);
        Play(PlusTimeRemainingFx);
    }
}

// Undoes what the two tier-loading states did: releases the skater, shows the header and the
// gameplay panel, and tells the loading screen to close.
void CMenuHud::endTierLoading() {
    if (CSkater* s = game ? game->skater.get() : nullptr) {
        s->TierLoadingTogglePause(false);
        s->TierLoadingEnding();
    }
    if (menuHeader) Show(&menuHeader->gameObject(), true);
    Show(GameplayPanel.get(), true);
    StopPops();
    if (CMenuManager* m = menus(); m && m->menuEntry && m->menuEntry->menuEntryLoading)
        m->menuEntry->menuEntryLoading->SetState(CMenuEntryLoading::LOADING_CLOSING);
    // Straight back to play: the opening's set-up is not run again.
    HudState = HUD_OPEN;
}

// Each state gets only its own work. The bail and loading branches return early, so the clock, the
// message timeouts and the swipe fade advance only in HUD_OPEN.
void CMenuHud::Update() {
    switch (HudState) {
        case HUD_BAIL:
            updateBailCountdown();
            stepRoulette();
            return;
        case HUD_TIERLOADING_LOADING:
            // The loading state is left by polling this flag, not by a callback.
            if (TierLoadComplete) endTierLoading();
            return;
        case HUD_OPEN:
            break;
        default:
            return;
    }
    if (career()) {
        updateTimer();
        if (timeAdded && now() > timeAddedRemoveTime) {
            ShowOf(PlusTimeRemaining, false);
            timeAdded = false;
        }
    }
    // One pending message at a time is enough, because showMessage replaces the object and the
    // deadline together.
    if (hideMsgObject && now() > hideMsgObjectTime) {
        Show(hideMsgObject.get(), false);
        hideMsgObject = nullptr;
    }
    fadeSwipeArrow();
}

// --- pause, finish ---

bool CMenuHud::Pause() {
    // Refuses unless the game is in play, the HUD is fully open and the skater is in a state that
    // can be interrupted. A false return means nothing has changed.
    if (!game || !game->skater || game->GameState() != CGame::GAME_PLAY || HudState != HUD_OPEN)
        return false;
    switch (game->skater->SkaterState) {
        case CSkater::SKATER_MENU:
        case CSkater::SKATER_START:
        case CSkater::SKATER_RUNSTART:
        case CSkater::SKATER_BAIL:
        case CSkater::SKATER_FINISH:
            return false;
        default:
            break;
    }
    // Set before HUD_CLOSING, as the close reads it within the same call.
    NextMenuState = CMenuManager::MENU_PAUSE;
    SetState(HUD_CLOSING);
    return true;
}

// Shows the finish panel without leaving HUD_OPEN; Finish does the leaving. The finish-line face
// is used when the end was reached, and also for practice and session levels, which have no line
// to miss. A finish-line level that ran out of time gets the time face.
void CMenuHud::BeginFinish(bool gotToEnd) {
    engine::TraceCall(*this,
                      gotToEnd ? "CMenuHud::BeginFinish(true)" : "CMenuHud::BeginFinish(false)");
    if (menuHeader) Show(menuHeader->panelPause.get(), false);
    CCareerManager* careers = game ? game->CareerManager.get() : nullptr;
    const CSpot* spot = careers ? careers->CurrentSpot() : nullptr;
    const bool line = gotToEnd || inPractice() || (spot && spot->LevelType == CSpot::SESSION);
    Show(FinishLinePanel.get(), line);
    Show(FinishTimePanel.get(), !line);
    Show(FinishPanel.get(), true);
}

// TIMEENDED is recorded only for a finish-line level outside practice whose end was not reached. A
// session whose clock runs out therefore counts as FINISHED.
void CMenuHud::Finish(bool gotToEnd) {
    engine::TraceCall(*this, gotToEnd ? "CMenuHud::Finish(true)" : "CMenuHud::Finish(false)");
    CCareerManager* careers = game ? game->CareerManager.get() : nullptr;
    const CSpot* spot = careers ? careers->CurrentSpot() : nullptr;
    const bool missedLine = !gotToEnd && careers && !careers->InPractice() && spot &&
                            spot->LevelType == CSpot::FINISHLINE;
    if (menuRunStats)
        menuRunStats->EndContext = missedLine ? CMenuRunStats::TIMEENDED : CMenuRunStats::FINISHED;
    // The end menu takes over inside the SetState call, so the run stats context above has to be
    // written first.
    NextMenuState = CMenuManager::MENU_END;
    SetState(HUD_CLOSING);
}

// Opens the rewards by way of the pause menu. The continue context and NextPauseState are both set
// before the close, because the pause menu is entered during SetState; openFromMenu later
// recognises the return by the same context.
void CMenuHud::btnGetRewards() {
    if (HudState != HUD_OPEN || skaterFinishing() || !game) return;
    if (game->SoundManager) game->SoundManager->PlayMenuSound(CSoundManager::BTN_ACCEPT);
    game->SetContinueContext(CGame::GETREWARDS);
    if (CMenuManager* m = menus()) m->NextPauseState = CMenuPause::PAUSE_AD;
    NextMenuState = CMenuManager::MENU_PAUSE;
    SetState(HUD_CLOSING);
}

// --- the career clock ---

// Rewritten only when the minutes or seconds change: 65.4 s reads 1:05.
void CMenuHud::updateTimer() {
    // Returning early while the skater finishes freezes the clock's text and colour at their last
    // values.
    if (!game || skaterFinishing()) return;
    const double t = static_cast<double>(game->TimeRemaining());
    // A time that is not finite reads as zero, and the cap of 1e9 seconds keeps the conversions in
    // range: it gives 1e12 milliseconds and about 16.7 million minutes, which still fits an int.
    const double clamped = std::clamp(std::isfinite(t) ? t : 0.0, 0.0, 1e9);
    // Whole milliseconds are cut, not rounded, so 59.9 seconds reads 0:59 and not 1:00.
    const auto millis = static_cast<long long>(clamped * 1000.0);
    const int minutes = static_cast<int>(millis / 60000);
    const int seconds = static_cast<int>((millis / 1000) % 60);
    if (TimeRemaining && (minutes != tMinutes || seconds != tSeconds)) {
        tMinutes = minutes;
        tSeconds = seconds;
        TimeRemaining->SetText(fmt::format("{}:{:02}", minutes, seconds));
    }
    CSoundManager* sound = game->SoundManager.get();
    // The alarm sounds once per run; the flag is cleared again only when a run starts from the
    // entry menu. The label stays red for as long as the time is up.
    if (game->TimeEnded()) {
        if (TimeRemaining) TimeRemaining->color = engine::Vector4{1.0f, 0.0f, 0.0f, 1.0f};
        if (!timerPlayedAlarm) {
            timerPlayedAlarm = true;
            if (sound) sound->DoSoundTrigger(CSoundManager::GAPALARM);
        }
        return;
    }
    const double threshold = timerBeepThreshold;
    if (t < threshold) {
        // Fades the label from yellow at the threshold to red at zero. With a threshold of 10 and
        // 5 seconds left, the fraction is -5 / -10 = 0.5, so green is 0.5 and the label is orange.
        const float green = static_cast<float>(1.0 - (t - threshold) / (0.0 - threshold));
        if (TimeRemaining) TimeRemaining->color = engine::Vector4{1.0f, green, 0.0f, 1.0f};
        if (now() > timerBeepTime) {
            const double d1 = timerBeepDelay01;
            const double d2 = timerBeepDelay02;
            // The gap between beeps slides from d1 at the threshold to d2 at zero. With a
            // threshold of 10, d1 of 1.0, d2 of 0.2 and 5 seconds left, it is 1.0 + (-5 * -0.8) /
            // -10 = 0.6 seconds.
            timerBeepTime = now() + d1 + (t - threshold) * (d2 - d1) / (0.0 - threshold);
            if (sound) sound->PlayMenuSound(CSoundManager::TIMER_BEEP);
        }
        return;
    }
    // Also what turns the label white again when added time lifts the clock back over the
    // threshold.
    if (TimeRemaining) TimeRemaining->color = engine::Vector4{1.0f, 1.0f, 1.0f, 1.0f};
}

// The bonus label stays for three seconds. A second bonus within that time replaces the text,
// without summing the two, and starts the three seconds over.
void CMenuHud::TimeAdded(float amount) {
    engine::TraceCall(*this, "CMenuHud::TimeAdded({})", amount);
    timeAdded = true;
    timeAddedRemoveTime = now() + 3.0;
    if (PlusTimeRemaining) {
        PlusTimeRemaining->SetText(fmt::format("+{}", amount));
        Show(&PlusTimeRemaining->gameObject(), true);
    }
    // While the HUD is not open the label is prepared but not animated; showOpen plays the pop and
    // particles on the return from pause.
    if (HudState != HUD_OPEN) return;
    Pop(PlusTimeRemainingPop);
    Play(PlusTimeRemainingFx);
}

// --- goals ---

void CMenuHud::updateGoalItems() {
    // All rows are hidden first, so those beyond the number of active goals stay hidden.
    for (const auto& row : GoalItems) {
        if (row) Show(&row->gameObject(), false);
    }
    const CGoalManager* goals = game ? game->GoalManager.get() : nullptr;
    if (goals) {
        // Bounded by both lists: with two goals and three rows, two rows are filled; extra goals
        // without a row are not shown.
        const std::size_t n = std::min(goals->activeGoals.size(), GoalItems.size());
        for (std::size_t i = 0; i < n; ++i) {
            CMenuGoalsItem* row = GoalItems[i].get();
            if (!row) continue;
            const CGoal& goal = goals->activeGoals[i];
            if (row->Description) row->Description->SetText(CGoalManager::GetGoalDescription(goal));
            // Each mode has its own mark, and both are set on each row so that a mark from the
            // other mode is cleared. GotGoal and updateGetRewards count these marks, so they must
            // be right before either runs.
            Show(row->CareerCheckMark.get(), career() && goal.Completed);
            Show(row->EndlessCheckMark.get(), endless() && goal.Completed);
            if (row->Progress) {
                row->Progress->SetText(fmt::format("{}/{}", goal.CurrentTimes, goal.Times));
                Show(&row->Progress->gameObject(), !goal.Completed);
            }
            Show(&row->gameObject(), true);
            if (i < goalItemPops.size()) StopPop(goalItemPops[i]);
        }
    }
    // Comes after the loop because it counts the endless check marks just set.
    if (endless()) updateGetRewards();
}

// Marks a goal as done, where i is the row as well as the goal's index. The marks and progress
// label change whatever the game state; message, sound and pop need the game to be in play.
void CMenuHud::GotGoal(const CGoal& goal, int i) {
    engine::TraceCall(*this, "CMenuHud::GotGoal({})", i);
    if (i < 0 || static_cast<std::size_t>(i) >= GoalItems.size() || !GoalItems[i] || !game) return;
    CMenuGoalsItem& row = *GoalItems[i];
    const bool daily = goal.GoalType == CGoalKeywords::GOAL_DODAILYCHALLENGE;
    // Picks the completion sound as an offset from GOALCOMPLETE01; -1 means silence.
    int n = -1;
    if (endless()) {
        Show(row.EndlessCheckMark.get(), true);
        CRewardManager* rewards = game->RewardManager.get();
        // Updated before the count is read back, because n comes from the new value: a count of 3
        // gives n = 2 and so the third sound.
        if (rewards) rewards->UpdateTokensToNextEpicCrate(-1);
        n = (rewards ? rewards->HudTokensToNextCrate() : 0) - 1;
        if (inPlay()) {
            if (!daily) ShowGotGoal();
            updateGetRewards();
        }
    } else {
        Show(row.CareerCheckMark.get(), true);
        if (inPlay() && !skaterFinishing()) {
            // The row's own mark was shown just above, so it is included. With one goal done
            // earlier, ticked is 2, the text reads 2/3 and n is 1, the second sound.
            int ticked = 0;
            for (const auto& r : GoalItems)
                ticked += r && Shown(r->CareerCheckMark) ? 1 : 0;
            n = ticked - 1;
            if (GotGoalText) GotGoalText->SetText(fmt::format("{}/3 >", n + 1));
            ShowGotGoal();
        }
    }
    if (row.Progress) Show(&row.Progress->gameObject(), false);
    if (!inPlay()) return;
    // The range check keeps the sum within the five events starting at GOALCOMPLETE01. The daily
    // challenge goal plays none of them and shows no goal message.
    if (n >= 0 && n <= 4 && !daily && game->SoundManager) {
        game->SoundManager->SoundEvent(
            static_cast<CSoundManager::eSoundEvent>(CSoundManager::GOALCOMPLETE01 + n));
    }
    popGoalRow(static_cast<std::size_t>(i));
}

// Same label update as UpdateGoalObjective plus a progress sound. The coin-finding goal is left
// silent.
void CMenuHud::GotGoalObjective(const CGoal& goal, int i) {
    UpdateGoalObjective(goal, i);
    if (inPlay() && goal.GoalType != CGoalKeywords::GOAL_FINDCOINS && game->SoundManager)
        game->SoundManager->SoundEvent(CSoundManager::GOALPROGRESS);
}

// Only rewrites the progress text; completion is GotGoal's job. An index without a row is ignored.
void CMenuHud::UpdateGoalObjective(const CGoal& goal, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= GoalItems.size() || !GoalItems[i]) return;
    if (engine::UiText* progress = GoalItems[i]->Progress.get())
        progress->SetText(fmt::format("{}/{}", goal.CurrentTimes, goal.Times));
}

void CMenuHud::SetGoalItemDescription(int i, const std::string& text) {
    if (i < 0 || static_cast<std::size_t>(i) >= GoalItems.size() || !GoalItems[i]) return;
    if (GoalItems[i]->Description) GoalItems[i]->Description->SetText(text);
}

// Goal and letter messages share GotObjectivePanel, so one face is hidden before the other is
// shown. A new message replaces a running one and sets a fresh deadline, which Update checks.
void CMenuHud::showMessage(engine::SceneObject* face, engine::SceneObject* otherFace,
                           float seconds) {
    if (hideMsgObject) Show(hideMsgObject.get(), false);
    Show(otherFace, false);
    Show(face, true);
    Show(GotObjectivePanel.get(), true);
    Pop(gotObjectivePop);
    hideMsgObject = GotObjectivePanel;
    hideMsgObjectTime = now() + seconds;
}

void CMenuHud::ShowGotGoal() {
    Play(GotGoalFx);
    showMessage(GotGoalPanel.get(), GotLetterPanel.get(), goalMessageSeconds);
}

// A goal without a matching row pop is ignored, which lets callers pass goal indexes unchecked.
void CMenuHud::popGoalRow(std::size_t index) {
    if (index < goalItemPops.size()) Pop(goalItemPops[index]);
}

// Waits, pops the row and then clears its own handle, so that PulseNewGoals does not try to stop a
// routine that has finished. The slot is picked by the same clamped index as there; the two must
// match.
engine::Routine CMenuHud::popGoalRowAfter(std::size_t index, float delay) {
    co_await engine::WaitForSeconds(delay);
    popGoalRow(index);
    popRoutines[std::min<std::size_t>(index, popRoutines.size() - 1)].reset();
}

void CMenuHud::PulseNewGoals() {
    engine::TraceCall(*this, "CMenuHud::PulseNewGoals");
    const CGoalManager* goals = game ? game->GoalManager.get() : nullptr;
    if (!goals) return;
    // Only unfinished goals add to the delay, so there is no gap for finished ones: if the second
    // of three is done, the first pops at once and the third after one goalPopSpacing.
    float delay = 0.0f;
    for (std::size_t i = 0; i < goals->activeGoals.size(); ++i) {
        if (goals->activeGoals[i].Completed) continue;
        engine::RoutineHandle& slot = popRoutines[std::min<std::size_t>(i, popRoutines.size() - 1)];
        // A pop still waiting from an earlier pulse is stopped before its slot is reused,
        // otherwise the row would pop twice.
        if (slot.valid()) StopRoutine(slot);
        slot = StartRoutine(popGoalRowAfter(i, delay));
        delay += goalPopSpacing;
    }
}

// Covers the three lists and the single pops alike; a pop added to the HUD has to be added here
// too, or it will carry on across an opening.
void CMenuHud::StopPops() {
    engine::TraceCall(*this, "CMenuHud::StopPops");
    for (const auto* list : {&goalItemPops, &skateLetterPops, &stokenPops}) {
        for (const auto& pop : *list)
            StopPop(pop);
    }
    for (const auto* pop :
         {&DrinkPop, &crateCommonPop, &crateRarePop, &crateEpicPop, &gotObjectivePop,
          &PlusTimeRemainingPop, &TransferPop, &SpinPop, &GrabPop})
        StopPop(*pop);
}

// --- letters, tokens, crates ---

void CMenuHud::GotLetter() {
    CRewardManager* rewards = game ? game->RewardManager.get() : nullptr;
    if (!rewards) return;
    // LetterIndex counts from 1, while the lists below count from 0, hence the k - 1 in each
    // lookup.
    const int k = rewards->LetterIndex;
    // A letter index outside the row of labels names no letter.
    if (k < 1 || static_cast<std::size_t>(k) > dailyChallengeLetters.size()) {
        engine::Log::Warningf("CMenuHud::GotLetter(), no letter {} of {}", k,
                              dailyChallengeLetters.size());
        return;
    }
    rewards->UpdateDailyChallengeProgressUI(dailyChallengeLetters);
    if (static_cast<std::size_t>(k - 1) < skateLetterPops.size()) Pop(skateLetterPops[k - 1]);
    if (static_cast<std::size_t>(k - 1) < GotLetterFx.size()) Play(GotLetterFx[k - 1]);
    // The same progress is drawn twice: first on the HUD's own row of letters, then on the letters
    // inside the message panel, which must be current before the message shows.
    rewards->UpdateDailyChallengeProgressUI(GotLetterLetters);
    showMessage(GotLetterPanel.get(), GotGoalPanel.get(), letterMessageSeconds);
    if (rewards->GotAllLetterPickups()) updateGetRewards();
}

// Back to the empty crate picture. The amount is rewritten as well, since it depends on the run's
// crate counts and not on the icons.
void CMenuHud::ClearCrate() {
    Show(CratePickupOff.get(), true);
    for (const auto* icon : {&CratePickupCommon, &CratePickupRare, &CratePickupEpic})
        Show(icon->get(), false);
    UpdateCrateAmount();
}

void CMenuHud::GotCrate(int crateType) {
    engine::SceneObject* icon = nullptr;
    // Set together with icon in each case, so the check on icon below also covers the dereference
    // of pop.
    const engine::Ref<UIPopScale>* pop = nullptr;
    switch (crateType) {
        case CRewardManager::REWARD_COMMONCRATE:
            icon = CratePickupCommon.get();
            pop = &crateCommonPop;
            break;
        case CRewardManager::REWARD_RARECRATE:
            icon = CratePickupRare.get();
            pop = &crateRarePop;
            break;
        case CRewardManager::REWARD_EPICCRATE:
            icon = CratePickupEpic.get();
            pop = &crateEpicPop;
            break;
        default:
            break;
    }
    // An unknown crate type changes no picture, but the rewards button and the amount are still
    // refreshed from the reward manager.
    if (icon) {
        Show(CratePickupOff.get(), false);
        Show(icon, true);
        Pop(*pop);
    }
    if (endless()) updateGetRewards();
    UpdateCrateAmount();
}

void CMenuHud::UpdateCrateAmount() {
    const CRewardManager* rewards = game ? game->RewardManager.get() : nullptr;
    if (!CratePickupAmount || !rewards) return;
    // Opened crates come off the total. In endless, with a maximum of 3, one already opened and
    // one picked up, the label reads 1/2. Outside endless the total is the number of crates
    // spawned.
    const int m = endless() ? rewards->MaxCratePickupsThisRun() : rewards->NumCratesSpawned;
    CratePickupAmount->SetText(
        fmt::format("{}/{}", rewards->CratesPickedUp(), m - rewards->CratePickupsOpenedThisRun()));
}

void CMenuHud::ClearStokens() {
    for (const auto& off : CareerStokenImagesOff)
        Show(off.get(), true);
    for (const auto& on : CareerStokenImagesOn)
        Show(on.get(), false);
}

// Finds the token by comparing addresses with the level's own list, and uses its position there to
// pick the icon pair and the pop. A pickup that is not in the list changes nothing.
void CMenuHud::GotStoken(CTriggerPickup& pickup) {
    engine::TraceCall(*this, "CMenuHud::GotStoken");
    const CCareerManager* careers = game ? game->CareerManager.get() : nullptr;
    if (!careers) return;
    const std::size_t count = careers->LevelStokens.size();
    // One index runs through all three lists, so they must be of equal length before the loop
    // starts.
    if (count != CareerStokenImagesOn.size() || count != CareerStokenImagesOff.size()) {
        engine::Log::Infof("!!! GotStoken() - LEVEL HAS {} STOKENS!  NEEDS 3 !!!", count);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (careers->LevelStokens[i].get() != &pickup) continue;
        Show(CareerStokenImagesOff[i].get(), false);
        Show(CareerStokenImagesOn[i].get(), true);
        if (i < stokenPops.size()) Pop(stokenPops[i]);
        return;
    }
}

// The button shows once something is waiting; its face is the best crate on offer.
void CMenuHud::updateGetRewards() {
    const CRewardManager* rewards = game ? game->RewardManager.get() : nullptr;
    if (!rewards || !GetRewardsButton) return;
    // Counted from the visible marks, so callers show a new check mark before calling this.
    int ticked = 0;
    for (const auto& row : GoalItems)
        ticked += row && Shown(row->EndlessCheckMark) ? 1 : 0;
    const CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // The run's ticks are added to the saved checks: 7 saved and 2 ticked make 9 to compare with
    // TokensToNextEpicCrate.
    const int tokens = (save ? save->EndlessChecks : 0) + ticked;
    const bool enoughTokens = tokens >= CRewardManager::TokensToNextEpicCrate;
    const bool letters = rewards->GotAllLettersThisRun();
    const bool crates = rewards->CratesPickedUp() > 0;
    // The sparkles ask for more than the button does: one or two ticks alone show the button
    // without them.
    Show(GetRewardsSparkles.get(), letters || ticked == 3 || crates || enoughTokens);
    for (const auto* face : {&GetRewardsCrateCommon, &GetRewardsCrateRare, &GetRewardsCrateEpic})
        Show(face->get(), false);
    const bool shown = letters || ticked > 0 || crates || enoughTokens;
    ShowOf(GetRewardsButton, shown);
    if (!shown) return;
    engine::SceneObject* face = nullptr;
    // Tested from the strongest claim down, so enough tokens win over letters, and letters over
    // crates. If only ticks are waiting, face stays null and the button shows without a crate.
    if (enoughTokens) {
        face = GetRewardsCrateEpic.get();
    } else if (letters) {
        // The letters' crate grows with the day index: up to 1 gives the common face, 2 and 3 the
        // rare one, and 4 or more the epic one.
        const int day = rewards->TodayIndex;
        face = day <= 1   ? GetRewardsCrateCommon.get()
               : day <= 3 ? GetRewardsCrateRare.get()
                          : GetRewardsCrateEpic.get();
    } else if (crates) {
        switch (rewards->BestCratePickup()) {
            case CRewardManager::REWARD_COMMONCRATE:
                face = GetRewardsCrateCommon.get();
                break;
            case CRewardManager::REWARD_RARECRATE:
                face = GetRewardsCrateRare.get();
                break;
            case CRewardManager::REWARD_EPICCRATE:
                face = GetRewardsCrateEpic.get();
                break;
            default:
                break;
        }
    }
    Show(face, true);
}

// --- perks ---

void CMenuHud::ClearPerks() {
    // Resets the index along with the icons, so the next SetPerk starts from the first one again.
    for (const auto& icon : UsedPerks)
        ShowOf(icon, false);
    usedPerkIndex = 0;
}

// Each call takes the next icon in UsedPerks, so perks appear in the order they are set.
// perkTypeIndex picks the sprite from the shop's list and has no bearing on which icon is used.
void CMenuHud::SetPerk(int perkTypeIndex) {
    // More perks than icons, or a perk the shop has no picture of, shows nothing.
    if (usedPerkIndex < 0 || static_cast<std::size_t>(usedPerkIndex) >= UsedPerks.size()) return;
    engine::UiImage* icon = UsedPerks[usedPerkIndex].get();
    const CMenuShop* shop = menus() ? menus()->menuShop.get() : nullptr;
    if (icon && shop && perkTypeIndex >= 0 &&
        static_cast<std::size_t>(perkTypeIndex) < shop->PerksSprites.size())
        icon->sprite = shop->PerksSprites[perkTypeIndex];
    ShowOf(UsedPerks[usedPerkIndex], true);
    ++usedPerkIndex;
}

// --- the endless stream hand-off ---

void CMenuHud::BeginStreamLoading(CTriggerLayerUI* layerUI, CTriggerTierUI* tierUI) {
    // Works out where the skater is heading and leaves it with the loading screen before the HUD
    // starts the tier load. A layer trigger changes the layer within the tier, a tier trigger
    // changes the tier and keeps the layer; if both are passed, the layer trigger counts.
    engine::TraceCall(*this, "CMenuHud::BeginStreamLoading");
    CEndlessManager* endlessRun = game ? game->EndlessManager.get() : nullptr;
    CSkater* skater = game ? game->skater.get() : nullptr;
    if (!endlessRun || !skater || (!layerUI && !tierUI)) return;
    int tier = 0;
    int layer = static_cast<int>(endlessRun->CurrentLayer);
    if (layerUI) {
        layer = static_cast<int>(layerUI->LayerDivision);
        // Going down leads to the layer after the trigger's division; otherwise the division
        // itself is the target.
        if (skater->VerticalDirection() < 0) {
            skater->ClearLateJumpCutoff();
            layer += 1;
        }
        // TierNumber counts from 1 and the target index from 0, so staying in tier 4 means index
        // 3.
        tier = endlessRun->TierNumber - 1;
    } else {
        // From tier 4, moving forward gives index 4, the fifth tier, and moving back gives index
        // 2, the third. The cap below keeps a forward move from the last tier on the last entry of
        // TierNames.
        tier =
            skater->HorizontalDirection() > 0 ? endlessRun->TierNumber : endlessRun->TierNumber - 2;
        tier = std::min(tier, static_cast<int>(CEndlessManager::TierNames.size()) - 1);
    }
    if (CMenuManager* m = menus(); m && m->menuEntry && m->menuEntry->menuEntryLoading) {
        // Stored before the state change, so the target is in place by the time the loading screen
        // opens.
        m->menuEntry->menuEntryLoading->NextEndlessTier = tier;
        m->menuEntry->menuEntryLoading->NextEndlessLayer = layer;
    }
    SetState(HUD_TIERLOADING_BEGINING);
}

void CMenuHud::UpdateEndlessLocation() {
    const int tier = game && game->EndlessManager ? game->EndlessManager->TierNumber : 0;
    engine::TraceCall(*this, "CMenuHud::UpdateEndlessLocation({})", tier);
    // Writes the title directly because endTierLoading returns to play without openRun, where the
    // title is otherwise set through the header's Setup.
    if (menuHeader && menuHeader->txtMenuTitle)
        menuHeader->txtMenuTitle->SetText(std::to_string(tier));
}

// --- floating trick texts ---

CMenuHudAction* CMenuHud::GetHudAction() {
    // Hands out the slots in turn, so with three of them the calls give 0, 1, 2 and then 0 again,
    // and the one handed out longest ago is reused. The slot is cleared before it is returned. The
    // result can be null, for an empty list or an empty slot, and callers must check.
    if (HudActions.empty()) return nullptr;
    // Catches an index left over from a longer list.
    if (hudActionIndex >= HudActions.size()) hudActionIndex = 0;
    CMenuHudAction* slot = HudActions[hudActionIndex].get();
    hudActionIndex = (hudActionIndex + 1) % HudActions.size();
    if (slot) slot->Clear();
    return slot;
}

void CMenuHud::ClearHudActions() {
    for (auto& slot : HudActions) {
        if (slot) slot->Clear();
    }
    hudActionIndex = 0;
}

void CMenuHud::ToggleDistance(bool on) {
    if (menuHeader && menuHeader->Distance) menuHeader->Distance->gameObject().SetActive(on);
}

// Asks about the whole hierarchy: the panel also counts as inactive when a parent, such as the HUD
// itself, is hidden.
bool CMenuHud::GameplayPanelActive() const {
    return GameplayPanel && GameplayPanel->activeInHierarchy();
}

void CMenuHud::UpdateSpin(int spin) {
    spinShown = spin;
    engine::TraceCall(*this, "CMenuHud::UpdateSpin({})", spin);
    // A zero is recorded in spinShown but earns no achievement step and no text.
    if (spin == 0) return;
    if (game && game->RewardManager) game->RewardManager->IncrementAchievement(CAchievement::SPINS);
    // The achievement is counted before this check, so spins made while the gameplay panel is
    // hidden, as in a training level, still count.
    if (!GameplayPanelActive()) return;
    CMenuHudAction* slot = GetHudAction();
    if (!slot) return;
    if (slot->SpinText) slot->SpinText->SetText(std::to_string(spin));
    if (slot->Spin) slot->Spin->SetActive(true);
    slot->Play();
}

// --- skater feedback ---

void CMenuHud::SetSwipe(float rotation) {
    // The angle is kept even when there is no arrow to turn.
    SwipeAngle = rotation;
    engine::TraceCall(*this, "CMenuHud::SetSwipe({})", static_cast<int>(rotation));
    if (!SwipeArrowXform) return;
    if (const CTouchController* touch = game ? game->TouchController.get() : nullptr) {
        // Only x and y follow the touch point; the arrow keeps its own depth.
        const engine::Vector3 at = SwipeArrowXform->position();
        SwipeArrowXform->SetPosition({touch->previousPosition.x, touch->previousPosition.y, at.z});
    }
    SwipeArrowXform->SetLocalEulerAngles({0.0f, 0.0f, rotation});
    if (SwipeArrow) SwipeArrow->color.a = 0.8f;
    fadeSwipe = true;
}

void CMenuHud::fadeSwipeArrow() {
    if (!fadeSwipe || !SwipeArrow) return;
    // Alpha drops by one per second, so the 0.8 set by SetSwipe is gone after 0.8 seconds. The
    // floor at zero keeps a long frame from making it negative.
    SwipeArrow->color.a = std::max(0.0f, SwipeArrow->color.a - world().clock().deltaTime());
    if (SwipeArrow->color.a <= 0.0f) fadeSwipe = false;
}

void CMenuHud::GotMaxOllie() {
    ++MaxOllieSignals;
    engine::TraceCall(*this, "CMenuHud::GotMaxOllie");
    if (game && game->SoundManager) game->SoundManager->SoundEvent(CSoundManager::OLLIE_READY);
    // Plays on whichever bar setHudOrTrainingElements chose, the HUD's or the trainer's.
    Play(OllieBarFx);
}

void CMenuHud::ToggleTransfer(bool buttonOn, bool transferOn, bool turnaroundOn) {
    transferButtonOn = buttonOn;
    transferShown = transferOn;
    turnaroundShown = turnaroundOn;
    // The two pictures are touched only when the button is being shown. When it goes away, its pop
    // is stopped first, while the button is still active.
    if (buttonOn) {
        Show(TransferImage.get(), transferOn);
        Show(TurnaroundImage.get(), turnaroundOn);
    } else if (Shown(TransferButton)) {
        StopPop(TransferPop);
    }
    Show(TransferButton.get(), buttonOn);
}

void CMenuHud::TurnedAround(float cooldownTime) {
    turnAroundCooldown = cooldownTime;
    engine::TraceCall(*this, "CMenuHud::TurnedAround");
    // Writes the number before the panel appears, so the panel does not open on an old one.
    UpdateTurnAround(cooldownTime);
    Show(TurnaroundCooldownPanel.get(), true);
}

void CMenuHud::UpdateTurnAround(float cooldownTime) {
    turnAroundCooldown = cooldownTime;
    // The label counts up to the next whole second: 2.3 left shows 3 and 0.4 shows 1. Just below
    // zero, such as -0.1, the floor is -1, which ends the cooldown and hides the panel.
    const int f = static_cast<int>(std::floor(cooldownTime));
    if (f == -1) {
        ClearTurnAround();
        return;
    }
    // Called with a time that changes constantly, so the text is rewritten only when the shown
    // number does.
    if (f + 1 == displayCooldownTime) return;
    displayCooldownTime = f + 1;
    if (TurnaroundCooldownTimer)
        TurnaroundCooldownTimer->SetText(std::to_string(displayCooldownTime));
}

void CMenuHud::ClearTurnAround() {
    // Zero is a number the label does not show, so the next cooldown writes its first value even
    // if it equals the last one shown.
    displayCooldownTime = 0;
    Show(TurnaroundCooldownPanel.get(), false);
}

void CMenuHud::PopSpinButton() {
    if (SpinButton && SpinButton->activeInHierarchy()) Pop(SpinPop);
}

void CMenuHud::PopGrabButton() {
    if (GrabButton && GrabButton->activeInHierarchy()) Pop(GrabPop);
}

void CMenuHud::PopTransferButton() {
    // Goes by the turnaround picture and not the button, so the button does not pop while that
    // picture is hidden.
    if (TurnaroundImage && TurnaroundImage->activeInHierarchy()) Pop(TransferPop);
}

// Sound and pop come first and do not depend on the skater, so the press is answered even if there
// is no skater to spin.
void CMenuHud::btnSpin() {
    if (game && game->SoundManager) game->SoundManager->PlayMenuSound(CSoundManager::BTN_SPIN);
    PopSpinButton();
    if (game && game->skater) game->skater->Spin();
}

// Takes the pressed flag, so it does not fit the argument-free handlers that bindButtons attaches.
// Sound and pop follow each call, whether the flag is true or false.
void CMenuHud::btnGrab(bool pressed) {
    if (game && game->SoundManager) game->SoundManager->PlayMenuSound(CSoundManager::BTN_GRAB);
    PopGrabButton();
    if (game && game->skater) game->skater->Grab(pressed);
}

// The pop is asked for before Transfer runs, as it depends on which picture the button shows at
// the moment of the press.
void CMenuHud::btnTransfer() {
    PopTransferButton();
    if (game && game->skater) game->skater->Transfer();
}

}  // namespace zandrel
