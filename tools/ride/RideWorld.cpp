/*
 * Boots a headless game in a temporary data folder and starts runs in it: on one piece, an endless
 * layer, a career level or a test piece. The constructor builds the world and boot() steps it to
 * the menu. Only then is game_ set, and the Start methods refuse without it. After a start the
 * caller moves time on with Frame.
 */
#include "tools/ride/RideWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/GameComponents.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/EngineSystems.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiButton.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CLevel.h"
#include "skater/CSkater.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/endless/DEndless.h"

namespace zandrel::tools {

namespace {

constexpr const char* kMainScene = "Scenes/Main";

std::string MakeDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-ride-XXXXXX").string();
    // mkdtemp creates the folder and writes its final name over the X letters in the string's own
    // buffer. An empty result makes the constructor stop before it builds a world.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// The tier whose pools hold the piece; the first for a name the catalogue lacks.
CEndlessManager::ePieceTier CatalogTier(const CEndlessManager& endless, const std::string& name) {
    if (!endless.data) return CEndlessManager::TIER_01;
    for (const auto& layer : endless.data->PiecePrefabLayers) {
        // The index in Tiers is the tier. The first layer that holds the name decides, and a
        // locked piece counts like the others.
        for (std::size_t tier = 0; tier < layer.Tiers.size(); ++tier) {
            const auto& pools = layer.Tiers[tier];
            auto holds = [&](const std::vector<std::string>& pool) {
                return std::find(pool.begin(), pool.end(), name) != pool.end();
            };
            if (holds(pools.LockedPieces) ||
                std::any_of(pools.Types.begin(), pools.Types.end(), holds))
                return static_cast<CEndlessManager::ePieceTier>(tier);
        }
    }
    return CEndlessManager::TIER_01;
}

}  // namespace

RideWorld::RideWorld(Setup setup) : setup_(std::move(setup)), dataDir_(MakeDataDir()) {
    if (dataDir_.empty()) return;
    engine::World::Options options;
    options.dataDir = dataDir_;
    options.seed = setup_.seed;
    options.headless = true;
    world_ = std::make_unique<engine::World>(options);
    for (const std::string& root : setup_.assetRoots)
        world_->resources().AddRoot(root);
    engine::AddEngineSystems(*world_, false);  // nothing drawn, sound on the null device
    engine::RegisterEngineComponents(world_->resources().registry());
    RegisterGameComponents(world_->resources().registry());
    // Comes last, because the scene it loads is looked up under the asset roots and built from the
    // registered components.
    boot();
}

RideWorld::~RideWorld() {
    // The world goes first, so that nothing in it still uses the folder when it is removed.
    world_.reset();
    if (dataDir_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

// A new player who has agreed to the privacy policy and answers the cloud
// popup with a new record, as the launch asks on an empty data folder.
void RideWorld::boot() {
    engine::World& w = *world_;
    w.device().SetSystemMemoryMB(4096);
    w.device().SetScreenSize(setup_.screenWidth, setup_.screenHeight);
    w.prefs().SetInt("AgreedPrivacy", 1);
    engine::SceneObject* scene = w.resources().LoadScene(kMainScene);
    engine::SceneObject* root = scene ? scene->Find("Root") : nullptr;
    CGame* game = root ? root->GetComponent<CGame>() : nullptr;
    if (!game) return;
    const double end = setup_.bootSeconds;
    // The limit is the game's own clock, moved on by a sixtieth of a second a pass: 10 seconds are
    // about 600 frames, however long they take to compute.
    while (game->GameState() != CGame::GAME_MENU && w.clock().preciseUnscaledTime() < end) {
        // The popup appears at some frame during the boot, so each pass looks for it again.
        engine::SceneObject* answer = w.Find("CreateNewSave");
        if (auto* button = answer ? answer->GetComponent<engine::UiButton>() : nullptr)
            button->Click();
        // The rides start their own runs: no first training run of the new save.
        if (CSave* save = game->SaveManager ? game->SaveManager->Save.get() : nullptr)
            save->FirstBasic = false;
        w.RunFrame(1.0 / 60.0);
    }
    if (game->GameState() == CGame::GAME_MENU) game_ = game;
}

CEndlessPiece* RideWorld::StartRun(const std::string& name) {
    if (!game_ || !game_->MenuManager || !game_->EndlessManager || !game_->CareerManager)
        return nullptr;
    CGame& g = *game_;
    // A practice run, as the development run on a test piece starts one: no
    // clock, no streaming, every checkpoint of the piece counts.
    g.SetGameMode(CGame::MODE_CAREER);
    g.CareerManager->CurrentCityIndex = -1;
    g.CareerManager->CurrentSpotIndex = -1;
    if (g.skateshop.SkateshopObject) g.skateshop.SkateshopObject->SetActive(false);
    g.MenuManager->SetState(CMenuManager::MENU_ENTRY);
    g.OnBeginRun();
    g.MenuManager->SetState(CMenuManager::MENU_HUD);
    g.SetTimeRemaining(std::numeric_limits<float>::max());
    // LoadPiece switches to endless mode for a moment and puts career mode back. A null here
    // leaves the run begun but without a piece.
    CEndlessPiece* piece = LoadPiece(name);
    if (!piece) return nullptr;
    // At the origin the piece's left join lies at x 0, so PieceRide can use world x as metres
    // along the piece.
    piece->transform().SetPosition(engine::math::kZero);
    g.CareerManager->TestPiece = piece;
    addRunIn();
    // Hands the moved piece and the run-in to the physics now, since PieceRide casts its rays
    // before the first frame runs.
    if (auto* physics = world_->GetSystem<engine::PhysicsSystem>()) physics->SyncTransforms();
    return piece;
}

bool RideWorld::StartEndless(const std::string& layer) {
    if (!game_ || !game_->MenuManager || !game_->EndlessManager) return false;
    const auto& names = CEndlessManager::kLayerNames;
    const auto found = std::find(names.begin(), names.end(), layer);
    // An unknown layer returns before anything in the game has changed.
    if (found == names.end()) return false;
    CGame& g = *game_;
    g.SetGameMode(CGame::MODE_ENDLESS);
    g.BeginRunNow([&] {
        // The index in kLayerNames is the value of the layer.
        g.EndlessManager->StartLayer = static_cast<CEndlessManager::eLayer>(found - names.begin());
    });
    return true;
}

CLevel* RideWorld::StartLevel(const std::string& name, int speedIndex) {
    if (!game_ || !game_->MenuManager || !game_->CareerManager || !game_->skater) return nullptr;
    CGame& g = *game_;
    CCareerManager& career = *g.CareerManager;
    for (int c = 0; c < static_cast<int>(career.Cities.size()); ++c) {
        const auto& spots = career.Cities[static_cast<std::size_t>(c)].Spots;
        for (int s = 0; s < static_cast<int>(spots.size()); ++s) {
            // Cities and their spots are searched in order and the first match is ridden. Until
            // then nothing is changed, so an unknown name leaves the game as it was.
            if (spots[static_cast<std::size_t>(s)].LevelName != name) continue;
            if (g.skateshop.SkateshopObject) g.skateshop.SkateshopObject->SetActive(false);
            g.SetGameMode(CGame::MODE_CAREER);
            career.CurrentCityIndex = c;
            career.CurrentSpotIndex = s;
            g.skater->SetStartSpeedIndex(speedIndex);
            g.BeginRunNow({});
            // Set after the start, so that a time limit set while the run begins does not stay.
            g.SetTimeRemaining(std::numeric_limits<float>::max());
            // The career manager keeps ownership of the level; the caller only borrows it.
            return career.currentCLevel.get();
        }
    }
    return nullptr;
}

engine::SceneObject* RideWorld::StartTestPiece(const std::string& path) {
    if (!game_ || !game_->MenuManager || !game_->CareerManager || !game_->skater) return nullptr;
    CGame& g = *game_;
    engine::SceneObject* park =
        world_->resources().Instantiate(path, g.sceneRoots.TestPieceRoot.get());
    if (!park) return nullptr;
    if (auto* physics = world_->GetSystem<engine::PhysicsSystem>()) physics->SyncTransforms();
    // The start node has to be moved before BeginRunNow below, so that the run can begin on this
    // piece.
    PlacePracticeStart(g, *park);
    g.SetGameMode(CGame::MODE_CAREER);
    g.CareerManager->CurrentCityIndex = -1;
    g.CareerManager->CurrentSpotIndex = -1;
    g.BeginRunNow({});
    g.SetTimeRemaining(std::numeric_limits<float>::max());
    return park;
}

// Made as a stream makes it, in an endless run at the piece's own tier, so
// what belongs to other tiers goes as it would.
CEndlessPiece* RideWorld::LoadPiece(const std::string& name) {
    if (!game_ || !game_->EndlessManager) return nullptr;
    CGame& g = *game_;
    const CGame::eGameMode mode = g.GameMode();
    g.SetGameMode(CGame::MODE_ENDLESS);
    // Only the mode is put back afterwards; CurrentTier stays at this piece's tier.
    g.EndlessManager->CurrentTier = CatalogTier(*g.EndlessManager, name);
    CEndlessPiece* piece = g.EndlessManager->addPiece(name);
    // Put back even when addPiece returned null, so a failed load does not change the caller's
    // mode.
    g.SetGameMode(mode);
    return piece;
}

void RideWorld::addRunIn() {
    const float length = setup_.runInMetres;
    // A box 1 m high centred at y -0.5 has its top at 0. With a length of 11 its centre is at x
    // -5.5 and it spans -11 to 0, ending where the piece begins.
    const std::string text = fmt::format(
        "object RunIn tag=ground layer=9 position={},-0.5,0 scale={},1,8\n"
        "  component MeshCollider mesh=box\n",
        -length / 2.0f, length);
    const auto tmpl = engine::Template::Parse(text, "run-in", world_->resources().registry());
    if (tmpl) world_->resources().Instantiate(*tmpl, game_->sceneRoots.LevelRoot.get());
}

void RideWorld::PlacePracticeStart(CGame& game, const engine::SceneObject& piece) {
    constexpr float kIn = 5.0f;  // metres from the piece's left join
    // A piece at x 100 puts the start at 105, with the piece's own y and z.
    if (game.skateshop.SkateshopPracticeNode)
        game.skateshop.SkateshopPracticeNode->SetPosition(piece.transform().position() +
                                                          engine::Vector3{kIn, 0.0f, 0.0f});
    if (game.skater) game.skater->practiceDirection = 1;
}

// Needs a booted game that has a skater. The height 0 is the top of the run-in, so x should lie on
// that strip.
void RideWorld::RollFrom(float x, int speedIndex) {
    CSkater& s = *game_->skater;
    s.SetStartSpeedIndex(speedIndex);
    s.SetSpeedIndex(speedIndex);
    s.transform().SetPosition({x, 0.0f, 0.0f});
    s.SetState(CSkater::SKATER_TELEPORT);
}

void RideWorld::Frame() {
    // PieceRide and RideWatch turn their seconds into frames with this same step, so another
    // length here would shift their limits.
    world_->RunFrame(engine::Clock::kFixedStepSeconds);
}

}  // namespace zandrel::tools
