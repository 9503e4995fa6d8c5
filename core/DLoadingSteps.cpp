/*
 * Holds the launch's loading chain as a table of steps, each with a flag, a splash text and the
 * calls that bind and start managers. Small templates build those calls: Call and Init look a
 * component up on its holder object and store it in a CGame field, while Bound and Post use the
 * field an earlier step filled, so the row order matters. AddMissingManagers has to come before
 * the steps run, because Bind looks for a component and does not create one. A missing manager is
 * logged and its call skipped, and the later steps can still run.
 */
#include "core/DLoadingSteps.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "core/CGame.h"
#include "core/CNewsManager.h"
#include "core/CSaveManager.h"
#include "core/CXmlManager.h"
#include "economy/CCasManager.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerksManager.h"
#include "economy/CShopManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "presentation/audio/CMusicManager.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/CAmbienceManager.h"
#include "presentation/effects/CFxManager.h"
#include "presentation/effects/CSkyboxManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CProgressionManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CTouchController.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuSplash.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {

using engine::Log;
using Holder = DLoadingSteps::Holder;
using Wiring = DLoadingSteps::Wiring;
// Pointer to one of CGame's Ref members: a call is built without a game and gets the CGame when it
// runs.
template <class T>
using Field = engine::Ref<T> CGame::*;

// No scene member is given here, and ObjectOf takes that as the game's own object.
const Holder kRoot{"root"};
const Holder kCanvas{"CanvasObject", &CSceneRoots::CanvasObject};
const Holder kCamera{"CameraObject", &CSceneRoots::CameraObject};
const Holder kAmbience{"AmbienceObject", &CSceneRoots::AmbienceObject};
const Holder kSkater{"SkaterObject", &CSceneRoots::SkaterObject};

// A missing manager: the game adds one, or the scene must carry it (it has
// scene fields, or it is a template's) and its step logs and skips it.
enum class Missing { Added, Logged };

// The class name the log lines use ("CSkater").
template <class T>
const std::string& NameOf() {
    // Worked out once for each T, on first use. __cxa_demangle allocates with malloc, so std::free
    // releases the result; when it fails, the raw typeid name is used.
    static const std::string name = [] {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> plain(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string full = status == 0 && plain ? plain.get() : typeid(T).name();
        // In zandrel::CSkater the last scope mark is at 7, so the name starts at 9 and reads
        // CSkater.
        const std::size_t scope = full.rfind("::");
        return scope == std::string::npos ? full : full.substr(scope + 2);
    }();
    return name;
}

// Null only when a holder's scene field is empty; the root case takes the address of an object
// that exists with the game.
engine::SceneObject* ObjectOf(CGame& game, const Holder& holder) {
    return holder.object ? (game.sceneRoots.*holder.object).get() : &game.gameObject();
}

// Stores the holder's T in the field; false, logged, when either is missing.
template <class T>
bool Bind(CGame& game, Field<T> field, const Holder& holder) {
    engine::SceneObject* object = ObjectOf(game, holder);
    if (!object) {
        Log::Errorf("# # # CAN'T FIND: {} !!! ({} not loaded)", holder.name, NameOf<T>());
        return false;
    }
    // The field is overwritten even when nothing is found, so a failed bind leaves it null and
    // later Bound calls can tell.
    game.*field = object->GetComponent<T>();
    if (!(game.*field)) Log::Errorf("# # # CAN'T FIND: {} on {} !!!", NameOf<T>(), holder.name);
    return static_cast<bool>(game.*field);
}

// A call takes the game when it wants it: Initialize(game), PostInitialize().
template <class T, class F>
void Invoke(const F& call, T& manager, CGame& game) {
    // Decided at compile time, so the branch that does not fit the call's signature is not
    // compiled for it.
    if constexpr (std::is_invocable_v<const F&, T&, CGame&>) {
        std::invoke(call, manager, game);
    } else {
        std::invoke(call, manager);
    }
}

// Binds the manager on its holder, then calls it.
template <class T, class F>
Wiring Call(Field<T> field, F call, const Holder& holder = kRoot,
            Missing missing = Missing::Added) {
    Wiring wiring;
    // Captured by copy, since the wiring outlives this function and the holder parameter is only a
    // reference.
    wiring.run = [field, call, holder](CGame& game, std::string_view) {
        if (!Bind(game, field, holder)) return false;
        Invoke(call, *(game.*field), game);
        return true;
    };
    if (missing == Missing::Added) {
        // Only puts the component on its object; the field stays unset until run binds it. A
        // component already there is left alone, so a repeated call adds no second one. An empty
        // holder is passed over here and logged later by Bind.
        wiring.addMissing = [holder](CGame& game) {
            engine::SceneObject* object = ObjectOf(game, holder);
            if (object && !object->GetComponent<T>()) object->AddComponent<T>();
        };
    }
    return wiring;
}

template <class T>
Wiring Init(Field<T> field, const Holder& holder = kRoot, Missing missing = Missing::Added) {
    return Call(field, &T::Initialize, holder, missing);
}

// Calls the manager an earlier step bound.
template <class T, class F>
Wiring Bound(Field<T> field, F call) {
    Wiring wiring;
    // Takes no holder and sets no addMissing, as both belong to the step that bound the manager.
    // The step name in the log line tells a skipped call from the failed bind before it.
    wiring.run = [field, call](CGame& game, std::string_view step) {
        T* manager = (game.*field).get();
        if (!manager) {
            Log::Errorf("# # # CAN'T FIND: {} !!! ({} skipped)", NameOf<T>(), step);
            return false;
        }
        Invoke(call, *manager, game);
        return true;
    };
    return wiring;
}

// Its row has to stand below the one that binds the same field, as skaterPostInitialized stands
// below skaterInitialized.
template <class T>
Wiring Post(Field<T> field) {
    return Bound(field, &T::PostInitialize);
}

// A step that is the game root's own work.
Wiring Work(void (CGame::*work)()) {
    Wiring wiring;
    // Returns true whatever the work did, as there is no manager to miss.
    wiring.run = [work](CGame& game, std::string_view) {
        (game.*work)();
        return true;
    };
    return wiring;
}

// --- the steps whose call is not a plain Initialize or PostInitialize ---

// The menus get the splash, which the game root made at creation.
void InitMenus(CMenuManager& menus, CGame& game) {
    menus.Initialize(
        game, game.splashScene.menuSplash ? &game.splashScene.menuSplash->gameObject() : nullptr);
}

// The effects manager is not initialised: it gets its game and loads its effects.
void LoadEffects(CFxManager& effects, CGame& game) {
    effects.game = &game;
    effects.loadEffects();
}

}  // namespace

// Some rows depend on earlier ones through the fields. For example, colorsInitialized binds
// MenuManager on the canvas, and menuInitialized and menuPostInitialized then only use that field.
// If the canvas has no CMenuManager, the first logs the failed bind and the other two log their
// skipped calls. The skybox post row also carries the effects manager's PostInitialize, so both
// fall under one flag. XmlManager is kept outside the table in dataDocuments_, without a flag or
// splash text.
DLoadingSteps::DLoadingSteps() {
    using C = Collect;
    using A = Arm;
    using G = CGame;
    // Used for CMenuManager, CCasManager and CSkater: AddMissingManagers passes them over, so the
    // scene has to bring them or their calls are skipped.
    constexpr Missing kFromScene = Missing::Logged;
    // clang-format off
    steps_ = {
        // flag                         splash text                              collection   next step armed   binds and calls
        {"saveInitialized",             "Initializing:\n\tSAVE",                 C::None,     A::BySaveManager, {Init(&G::SaveManager)}},
        {"colorsInitialized",           "Initializing:\n\tCOLOR PROFILES",       C::Unforced, A::AfterDelay,    {Call(&G::MenuManager, &CMenuManager::InitColorProfiles, kCanvas, kFromScene)}},
        {"endlessInitialized",          "Initializing:\n\tENDLESS",              C::Forced,   A::AfterDelay,    {Init(&G::EndlessManager)}},
        {"inventoryInitialized",        "Initializing:\n\tINVENTORY",            C::Unforced, A::AfterDelay,    {Init(&G::InventoryManager)}},
        {"touchInitialized",            "Initializing:\n\tTOUCH",                C::Unforced, A::AfterDelay,    {Init(&G::TouchController)}},
        {"newsInitialized",             "Initializing:\n\tNEWS",                 C::Unforced, A::AfterDelay,    {Init(&G::NewsManager)}},
        {"goalInitialized",             "Initializing:\n\tGOALS",                C::Forced,   A::AfterDelay,    {Init(&G::GoalManager)}},
        {"careerInitialized",           "Initializing:\n\tCAREER",               C::Unforced, A::AfterDelay,    {Init(&G::CareerManager)}},
        {"dailyChallengeInitialized",   "Initializing:\n\tDAILY CHALLENGE",      C::Unforced, A::AfterDelay,    {Init(&G::RewardManager)}},
        {"perksInitialized",            "Initializing:\n\tPERKS",                C::Unforced, A::AfterDelay,    {Init(&G::PerksManager)}},
        {"casInitialized",              "Initializing:\n\tCREATE A SKATER",      C::Forced,   A::AfterDelay,    {Init(&G::CasManager, kRoot, kFromScene)}},
        {"shopInitialized",             "Initializing:\n\tSHOP",                 C::Unforced, A::AfterDelay,    {Init(&G::ShopManager)}},
        {"menuInitialized",             "Initializing:\n\tMENUS",                C::Forced,   A::AfterDelay,    {Bound(&G::MenuManager, InitMenus)}},
        {"scoreInitialized",            "Initializing:\n\tSCORE",                C::Unforced, A::AfterDelay,    {Init(&G::ScoreManager)}},
        {"skaterActionInitialized",     "Initializing:\n\tTRICKS",               C::Forced,   A::AfterDelay,    {Init(&G::SkaterActionManager)}},
        {"musicInitialized",            "Initializing:\n\tMUSIC",                C::Unforced, A::AfterDelay,    {Init(&G::MusicManager)}},
        {"soundInitialized",            "Initializing:\n\tSOUND",                C::Unforced, A::AfterDelay,    {Init(&G::SoundManager)}},
        {"fxInitialized",               "Initializing:\n\tEFFECTS",              C::Forced,   A::AfterDelay,    {Call(&G::FxManager, LoadEffects)}},
        {"skaterInitialized",           "Initializing:\n\tSKATER",               C::Forced,   A::AfterDelay,    {Init(&G::skater, kSkater, kFromScene)}},
        {"cameraInitialized",           "Initializing:\n\tCAMERA",               C::Forced,   A::AfterDelay,    {Init(&G::CameraManager, kCamera)}},
        {"skyboxInitialized",           "Initializing:\n\tSKYBOX",               C::Unforced, A::AfterDelay,    {Init(&G::SkyboxManager)}},
        {"ambienceInitialized",         "Initializing:\n\tAMBIENCE",             C::Unforced, A::AfterDelay,    {Init(&G::AmbienceManager, kAmbience)}},
        {"progressionInitialized",      "Initializing:\n\tPROGRESSION",          C::Forced,   A::AfterDelay,    {Init(&G::ProgressionManager)}},
        {"skaterActionPostInitialized", "Post Initializing:\n\tTRICKS",          C::Unforced, A::AfterDelay,    {Post(&G::SkaterActionManager)}},
        {"skaterPostInitialized",       "Post Initializing:\n\tSKATER",          C::Unforced, A::AfterDelay,    {Post(&G::skater)}},
        {"casPostInitialized",          "Post Initializing:\n\tCREATE A SKATER", C::Forced,   A::AfterDelay,    {Post(&G::CasManager)}},
        {"scorePostInitialized",        "Post Initializing:\n\tSCORE",           C::Unforced, A::AfterDelay,    {Post(&G::ScoreManager)}},
        {"skyboxPostInitialized",       "Post Initializing:\n\tSKYBOX",          C::Forced,   A::AfterDelay,    {Post(&G::SkyboxManager), Post(&G::FxManager)}},
        {"soundPostInitialized",        "Post Initializing:\n\tSOUND",           C::Unforced, A::AfterDelay,    {Post(&G::SoundManager)}},
        {"shopPostInitialized",         "Post Initializing:\n\tSHOP",            C::Unforced, A::AfterDelay,    {Post(&G::ShopManager)}},
        {"musicPostInitialized",        "Post Initializing:\n\tMUSIC",           C::Unforced, A::AfterDelay,    {Post(&G::MusicManager)}},
        {"inventoryPostInitialized",    "Post Initializing:\n\tINVENTORY",       C::Unforced, A::AfterDelay,    {Post(&G::InventoryManager)}},
        {"careerPostInitialized",       "Post Initializing:\n\tCAREER",          C::Forced,   A::AfterDelay,    {Post(&G::CareerManager)}},
        {"endlessPostInitialized",      "Post Initializing:\n\tENDLESS",         C::Unforced, A::AfterDelay,    {Post(&G::EndlessManager)}},
        {"menuPostInitialized",         "Post Initializing:\n\tMENUS",           C::Forced,   A::AfterDelay,    {Post(&G::MenuManager), Bound(&G::GoalManager, &CGoalManager::SetEndlessGoals)}},
        {"skateshopLoaded",             "Loading:\n\tSKATESHOP",                 C::Forced,   A::AfterShop,     {Work(&G::loadSkateshop)}},
        {"loadingFinished",             "Loading:\n\tFINISHED",                  C::None,     A::Last,          {Work(&G::finishLoading)}},
    };
    // clang-format on
    dataDocuments_ = Init(&G::XmlManager);
}

// An unknown flag gives steps_.size(), so a caller has to compare before using the result as an
// index. With this table saveInitialized is 0, loadingFinished is 36 and an unlisted flag gives
// 37.
std::size_t DLoadingSteps::IndexOf(std::string_view flag) const {
    std::size_t index = 0;
    while (index < steps_.size() && steps_[index].flag != flag)
        ++index;
    return index;
}

bool DLoadingSteps::Run(const Step& step, CGame& game) const {
    // "Post Initializing: SKATER", as the log lines name the step.
    const std::string_view text = step.text;
    // Finds the newline and tab pair. In the SAVE row it is at 13, so the name joins characters 0
    // to 12 with those from 15 on, giving "Initializing: SAVE". A text without the pair is used
    // whole.
    const std::size_t tab = text.find("\n\t");
    const std::string name = tab == std::string_view::npos
                                 ? std::string(text)
                                 : fmt::format("{} {}", text.substr(0, tab), text.substr(tab + 2));
    bool allThere = true;
    // run stands to the left of the && so that each call is made even after an earlier one failed.
    // If SkyboxManager is missing in the skybox post row, FxManager still gets its PostInitialize,
    // and the step returns false.
    for (const Wiring& wiring : step.calls)
        allThere = wiring.run(game, name) && allThere;
    return allThere;
}

// Goes through the whole table at once, so a manager can be on its object before its own step
// comes. It fills no CGame field; that is left to Bind.
void DLoadingSteps::AddMissingManagers(CGame& game) const {
    for (const Step& step : steps_) {
        for (const Wiring& wiring : step.calls) {
            // Empty for Bound, Post and Work calls and for the managers marked Logged.
            if (wiring.addMissing) wiring.addMissing(game);
        }
    }
    // Needs no test, as Init with its default Missing::Added gave dataDocuments_ an addMissing.
    dataDocuments_.addMissing(game);
}

}  // namespace zandrel
