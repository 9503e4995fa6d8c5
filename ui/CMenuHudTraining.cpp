/*
 * Runs the training page of the HUD: a step machine takes the skater through the moves of one
 * training type, counts them and prompts for the next one. Begin picks the type and its first
 * step, SetState clears the page and opens a step, and TrackAction and SetFlip report performed
 * moves. Update then hides expired labels, moves on once a finished step's delay has passed and
 * calls the step's instruction function, which sets the prompts and may slow time. Initialize must
 * run first, because the page's objects are reached through the name map it fills. The tables rely
 * on the numeric order of eState.
 */
#include "ui/CMenuHudTraining.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string_view>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CLevel.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CTouchController.h"
#include "skater/DActions.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/UIPopScale.h"
#include "world/level/CContainer.h"

namespace zandrel {

namespace {

using T = CMenuHudTraining;

// One step of a training type: its header, the goal label's first text, how
// many actions it asks for, the count's suffix and the stem of its goal
// entry's objects (stem + "GoalHighlight", "GoalCheck", "GoalText", "GoalFx").
struct DTrainingStep {
    T::eState step;
    T::eTrainingType type;
    const char* header;
    // Written when the type is reset; later texts are built from target and suffix, so the three
    // should agree: "0/3 Ollies" becomes "1/3 Ollies" after one count.
    const char* startLabel;
    int target;
    const char* suffix;
    // "Kickflips" with the ending "GoalCheck" gives the object name "KickflipsGoalCheck". DEFAULT
    // has an empty stem, which would leave just the ending, so the loops over kSteps skip that
    // row.
    const char* stem;
};

// clang-format off
constexpr std::array<DTrainingStep, 14> kSteps = {{
    {T::DEFAULT,    T::BASICS,   "",               "",                0, "",              ""},
    {T::OLLIE,      T::BASICS,   "Ollies",         "0/3 Ollies",      3, " Ollies",       "Ollies"},
    {T::KICKFLIP,   T::BASICS,   "Fliptricks",     "0/3 Flip Tricks", 3, " Flip Tricks",  "Kickflips"},
    {T::MAXOLLIE,   T::BASICS,   "Max Ollies",     "0/2 Max Ollies",  2, " Max Ollies",   "MaxOllies"},
    {T::GRIND,      T::BASICS,   "Grinds",         "0/2 Grinds",      2, " Grinds",       "Grinds"},
    {T::TRANSFER,   T::BASICS,   "Ramp Transfers", "0/1 Transfers",   1, " Transfers",    "Transfers"},
    {T::TURNAROUND, T::ADVANCED, "Turn Around",    "0/2 Turn Around", 2, " Turn Arounds", "Turnaround"},
    {T::MANUAL,     T::ADVANCED, "Manuals",        "0/3 Manuals",     3, " Manuals",      "Manuals"},
    {T::NOSEGRIND,  T::ADVANCED, "Grinds",         "0/3 Nose Grinds", 3, " Grinds",       "Nosegrinds"},
    {T::SPIN,       T::ADVANCED, "Spins",          "0/3 Spins",       3, " Spins",        "Spins"},
    {T::BOARDSLIDE, T::ADVANCED, "Boardslides",    "0/3 Boardslides", 3, " Boardslides",  "Boardslides"},
    {T::BOOST,      T::AIRS,     "Boosts",         "0/3 Boosts",      3, " Boosts",       "Boosts"},
    {T::GRAB,       T::AIRS,     "Grabs",          "0/3 Grabs",       3, " Grabs",        "Grabs"},
    {T::FLIP,       T::AIRS,     "Flips",          "0/3 Flips",       3, " Flips",        "Flips"},
}};
// clang-format on

constexpr std::array<const char*, 3> kTypeTitles = {"Learn Basics", "Learn Street", "Learn Airs"};
// Indexed by trainingType, like kTypeTitles. The three panels are also marked CLEARED, so
// clearInstructions hides them all and then shows the one for the current type.
constexpr std::array<const char*, 3> kTypePanels = {"BasicsPanel", "AdvancedPanel", "AirsPanel"};
// Indexed by the training type. advance reaches the next step by adding one to the state, so the
// steps from a type's first to its last must have consecutive values in eState.
constexpr std::array<T::eState, 3> kFirstSteps = {T::OLLIE, T::TURNAROUND, T::BOOST};
constexpr std::array<T::eState, 3> kLastSteps = {T::TRANSFER, T::BOARDSLIDE, T::FLIP};

// Uses the state as a row number, so the rows of kSteps must stand in eState order. A value
// outside the table falls back to the DEFAULT row; a negative one does too, since it becomes a
// very large number when converted to size_t.
const DTrainingStep& StepOf(T::eState s) {
    return kSteps[static_cast<std::size_t>(s) < kSteps.size() ? s : 0];
}

// Returns a new string, so callers use it within the same expression; a string_view of it must not
// be kept past that.
std::string Stem(T::eState s, const char* ending) {
    return std::string(StepOf(s).stem) + ending;
}

// The training page's instruction, info and step objects, by their names in the
// template. clearInstructions hides the CLEARED ones at every step; the STEP ones
// (the count message, the step buttons) belong to the steps and the frame.
// clang-format off
#define ZANDREL_TRAINING_PANELS(X) \
    X(OllieInstructionText01,      CLEARED) \
    X(OllieInstructionText02,      CLEARED) \
    X(OllieInstructionPanel,       CLEARED) \
    X(FliptrickInstructionText01,  CLEARED) \
    X(FliptrickInstructionText02,  CLEARED) \
    X(FliptrickInfoText,           CLEARED) \
    X(FliptrickInstructionPanel,   CLEARED) \
    X(MaxOllieInstructionText01,   CLEARED) \
    X(MaxOllieInstructionText02,   CLEARED) \
    X(MaxOllieInfoText,            CLEARED) \
    X(MaxOllieInstructionPanel,    CLEARED) \
    X(GrindInstructionText,        CLEARED) \
    X(GrindInstructionPanel,       CLEARED) \
    X(TransferInstructionText,     CLEARED) \
    X(TurnaroundInstructionText01, CLEARED) \
    X(TurnaroundInstructionText02, CLEARED) \
    X(ManualInstructionText01,     CLEARED) \
    X(ManualInstructionText02,     CLEARED) \
    X(ManualInfoText,              CLEARED) \
    X(ManualInstructionPanel,      CLEARED) \
    X(NosegrindInstructionText01,  CLEARED) \
    X(NosegrindInstructionText02,  CLEARED) \
    X(NosegrindInstructionText03,  CLEARED) \
    X(NosegrindInfoText,           CLEARED) \
    X(NosegrindInstructionPanel,   CLEARED) \
    X(SpinInstructionText01,       CLEARED) \
    X(SpinInstructionText02,       CLEARED) \
    X(SpinInfoText,                CLEARED) \
    X(BoardslideInstructionText01, CLEARED) \
    X(BoardslideInstructionText02, CLEARED) \
    X(BoardslideInstructionText03, CLEARED) \
    X(BoardslideInfoText,          CLEARED) \
    X(BoostInstructionText01,      CLEARED) \
    X(BoostInstructionText02,      CLEARED) \
    X(GrabInstructionText01,       CLEARED) \
    X(GrabInstructionText02,       CLEARED) \
    X(GrabInstructionText03,       CLEARED) \
    X(GrabInstructionText04,       CLEARED) \
    X(GrabInstructionText05,       CLEARED) \
    X(GrabInfoText,                CLEARED) \
    X(FlipInstructionText01,       CLEARED) \
    X(FlipInstructionText02,       CLEARED) \
    X(FlipInstructionText03,       CLEARED) \
    X(FlipInfoText,                CLEARED) \
    X(FlipInstructionPanel,        CLEARED) \
    X(BalanceInstructionText,      CLEARED) \
    X(BasicsPanel,                 CLEARED) \
    X(AdvancedPanel,               CLEARED) \
    X(AirsPanel,                   CLEARED) \
    X(GotObjectivePanel,           STEP) \
    X(TurnaroundCooldownPanel,     STEP) \
    X(TransferButton,              STEP) \
    X(TurnaroundButton,            STEP) \
    X(SpinButton,                  STEP)
// clang-format on

#define ZANDREL_PANEL_ENUMERATOR(name, kind) name,
// Turns the same list into strings, in the same order as the enumerators of P. That shared order
// lets a P value index both arrays below, and lets a panel be added in one place.
#define ZANDREL_PANEL_NAME(name, kind) #name,
// Leaves the bare word CLEARED or STEP, which is looked up as one of the two constants below when
// kPanelCleared is expanded. They must therefore be declared before that array.
#define ZANDREL_PANEL_CLEARED(name, kind) kind,
enum class P : int { ZANDREL_TRAINING_PANELS(ZANDREL_PANEL_ENUMERATOR) };
constexpr bool CLEARED = true;
constexpr bool STEP = false;
constexpr std::string_view kPanelNames[] = {ZANDREL_TRAINING_PANELS(ZANDREL_PANEL_NAME)};
constexpr bool kPanelCleared[] = {ZANDREL_TRAINING_PANELS(ZANDREL_PANEL_CLEARED)};
#undef ZANDREL_PANEL_ENUMERATOR
#undef ZANDREL_PANEL_NAME
#undef ZANDREL_PANEL_CLEARED
#undef ZANDREL_TRAINING_PANELS

// The view refers to a string literal, so it stays valid for the whole run and can be passed
// around freely.
std::string_view NameOf(P panel) {
    return kPanelNames[static_cast<std::size_t>(panel)];
}

// The trick-name labels, hidden one a frame once their time is over.
constexpr std::array<P, 5> kInfoLabels = {P::FliptrickInfoText, P::NosegrindInfoText,
                                          P::BoardslideInfoText, P::GrabInfoText, P::FlipInfoText};

// Gives the label that shows a trick's name, for the steps that have one. MAXOLLIE, MANUAL and
// SPIN also have an info text, but completeStep shows theirs and no timer hides it.
std::optional<P> InfoLabelOf(T::eState s) {
    switch (s) {
        case T::KICKFLIP:
            return P::FliptrickInfoText;
        case T::NOSEGRIND:
            return P::NosegrindInfoText;
        case T::BOARDSLIDE:
            return P::BoardslideInfoText;
        case T::GRAB:
            return P::GrabInfoText;
        case T::FLIP:
            return P::FlipInfoText;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Caches the page's objects and wires its buttons, then leaves the page in DEFAULT and inactive
// until Begin is called. Objects absent from the template give null pointers, which the users of
// these fields test for. The name map must be filled before the lookups further down.
void CMenuHudTraining::Initialize(CGame& g, CMenuHud& h) {
    game = &g;
    hud = &h;
    parts.clear();
    // Every named object under the panel, found once.
    std::vector<engine::SceneObject*> stack{&gameObject()};
    // Depth-first walk with an explicit stack. The last child is taken first, and emplace does not
    // replace an existing entry, so names should be unique under the panel. Clearing the map
    // beforehand drops entries from an earlier call for the same reason.
    while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        parts.emplace(o->name(), o);
        for (const auto& child : o->children())
            stack.push_back(child.get());
    }
    auto transformOf = [this](std::string_view n) -> engine::Transform* {
        engine::SceneObject* o = Part(n);
        return o ? &o->transform() : nullptr;
    };
    auto imageOf = [this](std::string_view n) -> engine::UiImage* {
        engine::SceneObject* o = Part(n);
        return o ? o->GetComponent<engine::UiImage>() : nullptr;
    };
    BalanceMeterPanel = Part("BalanceMeterPanel");
    BalanceMeterLeftImage = imageOf("BalanceMeterLeftImage");
    BalanceMeterRightImage = imageOf("BalanceMeterRightImage");
    BalanceMeterPegImage = imageOf("BalanceMeterPegImage");
    BalanceMeterPegRoot = transformOf("BalanceMeterPegRoot");
    BalanceInitialTouch = transformOf("BalanceInitialTouch");
    BalanceCurrentTouch = transformOf("BalanceCurrentTouch");
    OllieBar = transformOf("OllieBar");
    if (engine::SceneObject* fx = Part("OllieBarFx"))
        OllieBarFx = fx->GetComponent<engine::ParticleSystem>();
    SwipeArrowXform = transformOf("SwipeArrowXform");
    TurnaroundCooldownTimer = Label("TurnaroundCooldownTimer");
    if (engine::SceneObject* b = Part("TurnaroundButton"))
        TurnaroundPop = b->GetComponent<UIPopScale>();
    bindButton("PauseButton", &CMenuHudTraining::btnPause);
    bindButton("TransferButton", &CMenuHudTraining::btnTransfer);
    bindButton("TurnaroundButton", &CMenuHudTraining::btnTurnaround);
    bindButton("SpinButton", &CMenuHudTraining::btnSpin);
    bindButton("GrabButton", &CMenuHudTraining::btnGrab);
    state = DEFAULT;
    gameObject().SetActive(false);
}

// Connects a button to a member function; a missing object or one without a UiButton is skipped
// silently. The listener holds a Ref and tests it at each press, so a press does nothing once the
// Ref yields null.
void CMenuHudTraining::bindButton(std::string_view name, void (CMenuHudTraining::*handler)()) {
    engine::SceneObject* o = Part(name);
    engine::UiButton* button = o ? o->GetComponent<engine::UiButton>() : nullptr;
    if (!button) return;
    const engine::Ref<CMenuHudTraining> self = this;
    button->AddListener([self, handler] {
        if (CMenuHudTraining* t = self.get()) (t->*handler)();
    });
}

// Null means either that the name was not found by Initialize or that the stored reference no
// longer yields an object. Callers have to handle both the same way.
engine::SceneObject* CMenuHudTraining::Part(std::string_view name) const {
    const auto it = parts.find(name);
    return it == parts.end() ? nullptr : it->second.get();
}

engine::UiText* CMenuHudTraining::Label(std::string_view name) const {
    engine::SceneObject* o = Part(name);
    return o ? o->GetComponent<engine::UiText>() : nullptr;
}

double CMenuHudTraining::now() const {
    return world().clock().preciseTime();
}

CSkater* CMenuHudTraining::skater() const {
    return game ? game->skater.get() : nullptr;
}

// Calls SetActive only when the flag really changes. The instruction functions ask for the same
// visibility frame after frame, and this keeps those repeats from reaching the object.
void CMenuHudTraining::show(std::string_view name, bool shown) const {
    engine::SceneObject* o = Part(name);
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void CMenuHudTraining::showAll(std::initializer_list<std::string_view> names, bool shown) const {
    for (std::string_view n : names)
        show(n, shown);
}

// Reads the object's own flag, not that of its parents, so it can be true while a parent is
// hidden.
bool CMenuHudTraining::shownNow(std::string_view name) const {
    const engine::SceneObject* o = Part(name);
    return o && o->activeSelf();
}

// --- the step machine ---

void CMenuHudTraining::Begin(int spotIndex) {
    // Other indexes are ignored, since the value goes on to index the per-type tables without
    // another check. trainingType has to be set before SetState, which reads it for the title,
    // labels and panel. DEFAULT comes first because only that state resets labels, check marks and
    // flags. Begin(1), for example, shows AdvancedPanel and opens TURNAROUND.
    if (spotIndex < 0 || spotIndex > 2) return;
    trainingType = static_cast<eTrainingType>(spotIndex);
    gameObject().SetActive(true);
    SetState(DEFAULT);
    SetState(kFirstSteps[spotIndex]);
}

// Every change of step clears the prompts and the count. DEFAULT additionally resets the whole
// type and returns with no step open; any other value goes on to startStep, which builds on the
// cleared page.
void CMenuHudTraining::SetState(eState step) {
    previousState = state;
    state = step;
    engine::TraceCall(*this, "CMenuHudTraining::SetState({})", static_cast<int>(step));
    clearInstructions();
    currentNumber = 0;
    if (step == DEFAULT) {
        // These flags live across steps, so they are reset here and not at each change of step.
        inGrindTrigger = allCompleted = inBoostTrigger = didSpin = didBoost = false;
        didflip.clear();
        for (const DTrainingStep& s : kSteps) {
            if (s.step == DEFAULT || s.type != trainingType) continue;
            if (engine::UiText* label = Label(Stem(s.step, "GoalText")))
                label->SetText(s.startLabel);
        }
        // Check marks are hidden for all types, since a type played earlier may have left its own
        // on. The goal labels above are rewritten just for the current type.
        for (const DTrainingStep& s : kSteps) {
            if (s.step != DEFAULT) show(Stem(s.step, "GoalCheck"), false);
        }
        if (SwipeArrowXform) SwipeArrowXform->gameObject().SetActive(false);
        if (TurnaroundPop) TurnaroundPop->Stop();
        showAll({"BalanceCurrentTouch", "BalanceMeterPanel", "GotObjectivePanel", "TransferButton",
                 "TurnaroundButton", "TurnaroundCooldownPanel", "SpinButton", "GrabButton"},
                false);
        return;
    }
    startStep();
}

// Sets up the open step on a page that clearInstructions has just greyed out: its label turns
// white, its highlight comes on and its header replaces the type title. The count was already set
// to zero by SetState; the target comes from the step's row.
void CMenuHudTraining::startStep() {
    const DTrainingStep& s = StepOf(state);
    if (engine::UiText* header = Label("HeaderText")) header->SetText(s.header);
    show("Header", true);
    if (engine::UiText* label = Label(Stem(state, "GoalText")))
        label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    show(Stem(state, "GoalHighlight"), true);
    targetNumber = s.target;
    currentCompleted = false;
    CCareerManager* careers = game ? game->CareerManager.get() : nullptr;
    CLevel* level = careers ? careers->currentCLevel.get() : nullptr;
    // Does nothing when there is no career manager, level or rail object, so the steps can still
    // run without them.
    auto rails = [level](bool on) {
        if (level && level->trainingRails) level->trainingRails->gameObject().SetActive(on);
    };
    auto ramps = [level](bool on) {
        if (level && level->trainingRamps) level->trainingRamps->gameObject().SetActive(on);
    };
    switch (state) {
        // These steps start from an ollie, so they share its panel.
        case OLLIE:
        case MANUAL:
            show("OllieInstructionPanel", true);
            break;
        case NOSEGRIND:
        case BOARDSLIDE:
            show("OllieInstructionPanel", true);
            rails(true);
            break;
        case SPIN:
            show("OllieInstructionPanel", true);
            // NOSEGRIND switched the rails on; they go away for spins and return with BOARDSLIDE.
            rails(false);
            break;
        case GRIND:
            show("GrindInstructionPanel", true);
            rails(true);
            break;
        case TRANSFER:
            // GRIND left the rails on, so they are removed before the ramps appear.
            rails(false);
            ramps(true);
            break;
        case GRAB:
            show("GrabButton", true);
            break;
        case FLIP:
            // GRAB put this button up, and clearInstructions does not hide it because it is not in
            // the panel list.
            show("GrabButton", false);
            break;
        default:
            break;
    }
}

// Hides all highlights and CLEARED panels, then restores what every step of the type shares:
// title, grey goal labels, type panel and header. The type panel must be shown after the loop,
// which has just hidden it. Panels marked STEP are left alone, so the count message survives a
// change of step.
void CMenuHudTraining::clearInstructions() {
    for (const DTrainingStep& s : kSteps) {
        if (s.step != DEFAULT) show(Stem(s.step, "GoalHighlight"), false);
    }
    for (std::size_t i = 0; i < std::size(kPanelNames); ++i) {
        if (kPanelCleared[i]) show(kPanelNames[i], false);
    }
    if (engine::UiText* header = Label("HeaderText")) header->SetText(kTypeTitles[trainingType]);
    for (const DTrainingStep& s : kSteps) {
        if (s.step == DEFAULT || s.type != trainingType) continue;
        if (engine::UiText* label = Label(Stem(s.step, "GoalText")))
            label->color = {0.5f, 0.5f, 0.5f, 1.0f};
    }
    show(kTypePanels[trainingType], true);
    show("Header", true);
}

// Entry point for moves the skater has made. Only the move the open step asks for can count; with
// no step open nothing happens. A counted move updates the goal label, the message, the effect and
// the sound, and the last one also completes the step through countOne.
void CMenuHudTraining::TrackAction(eState action) {
    if (state == DEFAULT) return;
    if (action != state) {
        // GRAB and FLIP need height, so a boost is remembered here. Their instruction functions
        // use it to decide when to prompt and clear it on the ground.
        if (action == BOOST && (state == GRAB || state == FLIP)) didBoost = true;
        return;
    }
    if (state == TURNAROUND) {
        // The button pops even when the turnaround is then refused: during the cooldown the method
        // returns before counting.
        if (currentNumber < targetNumber && TurnaroundPop) TurnaroundPop->Pop();
        const CSkater* s = skater();
        if (s && s->TurnaroundCooldownTime() > 0.0f) return;
    }
    // Read before countOne raises the number. With 2 of 3 done this is true and stays true for the
    // message below, although the count is then 3. Moves made after the target no longer count,
    // but still show their trick name.
    const bool counts = currentNumber < targetNumber;
    if (counts) countOne();
    showTrickName();
    if (!counts) return;
    // Copied after countOne, so the message repeats the new text, such as "2/3 Grabs".
    const std::string text =
        Label(Stem(state, "GoalText")) ? Label(Stem(state, "GoalText"))->text() : std::string();
    if (engine::UiText* message = Label("GotObjectiveText")) message->SetText(text);
    show("GotObjectivePanel", true);
    if (engine::SceneObject* fx = Part("GotObjectiveFx")) {
        if (auto* p = fx->GetComponent<engine::ParticleSystem>()) p->Play();
    }
    hideObjectiveTime = now() + objectiveSeconds;
    // The sound follows the count: 1 gives GOALCOMPLETE01, 3 gives the event two places further
    // on. The range check keeps the sum within those three, so a step with a higher target would
    // stay silent from the fourth count on.
    if (game && game->SoundManager && currentNumber >= 1 && currentNumber <= 3) {
        game->SoundManager->SoundEvent(static_cast<CSoundManager::eSoundEvent>(
            CSoundManager::GOALCOMPLETE01 + currentNumber - 1));
    }
}

// Expects a count below the target, which TrackAction checks. With a count of 0 in KICKFLIP it
// writes "1/3 Flip Tricks".
void CMenuHudTraining::countOne() {
    ++currentNumber;
    if (engine::UiText* label = Label(Stem(state, "GoalText")))
        label->SetText(fmt::format("{}/{}{}", currentNumber, targetNumber, StepOf(state).suffix));
    if (state == KICKFLIP) show("FliptrickInstructionText02", true);
    // Ends the slow motion of the SPIN step for this jump; the flag is cleared again on landing.
    if (state == SPIN) didSpin = true;
    // The hint is skipped on the last manual, when the step is done. It borrows hideTrickInfoTime,
    // which is free here because MANUAL has no trick-name label.
    if (state == MANUAL && currentNumber < targetNumber) {
        show("BalanceInstructionText", true);
        hideTrickInfoTime = now() + balanceHintSeconds;
    }
    if (currentNumber >= targetNumber) completeStep();
}

// Runs once per step, when the count reaches the target. It doesn't change the state: it sets a
// time and a flag, and a later Update does the moving on, so the player can see the result first.
void CMenuHudTraining::completeStep() {
    if (engine::SceneObject* fx = Part(Stem(state, "GoalFx"))) {
        if (auto* p = fx->GetComponent<engine::ParticleSystem>()) p->Play();
    }
    show(Stem(state, "GoalCheck"), true);
    // TRANSFER ends the basics, so it sets allCompleted directly and Update goes to endType after
    // the delay, without passing through advance. The tutorial events for attribution and
    // analytics are sent for this step alone.
    if (state == TRANSFER) {
        if (game) game->FacebookEvent(CGame::TUTORIAL);
        allCompleted = true;
        transitionTime = now() + lastBasicsDelay;
        if (auto* attribution = world().GetSystem<engine::Attribution>())
            attribution->TrackEvent(
                world().settings().GetString("attribution.tutorialCompleteToken"));
        if (auto* analytics = world().GetSystem<engine::Analytics>())
            analytics->LogEvent("tutorial_complete");
    } else {
        // Lets advance leave the step after the delay. For BOARDSLIDE and FLIP, the last of their
        // types, advance instead sets allCompleted and replaces this time with a longer-lived one
        // of its own.
        currentCompleted = true;
        transitionTime = now() + (state == SPIN ? spinStepDelay : stepDelay);
        if ((state == BOARDSLIDE || state == FLIP) && game) game->FacebookEvent(CGame::TUTORIAL);
    }
    // These closing texts have no timer. They stay until clearInstructions runs at the next change
    // of state.
    if (state == MAXOLLIE) show("MaxOllieInfoText", true);
    if (state == MANUAL) show("ManualInfoText", true);
    if (state == SPIN) show("SpinInfoText", true);
    if (state == FLIP) show("FlipInstructionText03", true);
}

// Does nothing in steps without a trick-name label. Each further trick rewrites the text and
// restarts the timer, after which hideExpired removes the label.
void CMenuHudTraining::showTrickName() {
    const std::optional<P> panel = InfoLabelOf(state);
    if (!panel) return;
    const std::string_view info = NameOf(*panel);
    // FLIP takes the name handed to SetFlip; the other steps ask the action manager what is being
    // done at this moment.
    std::string name = didflip;
    if (state != FLIP) {
        name = currentActionName();
    }
    if (engine::UiText* label = Label(info)) label->SetText(name + "!");
    show(info, true);
    hideTrickInfoTime = now() + trickInfoSeconds;
}

// The skater's current action by name; none between actions.
std::string CMenuHudTraining::currentActionName() const {
    const CSkaterActionManager* actions = game ? game->SkaterActionManager.get() : nullptr;
    if (!actions) return std::string();
    const int action = actions->currentSkaterActionEnum;
    // The current action can lie outside the table, for instance below zero between actions, so it
    // is checked against both ends before the lookup.
    if (action < 0 || static_cast<std::size_t>(action) >= actions->Data().Rows().size())
        return std::string();
    return actions->GetAction(actions->currentSkaterActionEnum).DisplayName;
}

// The name has to be stored before TrackAction, because showTrickName reads it during that call.
// Outside the FLIP step it is stored but nothing is counted.
void CMenuHudTraining::SetFlip(const std::string& flip) {
    didflip = flip;
    TrackAction(FLIP);
}

// --- every frame ---

void CMenuHudTraining::Update() {
    // Expired labels go first, then the step may change, and the prompts come last, so a step
    // opened in this frame gets its prompts in the same frame. While a finished type waits for its
    // delay, instructions still runs and takes its done branches.
    hideExpired();
    if (allCompleted) {
        if (now() > transitionTime) {
            endType();
            return;
        }
    } else {
        advance();
        if (!gameObject().activeSelf()) return;
    }
    instructions();
}

void CMenuHudTraining::hideExpired() {
    if (shownNow("GotObjectivePanel") && now() > hideObjectiveTime)
        show("GotObjectivePanel", false);
    for (const P info : kInfoLabels) {
        // A label's flag is tested before the time, since hideTrickInfoTime is shared by all of
        // them and also by the balance hint in MANUAL.
        if (shownNow(NameOf(info)) && now() > hideTrickInfoTime) {
            show(NameOf(info), false);
            break;
        }
    }
}

void CMenuHudTraining::endType() {
    // Read first: a session spot's last goal stops the clock itself.
    const bool timeLeft = game && game->TimeRemaining() > 0.0f;
    // Each active goal is completed together with its index in activeGoals, so the two must refer
    // to the same entry.
    if (CGoalManager* goals = game ? game->GoalManager.get() : nullptr) {
        for (std::size_t i = 0; i < goals->activeGoals.size(); ++i)
            goals->forceCompleteGoal(goals->activeGoals[i], static_cast<int>(i));
    }
    // With time left, the clock is set to zero and the step closed. A true timeLeft also means
    // game is not null. The state is assigned directly, without SetState's reset of the page;
    // Begin does that reset when a type is started again.
    if (timeLeft) {
        state = DEFAULT;
        game->SetTimeRemaining(0.0f);
    }
    allCompleted = false;
    gameObject().SetActive(false);
}

// Rolling and crouched count as ground. Without a skater this is false, which also holds back the
// steps in advance that wait for a landing.
bool CMenuHudTraining::onGround() const {
    const CSkater* s = skater();
    return s && (s->SkaterState == CSkater::SKATER_ROLLING ||
                 s->SkaterState == CSkater::SKATER_CROUCHED);
}

// Moves a finished step on. It is called while allCompleted is false, so once a type's last step
// sets that flag the delay is not restarted each frame.
void CMenuHudTraining::advance() {
    const eState last = kLastSteps[trainingType];
    const bool done = currentNumber >= targetNumber;
    // BOARDSLIDE and FLIP end here. TRANSFER has normally set allCompleted in completeStep before
    // this is reached.
    if (state == last && done) {
        allCompleted = true;
        transitionTime = now() + (trainingType == BASICS     ? lastBasicsDelay
                                  : trainingType == ADVANCED ? lastStreetDelay
                                                             : lastAirsDelay);
        return;
    }
    if (!currentCompleted || now() <= transitionTime || state == DEFAULT) return;
    const CSkaterActionManager* actions = game ? game->SkaterActionManager.get() : nullptr;
    const bool offRail = actions && !actions->IsGrinding() && !actions->IsSliding();
    // Grinds and airs must finish before the page changes, or the next step would open in the
    // middle of a move. A finished OLLIE moves on in mid-air; a finished GRIND waits until the
    // skater is on the ground and neither grinding nor sliding.
    const bool waitsForGround = state == GRIND || state == NOSEGRIND || trainingType == AIRS;
    if (waitsForGround && !onGround()) return;
    // Without an action manager offRail is false, so these two steps stay open.
    if ((state == GRIND || state == NOSEGRIND) && !offRail) return;
    // The last step of a type has returned above, so adding one stays within the type: KICKFLIP
    // becomes MAXOLLIE.
    SetState(static_cast<eState>(state + 1));
}

// The instruction functions call this frame after frame, so SlowTime and RestoreTime are repeated
// for as long as a situation lasts.
void CMenuHudTraining::slow(bool on) {
    CSkater* s = skater();
    if (!s) return;
    if (on)
        s->SlowTime();
    else
        s->RestoreTime();
}

// What the skater is doing, read once a frame for the step's instructions.
struct Situation {
    // A reference to the live skater, valid for the one call of the step function; a Situation
    // should not be stored.
    const CSkater& skater;
    const CSkaterActionManager* actions;
    CSkater::eSkaterState st;
    bool air;
    bool airOrOllie;
    bool airOrBoost;
    bool ground;
    // True when no compass direction is reported, and also when there is no touch controller.
    bool noSwipe;
    bool touching;
    // Covers both grinding and sliding on a rail.
    bool grinding;
    // Stays true during the delay between reaching the target and leaving the step, which is when
    // the step functions tidy up their prompts.
    bool done;
    bool up;
};

// What to do next in each step, by what the skater is doing.
struct TrainingInstructions {
    using Step = void (*)(T&, const Situation&);

    static void Show(const T& t, P panel, bool shown) { t.show(NameOf(panel), shown); }
    static void ShowAll(const T& t, std::initializer_list<P> panels, bool shown) {
        for (const P panel : panels)
            Show(t, panel, shown);
    }

    // Hides all three prompts, then shows the one that fits: the first text and panel before a
    // touch, the second text while a finger is down, and none in the air or once done.
    static void Ollie(T& t, const Situation& w) {
        ShowAll(t, {P::OllieInstructionText01, P::OllieInstructionText02, P::OllieInstructionPanel},
                false);
        if (w.done || w.airOrOllie) return;
        if (w.touching) {
            Show(t, P::OllieInstructionText02, true);
        } else {
            ShowAll(t, {P::OllieInstructionText01, P::OllieInstructionPanel}, true);
        }
    }

    // In the air the second text is left as it is: countOne shows it when a flip counts, and it
    // stays up until the skater lands or, after the last flip, until the step changes.
    static void Kickflip(T& t, const Situation& w) {
        if (w.done) {
            Show(t, P::FliptrickInstructionText02, true);
            ShowAll(t, {P::FliptrickInstructionText01, P::FliptrickInstructionPanel}, false);
        } else if (!w.airOrOllie) {
            ShowAll(t, {P::FliptrickInstructionText01, P::FliptrickInstructionPanel}, true);
            Show(t, P::FliptrickInstructionText02, false);
        } else {
            ShowAll(t, {P::FliptrickInstructionText01, P::FliptrickInstructionPanel}, false);
        }
    }

    // Same pattern as Ollie, but the second text waits for a full ollie bar with a finger down, as
    // checkMaxOllieReady tests.
    static void MaxOllie(T& t, const Situation& w) {
        ShowAll(t,
                {P::MaxOllieInstructionText01, P::MaxOllieInstructionText02,
                 P::MaxOllieInstructionPanel},
                false);
        if (w.done || w.airOrOllie) return;
        if (t.checkMaxOllieReady()) {
            Show(t, P::MaxOllieInstructionText02, true);
        } else {
            ShowAll(t, {P::MaxOllieInstructionText01, P::MaxOllieInstructionPanel}, true);
        }
    }

    // Balance help on the rail, the approach prompt on the ground, and neither in between or when
    // done.
    static void Grind(T& t, const Situation& w) {
        if (w.done) {
            ShowAll(t,
                    {P::BalanceInstructionText, P::GrindInstructionText, P::GrindInstructionPanel},
                    false);
        } else if (w.grinding) {
            Show(t, P::BalanceInstructionText, true);
            ShowAll(t, {P::GrindInstructionText, P::GrindInstructionPanel}, false);
        } else if (w.ground) {
            ShowAll(t, {P::GrindInstructionText, P::GrindInstructionPanel}, true);
            Show(t, P::BalanceInstructionText, false);
        } else {
            ShowAll(t,
                    {P::BalanceInstructionText, P::GrindInstructionText, P::GrindInstructionPanel},
                    false);
        }
    }

    // The prompt and button follow the upward part of a vert ride. Time slows there and stays slow
    // through the transfer. Coming down in SKATER_VERT matches neither branch, so time is left as
    // it was until the skater leaves both states.
    static void Transfer(T& t, const Situation& w) {
        const bool goingUp = w.st == CSkater::SKATER_VERT && w.up;
        ShowAll(t, {P::TransferInstructionText, P::TransferButton}, goingUp);
        if (!w.done && (goingUp || w.st == CSkater::SKATER_TRANSFER))
            t.slow(true);
        else if (w.st != CSkater::SKATER_VERT && w.st != CSkater::SKATER_TRANSFER)
            t.slow(false);
    }

    // On the ground the cooldown picks the text: the first when a turnaround can count, the second
    // with the cooldown panel while it can't. Off the ground or when done, the button goes and its
    // pop animation stops.
    static void Turnaround(T& t, const Situation& w) {
        const bool cooling = w.skater.TurnaroundCooldownTime() > 0.0f;
        if (!w.done && w.ground) {
            Show(t, P::TurnaroundInstructionText01, !cooling);
            Show(t, P::TurnaroundInstructionText02, cooling);
            Show(t, P::TurnaroundCooldownPanel, cooling);
            Show(t, P::TurnaroundButton, true);
        } else {
            ShowAll(t,
                    {P::TurnaroundInstructionText01, P::TurnaroundInstructionText02,
                     P::TurnaroundButton},
                    false);
            if (t.TurnaroundPop) t.TurnaroundPop->Stop();
        }
    }

    // Time slows in the air until a swipe direction is reported, giving the player room to make
    // the swipe that starts the manual. Any other situation restores time first.
    static void Manual(T& t, const Situation& w) {
        if (w.done) {
            ShowAll(
                t,
                {P::ManualInstructionText01, P::ManualInstructionText02, P::ManualInstructionPanel,
                 P::OllieInstructionPanel, P::BalanceInstructionText},
                false);
            t.slow(false);
            return;
        }
        if (w.air && w.noSwipe) {
            ShowAll(t, {P::ManualInstructionText02, P::ManualInstructionPanel}, true);
            t.slow(true);
            return;
        }
        t.slow(false);
        if (!(w.actions && w.actions->IsInManual())) {
            Show(t, P::BalanceInstructionText, false);
            Show(t, P::ManualInstructionText01, true);
            Show(t, P::OllieInstructionPanel, !w.air);
        } else {
            Show(t, P::OllieInstructionPanel, false);
            // countOne set this time when it showed the hint, so the hint stays for its full span
            // during the manual. Leaving the manual hides it at once, in the branch above.
            if (t.now() > t.hideTrickInfoTime) Show(t, P::BalanceInstructionText, false);
        }
    }

    // Like Manual, but time slows only inside a grind trigger, so an ordinary ollie away from the
    // rail runs at normal speed. On the ground it asks for an ollie; during a grind it shows the
    // third text.
    static void Nosegrind(T& t, const Situation& w) {
        if (w.done) {
            Show(t, P::NosegrindInstructionText03, true);
            ShowAll(t,
                    {P::NosegrindInstructionText01, P::NosegrindInstructionText02,
                     P::NosegrindInstructionPanel, P::OllieInstructionPanel},
                    false);
            t.slow(false);
            return;
        }
        if (w.air && w.noSwipe && t.inGrindTrigger) {
            ShowAll(t, {P::NosegrindInstructionText02, P::NosegrindInstructionPanel}, true);
            t.slow(true);
            return;
        }
        t.slow(false);
        if (w.actions && w.actions->IsGrinding()) {
            Show(t, P::NosegrindInstructionPanel, false);
            Show(t, P::NosegrindInstructionText03, true);
        } else {
            Show(t, P::NosegrindInstructionText03, false);
            Show(t, P::NosegrindInstructionText01, !w.air);
            Show(t, P::OllieInstructionPanel, !w.air);
        }
    }

    // Time slows in the air until a spin is triggered or counted, and then runs on for the rest of
    // that jump. Landing clears both flags, so the next jump prompts again.
    static void Spin(T& t, const Situation& w) {
        if (w.done) {
            ShowAll(t,
                    {P::SpinInstructionText01, P::SpinInstructionText02, P::OllieInstructionPanel,
                     P::SpinButton},
                    false);
            t.slow(false);
            return;
        }
        if (w.air && !t.triggeredSpin && !t.didSpin) {
            ShowAll(t, {P::SpinInstructionText02, P::SpinButton}, true);
            ShowAll(t, {P::SpinInstructionText01, P::OllieInstructionPanel}, false);
            t.slow(true);
        } else if (w.air) {
            ShowAll(t, {P::SpinInstructionText01, P::OllieInstructionPanel}, false);
            t.slow(false);
        } else {
            t.triggeredSpin = t.didSpin = false;
            ShowAll(t, {P::SpinInstructionText01, P::OllieInstructionPanel}, true);
            ShowAll(t, {P::SpinInstructionText02, P::SpinButton}, false);
            t.slow(false);
        }
    }

    static void Boardslide(T& t, const Situation& w) {
        if (w.done) {
            Show(t, P::BoardslideInstructionText03, true);
            ShowAll(t,
                    {P::BoardslideInstructionText01, P::BoardslideInstructionText02,
                     P::OllieInstructionPanel, P::SpinButton},
                    false);
            t.slow(false);
            return;
        }
        // During the grind or slide, prompts and time are left as they are.
        if (w.grinding) return;
        // The spin has to come near the rail, so the button and slow motion need the grind trigger
        // as well. Triggering the spin restores time at once, and landing arms the prompt again.
        if (w.air && t.inGrindTrigger && !t.triggeredSpin) {
            ShowAll(t, {P::BoardslideInstructionText02, P::SpinButton}, true);
            ShowAll(t, {P::BoardslideInstructionText01, P::OllieInstructionPanel}, false);
            t.slow(true);
        } else if (w.air) {
            ShowAll(t, {P::BoardslideInstructionText01, P::OllieInstructionPanel}, false);
            t.slow(false);
        } else {
            t.triggeredSpin = false;
            ShowAll(t, {P::BoardslideInstructionText01, P::OllieInstructionPanel}, true);
            ShowAll(t, {P::BoardslideInstructionText02, P::SpinButton}, false);
            t.slow(false);
        }
    }

    // Time slows on the ground inside the boost trigger, where the boost must be made. Elsewhere
    // time is normal, and the first text shows unless the skater is in the air or boosting.
    static void Boost(T& t, const Situation& w) {
        if (w.done) {
            ShowAll(t, {P::BoostInstructionText01, P::BoostInstructionText02}, false);
            t.slow(false);
        } else if (w.ground && t.inBoostTrigger) {
            Show(t, P::BoostInstructionText02, true);
            Show(t, P::BoostInstructionText01, false);
            t.slow(true);
        } else {
            Show(t, P::BoostInstructionText01, !w.airOrBoost);
            Show(t, P::BoostInstructionText02, false);
            t.slow(false);
        }
    }

    // Follows a grab through its stages: the first text on the ground, the second while rising
    // after a boost, the third once the grab is held, and the fourth during the grab itself.
    static void Grab(T& t, const Situation& w) {
        if (w.done) {
            Show(t, P::GrabInstructionText05, true);
            ShowAll(t,
                    {P::GrabInstructionText01, P::GrabInstructionText02, P::GrabInstructionText03,
                     P::GrabInstructionText04, P::FliptrickInstructionPanel},
                    false);
            t.slow(false);
            return;
        }
        const bool grabbing = w.actions && w.actions->IsGrabbing();
        const bool rising = t.didBoost && w.airOrBoost && w.up;
        if (grabbing) {
            Show(t, P::GrabInstructionText04, true);
            ShowAll(
                t,
                {P::GrabInstructionText02, P::GrabInstructionText03, P::FliptrickInstructionPanel},
                false);
        } else {
            Show(t, P::GrabInstructionText02, rising && !w.skater.GrabHeld());
            const bool held = rising && w.skater.GrabHeld();
            ShowAll(t, {P::GrabInstructionText03, P::FliptrickInstructionPanel}, held);
            Show(t, P::GrabInstructionText04, false);
        }
        if (w.ground) {
            Show(t, P::GrabInstructionText01, true);
            // Each attempt needs a new boost; without this a plain ollie after landing would be
            // prompted as a boosted jump.
            t.didBoost = false;
        } else {
            Show(t, P::GrabInstructionText01, false);
        }
        // Holding or performing the grab while still going up matches neither branch, so slow
        // motion goes on until the skater stops rising or lands.
        if (rising && !grabbing && !w.skater.GrabHeld())
            t.slow(true);
        else if (w.ground || !w.up)
            t.slow(false);
    }

    static void Flip(T& t, const Situation& w) {
        if (w.done) {
            ShowAll(t,
                    {P::FlipInstructionText01, P::FlipInstructionText02, P::FlipInstructionPanel},
                    false);
            t.slow(false);
            return;
        }
        // The didBoost flag is set by TrackAction, so prompts and slow motion come only on jumps
        // that began with a boost. Time returns to normal as soon as the skater no longer rises.
        const bool rising = t.didBoost && w.airOrBoost && w.up;
        ShowAll(t, {P::FlipInstructionText02, P::FlipInstructionPanel}, rising);
        if (w.ground) t.didBoost = false;
        Show(t, P::FlipInstructionText01, w.ground);
        t.slow(rising);
    }

    // By step: DEFAULT has none.
    static constexpr std::array<Step, 14> kSteps = {
        nullptr, Ollie,     Kickflip, MaxOllie,   Grind, Transfer, Turnaround,
        Manual,  Nosegrind, Spin,     Boardslide, Boost, Grab,     Flip};
};

// Reads the skater, touch and action managers once into a Situation and hands it to the open
// step's function, so that all its tests see the same moment. A non-null skater also means game is
// set, which is why game is used unchecked below.
void CMenuHudTraining::instructions() {
    const CSkater* s = skater();
    if (!s || state == DEFAULT) return;
    const CSkaterActionManager* actions = game->SkaterActionManager.get();
    const CTouchController* touch = game->TouchController.get();
    const auto st = s->SkaterState;
    const bool air = st == CSkater::SKATER_AIR;
    const Situation situation{
        .skater = *s,
        .actions = actions,
        .st = st,
        .air = air,
        .airOrOllie = air || st == CSkater::SKATER_OLLIE,
        .airOrBoost = air || st == CSkater::SKATER_BOOST,
        .ground = onGround(),
        .noSwipe = !touch || touch->GetCompassDirectionIndex() == -1,
        .touching = touch && (touch->isTouching(0) || touch->isTouching(1)),
        .grinding = actions && (actions->IsGrinding() || actions->IsSliding()),
        .done = currentNumber >= targetNumber,
        .up = s->VerticalDirection() >= 1,
    };
    // The step table is indexed by the state and must keep the order of eState, like the table of
    // steps at the top.
    if (static_cast<std::size_t>(state) >= TrainingInstructions::kSteps.size()) return;
    if (const TrainingInstructions::Step step = TrainingInstructions::kSteps[state])
        step(*this, situation);
}

// The bar's horizontal scale serves as the charge: at 0.8 it is not ready, at 1.0 with a finger on
// either of the two touches it is. Without the bar or a touch controller the answer is false.
bool CMenuHudTraining::checkMaxOllieReady() const {
    const CTouchController* touch = game ? game->TouchController.get() : nullptr;
    const bool touching = touch && (touch->isTouching(0) || touch->isTouching(1));
    return OllieBar && OllieBar->localScale().x >= 1.0f && touching;
}

// --- buttons ---

void CMenuHudTraining::btnPause() {
    // Pausing belongs to the menu header, so the press is passed on there and ignored if there is
    // none.
    if (CMenuHeader* header = game ? HeaderOf(game) : nullptr) header->btnPause();
}

void CMenuHudTraining::btnTransfer() {
    if (hud) hud->btnTransfer();
}

void CMenuHudTraining::btnTurnaround() {
    if (hud) hud->btnTransfer();
}

void CMenuHudTraining::btnSpin() {
    // The press goes to the HUD, which carries it out; the step counts it only when the move comes
    // back through TrackAction.
    if (hud) hud->btnSpin();
}

void CMenuHudTraining::btnGrab() {
    if (hud) hud->btnGrab(true);
}

}  // namespace zandrel
