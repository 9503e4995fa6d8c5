#include "app/Bot.h"

#include <algorithm>
#include <string_view>

#include "app/BotPicks.h"
#include "app/EndSheets.h"

#include "core/CGame.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {

using Task = Bot::Task;

// How a row of the button table is pressed: a task's Once and Optional
// rows in their order, each once (an Optional row the page does not let
// the bot press, once it has settled, is passed over); an Each row whenever
// its page shows it.
enum class Step { Once, Optional, Each };

// What the bot presses on a page. Home rows lead back to the main menu from
// the pages before a run, for a task that has no row of its own there.
struct ButtonRow {
    Task task;
    const char* page;
    const char* button;  // a path as World::Find takes it, or a pick of BotPicks ("@...")
    Step step;
};

// clang-format off
constexpr ButtonRow kButtons[] = {
    {Task::Launch,        "LAUNCH",                 "PrivacyToggle",            Step::Once},
    {Task::Launch,        "LAUNCH",                 "PrivacyContinue",          Step::Once},
    {Task::Any,           "LAUNCH",                 "CreateNewSave",            Step::Each},
    {Task::Any,           "LOADING",                "CreateNewSave",            Step::Each},
    {Task::FirstTraining, "ENTRY_RUNSTATS",         "Bar/Ok",                   Step::Each},
    {Task::Any,           "PAUSE_RUNSTATS",         "ConfirmEndRun",            Step::Each},
    {Task::Any,           "PAUSE_RUNSTATS",         "EndRun",                   Step::Each},
    {Task::Training,      "FRONTEND_MAIN",          "CareerButton",             Step::Each},
    {Task::Training,      "ENTRY_SPOT",             "@trainingCity",            Step::Once},
    {Task::Training,      "ENTRY_SPOT",             "@trainingSpot",            Step::Once},
    {Task::Training,      "ENTRY_RUNSTATS",         "Bar/Ok",                   Step::Each},
    {Task::CareerRun,     "FRONTEND_MAIN",          "CareerButton",             Step::Each},
    {Task::CareerRun,     "ENTRY_SPOT",             "@city",                    Step::Once},
    {Task::CareerRun,     "ENTRY_SPOT",             "@spot",                    Step::Once},
    {Task::CareerRun,     "ENTRY_RUNSTATS",         "Bar/Ok",                   Step::Each},
    {Task::CareerRun,     "END_RUNSTATS",           "Bail/Continue",            Step::Once},
    {Task::EndlessRun,    "FRONTEND_MAIN",          "EndlessButton",            Step::Each},
    {Task::EndlessRun,    "ENTRY_RUNSTATS",         "Bar/Ok",                   Step::Each},
    {Task::Any,           "ENTRY_UPSELL",           "Bar/Ok",                   Step::Each},
    {Task::OpenCrate,     "FRONTEND_MAIN",          "CratesButton",             Step::Each},
    {Task::OpenCrate,     "FRONTEND_MAIN",          "AdCrateButton",            Step::Each},
    {Task::Any,           "FRONTEND_AD",            "Tips/Close",               Step::Each},
    {Task::Any,           "FRONTEND_AD",            "Review/Close",             Step::Each},
    {Task::Any,           "FRONTEND_AD",            "Skip",                     Step::Each},
    {Task::Any,           "FRONTEND_CRATES/MAIN",   "CrateMain (Clone)/Reveal", Step::Each},
    {Task::Any,           "FRONTEND_CRATES/REVEAL", "CrateReveal (Clone)/Take", Step::Each},
    {Task::Shop,          "FRONTEND_MAIN",          "ShopButton",               Step::Once},
    {Task::Shop,          "FRONTEND_SHOP",          "Tabs/Outfits",             Step::Once},
    {Task::Shop,          "FRONTEND_SHOP",          "Categories/Torso",         Step::Once},
    {Task::Shop,          "FRONTEND_SHOP",          "@shirt",                   Step::Once},
    {Task::Shop,          "FRONTEND_SHOP",          "Purchase/Buy",             Step::Once},
    {Task::Shop,          "FRONTEND_SHOP",          "Tabs/Tricks",              Step::Once},
    {Task::Shop,          "FRONTEND_SHOP",          "@trickList",               Step::Optional},
    {Task::Shop,          "FRONTEND_SHOP",          "@trick",                   Step::Optional},
    {Task::Shop,          "FRONTEND_SHOP",          "Upgrades/Upgrade",         Step::Optional},
    {Task::Shop,          "FRONTEND_SHOP",          "Bar/Back",                 Step::Once},
    {Task::Setting,       "FRONTEND_MAIN",          "Bar/Settings",             Step::Once},
    {Task::Setting,       "FRONTEND_SETTINGS",      "Quality1",                 Step::Once},
    {Task::Setting,       "FRONTEND_SETTINGS",      "Bar/Back",                 Step::Once},
    {Task::Home,          "ENTRY_RUNSTATS",         "Bar/Back",                 Step::Each},
    {Task::Home,          "ENTRY_SPOT",             "Bar/Back",                 Step::Each},
    {Task::Home,          "FRONTEND_SHOP",          "Bar/Back",                 Step::Each},
};
// clang-format on

bool InOrder(const ButtonRow& row) {
    return row.step != Step::Each;
}

// The first training run is the basics; the street and the airs follow.
constexpr Task kTour[] = {Task::Launch,    Task::FirstTraining, Task::Training, Task::Training,
                          Task::CareerRun, Task::OpenCrate,     Task::Shop,     Task::EndlessRun,
                          Task::Setting,   Task::Quit};

const char* EndName(CMenuRunStats::eEndContext context) {
    switch (context) {
        case CMenuRunStats::BAILED:
            return "bailed";
        case CMenuRunStats::FINISHED:
            return "finished";
        case CMenuRunStats::TIMEENDED:
            return "out of time";
        case CMenuRunStats::QUIT:
            return "quit";
    }
    return "?";
}

const char* ModeName(const CGame& game) {
    if (game.GameMode() == CGame::MODE_ENDLESS) return "endless";
    const CCareerManager* career = game.CareerManager.get();
    if (career && career->CurrentCityIndex < 0) return "practice";
    if (career && career->InTrainingLevel()) return "training";
    return "career";
}

}  // namespace

const char* Bot::TaskName(Task task) {
    switch (task) {
        case Task::Launch:
            return "launch";
        case Task::FirstTraining:
            return "first training";
        case Task::Training:
            return "training";
        case Task::CareerRun:
            return "career run";
        case Task::OpenCrate:
            return "open a crate";
        case Task::Shop:
            return "shop";
        case Task::EndlessRun:
            return "endless run";
        case Task::Setting:
            return "change a setting";
        case Task::Quit:
            return "quit";
        case Task::Any:
            return "any";
        case Task::Home:
            return "home";
    }
    return "?";
}

Bot::Bot(engine::World& world, CGame& game, Plan plan, Tuning tuning)
    : world_(world), game_(game), plan_(plan), tuning_(tuning) {
    std::string table;
    if (auto text = world.resources().LoadText("Endless/Pieces.txt")) table = *text;
    rider_ =
        std::make_unique<BotRider>(game, tools::EndlessRider::Lines(table, "Endless/Pieces.txt"));
    logListener_ =
        engine::Log::AddListener([this](engine::Log::Level level, std::string_view text) {
            if (level == engine::Log::Level::Info) return;
            const char* tag = level == engine::Log::Level::Error ? "error: " : "warning: ";
            warnings_.push_back(tag + std::string(text));
        });
}

Bot::~Bot() {
    engine::Log::RemoveListener(logListener_);
}

double Bot::now() const {
    return world_.clock().preciseUnscaledTime();
}

void Bot::BeforeFrame() {
    if (inRun_ && pages_.current() == "HUD") rider_->BeforeFrame();
}

void Bot::AfterFrame(double cpuSeconds) {
    if (inRun_ && pages_.current() == "HUD") rider_->AfterFrame();
    meter_.Frame(cpuSeconds, world_.objectCount(), now(), riding());
    if (pages_.Observe(game_)) pageSince_ = now();
    if (pages_.current() == "FRONTEND_MAIN") homeward_ = false;
    observeRun();
    if (pages_.current() != "HUD") rider_->Stop();
    if (taskDone()) advanceTask();
    if (finished()) {
        world_.RequestQuit();
        return;
    }
    act();
    giveUpIfIdle();
    checkStuck();
}

// The run is being played: its HUD is up and not loading the next tier
// (a tier crossing loads the next row of pieces behind the loading page).
bool Bot::riding() const {
    if (!inRun_ || pages_.current() != "HUD") return false;
    const CMenuHud* hud = HudOf(&game_);
    return hud && hud->HudState != CMenuHud::HUD_TIERLOADING_BEGINING &&
           hud->HudState != CMenuHud::HUD_TIERLOADING_LOADING;
}

// A run opens with the HUD and closes when the game is back in its menus
// after the end screens; what it scored is read while it runs.
void Bot::observeRun() {
    const std::string& page = pages_.current();
    if (page == "HUD" && !inRun_) openRun();
    if (!inRun_) return;
    Run& run = runs_.back();
    run.seconds = now() - run.startSeconds;
    if (game_.ScoreManager) run.score = std::max(run.score, game_.ScoreManager->Score());
    if (game_.GoalManager)
        run.goalsCompleted =
            std::max(run.goalsCompleted, game_.GoalManager->GoalsCompletedThisRun());
    if (game_.EndlessManager && run.mode == "endless") {
        run.tier = std::max(run.tier, game_.EndlessManager->TierNumber);
        if (run.tier >= 2) meter_.Settle(now());
    }
    noteUnlocks(run);
    noteGoals(run);
    noteEnd(run);
    const CMenuHudTraining* training = HudTrainingOf(&game_);
    if (run.mode == "training" && training && training->state != CMenuHudTraining::DEFAULT)
        run.trainingStep = training->state;
    countMoves(run);
    const bool bailed = game_.skater && game_.skater->SkaterState == CSkater::SKATER_BAIL;
    if (bailed && !wasBailed_) ++run.bails;
    wasBailed_ = bailed;
    const bool backInMenus = page.starts_with("FRONTEND") || page == "ENTRY_SPOT";
    if (backInMenus) closeRun();
}

void Bot::openRun() {
    inRun_ = true;
    wasBailed_ = false;
    Run run;
    run.mode = ModeName(game_);
    // An endless run has no spot; the career's last pick stays set through it.
    if (game_.CareerManager && run.mode != "endless") {
        run.city = game_.CareerManager->CurrentCityIndex;
        run.spot = game_.CareerManager->CurrentSpotIndex;
    }
    run.startSeconds = now();
    runs_.push_back(std::move(run));
    seen_ = {};
    if (const CScoreManager* scorer = game_.ScoreManager.get())
        seen_ = {static_cast<int>(scorer->CurrentCombo().parts.size()), scorer->NumGrinds(),
                 scorer->NumManuals()};
}

void Bot::countMoves(Run& run) {
    const CScoreManager* scorer = game_.ScoreManager.get();
    if (!scorer) return;
    const Moves current{static_cast<int>(scorer->CurrentCombo().parts.size()), scorer->NumGrinds(),
                        scorer->NumManuals()};
    run.tricks += std::max(0, current.parts - seen_.parts);
    run.grinds += std::max(0, current.grinds - seen_.grinds);
    run.manuals += std::max(0, current.manuals - seen_.manuals);
    seen_ = current;
}

void Bot::closeRun() {
    inRun_ = false;
    Run& run = runs_.back();
    run.ended = true;
    // The run's task is done once the main menu is back.
    homeward_ = true;
}

// The run's unlocks as the manager of its mode lists them; the list is kept
// from the last frame it held any, since the end of a run empties it.
void Bot::noteUnlocks(Run& run) const {
    std::vector<std::string> texts;
    const auto take = [&](const auto& list) {
        for (const auto& unlock : list)
            texts.push_back(unlock->Text);
    };
    if (run.mode == "endless" && game_.EndlessManager)
        take(game_.EndlessManager->UnlocksUnlockedThisRun());
    if (run.mode != "endless" && game_.CareerManager)
        take(game_.CareerManager->UnlocksUnlockedThisRun());
    if (!texts.empty()) run.unlocks = std::move(texts);
}

void Bot::noteGoals(Run& run) const {
    if (!game_.GoalManager) return;
    for (const CGoal& goal : game_.GoalManager->activeGoals) {
        if (!goal.Completed) continue;
        if (std::find(run.goals.begin(), run.goals.end(), goal.Description) == run.goals.end())
            run.goals.push_back(goal.Description);
    }
}

// The end sheet's reading of the run, the first time it shows.
void Bot::noteEnd(Run& run) const {
    if (!run.end.empty() || pages_.current() != "END_RUNSTATS") return;
    const CMenuManager* menus = game_.MenuManager.get();
    if (menus && menus->menuRunStats) run.end = EndName(menus->menuRunStats->EndContext);
}

int Bot::endedRuns(const char* mode) const {
    return static_cast<int>(std::count_if(runs_.begin(), runs_.end(),
                                          [&](const Run& r) { return r.ended && r.mode == mode; }));
}

bool Bot::runOfModeEnded(const char* mode) const {
    return std::any_of(runs_.begin(), runs_.end(), [&](const Run& r) {
        if (!r.ended || r.mode != mode) return false;
        return r.mode != "endless" || r.tier >= tuning_.endlessTiers;
    });
}

bool Bot::taskDone() const {
    const std::string& page = pages_.current();
    const bool inFrontEnd = page == "FRONTEND_MAIN";
    switch (task_) {
        case Task::Launch:
            return !page.empty() && page != "LAUNCH" && page != "LOADING";
        case Task::FirstTraining:
            return inFrontEnd && runOfModeEnded("training");
        case Task::Training:
            return inFrontEnd && endedRuns("training") > trainingRunsBefore_;
        case Task::CareerRun:
            return inFrontEnd && runOfModeEnded("career");
        case Task::OpenCrate:
            return inFrontEnd && pages_.Visited("FRONTEND_CRATES/REVEAL");
        case Task::Shop:
        case Task::Setting: {
            const auto done = cursor_.find(task_);
            const auto rows =
                std::count_if(std::begin(kButtons), std::end(kButtons),
                              [&](const ButtonRow& r) { return r.task == task_ && InOrder(r); });
            return inFrontEnd && done != cursor_.end() &&
                   done->second >= static_cast<std::size_t>(rows);
        }
        case Task::EndlessRun:
            return plan_ == Plan::Tour && inFrontEnd && runOfModeEnded("endless");
        case Task::Quit:
        case Task::Any:
        case Task::Home:
            return false;
    }
    return false;
}

void Bot::advanceTask() {
    progressAt_ = now();
    if (plan_ == Plan::Endless) {
        task_ = Task::EndlessRun;
        return;
    }
    tourStep_ = std::min(tourStep_ + 1, std::size(kTour) - 1);
    task_ = kTour[tourStep_];
    // A task met again starts its own steps again.
    cursor_.erase(task_);
    trainingRunsBefore_ = endedRuns("training");
    engine::Log::Infof("bot: now {}", TaskName(task_));
}

void Bot::act() {
    const std::string& page = pages_.current();
    if (page.empty() || (page == "HUD" && !inRun_)) return;
    if (now() - pageSince_ < tuning_.settleSeconds || now() - lastPress_ < tuning_.pressSeconds)
        return;
    const bool pressed = page == "HUD" ? pauseToEnd() : pressOn(page);
    if (pressed) lastPress_ = now();
}

// A run the bot has had enough of is ended from the pause sheet, which the
// back key opens: a training run its tutorial has not ended in a long while,
// an endless run once it has reached its tiers (the rider rarely bails).
bool Bot::pauseToEnd() {
    if (runs_.empty() || !inRun_) return false;
    const Run& run = runs_.back();
    const bool enough = (run.mode == "training" && run.seconds >= tuning_.trainingSeconds) ||
                        (run.mode == "endless" && run.tier >= tuning_.endlessTiers);
    if (!enough) return false;
    auto* input = world_.GetSystem<engine::Input>();
    if (!input) return false;
    input->FeedKey("Escape", true);
    input->FeedKey("Escape", false);
    presses_.push_back("HUD key Escape");
    return true;
}

// The task's next row in order when it is on this page, else the first
// pressable Each row of the task or of Any, else a Home row when the task
// has no row of its own on this page.
bool Bot::pressOn(const std::string& page) {
    std::size_t own = 0;
    std::size_t& next = cursor_[task_];
    bool ownPage = false;
    for (const ButtonRow& row : kButtons) {
        if (row.task != task_ || homeward_) continue;
        ownPage = ownPage || page == row.page;
        if (!InOrder(row) || own++ != next || page != row.page) continue;
        if (press(row.button)) {
            ++next;
            progressAt_ = now();
            return true;
        }
        if (row.step == Step::Optional) {
            notes_.push_back(std::string(TaskName(task_)) + ": nothing offered for " + row.button);
            ++next;
            progressAt_ = now();
        }
        break;
    }
    for (const ButtonRow& row : kButtons) {
        const bool serves = row.task == Task::Any ||
                            (row.task == task_ && !InOrder(row) && !homeward_) ||
                            (row.task == Task::Home && !ownPage);
        if (serves && row.step == Step::Each && page == row.page && press(row.button)) return true;
    }
    if (const char* button = EndSheets::Press(world_, game_, page)) {
        presses_.push_back(page + " " + button);
        return true;
    }
    return false;
}

bool Bot::press(const char* button) {
    const bool pressed = BotPicks::Click(BotPicks::Resolve(world_, game_, button));
    if (pressed) presses_.push_back(pages_.current() + " " + button);
    return pressed;
}

// A task that gets nowhere (no new page, no step of its own) for a while is
// given up, noted, and the tour goes on with the next one.
void Bot::giveUpIfIdle() {
    if (pages_.current() == "HUD" || task_ == Task::Quit) return;
    if (now() - std::max(progressAt_, pageSince_) < tuning_.giveUpSeconds) return;
    const std::string note = std::string(TaskName(task_)) + ": given up on " + pages_.current();
    skipped_.push_back(note);
    engine::Log::Warningf("bot: {}", note);
    homeward_ = true;
    advanceTask();
}

void Bot::checkStuck() {
    const std::string& page = pages_.current();
    if (page == "HUD" || page == stuckOn_) return;
    if (now() - pageSince_ < tuning_.stuckSeconds) return;
    stuckOn_ = page;
    faults_.push_back("stuck on " + page + " while doing: " + TaskName(task_));
    engine::Log::Errorf("bot: stuck on {} for {:.0f} s while doing: {}", page, tuning_.stuckSeconds,
                        TaskName(task_));
}

nlohmann::ordered_json Bot::ToJson() const {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const Run& r : runs_) {
        runs.push_back({{"mode", r.mode},
                        {"city", r.city},
                        {"spot", r.spot},
                        {"score", r.score},
                        {"goalsCompleted", r.goalsCompleted},
                        {"tier", r.tier},
                        {"bails", r.bails},
                        {"tricks", r.tricks},
                        {"grinds", r.grinds},
                        {"manuals", r.manuals},
                        {"seconds", r.seconds},
                        {"unlocks", r.unlocks},
                        {"goals", r.goals},
                        {"end", r.end},
                        {"trainingStep", r.trainingStep},
                        {"ended", r.ended}});
    }
    return {{"plan", plan_ == Plan::Tour ? "tour" : "endless"},
            {"task", TaskName(task_)},
            {"finished", finished()},
            {"pages", pages_.visited()},
            {"presses", presses_},
            {"runs", runs},
            {"warnings", warnings_},
            {"skipped", skipped_},
            {"notes", notes_},
            {"faults", faults_},
            {"soak", meter_.ToJson()}};
}

}  // namespace zandrel
