/*
 * Builds a pickup's two looks and switches between them as it is activated, taken and hidden.
 * Initialize creates both looks hidden, so Activate has to follow before anything shows; Start
 * does both unless the pickup was already initialized. Pickup swaps the idle look for the
 * picking-up one and starts a routine that hides the object later. Activate, Deactivate and
 * Initialize each cancel that routine first.
 */
#include "world/level/CTriggerPickup.h"

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "progression/career/CCareerManager.h"
#include "world/level/CContainer.h"

namespace zandrel {

namespace {
constexpr std::string_view kPrefabFolder = "Prefabs/Items/";
constexpr std::string_view kModelFolder = "Models/Items/";

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

CGame* CTriggerPickup::gameRoot() const {
    // Falls back to a lookup for a pickup asked before Start or Initialize has stored the game.
    return game ? game : GameOf(world());
}

void CTriggerPickup::Start() {
    game = GameOf(world());
    // A pickup initialized before it starts keeps its looks and its shown or hidden state, and
    // does not join the career list here.
    if (!game || game->GameState() == CGame::GAME_LOAD || initialized) return;
    if (Type == CAREER && game->GameMode() == CGame::MODE_CAREER && game->CareerManager)
        game->CareerManager->LevelStokens.emplace_back(this);
    Initialize();
    Activate();
}

// A look is a copy of its template under the pickup, at its origin, with its
// own container loaded.
engine::SceneObject* CTriggerPickup::createLook(const std::string& path) {
    engine::Resources& resources = world().resources();
    const auto tmpl = resources.LoadTemplate(path, false);
    if (!tmpl) return nullptr;
    engine::SceneObject* look = resources.Instantiate(*tmpl, &transform());
    if (!look) return nullptr;
    if (auto* container = look->GetComponent<CContainer>()) container->Load(true, nullptr);
    look->SetActive(true);
    look->transform().SetLocalPosition(engine::math::kZero);
    look->transform().SetLocalRotation(engine::math::kIdentity);
    look->transform().SetLocalScale(engine::math::kOne);
    look->SetActive(false);
    return look;
}

void CTriggerPickup::Initialize() {
    StopRoutine(hideRoutine);
    initialized = true;
    // Built again, the old looks go: a pickup never carries two.
    for (engine::Ref<engine::SceneObject>* look : {&idleObj, &pickingUpObj}) {
        if (*look) world().Destroy(**look);
        look->reset();
    }
    std::string idlePath = std::string(kPrefabFolder) + IdleFx;
    idleObj = createLook(idlePath);
    // The idle look has a second folder to try; the first error is logged even when the model
    // folder then supplies it.
    if (!idleObj) {
        engine::Log::Errorf("# # # CAN'T FIND: {} !!!", idlePath);
        idlePath = std::string(kModelFolder) + IdleFx;
        idleObj = createLook(idlePath);
        if (!idleObj) engine::Log::Errorf("# # # CAN'T FIND: {} !!!", idlePath);
    }
    if (!PickingUpFx.empty()) {
        const std::string path = std::string(kPrefabFolder) + PickingUpFx;
        pickingUpObj = createLook(path);
        if (!pickingUpObj) engine::Log::Errorf("# # # CAN'T FIND: {} !!!", path);
    }
    game = GameOf(world());
}

void CTriggerPickup::Activate() {
    // A hide still pending from the last pickup would otherwise switch off the pickup just made
    // collectable again.
    StopRoutine(hideRoutine);
    Show(idleObj, true);
    Show(pickingUpObj, false);
    pickingUp = false;
    gameObject().SetActive(true);
}

void CTriggerPickup::Deactivate() {
    // pickingUp is left as it is, so a pickup already taken stays refused until Activate clears
    // it.
    StopRoutine(hideRoutine);
    Show(idleObj, false);
    Show(pickingUpObj, false);
    gameObject().SetActive(false);
}

bool CTriggerPickup::Pickup() {
    const CGame* g = gameRoot();
    if (!g || g->GameState() != CGame::GAME_PLAY) return false;
    if ((g->CareerManager && g->CareerManager->InPractice()) || pickingUp) return false;
    // Stays true after the hide too, which is what limits the pickup to one taking per activation.
    pickingUp = true;
    Show(idleObj, false);
    Show(pickingUpObj, true);
    StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(hideAfterDelay(PickingUpDuration));
    return true;
}

engine::Routine CTriggerPickup::hideAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    Show(pickingUpObj, false);
    gameObject().SetActive(false);
}

}  // namespace zandrel
