/*
 * Drives one run of the game from parsed options to an exit code. Run settles what needs no world,
 * Setup builds the world's systems in a fixed order and loads the scene, and a headless or
 * windowed loop then calls Frame until ShouldStop is true. After a frame, AfterFrame starts a
 * requested development run once the menus are up and feeds the observers. The started flags join
 * the two halves: a Start method sets its flag once, and the Report methods for runs write nothing
 * without one. WriteReport puts the gathered report on disk, and its result together with
 * screenshotFailed_ decides the exit code.
 */
#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>

#include <fmt/format.h>

#include "app/FigureReport.h"
#include "app/LevelReport.h"
#include "app/ProgressReport.h"
#include "app/RecordsReport.h"
#include "core/CGame.h"
#include "core/CResourceManager.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/CXmlCodec.h"
#include "core/CXmlManager.h"
#include "core/GameComponents.h"
#include "economy/CInventoryManager.h"
#include "engine/Device.h"
#include "engine/EngineComponents.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/ScriptPlayer.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputMapping.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/ProcessStats.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/services/LocalServices.h"
#include "engine/ui/UiSystem.h"
#include "progression/achievements/CAchievement.h"
#include "progression/career/CCareerDocument.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "tools/ride/RideWorld.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"

namespace zandrel {

namespace {
// The step handed to the world in headless runs and in screenshot runs. It does not depend on how
// fast the machine is, so a run can be repeated.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr const char* kMainScene = "Scenes/Main";
// Shown in a window while the game's own scene has nothing to look at.
constexpr const char* kTestScene = "Scenes/Test/Showcase";

// The steady clock does not go backwards, so a difference of two readings is a valid duration. A
// single reading has no meaning, because the clock's starting point is arbitrary.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Unlocks as the report lists them.
template <class List>
nlohmann::ordered_json UnlocksJson(const List& list) {
    // Made an array at once, because a default JSON value is null and an empty list would then be
    // reported as null instead of [].
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& u : list)
        out.push_back({{"type", static_cast<int>(u->UnlockType)}, {"text", u->Text}});
    return out;
}

// True when X11 or Wayland is announced by the environment. A variable that is set but empty
// counts as unset, and the pointer is tested before its first character is read.
bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

// render_ is null when the run ended before Setup made the render system. The world goes before
// the log closes, so systems can still log while they are torn down.
App::~App() {
    // GL objects go while the window's context still exists.
    if (render_) render_->SetBackend(nullptr);
    world_.reset();
    engine::Log::CloseFile();
}

bool App::OpenWindow() {
    engine::Window::Options wo;
    wo.width = options_.width;
    wo.height = options_.height;
    wo.fullscreen = options_.fullscreen;
    // The world owns the window and window_ only borrows it. The pointer stays null in a headless
    // run, and the rest of the class uses that as its test for whether there is a window.
    window_ = &world_->AddSystem<engine::Window>(*world_, wo);
    return window_->ok();
}

// Stops at the first step that fails. Run then returns 1, and the destructor clears up whatever
// had been made by then.
bool App::Setup() {
    // The folder has to exist before the log file can be opened inside it.
    if (!engine::files::CreateDirectories(options_.dataDir)) {
        engine::Log::Errorf("Could not create the data folder {}", options_.dataDir);
        return false;
    }
    engine::Log::OpenFile(engine::files::Join(options_.dataDir, "zandrel.log"));
    engine::World::Options wo;
    wo.dataDir = options_.dataDir;
    wo.headless = options_.headless;
    // Without --seed the world keeps the seed its own options start with.
    if (options_.seed) wo.seed = *options_.seed;
    world_ = std::make_unique<engine::World>(wo);
    // Added before any system or scene is made, so the loads below already search this folder.
    if (!options_.assetsDir.empty()) world_->resources().AddRoot(options_.assetsDir);
    if (options_.developer) world_->settings().Set("developer", "true");
    // The window first: its events must reach Input before Input reads them.
    if (!options_.headless && !OpenWindow()) return false;
    engine::Input& input = world_->AddSystem<engine::Input>();
    if (window_)
        input.SetTouchSupported(true);  // the window makes touches of the mouse and the screen
    world_->AddSystem<engine::InputMapping>(*world_);
    auto& ui = world_->AddSystem<engine::UiSystem>();
    ui.WaitForOutlines(!options_.screenshotPath.empty());  // the same frame, the same picture
    // The faces bake and the UI atlas decodes while the renderer and the scene are made.
    if (window_) {
        ui.PreloadFonts(world_->resources());
        const engine::Device& device = world_->device();
        ui.PreloadAtlas(world_->resources(),
                        engine::Vector2(static_cast<float>(device.screenWidth()),
                                        static_cast<float>(device.screenHeight())));
    }
    engine::AddLocalServices(*world_);
    world_->AddSystem<engine::PhysicsSystem>();
    world_->AddSystem<engine::AnimationSystem>();
    // Headless runs get a render system too, but no backend. Only the window branch below gives it
    // one, which is why the destructor tests render_ and not window_.
    render_ = &world_->AddSystem<engine::RenderSystem>();
    // The argument is true only with a window. A capture, which Parse accepts only with
    // --headless, attaches before the scene loads, and failing to attach ends the run.
    auto& audio = world_->AddSystem<engine::AudioSystem>(!options_.headless);
    if (options_.captureAudio && !soundReport_.Attach(audio, options_.capturePath)) return false;
    if (window_) {
        auto backend = engine::CreateGlRenderer();
        if (!backend) return false;
        render_->SetBackend(std::move(backend));
        // The first frame shows the launch's page alone; the scene joins on the next.
        render_->HoldScene(1);
    }
    // The script is read before the scene loads, so a script that cannot be loaded ends the run
    // before the game exists.
    if (!options_.scriptPath.empty()) {
        auto script = engine::ScriptPlayer::Load(options_.scriptPath);
        if (!script) return false;
        world_->AddSystem<engine::ScriptPlayer>(std::move(*script));
    }
    // Component types go into the registry of the same resources object that LoadScene loads from,
    // so both calls must come before it.
    engine::RegisterEngineComponents(world_->resources().registry());
    RegisterGameComponents(world_->resources().registry());
    return LoadScene();
}

bool App::LoadScene() {
    engine::Resources& resources = world_->resources();
    // Naming a scene with --scene, even the main one, turns off the fallback to the test scene
    // below.
    const bool mainScene = options_.scenePath.empty();
    engine::SceneObject* scene = resources.LoadScene(mainScene ? kMainScene : options_.scenePath);
    if (!scene) return false;
    // A scene without a CGame is accepted. game_ then stays empty, this method still succeeds, and
    // the start, observe and report steps that need a game skip themselves.
    game_ = scene->GetComponentInChildren<CGame>(true);
    if (options_.bot && game_) {
        // Anything but "endless" becomes the tour. Parse lets only these two names through, so a
        // new plan has to be added in both places.
        const auto plan = *options_.bot == "endless" ? Bot::Plan::Endless : Bot::Plan::Tour;
        bot_ = std::make_unique<Bot>(*world_, *game_, plan, Bot::Tuning{});
    }
    // Asked after the load, when the scene's cameras are known. The test scene is loaded in
    // addition, and game_ keeps pointing at the main scene's game.
    if (mainScene && window_ && render_->cameras().empty()) {
        engine::Log::Infof("{} has no camera yet: showing {}", kMainScene, kTestScene);
        resources.LoadScene(kTestScene);
    }
    return true;
}

// Whichever limit is reached first ends the run, and with neither given only a quit request does.
// Both loops ask before a frame, so --frames 0 loads the scene and runs no frame.
bool App::ShouldStop() const {
    if (world_->quitRequested()) return true;
    if (options_.frames && world_->clock().frameCount() >= *options_.frames) return true;
    // Adding up steps of 1/60 can end a hair below a whole number. With --seconds 1, sixty frames
    // might give 0.9999999999999, and without the tolerance a 61st frame would run.
    if (options_.seconds && world_->clock().preciseUnscaledTime() >= *options_.seconds - 1e-9)
        return true;
    return false;
}

void App::Frame(double seconds) {
    if (bot_) bot_->BeforeFrame();
    // Read after the bot's BeforeFrame, so the figure passed to its AfterFrame covers the world's
    // frame and the App's own AfterFrame. It counts CPU time of this thread, not time spent
    // waiting.
    const double cpu = engine::process::ThreadCpuSeconds();
    world_->RunFrame(seconds);
    AfterFrame();
    if (bot_) bot_->AfterFrame(engine::process::ThreadCpuSeconds() - cpu);
}

// There is no pacing here: frames follow each other as fast as they can be computed, while the
// world is told that 1/60 s has passed each time.
void App::RunHeadless() {
    while (!ShouldStop()) {
        const double start = SteadySeconds();
        const double cpuStart = engine::process::ThreadCpuSeconds();
        Frame(kHeadlessFrameSeconds);
        NoteFrameTime(start, cpuStart);
    }
}

void App::NoteFrameTime(double start, double cpuStart) {
    const double seconds = SteadySeconds() - start;
    // The bot gets the real duration of each frame, whether or not a report is to be written.
    if (bot_) bot_->FrameShown(seconds);
    // The test for an empty list must come first, because size() - 1 would wrap round to a huge
    // index. The time is filed under the newest page: with three pages visited, that is index 2.
    if (options_.reportPath.empty() || pages_.visited().empty()) return;
    frameReport_.Add(pages_.visited().size() - 1, seconds,
                     engine::process::ThreadCpuSeconds() - cpuStart);
}

// A development run starts as a run from the menus does: the entry screens,
// the run's start, the level, the skater placed for the run, then the HUD.
void App::BeginRun(CGame& game, const std::function<void()>& beforeLevel) {
    game.BeginRunNow(beforeLevel);
    // Nobody reads the combos without a report, so the attachment is made only when one is asked
    // for.
    if (game.ScoreManager && !options_.reportPath.empty()) comboReport_.Attach(*game.ScoreManager);
}

CGame* App::FrontEndUp() const {
    CGame* game = game_.get();
    // All of these must hold in the same frame. Until then the Start methods get null, leave their
    // flag unset and ask again after the next frame.
    if (!game || game->GameState() != CGame::GAME_MENU || !game->MenuManager || !game->skater)
        return nullptr;
    return game;
}

// A career run with no city and spot: the skater starts at the practice node.
void App::BeginPracticeRun(CGame& game) {
    game.SetGameMode(CGame::MODE_CAREER);
    // Clears any earlier choice of city and spot. This and the mode are set before BeginRun, so
    // the start path already finds them.
    game.CareerManager->CurrentCityIndex = -1;
    game.CareerManager->CurrentSpotIndex = -1;
    BeginRun(game, {});
}

void App::StartTestPiece() {
    if (options_.testPiece.empty() || testPieceStarted_) return;
    CGame* game = FrontEndUp();
    if (!game) return;
    // Set before the template is made, so a path that does not exist is logged once and not tried
    // again after each frame.
    testPieceStarted_ = true;
    engine::Transform* root = game->sceneRoots.TestPieceRoot.get();
    testPiece_ = world_->resources().Instantiate(options_.testPiece, root);
    if (!testPiece_) {
        engine::Log::Errorf("--test-piece: no template {}", options_.testPiece);
        return;
    }
    // Physics takes in the new piece's position before the skater's start is placed on it and the
    // run begins.
    if (auto* physics = world_->GetSystem<engine::PhysicsSystem>()) physics->SyncTransforms();
    tools::RideWorld::PlacePracticeStart(*game, *testPiece_);
    BeginPracticeRun(*game);
    // Comes after the run's start, so a time set by the start path does not replace it. Taking a
    // frame's seconds from the largest float rounds back to the same value.
    game->SetTimeRemaining(std::numeric_limits<float>::max());  // a development run has no clock
    engine::Log::Infof("--test-piece: a run on {}", options_.testPiece);
}

void App::StartEndless() {
    if (!options_.endlessLayer || endlessStarted_) return;
    CGame* game = FrontEndUp();
    if (!game || !game->EndlessManager) return;
    // Set only once the endless manager is known to exist. Until then the method returns above and
    // tries again after the next frame.
    endlessStarted_ = true;
    const auto& names = CEndlessManager::kLayerNames;
    // The position of the name in kLayerNames is used as the enum value, so the table must keep
    // the order of eLayer: the name at index 1 becomes layer 1. A name outside the table would
    // give its length, and Parse is what keeps such names out.
    const auto layer = static_cast<CEndlessManager::eLayer>(
        std::find(names.begin(), names.end(), *options_.endlessLayer) - names.begin());
    game->SetGameMode(CGame::MODE_ENDLESS);
    // Where the start-layer perks would set it, between the run start and the level load.
    BeginRun(*game, [&] { game->EndlessManager->StartLayer = layer; });
    engine::Log::Infof("--endless: an endless run on {}", *options_.endlessLayer);
}

// A spot the career does not have is a usage error, told before anything runs.
bool App::CareerHasSpot() const {
    if (!options_.careerSpot) return true;
    // Read straight from the resources, so the answer does not depend on how far the game has come
    // in loading its own career. This runs after Setup and before the first frame.
    const auto bytes = world_->resources().LoadText(std::string(CXmlManager::kFolder) + "Career");
    const std::string key = world_->settings().GetString(CXmlManager::kKeySetting);
    const auto doc = CXmlCodec::Read(bytes.value_or(""), key, "Managers/Career");
    // Only the numbers of cities and spots matter here, so the goal reader passed below returns an
    // empty CGoal for whatever node it gets.
    CCareerDocument::Faults faults;
    const auto career = CCareerDocument::Read(
        *doc, [](const pugi::xml_node&) { return CGoal{}; }, faults);
    const auto [city, spot] = *options_.careerSpot;
    // Indices count from 0, and Parse has already refused negative ones. The city is tested first
    // because the second test indexes by it: with two cities, --career 2 0 stops at 2 < 2.
    const bool known = city < static_cast<int>(career.cities.size()) &&
                       spot < static_cast<int>(career.cities[city].spots.size());
    if (known) return true;
    const std::string why =
        fmt::format("--career: the career has no spot {} in city {} ({} cities)", spot, city,
                    career.cities.size());
    // Told in the log and on the terminal, since the user has to correct the command. Run turns
    // the false into exit code 2.
    engine::Log::Error(why);
    std::fprintf(stderr, "zandrel: %s\n", why.c_str());
    return false;
}

void App::StartCareer() {
    if (!options_.careerSpot || careerStarted_) return;
    CGame* game = FrontEndUp();
    if (!game || !game->CareerManager) return;
    // Set before the check below, so a spot the manager does not have is logged once and not after
    // each frame.
    careerStarted_ = true;
    CCareerManager& career = *game->CareerManager;
    const auto [city, spot] = *options_.careerSpot;
    // The earlier check read the document, while this one asks the live manager whose lists are
    // about to be indexed.
    const bool known = city < static_cast<int>(career.Cities.size()) &&
                       spot < static_cast<int>(career.Cities[city].Spots.size());
    if (!known) {
        engine::Log::Errorf("--career: the career has no spot {} in city {}", spot, city);
        return;
    }
    // The mode and both indices have to be in place before BeginRun, which starts whatever run
    // they describe.
    game->SetGameMode(CGame::MODE_CAREER);
    career.CurrentCityIndex = city;
    career.CurrentSpotIndex = spot;
    BeginRun(*game, {});
    engine::Log::Infof("--career: a run at {} ({}, {})",
                       career.Cities[city].Spots[spot].DisplayName, city, spot);
}

// A practice run in the skateshop's practice area, as the menu's practice button starts one.
void App::StartPractice() {
    // Shares careerStarted_ with StartCareer, because a practice run is a career-mode run and is
    // ended and reported by the same methods. Parse refuses the two options together.
    if (!options_.practice || careerStarted_) return;
    CGame* game = FrontEndUp();
    if (!game || !game->CareerManager) return;
    careerStarted_ = true;
    BeginPracticeRun(*game);
    engine::Log::Info("--practice: a practice run");
}

// The run ends through its end pages as a player who continues nothing
// takes them. Its unlock lists are noted each at its longest: the run's end
// sorts the list into the queue, the reveal takes the queue's cards one by
// one (the first in the frame it opens), and the reveal's end empties them.
void App::EndCareerRun() {
    // Called after each frame but idle until a career or practice run has started. From then on
    // careerEnd_ gets its turn before the lists are read, so they show the result of its step.
    if (!careerStarted_ || !game_ || !game_->CareerManager) return;
    careerEnd_.AfterFrame(*world_, *game_);
    const CCareerManager& career = *game_->CareerManager;
    const auto longest = [](nlohmann::ordered_json& kept, nlohmann::ordered_json list) {
        // A shorter list does not replace a longer one, and one of equal length does, so the
        // latest of the longest is kept. Lengths 0, 2, 3, 1, 0 leave the list of 3.
        if (list.size() >= kept.size()) kept = std::move(list);
    };
    longest(careerUnlocks_, UnlocksJson(career.UnlocksUnlockedThisRun()));
    // Cards already revealed plus those still waiting make up the whole queue, even if the reveal
    // has begun. With three cards and one taken, 1 + 2 still gives 3.
    nlohmann::ordered_json queue = UnlocksJson(career.UnlocksRevealedThisRun());
    for (auto& unlock : UnlocksJson(career.SortedUnlocksUnlockedThisRun()))
        queue.push_back(std::move(unlock));
    longest(careerUnlockQueue_, std::move(queue));
    longest(careerRevealed_, UnlocksJson(career.UnlocksRevealedThisRun()));
}

void App::ReportCareer() {
    if (!careerStarted_ || !game_ || !game_->CareerManager) return;
    const CCareerManager& career = *game_->CareerManager;
    // The save and the spot may both be null. The fields below then fall back to empty texts,
    // zeros and, for FirstBasic, true.
    const CSave* save = game_->SaveManager ? game_->SaveManager->Save.get() : nullptr;
    const CSpot* spot = career.CurrentSpot();
    nlohmann::ordered_json saved = nlohmann::ordered_json::array();
    if (spot && spot->SaveSpot) {
        for (const bool done : spot->SaveSpot->Goals)
            saved.push_back(done);
    }
    // levelLoaded also holds once the run has ended, because the level may be gone by the time the
    // report is made.
    world_->report()["career"] = {
        {"spot", spot ? spot->DisplayName : ""},
        {"levelName", spot ? spot->LevelName : ""},
        {"levelLoaded", static_cast<bool>(career.currentCLevel) || careerEnd_.ended()},
        {"hitFinishLine", career.HitFinishLine()},
        {"runEnded", careerEnd_.ended()},
        {"goalTier", spot ? spot->GoalTier : 0},
        {"savedGoals", saved},
        {"CareerChecks", save ? save->CareerChecks : 0},
        {"TotalCareerChecks", save ? save->TotalCareerChecks : 0},
        {"EarnedEpicCrates", save ? save->EarnedEpicCrates : 0},
        {"FirstBasic", save ? save->FirstBasic : true},
        {"unlocksUnlockedThisRun", careerUnlocks_},
        {"unlockQueue", careerUnlockQueue_},
        {"unlocksRevealed", careerRevealed_}};
    // ReportEndless writes the same key. The two do not collide, since Parse allows only one kind
    // of run at a time.
    if (game_->GoalManager) world_->report()["goals"] = GoalsReport(*game_->GoalManager);
}

void App::ReportEndless() {
    if (!endlessStarted_ || !game_ || !game_->EndlessManager) return;
    const CEndlessManager& endless = *game_->EndlessManager;
    nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
    for (const auto& piece : endless.activePieces) {
        // The list can hold empty references. They are left out, so a position in the report need
        // not match a position in activePieces.
        if (!piece) continue;
        pieces.push_back({{"name", CEndlessPiece::stripName(piece->gameObject().name())},
                          {"x", piece->transform().position().x}});
    }
    const CSave* save = game_->SaveManager ? game_->SaveManager->Save.get() : nullptr;
    // Assigns the whole object, so it has to come before the two counts that are added to it
    // further down.
    world_->report()["endless"] = {
        {"TierNumber", endless.TierNumber},
        {"CurrentTier", static_cast<int>(endless.CurrentTier)},
        {"CurrentLayer", CEndlessManager::LayerName(endless.CurrentLayer)},
        {"RecordTier", save ? save->RecordTier : 0},
        {"activePieces", pieces},
        {"unlocksUnlockedThisRun", UnlocksJson(endless.UnlocksUnlockedThisRun())},
        {"unlockQueue", UnlocksJson(endless.SortedUnlocksUnlockedThisRun())},
        {"unlocksRevealed", UnlocksJson(endless.UnlocksRevealedThisRun())}};
    if (const CRewardManager* rewards = game_->RewardManager.get()) {
        nlohmann::ordered_json crates = nlohmann::ordered_json::array();
        for (const CRewardManager::eRewardType crate : rewards->CratePickups())
            crates.push_back(static_cast<int>(crate));
        world_->report()["rewards"] = {
            {"LetterIndex", rewards->LetterIndex},
            {"gotAllLettersThisRun", rewards->GotAllLettersThisRun()},
            {"gotDrinkThisRun", rewards->GotDrinkThisRun()},
            {"cratePickups", crates},
            {"bestCratePickup", static_cast<int>(rewards->BestCratePickup())}};
        // Adds a key to the endless object built above. Done the other way round, that assignment
        // would wipe it out.
        world_->report()["endless"]["PEDESTRIANSSTOKED"] =
            rewards->AchievementCount(CAchievement::PEDESTRIANSSTOKED);
        world_->report()["endless"]["BIRDSSTARTLED"] =
            rewards->AchievementCount(CAchievement::BIRDSSTARTLED);
    }
    if (game_->GoalManager) world_->report()["goals"] = GoalsReport(*game_->GoalManager);
}

// The run's goals with their progress, and the texts of those completed.
nlohmann::ordered_json App::GoalsReport(const CGoalManager& goals) {
    // Both begin as arrays, so a run without goals reports [] and not null.
    nlohmann::ordered_json active = nlohmann::ordered_json::array();
    nlohmann::ordered_json completed = nlohmann::ordered_json::array();
    for (const CGoal& goal : goals.activeGoals) {
        active.push_back({{"type", CGoalKeywords::GoalMemberName(goal.GoalType)},
                          {"description", CGoalManager::GetGoalDescription(goal)},
                          {"currentTimes", goal.CurrentTimes},
                          {"times", goal.Times},
                          {"completed", goal.Completed}});
        // A completed goal stays in the active list with its flag set and is listed here as well,
        // by its Description field as it stands, whereas the active entry uses GetGoalDescription.
        if (goal.Completed) completed.push_back(goal.Description);
    }
    // Pairs that begin with a string are turned into a JSON object by the library, so the braces
    // here give an object with three members and not an array.
    return {{"active", active},
            {"completed", completed},
            {"completedThisRun", goals.GoalsCompletedThisRun()}};
}

// A development start takes the place of a new save's first training run,
// which would otherwise start by itself once the menus open.
void App::SkipFirstTraining() {
    const bool devStart = !options_.testPiece.empty() || options_.endlessLayer ||
                          options_.careerSpot || options_.practice;
    // Acts only while the game is still loading, before the menus open. The save may not exist
    // yet, so this is tried after each such frame, and clearing the flag again changes nothing.
    if (!devStart || !game_ || game_->GameState() != CGame::GAME_LOAD || !game_->SaveManager)
        return;
    if (CSave* save = game_->SaveManager->Save.get()) save->FirstBasic = false;
}

// The order matters: the training flag is cleared before any start, and the starts come before the
// observers, so a run that starts now is observed in this same frame.
void App::AfterFrame() {
    SkipFirstTraining();
    StartTestPiece();
    StartEndless();
    StartCareer();
    StartPractice();
    EndCareerRun();
    // Must precede the watcher and the coin report, because both are given pages_.current().
    if ((!options_.reportPath.empty() || watch_) && game_) pages_.Observe(*game_);
    if (!options_.reportPath.empty() && game_) hudReport_.Observe(*game_);
    if (watch_ && game_) watch_(*game_, pages_.current());
    // Works out the page directly instead of using pages_, which is kept up to date only when
    // there is a report or a watcher. A capture can run with neither.
    if (options_.captureAudio && game_) soundReport_.Observe(*game_, BotPages::Current(*game_));
    // Only a run that writes a report needs its bails.
    if (!options_.reportPath.empty() && (testPieceStarted_ || endlessStarted_ || careerStarted_) &&
        game_) {
        comboReport_.Observe(*game_);
        rideReport_.Observe(*game_);
        if (game_->InventoryManager)
            coinReport_.Observe(game_->InventoryManager->Coins(), pages_.current());
    }
}

void App::ReportSkater() {
    // Needs a development run, so a plain or bot run has no skater section. ShootAt may call this
    // several times, and each call assigns the keys anew, so the latest values stand.
    if ((!testPieceStarted_ && !endlessStarted_ && !careerStarted_) || !game_ || !game_->skater)
        return;
    const CSkater& skater = *game_->skater;
    const engine::Vector3 p = skater.transform().position();
    world_->report()["skater"] = {{"state", static_cast<int>(skater.SkaterState)},
                                  {"position", {p.x, p.y, p.z}},
                                  {"speed", skater.Speed()},
                                  {"speedIndex", skater.SpeedIndex()}};
    if (const CScoreManager* scorer = game_->ScoreManager.get())
        world_->report()["score"] = scorer->Score();
    world_->report()["combos"] = comboReport_.CombosJson();
    world_->report()["bails"] = comboReport_.BailsJson();
    world_->report()["ride"] = rideReport_.ToJson();
    world_->report()["figure"] = FigureReport::ToJson(*game_);
    // Only a --test-piece run has a piece to describe. In other runs, or when the template could
    // not be made, the key is left out.
    if (testPiece_) world_->report()["level"] = LevelReport::ToJson(*game_, *testPiece_);
    if (const CInventoryManager* inventory = game_->InventoryManager.get()) {
        const CSave* save = game_->SaveManager ? game_->SaveManager->Save.get() : nullptr;
        // The inventory's live amounts stand beside those in the save, so a reader can compare the
        // two. Without a save the saved ones are 0.
        world_->report()["inventory"] = {{"coins", inventory->Coins()},
                                         {"runCoins", inventory->runCoins},
                                         {"drinks", inventory->Drinks()},
                                         {"runDrinks", inventory->RunDrinks()},
                                         {"gems", inventory->Gems()},
                                         {"savedCoins", save ? save->Coins : 0},
                                         {"earnedCoins", save ? save->EarnedCoins : 0},
                                         {"coinChanges", coinReport_.ToJson()}};
    }
}

void App::RunWindowed() {
    engine::FramePacer pacer;
    // A screenshot run steps a fixed 1/60 s per frame, so the picture repeats.
    const bool fixedSteps = !options_.screenshotPath.empty();
    // Sets the starting point, and its result is dropped. The Ticks inside the loop give the
    // seconds for each frame.
    pacer.Tick();
    while (!ShouldStop()) {
        const double seconds = pacer.Tick();
        // Timing starts after Tick and ends before Wait, so the pause that holds the frame rate is
        // not counted. Time spent blocked in Present is.
        const double start = SteadySeconds();
        const double cpuStart = engine::process::ThreadCpuSeconds();
        // Set again for each frame, so a change of quality during the run takes effect without a
        // restart.
        window_->SetSwapInterval(render_->quality().vSyncCount);
        Frame(fixedSteps ? kHeadlessFrameSeconds : seconds);
        // Both kinds of picture are taken before Present, because swapping leaves the content of
        // an OpenGL back buffer undefined.
        ShootAt(world_->clock().frameCount());
        // Asking again after the frame shows whether it was the last one, whether a limit or a
        // quit request ends the run.
        if (ShouldStop() && !options_.screenshotPath.empty() &&
            !render_->SaveScreenshot(options_.screenshotPath)) {
            screenshotFailed_ = true;
        }
        window_->Present();
        NoteFrameTime(start, cpuStart);
        pacer.Wait(world_->targetFrameRate());
    }
}

std::string App::ReportPathProblem() const {
    return options_.reportPath.empty() ? std::string()
                                       : engine::files::WhyNotAFile(options_.reportPath);
}

// "shot.png" at frame 7 is "shot-7.png".
std::string App::NumberedPath(const std::string& path, long long frame) {
    // Keeps the folder and splits off only the last extension: "out/a.b.png" at frame 7 becomes
    // "out/a.b-7.png", and a name without an extension just gets "-7".
    const std::filesystem::path p(path);
    return (p.parent_path() /
            (p.stem().string() + "-" + std::to_string(frame) + p.extension().string()))
        .string();
}

void App::ShootAt(long long frame) {
    const auto& shots = options_.shotFrames;
    // A frame named twice by --shot-at is still shot once. Parse has made sure that a list of
    // frames comes with a --screenshot path.
    if (std::find(shots.begin(), shots.end(), frame) == shots.end()) return;
    // A failure is remembered and the run goes on, so the report for this frame is still tried.
    // Run returns 1 in the end.
    if (!render_->SaveScreenshot(NumberedPath(options_.screenshotPath, frame)))
        screenshotFailed_ = true;
    if (options_.reportPath.empty()) return;
    // Only the skater's part is gathered in mid-run. The endless, career and other sections are
    // added after the loop.
    ReportSkater();
    if (!WriteReport(NumberedPath(options_.reportPath, frame))) screenshotFailed_ = true;
}

bool App::WriteReport(const std::string& path) {
    // Having no report to write counts as success, so it does not turn the exit code into 1.
    if (path.empty()) return true;
    // Built as a separate object, so the world's own report stays as it is and can be written
    // again later. The clock values are entered first and therefore lead the file.
    nlohmann::ordered_json report;
    report["frames"] = world_->clock().frameCount();
    report["seconds"] = world_->clock().preciseUnscaledTime();
    report["gameSeconds"] = world_->clock().preciseTime();
    for (const auto& [key, value] : world_->report().items())
        report[key] = value;
    if (const auto* audio = world_->GetSystem<engine::AudioSystem>()) {
        // The reference points into report, which keeps its members in a vector. Adding another
        // key to report while it is in use could leave it dangling.
        auto& sounds = report["sounds"] = nlohmann::ordered_json::object();
        for (const auto& [clip, count] : audio->mixer().PlayCounts())
            sounds[clip] = count;
    }
    // Run has checked only the path given by --report. The numbered paths of ShootAt are first
    // checked here, and the final path may have changed during the run.
    if (const std::string why = engine::files::WhyNotAFile(path); !why.empty()) {
        engine::Log::Errorf("Could not write the report {}: {}", path, why);
        return false;
    }
    if (!engine::files::WriteAtomic(path, report.dump(2) + "\n")) {
        engine::Log::Errorf("Could not write the report {}", path);
        return false;
    }
    return true;
}

int App::ParseEndless() {
    engine::World::Options wo;
    wo.dataDir = options_.dataDir;
    // A bare world without systems or a scene is enough, since only its resources and a path in
    // the data folder are used. world_ stays null, so Run must return right after this.
    engine::World world(wo);
    const std::string out = world.DataPath(CResourceManager::kOutputName);
    return CResourceManager().ParseEndless(world.resources(), out) ? 0 : 1;
}

// Returns 0 for success, 1 when a step or an output file failed, and 2 when there is no display or
// the career spot does not exist.
int App::Run() {
    if (options_.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    // Help and this job come before the display test, so both work without a desktop.
    if (options_.parseEndless) return ParseEndless();
    if (!options_.headless && !HaveDisplay()) {
        std::fputs("zandrel: no display found; run with --headless, or start a desktop session\n",
                   stderr);
        return 2;
    }
    // A report replaces a file of its own, never a device, pipe or link.
    if (const std::string why = ReportPathProblem(); !why.empty()) {
        std::fprintf(stderr, "zandrel: --report %s: %s\n", options_.reportPath.c_str(),
                     why.c_str());
        return 1;
    }
    // The report path has been tested by now, so a run does not go through to its end only to find
    // that its result has nowhere to go.
    if (!Setup()) return 1;
    if (!CareerHasSpot()) return 2;
    if (window_) {
        RunWindowed();
    } else {
        RunHeadless();
    }
    // Sent while the world and the game still exist and before the reports are gathered, so
    // whatever the game changes on quitting shows in them.
    world_->SendApplicationQuit();
    ReportSkater();
    ReportEndless();
    ReportCareer();
    if (bot_) world_->report()["bot"] = bot_->ToJson();
    if (options_.captureAudio) world_->report()["audio"] = soundReport_.Finish();
    // These sections cover the whole run and need only a game, not a development start.
    if (game_) {
        world_->report()["menuPages"] = pages_.visited();
        world_->report()["pageFrames"] = frameReport_.ToJson();
        world_->report()["hud"] = hudReport_.ToJson();
        world_->report()["records"] = RecordsReport::ToJson(*game_);
    }
    if (game_ && game_->SaveManager && game_->SaveManager->Save) {
        const CSave& save = *game_->SaveManager->Save;
        world_->report()["progress"] = ProgressReport(save);
        world_->report()["settings"] = {{"language", world_->localization().CurrentLanguage()},
                                        {"quality", save.Quality}};
    }
    // Has to come last, because it copies what the world's report holds at this moment.
    const bool reported = WriteReport();
    return screenshotFailed_ || !reported ? 1 : 0;
}

}  // namespace zandrel
