#include "ui/CMenuHudTraining.h"

#include <fmt/format.h>

#include <array>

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
    const char* startLabel;
    int target;
    const char* suffix;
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
constexpr std::array<const char*, 3> kTypePanels = {"BasicsPanel", "AdvancedPanel", "AirsPanel"};
constexpr std::array<T::eState, 3> kFirstSteps = {T::OLLIE, T::TURNAROUND, T::BOOST};
constexpr std::array<T::eState, 3> kLastSteps = {T::TRANSFER, T::BOARDSLIDE, T::FLIP};

const DTrainingStep& StepOf(T::eState s) {
    return kSteps[static_cast<std::size_t>(s) < kSteps.size() ? s : 0];
}

std::string Stem(T::eState s, const char* ending) {
    return std::string(StepOf(s).stem) + ending;
}

// Every instruction and info object the steps show; clearInstructions hides them all.
constexpr std::array<const char*, 54> kInstructionParts = {"OllieInstructionText01",
                                                           "OllieInstructionText02",
                                                           "OllieInstructionPanel",
                                                           "FliptrickInstructionText01",
                                                           "FliptrickInstructionText02",
                                                           "FliptrickInfoText",
                                                           "FliptrickInstructionPanel",
                                                           "MaxOllieInstructionText01",
                                                           "MaxOllieInstructionText02",
                                                           "MaxOllieInfoText",
                                                           "MaxOllieInstructionPanel",
                                                           "GrindInstructionText",
                                                           "GrindInstructionPanel",
                                                           "TransferInstructionText",
                                                           "TurnaroundInstructionText01",
                                                           "TurnaroundInstructionText02",
                                                           "ManualInstructionText01",
                                                           "ManualInstructionText02",
                                                           "ManualInfoText",
                                                           "ManualInstructionPanel",
                                                           "NosegrindInstructionText01",
                                                           "NosegrindInstructionText02",
                                                           "NosegrindInstructionText03",
                                                           "NosegrindInfoText",
                                                           "NosegrindInstructionPanel",
                                                           "SpinInstructionText01",
                                                           "SpinInstructionText02",
                                                           "SpinInfoText",
                                                           "BoardslideInstructionText01",
                                                           "BoardslideInstructionText02",
                                                           "BoardslideInstructionText03",
                                                           "BoardslideInfoText",
                                                           "BoostInstructionText01",
                                                           "BoostInstructionText02",
                                                           "GrabInstructionText01",
                                                           "GrabInstructionText02",
                                                           "GrabInstructionText03",
                                                           "GrabInstructionText04",
                                                           "GrabInstructionText05",
                                                           "GrabInfoText",
                                                           "FlipInstructionText01",
                                                           "FlipInstructionText02",
                                                           "FlipInstructionText03",
                                                           "FlipInfoText",
                                                           "FlipInstructionPanel",
                                                           "BalanceInstructionText",
                                                           "BasicsPanel",
                                                           "AdvancedPanel",
                                                           "AirsPanel",
                                                           "GotObjectivePanel",
                                                           "TurnaroundCooldownPanel",
                                                           "TransferButton",
                                                           "TurnaroundButton",
                                                           "SpinButton"};

// The trick-name labels, hidden one a frame once their time is over.
constexpr std::array<const char*, 5> kInfoLabels = {
    "FliptrickInfoText", "NosegrindInfoText", "BoardslideInfoText", "GrabInfoText", "FlipInfoText"};

const char* InfoLabelOf(T::eState s) {
    switch (s) {
        case T::KICKFLIP:
            return "FliptrickInfoText";
        case T::NOSEGRIND:
            return "NosegrindInfoText";
        case T::BOARDSLIDE:
            return "BoardslideInfoText";
        case T::GRAB:
            return "GrabInfoText";
        case T::FLIP:
            return "FlipInfoText";
        default:
            return nullptr;
    }
}

}  // namespace

void CMenuHudTraining::Initialize(CGame& g, CMenuHud& h) {
    game = &g;
    hud = &h;
    parts.clear();
    // Every named object under the panel, found once.
    std::vector<engine::SceneObject*> stack{&gameObject()};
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

void CMenuHudTraining::bindButton(std::string_view name, void (CMenuHudTraining::*handler)()) {
    engine::SceneObject* o = Part(name);
    engine::UiButton* button = o ? o->GetComponent<engine::UiButton>() : nullptr;
    if (!button) return;
    const engine::Ref<CMenuHudTraining> self = this;
    button->AddListener([self, handler] {
        if (CMenuHudTraining* t = self.get()) (t->*handler)();
    });
}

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

void CMenuHudTraining::show(std::string_view name, bool shown) const {
    engine::SceneObject* o = Part(name);
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void CMenuHudTraining::showAll(std::initializer_list<std::string_view> names, bool shown) const {
    for (std::string_view n : names)
        show(n, shown);
}

bool CMenuHudTraining::shownNow(std::string_view name) const {
    const engine::SceneObject* o = Part(name);
    return o && o->activeSelf();
}

// --- the step machine ---

void CMenuHudTraining::Begin(int spotIndex) {
    if (spotIndex < 0 || spotIndex > 2) return;
    trainingType = static_cast<eTrainingType>(spotIndex);
    gameObject().SetActive(true);
    SetState(DEFAULT);
    SetState(kFirstSteps[spotIndex]);
}

void CMenuHudTraining::SetState(eState step) {
    previousState = state;
    state = step;
    engine::TraceCall(*this, "CMenuHudTraining::SetState({})", static_cast<int>(step));
    clearInstructions();
    currentNumber = 0;
    if (step == DEFAULT) {
        inGrindTrigger = allCompleted = inBoostTrigger = didSpin = didBoost = false;
        didflip.clear();
        for (const DTrainingStep& s : kSteps) {
            if (s.step == DEFAULT || s.type != trainingType) continue;
            if (engine::UiText* label = Label(Stem(s.step, "GoalText")))
                label->SetText(s.startLabel);
        }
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
    auto rails = [level](bool on) {
        if (level && level->trainingRails) level->trainingRails->gameObject().SetActive(on);
    };
    auto ramps = [level](bool on) {
        if (level && level->trainingRamps) level->trainingRamps->gameObject().SetActive(on);
    };
    switch (state) {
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
            rails(false);
            break;
        case GRIND:
            show("GrindInstructionPanel", true);
            rails(true);
            break;
        case TRANSFER:
            rails(false);
            ramps(true);
            break;
        case GRAB:
            show("GrabButton", true);
            break;
        case FLIP:
            show("GrabButton", false);
            break;
        default:
            break;
    }
}

void CMenuHudTraining::clearInstructions() {
    for (const DTrainingStep& s : kSteps) {
        if (s.step != DEFAULT) show(Stem(s.step, "GoalHighlight"), false);
    }
    for (const char* n : kInstructionParts) {
        const std::string_view name(n);
        // The buttons and the count message belong to the steps and the frame, not the
        // instructions.
        if (name == "GotObjectivePanel" || name == "TransferButton" || name == "TurnaroundButton" ||
            name == "SpinButton" || name == "TurnaroundCooldownPanel")
            continue;
        show(name, false);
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

void CMenuHudTraining::TrackAction(eState action) {
    if (state == DEFAULT) return;
    if (action != state) {
        if (action == BOOST && (state == GRAB || state == FLIP)) didBoost = true;
        return;
    }
    if (state == TURNAROUND) {
        if (currentNumber < targetNumber && TurnaroundPop) TurnaroundPop->Pop();
        const CSkater* s = skater();
        if (s && s->TurnaroundCooldownTime() > 0.0f) return;
    }
    const bool counts = currentNumber < targetNumber;
    if (counts) countOne();
    showTrickName();
    if (!counts) return;
    const std::string text =
        Label(Stem(state, "GoalText")) ? Label(Stem(state, "GoalText"))->text() : std::string();
    if (engine::UiText* message = Label("GotObjectiveText")) message->SetText(text);
    show("GotObjectivePanel", true);
    if (engine::SceneObject* fx = Part("GotObjectiveFx")) {
        if (auto* p = fx->GetComponent<engine::ParticleSystem>()) p->Play();
    }
    hideObjectiveTime = now() + objectiveSeconds;
    if (game && game->SoundManager && currentNumber >= 1 && currentNumber <= 3) {
        game->SoundManager->SoundEvent(static_cast<CSoundManager::eSoundEvent>(
            CSoundManager::GOALCOMPLETE01 + currentNumber - 1));
    }
}

void CMenuHudTraining::countOne() {
    ++currentNumber;
    if (engine::UiText* label = Label(Stem(state, "GoalText")))
        label->SetText(fmt::format("{}/{}{}", currentNumber, targetNumber, StepOf(state).suffix));
    if (state == KICKFLIP) show("FliptrickInstructionText02", true);
    if (state == SPIN) didSpin = true;
    if (state == MANUAL && currentNumber < targetNumber) {
        show("BalanceInstructionText", true);
        hideTrickInfoTime = now() + balanceHintSeconds;
    }
    if (currentNumber >= targetNumber) completeStep();
}

void CMenuHudTraining::completeStep() {
    if (engine::SceneObject* fx = Part(Stem(state, "GoalFx"))) {
        if (auto* p = fx->GetComponent<engine::ParticleSystem>()) p->Play();
    }
    show(Stem(state, "GoalCheck"), true);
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
        currentCompleted = true;
        transitionTime = now() + (state == SPIN ? spinStepDelay : stepDelay);
        if ((state == BOARDSLIDE || state == FLIP) && game) game->FacebookEvent(CGame::TUTORIAL);
    }
    if (state == MAXOLLIE) show("MaxOllieInfoText", true);
    if (state == MANUAL) show("ManualInfoText", true);
    if (state == SPIN) show("SpinInfoText", true);
    if (state == FLIP) show("FlipInstructionText03", true);
}

void CMenuHudTraining::showTrickName() {
    const char* info = InfoLabelOf(state);
    if (!info) return;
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
    if (action < 0 || static_cast<std::size_t>(action) >= actions->Data().Rows().size())
        return std::string();
    return actions->GetAction(actions->currentSkaterActionEnum).DisplayName;
}

void CMenuHudTraining::SetFlip(const std::string& flip) {
    didflip = flip;
    TrackAction(FLIP);
}

// --- every frame ---

void CMenuHudTraining::Update() {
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
    for (const char* info : kInfoLabels) {
        if (shownNow(info) && now() > hideTrickInfoTime) {
            show(info, false);
            break;
        }
    }
}

void CMenuHudTraining::endType() {
    // Read first: a session spot's last goal stops the clock itself.
    const bool timeLeft = game && game->TimeRemaining() > 0.0f;
    if (CGoalManager* goals = game ? game->GoalManager.get() : nullptr) {
        for (std::size_t i = 0; i < goals->activeGoals.size(); ++i)
            goals->forceCompleteGoal(goals->activeGoals[i], static_cast<int>(i));
    }
    if (timeLeft) {
        state = DEFAULT;
        game->SetTimeRemaining(0.0f);
    }
    allCompleted = false;
    gameObject().SetActive(false);
}

bool CMenuHudTraining::onGround() const {
    const CSkater* s = skater();
    return s && (s->SkaterState == CSkater::SKATER_ROLLING ||
                 s->SkaterState == CSkater::SKATER_CROUCHED);
}

void CMenuHudTraining::advance() {
    const eState last = kLastSteps[trainingType];
    const bool done = currentNumber >= targetNumber;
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
    const bool waitsForGround = state == GRIND || state == NOSEGRIND || trainingType == AIRS;
    if (waitsForGround && !onGround()) return;
    if ((state == GRIND || state == NOSEGRIND) && !offRail) return;
    SetState(static_cast<eState>(state + 1));
}

void CMenuHudTraining::slow(bool on) {
    CSkater* s = skater();
    if (!s) return;
    if (on)
        s->SlowTime();
    else
        s->RestoreTime();
}

// What to do next, by what the skater is doing.
void CMenuHudTraining::instructions() {
    const CSkater* s = skater();
    if (!s || state == DEFAULT) return;
    const CSkaterActionManager* actions = game->SkaterActionManager.get();
    const CTouchController* touch = game->TouchController.get();
    const auto st = s->SkaterState;
    const bool air = st == CSkater::SKATER_AIR;
    const bool airOrOllie = air || st == CSkater::SKATER_OLLIE;
    const bool airOrBoost = air || st == CSkater::SKATER_BOOST;
    const bool ground = onGround();
    const bool noSwipe = !touch || touch->GetCompassDirectionIndex() == -1;
    const bool touching = touch && (touch->isTouching(0) || touch->isTouching(1));
    const bool grinding = actions && (actions->IsGrinding() || actions->IsSliding());
    const bool done = currentNumber >= targetNumber;
    const bool up = s->VerticalDirection() >= 1;
    switch (state) {
        case OLLIE:
            showAll({"OllieInstructionText01", "OllieInstructionText02", "OllieInstructionPanel"},
                    false);
            if (done || airOrOllie) break;
            if (touching) {
                show("OllieInstructionText02", true);
            } else {
                showAll({"OllieInstructionText01", "OllieInstructionPanel"}, true);
            }
            break;
        case KICKFLIP:
            if (done) {
                show("FliptrickInstructionText02", true);
                showAll({"FliptrickInstructionText01", "FliptrickInstructionPanel"}, false);
            } else if (!airOrOllie) {
                showAll({"FliptrickInstructionText01", "FliptrickInstructionPanel"}, true);
                show("FliptrickInstructionText02", false);
            } else {
                showAll({"FliptrickInstructionText01", "FliptrickInstructionPanel"}, false);
            }
            break;
        case MAXOLLIE:
            showAll({"MaxOllieInstructionText01", "MaxOllieInstructionText02",
                     "MaxOllieInstructionPanel"},
                    false);
            if (done || airOrOllie) break;
            if (checkMaxOllieReady()) {
                show("MaxOllieInstructionText02", true);
            } else {
                showAll({"MaxOllieInstructionText01", "MaxOllieInstructionPanel"}, true);
            }
            break;
        case GRIND:
            if (done) {
                showAll({"BalanceInstructionText", "GrindInstructionText", "GrindInstructionPanel"},
                        false);
            } else if (grinding) {
                show("BalanceInstructionText", true);
                showAll({"GrindInstructionText", "GrindInstructionPanel"}, false);
            } else if (ground) {
                showAll({"GrindInstructionText", "GrindInstructionPanel"}, true);
                show("BalanceInstructionText", false);
            } else {
                showAll({"BalanceInstructionText", "GrindInstructionText", "GrindInstructionPanel"},
                        false);
            }
            break;
        case TRANSFER: {
            const bool goingUp = st == CSkater::SKATER_VERT && up;
            showAll({"TransferInstructionText", "TransferButton"}, goingUp);
            if (!done && (goingUp || st == CSkater::SKATER_TRANSFER))
                slow(true);
            else if (st != CSkater::SKATER_VERT && st != CSkater::SKATER_TRANSFER)
                slow(false);
            break;
        }
        case TURNAROUND: {
            const bool cooling = s->TurnaroundCooldownTime() > 0.0f;
            if (!done && ground) {
                show("TurnaroundInstructionText01", !cooling);
                show("TurnaroundInstructionText02", cooling);
                show("TurnaroundCooldownPanel", cooling);
                show("TurnaroundButton", true);
            } else {
                showAll({"TurnaroundInstructionText01", "TurnaroundInstructionText02",
                         "TurnaroundButton"},
                        false);
                if (TurnaroundPop) TurnaroundPop->Stop();
            }
            break;
        }
        case MANUAL:
            if (done) {
                showAll(
                    {"ManualInstructionText01", "ManualInstructionText02", "ManualInstructionPanel",
                     "OllieInstructionPanel", "BalanceInstructionText"},
                    false);
                slow(false);
                break;
            }
            if (air && noSwipe) {
                showAll({"ManualInstructionText02", "ManualInstructionPanel"}, true);
                slow(true);
                break;
            }
            slow(false);
            if (!(actions && actions->IsInManual())) {
                show("BalanceInstructionText", false);
                show("ManualInstructionText01", true);
                show("OllieInstructionPanel", !air);
            } else {
                show("OllieInstructionPanel", false);
                if (now() > hideTrickInfoTime) show("BalanceInstructionText", false);
            }
            break;
        case NOSEGRIND:
            if (done) {
                show("NosegrindInstructionText03", true);
                showAll({"NosegrindInstructionText01", "NosegrindInstructionText02",
                         "NosegrindInstructionPanel", "OllieInstructionPanel"},
                        false);
                slow(false);
                break;
            }
            if (air && noSwipe && inGrindTrigger) {
                showAll({"NosegrindInstructionText02", "NosegrindInstructionPanel"}, true);
                slow(true);
                break;
            }
            slow(false);
            if (actions && actions->IsGrinding()) {
                show("NosegrindInstructionPanel", false);
                show("NosegrindInstructionText03", true);
            } else {
                show("NosegrindInstructionText03", false);
                show("NosegrindInstructionText01", !air);
                show("OllieInstructionPanel", !air);
            }
            break;
        case SPIN:
            if (done) {
                showAll({"SpinInstructionText01", "SpinInstructionText02", "OllieInstructionPanel",
                         "SpinButton"},
                        false);
                slow(false);
                break;
            }
            if (air && !triggeredSpin && !didSpin) {
                showAll({"SpinInstructionText02", "SpinButton"}, true);
                showAll({"SpinInstructionText01", "OllieInstructionPanel"}, false);
                slow(true);
            } else if (air) {
                showAll({"SpinInstructionText01", "OllieInstructionPanel"}, false);
                slow(false);
            } else {
                triggeredSpin = didSpin = false;
                showAll({"SpinInstructionText01", "OllieInstructionPanel"}, true);
                showAll({"SpinInstructionText02", "SpinButton"}, false);
                slow(false);
            }
            break;
        case BOARDSLIDE:
            if (done) {
                show("BoardslideInstructionText03", true);
                showAll({"BoardslideInstructionText01", "BoardslideInstructionText02",
                         "OllieInstructionPanel", "SpinButton"},
                        false);
                slow(false);
                break;
            }
            if (grinding) break;
            if (air && inGrindTrigger && !triggeredSpin) {
                showAll({"BoardslideInstructionText02", "SpinButton"}, true);
                showAll({"BoardslideInstructionText01", "OllieInstructionPanel"}, false);
                slow(true);
            } else if (air) {
                showAll({"BoardslideInstructionText01", "OllieInstructionPanel"}, false);
                slow(false);
            } else {
                triggeredSpin = false;
                showAll({"BoardslideInstructionText01", "OllieInstructionPanel"}, true);
                showAll({"BoardslideInstructionText02", "SpinButton"}, false);
                slow(false);
            }
            break;
        case BOOST:
            if (done) {
                showAll({"BoostInstructionText01", "BoostInstructionText02"}, false);
                slow(false);
            } else if (ground && inBoostTrigger) {
                show("BoostInstructionText02", true);
                show("BoostInstructionText01", false);
                slow(true);
            } else {
                show("BoostInstructionText01", !airOrBoost);
                show("BoostInstructionText02", false);
                slow(false);
            }
            break;
        case GRAB: {
            if (done) {
                show("GrabInstructionText05", true);
                showAll({"GrabInstructionText01", "GrabInstructionText02", "GrabInstructionText03",
                         "GrabInstructionText04", "FliptrickInstructionPanel"},
                        false);
                slow(false);
                break;
            }
            const bool grabbing = actions && actions->IsGrabbing();
            const bool rising = didBoost && airOrBoost && up;
            if (grabbing) {
                show("GrabInstructionText04", true);
                showAll(
                    {"GrabInstructionText02", "GrabInstructionText03", "FliptrickInstructionPanel"},
                    false);
            } else {
                show("GrabInstructionText02", rising && !s->GrabHeld());
                const bool held = rising && s->GrabHeld();
                showAll({"GrabInstructionText03", "FliptrickInstructionPanel"}, held);
                show("GrabInstructionText04", false);
            }
            if (ground) {
                show("GrabInstructionText01", true);
                didBoost = false;
            } else {
                show("GrabInstructionText01", false);
            }
            if (rising && !grabbing && !s->GrabHeld())
                slow(true);
            else if (ground || !up)
                slow(false);
            break;
        }
        case FLIP: {
            if (done) {
                showAll({"FlipInstructionText01", "FlipInstructionText02", "FlipInstructionPanel"},
                        false);
                slow(false);
                break;
            }
            const bool rising = didBoost && airOrBoost && up;
            showAll({"FlipInstructionText02", "FlipInstructionPanel"}, rising);
            if (ground) didBoost = false;
            show("FlipInstructionText01", ground);
            slow(rising);
            break;
        }
        default:
            break;
    }
}

bool CMenuHudTraining::checkMaxOllieReady() const {
    const CTouchController* touch = game ? game->TouchController.get() : nullptr;
    const bool touching = touch && (touch->isTouching(0) || touch->isTouching(1));
    return OllieBar && OllieBar->localScale().x >= 1.0f && touching;
}

// --- buttons ---

void CMenuHudTraining::btnPause() {
    if (CMenuHeader* header = game ? HeaderOf(game) : nullptr) header->btnPause();
}

void CMenuHudTraining::btnTransfer() {
    if (hud) hud->btnTransfer();
}

void CMenuHudTraining::btnTurnaround() {
    if (hud) hud->btnTransfer();
}

void CMenuHudTraining::btnSpin() {
    if (hud) hud->btnSpin();
}

void CMenuHudTraining::btnGrab() {
    if (hud) hud->btnGrab(true);
}

}  // namespace zandrel
