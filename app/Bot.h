#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BotPages.h"
#include "app/BotRider.h"
#include "app/SoakMeter.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace zandrel {

class CGame;

// Plays the game as a player does, through its pages' buttons and the
// skater's touches: the tour goes once through every mode and page, then
// quits; the endless loop plays endless run after endless run for a soak.
// It notes the pages in the order they opened, each run with its score,
// goals and unlocks, every line logged at warning level or above, and what
// the process's memory, objects and frames did.
class Bot {
public:
    enum class Plan { Tour, Endless };
    // A thing to do, in the tour's order; the endless loop does Launch, then
    // (on a brand-new save) FirstTraining, then EndlessRun for ever.
    enum class Task {
        Launch,
        FirstTraining,
        Training,  // the next training spot not yet done, from the spot selection
        CareerRun,
        OpenCrate,
        Shop,
        EndlessRun,
        Setting,
        Quit,
        Any,  // a row of the button table that serves every task
        Home  // a row that leads back to the main menu
    };
    struct Tuning {
        double settleSeconds = 0.6;   // a page shows this long before the bot presses on it
        double pressSeconds = 0.4;    // between two presses
        double stuckSeconds = 120.0;  // one page this long, outside a run, is a fault
        double giveUpSeconds = 20.0;  // a task this long without a step or a new page is given up
        int endlessTiers = 3;         // an endless run of the tour reaches this tier
        double trainingSeconds =
            300.0;  // a training run not over by its own end this long is ended
    };

    Bot(engine::World& world, CGame& game, Plan plan, Tuning tuning);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    void BeforeFrame();
    // `cpuSeconds`: what the frame took.
    void AfterFrame(double cpuSeconds);
    // The frame is on screen: `seconds` of wall time with its drawing and swap.
    void FrameShown(double seconds) { meter_.Shown(seconds); }
    // The tour is over (it then asks the world to quit).
    bool finished() const { return task_ == Task::Quit; }
    nlohmann::ordered_json ToJson() const;

    static const char* TaskName(Task task);

private:
    struct Run {
        std::string mode;
        int city = -1;
        int spot = -1;
        int score = 0;
        int goalsCompleted = 0;
        int tier = 0;
        double startSeconds = 0.0;
        double seconds = 0.0;
        int bails = 0;
        int tricks = 0;  // each trick or gap scored into a combo
        int grinds = 0;
        int manuals = 0;
        std::vector<std::string> unlocks;
        std::vector<std::string> goals;  // the goals completed, in the order they were
        std::string end;                 // how its end sheet told it: finished, out of time, ...
        int trainingStep = -1;           // the training HUD's last step, in a training spot
        bool ended = false;
    };

    double now() const;
    bool riding() const;
    void observeRun();
    void openRun();
    void closeRun();
    void noteUnlocks(Run& run) const;
    void noteGoals(Run& run) const;
    void noteEnd(Run& run) const;
    int endedRuns(const char* mode) const;
    void countMoves(Run& run);
    void act();
    bool pressOn(const std::string& page);
    bool pauseToEnd();
    bool press(const char* button);
    void giveUpIfIdle();
    void advanceTask();
    bool taskDone() const;
    bool runOfModeEnded(const char* mode) const;
    void checkStuck();

    engine::World& world_;
    CGame& game_;
    Plan plan_;
    Tuning tuning_;
    BotPages pages_;
    std::unique_ptr<BotRider> rider_;
    SoakMeter meter_;
    Task task_ = Task::Launch;
    std::size_t tourStep_ = 0;            // task_'s place in the tour
    int trainingRunsBefore_ = 0;          // training runs ended when the Training task began
    std::map<Task, std::size_t> cursor_;  // the next row of the task's own steps
    double pageSince_ = 0.0;
    double lastPress_ = -1e9;
    double progressAt_ = 0.0;  // the task's last step of its own
    std::vector<Run> runs_;
    bool inRun_ = false;
    bool wasBailed_ = false;
    // The combo in progress as last seen: its parts, grinds and manuals only grow until it ends.
    struct Moves {
        int parts = 0;
        int grinds = 0;
        int manuals = 0;
    };
    Moves seen_;
    std::vector<std::string> presses_;
    std::vector<std::string> warnings_;
    bool homeward_ = false;             // a task was given up: back to the main menu first
    std::vector<std::string> skipped_;  // tasks given up, and where
    std::vector<std::string> notes_;    // steps the pages did not offer
    std::vector<std::string> faults_;
    int logListener_ = -1;
    std::string stuckOn_;
};

}  // namespace zandrel
