#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/Bot.h"
#include "app/BotPages.h"
#include "app/CoinReport.h"
#include "app/ComboReport.h"
#include "app/EndSheets.h"
#include "app/FrameReport.h"
#include "app/HudReport.h"
#include "app/RideReport.h"
#include "app/SoundReport.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace engine {
class SceneObject;
class Window;
class RenderSystem;
}  // namespace engine

namespace zandrel {

class CGame;
class CGoalManager;

// The program around the world: builds it, runs its loop headless or in a
// window, plays a script and writes the report.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    // The process exit code.
    int Run();
    // Called after every frame of the game's scene with the menu page showing
    // (a test's way to act at a moment of a bot's run).
    using FrameWatch = std::function<void(CGame& game, const std::string& page)>;
    void WatchFrames(FrameWatch watch) { watch_ = std::move(watch); }

private:
    bool Setup();
    bool OpenWindow();
    bool LoadScene();
    void RunHeadless();
    // One frame of `seconds`, with the bot's input before it and its look after.
    void Frame(double seconds);
    void RunWindowed();
    bool ShouldStop() const;
    // False (logged) when the report cannot be written: the run then fails.
    bool WriteReport() { return WriteReport(options_.reportPath); }
    bool WriteReport(const std::string& path);
    // The picture and the report of a --shot-at frame, when this is one.
    void ShootAt(long long frame);
    static std::string NumberedPath(const std::string& path, long long frame);
    // Why the report may not be written where --report says; empty when it may.
    std::string ReportPathProblem() const;
    // The start path every development run shares; `beforeLevel` runs before the level loads.
    void BeginRun(CGame& game, const std::function<void()>& beforeLevel);
    // Development: once the front end is up, a run on the --test-piece template.
    void SkipFirstTraining();
    // The game once its front end is up and a development run can start; null before.
    CGame* FrontEndUp() const;
    void BeginPracticeRun(CGame& game);
    void StartTestPiece();
    void ReportSkater();
    // Development: once the front end is up, an endless run on the --endless layer.
    void StartEndless();
    void ReportEndless();
    bool CareerHasSpot() const;
    void StartCareer();
    void StartPractice();
    void EndCareerRun();
    void ReportCareer();
    static nlohmann::ordered_json GoalsReport(const CGoalManager& goals);
    bool endlessStarted_ = false;
    bool careerStarted_ = false;
    EndSheets careerEnd_;
    nlohmann::ordered_json careerUnlocks_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json careerUnlockQueue_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json careerRevealed_ = nlohmann::ordered_json::array();
    // After every frame: the test piece's start and the combos it banks.
    void AfterFrame();
    bool testPieceStarted_ = false;
    engine::Ref<engine::SceneObject> testPiece_;
    ComboReport comboReport_;
    RideReport rideReport_;
    CoinReport coinReport_;
    // The framework's pages a reported run went through, in order.
    BotPages pages_;
    FrameReport frameReport_;
    HudReport hudReport_;
    SoundReport soundReport_;
    // After a frame that began at `start` (steady clock, s): its time to the page showing.
    void NoteFrameTime(double start, double cpuStart);
    std::unique_ptr<Bot> bot_;
    int ParseEndless();

    AppOptions options_;
    std::unique_ptr<engine::World> world_;
    engine::Window* window_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
    // The game root of the main scene; none for another scene.
    engine::Ref<CGame> game_;
    bool screenshotFailed_ = false;  // the run fails, so a test never checks an old file
    FrameWatch watch_;
};

}  // namespace zandrel
