/*
 * Runs the game's root object from launch to quit. Start puts up the splash and passes two gates,
 * memory and privacy consent; the start-up set-up then enters GAME_LOAD, where Update works
 * through the loading steps one at a time, and finishLoading enters GAME_MENU. Run calls such as
 * BeginRunNow, Bail, FinishLevel and OnContinue move the skater, menus and managers between their
 * states. The save record is the shared store for settings and counters, and the free accessors
 * near the top let other code reach managers and pages by lookups that tolerate null.
 */
#include "core/CGame.h"

#include <algorithm>
#include <cstdio>

#include "core/CSaveManager.h"
#include "core/DLoadingSteps.h"
#include "core/DRunCalls.h"
#include "core/ScriptLocalization.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "economy/CInventoryManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/WorldSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/Browser.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/SocialSdk.h"
#include "engine/ui/UiCanvasScaler.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/CAmbienceManager.h"
#include "presentation/effects/CFxManager.h"
#include "presentation/effects/CSkyboxManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateObject.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuSettings.h"
#include "screens/CMenuShop.h"
#include "screens/VantorCrossPromo.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CTouchController.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"
#include "ui/CMenuSplash.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CContainer.h"
#include "world/level/CSpecialPickup.h"
#include "world/level/CTriggerBail.h"

namespace zandrel {

CGame* CGame::Instance = nullptr;

namespace {

// The world's link to its game root, dropped when the root is destroyed.
class SceneGame : public engine::WorldSystem {
public:
    // Not owned. OnComponentDestroyed compares addresses only, so the pointer is cleared without
    // touching an object that is going away.
    CGame* game = nullptr;

    void OnComponentDestroyed(engine::Component& component) override {
        if (&component == game) game = nullptr;
    }
};

using engine::Log;
using Params = nlohmann::ordered_json;

constexpr int kDoubleCoinNotificationId = 8;
constexpr const char* kOfferwallPlacement = "offerwall";
constexpr const char* kRewardedVideoPlacement = "rewarded-video";

// In eBailReason order.
using BailText = std::string (*)();
using Misc = ScriptLocalization::ScriptMisc;
// Holds functions, not strings, so the text is looked up when SetBailReasonText runs rather than
// while statics are set up. A reason added to the enum needs a term at the same position: a
// missing tail entry would be a null pointer that the loop there calls.
constexpr std::array<BailText, CBail::kBailReasons> kBailReasonTerms = {
    &Misc::You_Hit_Something_Gnarly_,    &Misc::You_Landed_Sideways_,
    &Misc::You_Landed_Upsidedown_,       &Misc::You_Lost_Your_Balance_,
    &Misc::You_Didn_t_Finish_the_Trick_, &Misc::You_Didn_t_Release_Grab_,
    &Misc::You_Didn_t_Clear_the_Stairs_,
};

const char* StateName(CGame::eGameState state) {
    switch (state) {
        case CGame::GAME_LOAD:
            return "GAME_LOAD";
        case CGame::GAME_MENU:
            return "GAME_MENU";
        case CGame::GAME_PLAY:
            return "GAME_PLAY";
    }
    return "?";
}

void LogAnalyticsEvent(engine::World& world, std::string_view name,
                       const Params& params = Params::object()) {
    if (auto* analytics = world.GetSystem<engine::Analytics>()) analytics->LogEvent(name, params);
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

CGame::CGame()
    : loadingSteps(std::make_unique<DLoadingSteps>()), runCalls(std::make_unique<DRunCalls>()) {}

CGame::~CGame() {
    // A newer game may have taken the static over already; clearing it without the test would cut
    // that one off.
    if (Instance == this) Instance = nullptr;
}

// The time base for loading delays, collection, open time, advert windows and run starts. Times
// compared with each other must come from here; the double-coin dates use the device's calendar
// clock instead.
double CGame::now() const {
    return world().clock().preciseTime();
}

// Null both without a save manager and before the manager holds a record, so callers test the one
// result and skip their work or fall back to a default.
CSave* CGame::save() const {
    return SaveManager && SaveManager->Save ? SaveManager->Save.get() : nullptr;
}

CGame* GameOf(const engine::World& world) {
    const SceneGame* link = world.GetSystem<SceneGame>();
    return link ? link->game : nullptr;
}

void SetGameOf(engine::World& world, CGame* game) {
    SceneGame* link = world.GetSystem<SceneGame>();
    if (!link) link = &world.AddSystem<SceneGame>();
    link->game = game;
}

// This accessor and those after it check each link on the way, so a null game, a missing manager
// or a page not yet created gives null. Callers can use them at any moment of loading, as long as
// they test the result.
CMenuHud* HudOf(const CGame* game) {
    return game && game->MenuManager ? game->MenuManager->menuHud.get() : nullptr;
}

CMenuHeader* HeaderOf(const CGame* game) {
    return game && game->MenuManager ? game->MenuManager->menuHeader.get() : nullptr;
}

CMenuHudTraining* HudTrainingOf(const CGame* game) {
    CMenuHud* page = HudOf(game);
    return page ? page->menuHudTraining.get() : nullptr;
}

CMenuRecords* RecordsOf(const CGame* game) {
    const CMenuManager* menus = game ? game->MenuManager.get() : nullptr;
    return menus && menus->menuFrontEnd ? menus->menuFrontEnd->menuRecords.get() : nullptr;
}

CMenuShop* ShopOf(const CGame* game) {
    return game && game->MenuManager ? game->MenuManager->menuShop.get() : nullptr;
}

CMenuRunStats* RunStatsOf(const CGame* game) {
    return game && game->MenuManager ? game->MenuManager->menuRunStats.get() : nullptr;
}

ICloudIndicator* CloudIndicatorOf(const CGame* game) {
    return HeaderOf(game);
}

ISplashView* SplashViewOf(const CGame* game) {
    return game ? game->splashScene.menuSplash.get() : nullptr;
}

IInventoryView* InventoryViewOf(const CGame* game) {
    return game ? game->MenuManager.get() : nullptr;
}

ICareerView* CareerViewOf(const CGame* game) {
    return game ? game->MenuManager.get() : nullptr;
}

IGoalView* GoalViewOf(const CGame* game) {
    return game ? game->MenuManager.get() : nullptr;
}

IRewardView* RewardViewOf(const CGame* game) {
    return game ? game->MenuManager.get() : nullptr;
}

IEndlessView* EndlessViewOf(const CGame* game) {
    return game ? game->MenuManager.get() : nullptr;
}

ILevelView* LevelViewOf(const CGame* game) {
    return game ? game->MenuManager.get() : nullptr;
}

ISoundPlayer* SoundPlayerOf(const CGame* game) {
    return game ? game->SoundManager.get() : nullptr;
}

ICameraDirector* CameraDirectorOf(const CGame* game) {
    return game ? game->CameraManager.get() : nullptr;
}

IEffectsPlayer* EffectsPlayerOf(const CGame* game) {
    return game ? game->FxManager.get() : nullptr;
}

IAmbience* AmbienceOf(const CGame* game) {
    return game ? game->AmbienceManager.get() : nullptr;
}

ISkybox* SkyboxOf(const CGame* game) {
    return game ? game->SkyboxManager.get() : nullptr;
}

CMenuHud* CGame::hud() const {
    return HudOf(this);
}

CMenuHeader* CGame::header() const {
    return HeaderOf(this);
}

CMenuSettings* CGame::settingsPage() const {
    return MenuManager ? MenuManager->menuSettings.get() : nullptr;
}

CMenuSplash* CGame::splashPage() const {
    return splashScene.menuSplash.get();
}

bool CGame::inPractice() const {
    return CareerManager && CareerManager->InPractice();
}

// ---------------------------------------------------------------------------
// Creation and the two launch gates

void CGame::Awake() {
    Instance = this;
    SetGameOf(world(), this);
    // Before any step binds them: the managers the scene leaves out.
    loadingSteps->AddMissingManagers(*this);
}

void CGame::Start() {
    Instance = this;
    SetGameOf(world(), this);
    applyLaunchQuality();
    world().SetTargetFrameRate(targetFrameRate);
    // A seed given on the command line keeps runs repeatable.
    if (!world().options().seed) world().random().Seed(engine::Random::TickCountMs());
    adRules.lastAdTime = CAdRules::kNoAdYet;
    readSponsorLinks();
    // The splash comes before both gates because their popups live on its page.
    createSplash();
    if (!passesMemoryGate()) return;
    // Only a stored 1 counts as consent. A first launch has no key, so it shows the popup and
    // waits for AgreedPrivacy; a later launch goes straight on.
    engine::Prefs& prefs = world().prefs();
    if (prefs.HasKey("AgreedPrivacy") && prefs.GetInt("AgreedPrivacy", 0) == 1) {
        runStartupSetup();
        return;
    }
    world().report()["launch"] = "privacy popup";
    if (splashPage()) splashPage()->ShowPrivacyPopup();
    SetShown(sceneRoots.CanvasObject.get(), true);
    gameObject().SetActive(false);
}

void CGame::createSplash() {
    engine::SceneObject* splash =
        splashScene.pfbSplash && splashScene.xFormSplash
            ? CMenuManager::CreateMenu(world(), *splashScene.pfbSplash, *splashScene.xFormSplash)
            : nullptr;
    splashScene.menuSplash = splash ? splash->GetComponent<CMenuSplash>() : nullptr;
    if (!splashPage()) {
        Log::Error("# # # CAN'T INSTANTIATE: splash !!!");
        return;
    }
    splashPage()->Initialize(*this);
    if (splashPage()->BuildVersionText) splashPage()->BuildVersionText->SetText("");
    if (splashPage()->PopupPanel) splashPage()->PopupPanel->SetActive(false);
}

// Equality passes: with a minimum of 900, a device reporting 900 goes on and one reporting 899
// stops here. A failure is latched in memoryGateFailed, which later blocks AgreedPrivacy and
// runStartupSetup, so consent cannot start a game that was turned away.
bool CGame::passesMemoryGate() {
    const int memoryMB = world().device().systemMemoryMB();
    if (memoryMB >= minimumMemoryMB) return true;
    memoryGateFailed = true;
    world().report()["launch"] = "requirements popup";
    if (splashPage()) splashPage()->ShowRequirmentsPopup();
    SetShown(sceneRoots.CanvasObject.get(), true);
    if (auto* analytics = world().GetSystem<engine::Analytics>()) {
        analytics->CustomEvent("systemReqNotMet", {{"systemMemorySize", memoryMB}});
    }
    gameObject().SetActive(false);
    return false;
}

// Continues a launch that stopped at the privacy popup. Start left the object inactive, and it
// must be active again before runStartupSetup, which tests for that. If the preferences cannot be
// saved the game still starts, and the popup may come back at the next launch.
void CGame::AgreedPrivacy() {
    if (memoryGateFailed || startupSetupDone) return;
    world().prefs().SetInt("AgreedPrivacy", 1);
    if (!world().prefs().Save()) Log::Error("AgreedPrivacy(): the consent could not be stored");
    gameObject().SetActive(true);
    runStartupSetup();
}

void CGame::readSponsorLinks() {
    sponsors.ReadLinks(world().settings());
}

// ---------------------------------------------------------------------------
// The start-up set-up, once per launch

void CGame::runStartupSetup() {
    // Reached from Start or from AgreedPrivacy; the flag set next keeps a second call from
    // attaching handlers and sending launch events twice.
    if (startupSetupDone || memoryGateFailed || !gameObject().activeInHierarchy()) return;
    startupSetupDone = true;
    world().report()["launch"] = "started";
    attachCrossPromoHooks();
    matchWideCanvases();
    startGameServices();
    startLocalNotifications();
    startOfferwall();
    startSocialSdk();
    SetBailReasonText();
    SetShown(sceneRoots.CanvasObject.get(), true);
    sendLaunchEvents();
    // Set before the state changes, because updateLoadingChain holds a BySaveManager step back
    // until this flag is true.
    loading.startCompleted = true;
    SetState(GAME_LOAD);
}

void CGame::attachCrossPromoHooks() {
    engine::SceneObject* top = &gameObject();
    while (top->parent())
        top = top->parent();
    VantorCrossPromo* promo = top->GetComponentInChildren<VantorCrossPromo>(true);
    if (!promo) {
        Log::Error("# # # CAN'T FIND: VantorCrossPromo !!!");
        return;
    }
    const Ref<CGame> self = this;
    // The callbacks outlive this function, so they carry a Ref to the game and test it on each
    // call. The name is kept as a bare pointer, which holds because string literals last for the
    // whole program.
    auto plain = [self](const char* name) -> VantorCrossPromo::Callback {
        return [self, name] {
            if (self) LogAnalyticsEvent(self->world(), name);
        };
    };
    auto text = [&plain](const char* name) -> VantorCrossPromo::TextCallback {
        return [send = plain(name)](const std::string&) { send(); };
    };
    auto withId = [self](const char* name) -> VantorCrossPromo::TextCallback {
        return [self, name](const std::string& id) {
            if (self) LogAnalyticsEvent(self->world(), name, {{"game_id", id}});
        };
    };
    promo->crosspromo_interstitial_available = text("crosspromo_interstitial_available");
    promo->crosspromo_interstitial_shown = text("crosspromo_interstitial_shown");
    promo->crosspromo_interstitial_clicked = text("crosspromo_interstitial_clicked");
    promo->crosspromo_interstitial_closed = text("crosspromo_interstitial_closed");
    promo->crosspromo_single_requested = plain("crosspromo_single_requested");
    promo->crosspromo_single_shown = text("crosspromo_single_shown");
    promo->crosspromo_single_clicked = text("crosspromo_single_clicked");
    promo->crosspromo_single_closed = plain("crosspromo_single_closed");
    promo->crosspromo_drawer_requested = plain("crosspromo_drawer_requested");
    promo->crosspromo_drawer_shown = [send = plain("crosspromo_drawer_shown")](int) { send(); };
    promo->crosspromo_drawer_clicked = withId("crosspromo_drawer_clicked");
    promo->crosspromo_drawer_moregamesclicked = plain("crosspromo_drawer_moregamesclicked");
    promo->crosspromo_drawer_closed = plain("crosspromo_drawer_closed");
    promo->crosspromo_moregames_requested = plain("crosspromo_moregames_requested");
    promo->crosspromo_moregames_shown = plain("crosspromo_moregames_shown");
    promo->crosspromo_moregames_clicked = withId("crosspromo_moregames_clicked");
    promo->crosspromo_moregames_closed = plain("crosspromo_moregames_closed");
}

void CGame::matchWideCanvases() {
    const engine::Device& device = world().device();
    canvasMatch.Match(device.screenWidth(), device.screenHeight());
}

void CGame::startGameServices() {
    auto* services = world().GetSystem<engine::GameServices>();
    if (!services) return;
    services->Initialize({.savedGames = true, .debugLog = false});
    services->Activate();
}

void CGame::startLocalNotifications() {
    if (auto* notifications = world().GetSystem<engine::LocalNotifications>()) {
        notifications->Initialize(false, 0, false);
    }
}

void CGame::startOfferwall() {
    auto* offerwall = world().GetSystem<engine::Offerwall>();
    if (!offerwall) return;
    const Ref<CGame> self = this;
    // Handlers go in before Connect, so an answer that arrives at once still finds them.
    offerwall->SetConnectHandler([self] {
        if (self) self->HandleTapJoyConnected();
    });
    offerwall->SetContentDismissedHandler([self](const engine::OfferwallPlacement& placement) {
        if (self) self->OnOfferWallClose(placement);
    });
    offerwall->Connect(world().settings().GetString("offerwall.sdkKey"));
}

void CGame::startSocialSdk() {
    auto* social = world().GetSystem<engine::SocialSdk>();
    if (!social) return;
    if (social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    const Ref<CGame> self = this;
    social->Init(
        world().settings().GetString("social.appId"),
        [self] {
            if (self) self->OnInitializeFacebook();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
}

void CGame::sendLaunchEvents() {
    const engine::Device& device = world().device();
    LogAnalyticsEvent(world(), "app_launch",
                      {{"app_version", device.appVersion()}, {"platform", device.platformName()}});
    if (auto* attribution = world().GetSystem<engine::Attribution>()) {
        attribution->TrackEvent(world().settings().GetString("attribution.gameStartToken"));
    }
}

// ---------------------------------------------------------------------------
// The loading chain

void CGame::updateLoadingChain() {
    // One step at most per call, so a frame can be drawn between steps. loadingStepsDone is both
    // the count of finished steps and the index of the next; once it reaches the size, the chain
    // is over and the call returns.
    const std::vector<DLoadingSteps::Step>& steps = loadingSteps->Steps();
    if (loading.loadingStepsDone >= steps.size()) return;
    const DLoadingSteps::Step& step = steps[loading.loadingStepsDone];
    // A BySaveManager step waits only for startCompleted; for other steps the chain must be armed
    // and its delay past. The same field decides below who arms the step that follows.
    const bool ready = step.arm == DLoadingSteps::Arm::BySaveManager ? loading.startCompleted
                                                                     : loading.ArmedAndDue(now());
    if (!ready) return;
    // Counted before Run, so LoadingStepDone already reports this step as done while it runs and
    // in the checks below.
    loading.StepDone();
    writeSplash(step.text);
    auto& report = world().report()["loading"];
    report.push_back({{"text", step.text}, {"time", world().clock().preciseTime()}});
    const bool allThere = loadingSteps->Run(step, *this);
    // Until the shop's settings take over, the record's preset once it is read.
    if (!LoadingStepDone("skateshopLoaded")) applyLaunchQuality();
    // Each branch settles what starts the next step. Without an Arm call a delayed step would have
    // nothing to make it due, and loading would stand still; the last step has no successor and
    // arms nothing.
    switch (step.arm) {
        case DLoadingSteps::Arm::BySaveManager:
            // Without its manager nobody else would arm the chain.
            if (!allThere) doInitContinue(true);
            break;
        case DLoadingSteps::Arm::AfterDelay:
            doInitContinue(step.collect == DLoadingSteps::Collect::Forced);
            break;
        case DLoadingSteps::Arm::AfterShop:
            DoGarbageCollect(true);
            loading.Arm(now(), loading.shopSettleSeconds);
            break;
        case DLoadingSteps::Arm::Last:
            break;
    }
}

bool CGame::LoadingStepDone(std::string_view flag) const {
    return loadingSteps->IndexOf(flag) < loading.loadingStepsDone;
}

// Collection comes first so that the delay runs from its end, not its start.
void CGame::doInitContinue(bool forceGarbageCollect) {
    DoGarbageCollect(forceGarbageCollect);
    loading.Arm(now(), loading.initDelay);
}

void CGame::writeSplash(const char* text) {
    if (splashPage() && splashPage()->SplashText) splashPage()->SplashText->SetText(text);
}

// The order matters. setSettings fills a new record's switches, and setGameElements applies them
// before the scenery is loaded. The boot counters and any owed crate rewards change the record
// before the final SaveGame, so that save stores them too.
void CGame::loadSkateshop() {
    setSettings();
    setGameElements();
    loadSkateshopScenery();
    createCrateDisplays();
    initEndlessSpecialPickups();
    doBootAnalytics();
    // A crate the last session left half open pays its rest now (and saves).
    if (RewardManager) RewardManager->PayOwedCrateRewards();
    if (SaveManager) SaveManager->SaveGame();
}

void CGame::finishLoading() {
    DoGarbageCollect(true);
    if (SaveManager) {
        world().report()["DataState"] =
            SaveManager->DataState == CSaveManager::IN_SAVEFILE ? "IN_SAVEFILE" : "NEW_SAVEFILE";
    }
    SetState(GAME_MENU);
}

void CGame::loadSkateshopScenery() {
    if (!skateshop.SkateshopObject) {
        Log::Error("# # # CAN'T FIND: SkateshopObject !!!");
        return;
    }
    CEndlessPiece* piece = skateshop.SkateshopObject->GetComponent<CEndlessPiece>();
    if (piece) {
        piece->isStreetsSkateshop = true;
        piece->Initialize(*this);
    } else {
        Log::Error("# # # CAN'T FIND: CEndlessPiece on SkateshopObject !!!");
    }
    if (CContainer* container = skateshop.SkateshopObject->GetComponent<CContainer>()) {
        container->Load(true, piece);
    } else {
        Log::Error("# # # CAN'T FIND: CContainer on SkateshopObject !!!");
    }
}

// The list is filled with nulls first, so an index stays equal to its crate type even when a
// display cannot be made: with type 0 missing, type 1 still sits at slot 1, and slot 0 is null for
// readers to test.
void CGame::createCrateDisplays() {
    crates.CratesParent = crates.CrateNode ? &crates.CrateNode->gameObject() : nullptr;
    crates.CrateMenuObjects.assign(CCrateDisplays::kCrateTypes, nullptr);
    auto effect = [](const CCrateDisplays::Effects& effects, int type) {
        return type < static_cast<int>(effects.size()) ? effects[type] : Ref<engine::SceneObject>();
    };
    for (int type = 0; type < CCrateDisplays::kCrateTypes; ++type) {
        const bool pack = type < CMenuCrate::CrateTypeOrderCratePackThreshold;
        engine::Transform* parent = pack ? crates.ContainerNode.get() : crates.CrateNode.get();
        const auto& prefab = type < static_cast<int>(crates.CrateMenuTypePrefabs.size())
                                 ? crates.CrateMenuTypePrefabs[type]
                                 : nullptr;
        engine::SceneObject* display =
            prefab && parent ? world().resources().Instantiate(*prefab, parent) : nullptr;
        CMenuCrateObject* crate = display ? display->GetComponent<CMenuCrateObject>() : nullptr;
        if (!crate) {
            Log::Errorf("# # # CAN'T INSTANTIATE: crate display {} !!!", type);
            continue;
        }
        crates.CrateMenuObjects[type] = crate;
        crate->Initialize(*this, type, effect(crates.CrateEntering, type),
                          effect(crates.CrateIdle, type), effect(crates.CrateOpening, type),
                          effect(crates.CrateOpen, type), effect(crates.CrateTake, type));
    }
    SetShown(crates.CratesParent.get(), false);
}

void CGame::initEndlessSpecialPickups() {
    // The slot number is the pickup type: ActivateEndlessSpecialPickup later indexes the list by
    // type, so the scene has to keep it in enum order. An empty slot is logged and the others
    // still get set up.
    for (int slot = 0; slot < CTriggerPickup::NUM_PICKUPTYPES; ++slot) {
        CSpecialPickup* pickup = slot < static_cast<int>(EndlessSpecialPickups.size())
                                     ? EndlessSpecialPickups[slot].get()
                                     : nullptr;
        if (!pickup) {
            Log::Errorf("# # # CAN'T FIND: special pickup slot {} !!!", slot);
            continue;
        }
        // The large coin and the career token have no endless look of their own.
        const bool coin = slot == CTriggerPickup::LARGECOIN || slot == CTriggerPickup::CAREER;
        // Only the type handed to the pickup changes, not its slot: a request for LARGECOIN still
        // finds slot LARGECOIN, whose pickup was initialised as COIN.
        pickup->Initialize(
            coin ? CTriggerPickup::COIN : static_cast<CTriggerPickup::ePickupType>(slot), true);
    }
}

void CGame::doBootAnalytics() {
    openMinutes.Start(now());
    CSave* record = save();
    if (!record) return;
    // The stored total goes in after Start, so the count carries on from earlier sessions.
    openMinutes.openTime = record->OpenTime;
    engine::math::CountUp(record->BootTimes);
    if (!record->MoreGamesClicked) engine::math::CountUp(record->MoreGamesTimesOpened);
}

// Counts the thresholds the memory lies strictly above, so the result runs from 0 to the number of
// thresholds. With thresholds of 1000 and 2000, a device of 1000 gets 0, 1500 gets 1 and 3000 gets
// 2.
int CGame::QualityForMemory(int systemMemoryMB) {
    int quality = 0;
    for (const int threshold : kQualityMemoryMB) {
        if (systemMemoryMB > threshold) ++quality;
    }
    return quality;
}

namespace {
// A renderer that shades on the CPU draws the higher presets' shadow maps
// and distances at a fraction of the frame rate: it starts here at most.
constexpr int kSoftwareRendererQuality = 1;
}  // namespace

// The cap only lowers, so a weak device is not lifted: on a software renderer 3 becomes 1, while 0
// stays 0.
int CGame::deviceQuality() const {
    const int quality = QualityForMemory(world().device().systemMemoryMB());
    const engine::RenderSystem* render = world().GetSystem<engine::RenderSystem>();
    return render && render->softwareRenderer() ? std::min(quality, kSoftwareRendererQuality)
                                                : quality;
}

// A software renderer would otherwise compile and draw, on the launch's first
// frames, shadows and a full-size scene that its preset leaves out.
void CGame::applyLaunchQuality() {
    engine::RenderSystem* render = world().GetSystem<engine::RenderSystem>();
    if (!render || !render->hasBackend()) return;
    // As setSettings will: a damaged value keeps the switches, a new record gets the device's.
    const CSave* record = save();
    // The two flags differ for a value past the last preset: chosen is true and valid false, so
    // the quality comes from the device but the shadows from the record. For -1 both are false and
    // shadows follow the quality, on from 2 up.
    const bool chosen = record && record->Quality >= 0;
    const bool valid = chosen && record->Quality <= static_cast<int>(kQualityMemoryMB.size());
    const int quality = valid ? record->Quality : deviceQuality();
    CCameraManager::ApplyLaunchPreset(quality, chosen ? record->ShadowsOn : quality >= 2,
                                      render->quality());
}

void CGame::setSettings() {
    CSave* record = save();
    if (!record) return;
    const int fromDevice = deviceQuality();
    // Repaired before the test for a new record below, because the device's value is 0 or more and
    // so skips that branch; taking it would overwrite the player's switches.
    if (record->Quality > static_cast<int>(kQualityMemoryMB.size())) {
        // A damaged value: chosen again as on the first run, the switches kept.
        Log::Warningf("# # # SAVE REPAIR: Quality {} has no preset, {} from the device",
                      record->Quality, fromDevice);
        record->Quality = fromDevice;
    }
    if (record->Quality < 0) {
        const int quality = fromDevice;
        record->Quality = quality;
        record->PedsOn = quality >= 1;
        record->PropsOn = quality >= 1;
        record->VehiclesOn = quality >= 1;
        record->ShadowsOn = quality >= 2;
    }
    if (CMenuSettings* page = settingsPage()) page->btnSetQuality(record->Quality);
}

void CGame::setGameElements() {
    CSave* record = save();
    if (!record) return;
    CMenuSettings* page = settingsPage();
    auto show = [page](Ref<engine::UiToggle> CMenuSettings::*toggle, bool on) {
        if (page && page->*toggle) (page->*toggle)->SetIsOn(on, false);
    };
    if (CasManager) CasManager->TogglePedestrians(record->PedsOn);
    show(&CMenuSettings::pedsToggle, record->PedsOn);
    CreateProps = record->PropsOn;
    show(&CMenuSettings::propsToggle, record->PropsOn);
    CreateVehicles = record->VehiclesOn;
    show(&CMenuSettings::vehiclesToggle, record->VehiclesOn);
    if (FxManager) FxManager->ToggleEffects(true);
    if (CameraManager) CameraManager->ToggleShadows(record->ShadowsOn);
    show(&CMenuSettings::shadowsToggle, record->ShadowsOn);
    if (AmbienceManager) AmbienceManager->TogglePostProcessing(false);
}

// Applies a switch to the running game only; the record is not written here. Props and vehicles
// work through flags, so switching them on also asks the containers for a filtered reload, while
// switching them off just lowers the flag and leaves what is already loaded.
void CGame::ToggleGameElement(eElementType element, bool elementState) {
    switch (element) {
        case PEDS:
            if (CasManager) CasManager->TogglePedestrians(elementState);
            break;
        case PROPS:
            CreateProps = elementState;
            if (elementState) CContainer::ReloadFiltered(world(), CContainer::HIDING_PROPS);
            break;
        case VEHICLES:
            CreateVehicles = elementState;
            if (elementState) CContainer::ReloadFiltered(world(), CContainer::HIDING_VEHICLES);
            break;
        case SHADOWS:
            if (CameraManager) CameraManager->ToggleShadows(elementState);
            break;
        case BUILDINGS:
        case FX:
        case POSTPROCESSING:
            break;
    }
}

// ---------------------------------------------------------------------------
// Memory collection

void CGame::DoGarbageCollect(bool force) {
    // Nothing is collected before the ambience step, forced or not, so calls early in the loading
    // chain only arm the next delay. After that an unforced call collects when no collection has
    // happened yet, or when the delay has passed and the heap is full enough; a forced one skips
    // those tests.
    if (!LoadingStepDone("ambienceInitialized")) return;
    if (!force && memoryCollection.CollectedYet()) {
        if (!memoryCollection.PastDelay(now())) return;
        const engine::Device& device = world().device();
        const auto reserved = static_cast<double>(device.heapReservedBytes());
        const auto used = static_cast<double>(device.heapUsedBytes());
        if (!memoryCollection.HeapFull(used, reserved)) return;
    }
    collectNow();
}

void CGame::collectNow() {
    // The time is stamped for forced collections too, so an unforced call soon after a forced one
    // still has to wait.
    memoryCollection.collectTime = now();
    // Cached templates that nothing uses any more go, and the heap shrinks back.
    world().resources().ReleaseUnused();
    world().device().TrimHeap();
}

// ---------------------------------------------------------------------------
// Special pickups

void CGame::DeactivateEndlessSpecialPickups() {
    for (const auto& slot : EndlessSpecialPickups) {
        if (!slot) continue;
        slot->Deactivate();
        slot->transform().SetPositionAndRotation(engine::math::kZero, engine::math::kIdentity);
    }
}

void CGame::ActivateEndlessSpecialPickup(CTriggerPickup::ePickupType type,
                                         const engine::Transform& location) {
    if (type < 0 || type >= static_cast<int>(EndlessSpecialPickups.size()) ||
        !EndlessSpecialPickups[type]) {
        Log::Errorf("# # # CAN'T FIND: special pickup slot {} !!!", static_cast<int>(type));
        return;
    }
    CSpecialPickup& slot = *EndlessSpecialPickups[type];
    // Placed before activation, so the pickup appears at its new spot and not for a moment at the
    // old one.
    slot.transform().SetPositionAndRotation(location.position(), location.rotation());
    slot.Activate();
}

// ---------------------------------------------------------------------------
// Game states

void CGame::SetState(eGameState newState) {
    // The old state is kept because GAME_MENU acts on where it came from. Setting the same state
    // twice makes both equal, and the branch runs again.
    gameStatePrevious = gameState;
    gameState = newState;
    world().report()["gameState"] = StateName(newState);
    switch (newState) {
        case GAME_LOAD:
            enterLoad();
            break;
        case GAME_MENU:
            if (gameStatePrevious == GAME_LOAD) {
                if (MenuManager) MenuManager->SetState(CMenuManager::MENU_FRONTEND);
            } else if (CSave* record = save()) {
                record->OpenTime = openMinutes.openTime;
            }
            if (skater) skater->SetState(CSkater::SKATER_MENU);
            break;
        case GAME_PLAY:
            // The run rides: the next get-ready sheet is a new run's.
            runStart.Cancel();
            if (!MenuManager || !skater) break;
            // How the ride begins depends on the menu state before the current one: from
            // MENU_ENTRY a new run starts, from MENU_END it is continued, and from MENU_PAUSE the
            // skater resumes what it did before the pause. Any other leaves the skater as it is.
            switch (MenuManager->MenuStatePrevious()) {
                case CMenuManager::MENU_ENTRY:
                    skater->SetState(gameMode == MODE_ENDLESS ? CSkater::SKATER_START
                                                              : CSkater::SKATER_RUNSTART);
                    break;
                case CMenuManager::MENU_END:
                    skater->SetState(CSkater::SKATER_CONTINUE);
                    break;
                case CMenuManager::MENU_PAUSE:
                    skater->RestorePrePauseState();
                    break;
                default:
                    break;
            }
            break;
    }
}

void CGame::enterLoad() {
    loading.initContinue = false;
    loadingSteps->DataDocuments().run(*this, "GAME_LOAD");
    // Read first, because the reminder and the splash panel both judge the window held in dcDays.
    setDcDays();
    if (dcDays.doDcDay && world().device().Now() < dcDays.dcDaysStart) SetDCDaysNotification();
    showDcDayPanel();
}

void CGame::SetBailReasonText() {
    for (int reason = 0; reason < CBail::kBailReasons; ++reason)
        bail.BailReasonText[reason] = kBailReasonTerms[reason]();
}

void CGame::Update() {
    if (gameState == GAME_LOAD) updateLoadingChain();
    updateCareerTimer();
    updateOpenTime();
}

void CGame::updateCareerTimer() {
    if (gameState != GAME_PLAY || gameMode != MODE_CAREER || !skater) return;
    const CSkater::eSkaterState state = skater->SkaterState;
    // The clock does not run down in these three states, so a start or a continue costs no time,
    // and SKATER_FINISH, which OutOfTime sets, ends the checks below.
    if (state == CSkater::SKATER_RUNSTART || state == CSkater::SKATER_CONTINUE ||
        state == CSkater::SKATER_FINISH) {
        return;
    }
    timeRemaining -= world().clock().deltaTime();
    // With 0.01 s left and a frame of 0.016 s the value drops to -0.006 and is clamped to 0. If a
    // combo is pending, the run is not ended yet; the next frame gets past this line again, so the
    // test repeats until the combo is over and the skater is rolling or crouched.
    if (timeRemaining > 0.0f) return;
    timeEnded = true;
    timeRemaining = 0.0f;
    // With a combo pending or in the air, the landing ends the run.
    const bool comboPending = ScoreManager && ScoreManager->BaseScore() != 0;
    if (!comboPending && (state == CSkater::SKATER_ROLLING || state == CSkater::SKATER_CROUCHED))
        OutOfTime();
}

void CGame::updateOpenTime() {
    if (gameState != GAME_MENU && gameState != GAME_PLAY) return;
    if (!openMinutes.Tick(now())) return;
    if (CSave* record = save()) record->OpenTime = openMinutes.openTime;
}

void CGame::FixedUpdate() {
    if ((gameState == GAME_MENU || gameState == GAME_PLAY) && CameraManager)
        CameraManager->UpdateCamera();
}

void CGame::OnApplicationPause(bool paused) {
    if (!SaveManager || gameState == GAME_LOAD) return;
    if (paused) {
        SaveManager->SaveGame();
    } else if (CMenuHud* page = hud()) {
        page->Pause();
    }
    if (auto* ads = world().GetSystem<engine::AdMediation>()) ads->SetPaused(paused);
}

void CGame::OnApplicationQuit() {
    // A closed window is the desktop's way of leaving; keep the run's progress as a pause would.
    if (!SaveManager || gameState == GAME_LOAD) return;
    SaveManager->SaveGame();
}

// ---------------------------------------------------------------------------
// The run life cycle

void CGame::OnBeginRun() {
    // Clears what the last run left: finished would otherwise make FinishLevel return at once, and
    // timeEnded and the reward advert flag would carry over.
    finished = false;
    timeEnded = false;
    adRules.watchedRewardAd = false;
    // The mode, city and spot identify the run, with -1 where there is no career manager. Start
    // time and coins are taken only when Begin answers true; otherwise the earlier values stand.
    const CRunStart::Key key = {gameMode, CareerManager ? CareerManager->CurrentCityIndex : -1,
                                CareerManager ? CareerManager->CurrentSpotIndex : -1};
    if (runStart.Begin(key)) {
        runStart.runStartTime = now();
        runStart.runStartCoins = InventoryManager ? InventoryManager->Coins() : 0;
    }
    DRunCalls::Run(runCalls->BeginRun(), *this);
    DeactivateEndlessSpecialPickups();
    // Taken after the begin calls, as the mark against which OnEndUnlocks tells whether the run
    // earned crates.
    if (const CSave* record = save()) runStart.preRunEarnedCrates = record->EarnedCrates();
}

bool CGame::LoadLevel() {
    if (skater && skateshop.SkateshopMainNode) {
        skater->transform().SetPositionAndRotation(skateshop.SkateshopMainNode->position(),
                                                   engine::math::kIdentity);
    }
    if (RewardManager) RewardManager->UpdateReturnRewards();
    // A practice run rides in the shop scenery; a spot's level that does not
    // load sends the run back to the front end.
    if (gameMode == MODE_CAREER) {
        if (CareerManager && !inPractice() && !CareerManager->LoadLevel()) return false;
    } else if (gameMode == MODE_ENDLESS) {
        if (EndlessManager) EndlessManager->LoadLevel();
        CSave* record = save();
        // Counts up to endlessRunsCounted and then stops: with a limit of 3, a stored 2 becomes 3
        // and stays 3.
        if (record && record->EndlessRuns < endlessRunsCounted) ++record->EndlessRuns;
    }
    return true;
}

void CGame::BeginRunNow(const std::function<void()>& beforeLevel) {
    if (!MenuManager || !skater) return;
    // Remembered because opening MENU_ENTRY may already call OnBeginRun; comparing the count
    // afterwards shows whether it did, so the begin calls are not made twice for one run.
    const int starts = runStart.runStarts;
    MenuManager->SetState(CMenuManager::MENU_ENTRY);
    // The endless get-ready sheet starts the run as it opens.
    if (runStart.runStarts == starts) OnBeginRun();
    // Runs between the begin calls and the level, so what it sets is not undone by OnBeginRun and
    // is in place when LoadLevel runs.
    if (beforeLevel) beforeLevel();
    if (!LoadLevel()) {
        MenuManager->SetState(CMenuManager::MENU_FRONTEND);
        return;
    }
    // The endless HUD asks for the start state itself.
    if (gameMode == MODE_CAREER) skater->SetState(CSkater::SKATER_START);
    MenuManager->SetState(CMenuManager::MENU_HUD);
}

void CGame::Bail(eBailReason reason, const engine::Vector3& hitNormal) {
    if (skater) skater->RestoreTime();
    // Stored before the skater and the HUD change state, so code run by those changes reads this
    // bail's reason and normal and not the last one's.
    bail.BailReason = reason;
    bail.BailHitNormal = hitNormal;
    if (skater) skater->SetState(CSkater::SKATER_BAIL);
    if (GoalManager) GoalManager->OnBail();
    if (CMenuHud* page = hud()) page->SetState(CMenuHud::HUD_BAIL);
    if (CMenuHeader* bar = header()) bar->SetState(CMenuHeader::HEADER_OFF);
}

// Sends the skater into its finish state and no more; FinishLevel is a separate call with its own
// guard. SKATER_FINISH also stops updateCareerTimer, so the timer does not call this again.
void CGame::OutOfTime() {
    if (!skater) return;
    skater->RestoreTime();
    skater->SetState(CSkater::SKATER_FINISH);
}

void CGame::FinishLevel() {
    // Only the first call may close a run; OnBeginRun, and OnContinue when the ride resumes, clear
    // the flag for the next end.
    if (finished) return;
    finished = true;
    const bool hitFinishLine = CareerManager && CareerManager->HitFinishLine();
    if (hitFinishLine && TouchController) TouchController->ClearAll();
    if (CMenuHud* page = hud()) page->Finish(hitFinishLine);
}

void CGame::OnEndRun() {
    // A continue by drink or advert resumes the same ride, so the pickups on the track stay; any
    // other context clears them away.
    const bool runGoesOn = continueContext == DRINK || continueContext == AD;
    if (!runGoesOn) DeactivateEndlessSpecialPickups();
    DRunCalls::Run(runCalls->EndRun(), *this);
}

void CGame::OnContinue() {
    // Collecting rewards does not resume the ride, so the run stays finished, and practice keeps
    // its flags too. With 4 seconds left and practiceContinueSeconds at 5, a practice clock goes
    // to 9, but a clock at 0 stays there.
    const bool practice = inPractice();
    if (continueContext != GETREWARDS && !practice) {
        finished = false;
        timeEnded = false;
    }
    // A running practice clock gets a few seconds back.
    if (practice && timeRemaining > 0.0f) timeRemaining += practiceContinueSeconds;
    DRunCalls::Run(runCalls->Continue(), *this);
}

void CGame::OnEndUnlocks() {
    if (inPractice()) return;
    const CSave* record = save();
    if (!record || !RewardManager) return;
    const int earned = record->EarnedCrates();
    // Only growth is reported, and as the total: 4 crates before the run and 6 now sends 6, while
    // 4 and 4 sends nothing.
    if (earned > runStart.preRunEarnedCrates)
        RewardManager->ReportSocialLeaderboard(CRewardManager::CRATES, earned);
}

// Poses the shop's skater model and then points the menu camera. Without a model the camera still
// moves, so the menus do not depend on it. A null node leaves the model where it stands, and
// ACTION_NONE leaves its animation and blob shadow alone.
void CGame::SetSkateshopState(engine::Transform* node, CSkaterActionManager::eSkaterAction action,
                              CCameraManager::eCameraState camera, float cameraTransitionTime,
                              bool visualizeStance) {
    CCasModel* model = CasManager ? CasManager->skateshopCasModel.get() : nullptr;
    if (model) {
        engine::Transform& pose = model->transform();
        if (node) {
            pose.SetPositionAndRotation(node->position(), node->rotation());
            pose.SetParent(node, true);
        }
        const bool mirrored = visualizeStance && skater && skater->Stance == CSkater::GOOFY;
        // Set on each call, so a regular stance undoes an earlier mirroring. Scaling z by -1 also
        // turns the model back to front; for two cameras the half turn below brings z forward
        // again and leaves x reversed: (1, 0, 1) becomes (1, 0, -1), then (-1, 0, 1).
        pose.SetLocalScale(mirrored ? engine::Vector3(1.0f, 1.0f, -1.0f) : engine::math::kOne);
        if (mirrored &&
            (camera == CCameraManager::CAM_MAINMENU || camera == CCameraManager::CAM_SHOPOUTFITS)) {
            pose.Rotate({0.0f, 180.0f, 0.0f});
        }
        if (action != CSkaterActionManager::ACTION_NONE) playShopPose(*model, action);
        if (action != CSkaterActionManager::ACTION_NONE && model->BlobShadow) {
            engine::SceneObject& blob = model->BlobShadow->gameObject();
            // The blob stands in for shadows when they are switched off; with real ones on, both
            // would be drawn at once. The trick view goes without a blob either way.
            const bool realShadows = CameraManager && CameraManager->ShadowsOn();
            if (!realShadows) {
                blob.SetActive(camera != CCameraManager::CAM_SHOPTRICKS);
            } else if (blob.activeSelf()) {
                blob.SetActive(false);
            }
        }
    }
    if (CameraManager) CameraManager->MenuCamera(camera, cameraTransitionTime);
}

void CGame::playShopPose(CCasModel& model, CSkaterActionManager::eSkaterAction action) {
    // The row is tested before the lookup that relies on it. Skater and board get the same state,
    // started together, so they move in step.
    if (!SkaterActionManager || !SkaterActionManager->IsRow(action)) return;
    const int state = SkaterActionManager->GetAnimStateHash(action);
    if (model.SkaterAnimator) model.SkaterAnimator->Play(state);
    if (model.BoardAnimator) model.BoardAnimator->Play(state);
}

// Pairs with ReturnToSkating, and both calls should get the same flag. For a crate, the ambience
// profile is remembered here and put back there; otherwise the shop's model is shown here and
// hidden there.
void CGame::ReturnToSkateshop(bool forCrate) {
    if (sceneRoots.LevelRoot) sceneRoots.LevelRoot->gameObject().SetActive(false);
    SetShown(skateshop.SkateshopObject.get(), true);
    if (forCrate) {
        if (AmbienceManager) crates.preCrateAmbienceProfileIndex = AmbienceManager->profileIndex;
    } else if (CasManager && CasManager->skateshopCasModel) {
        CasManager->skateshopCasModel->gameObject().SetActive(true);
    }
    if (AmbienceManager) AmbienceManager->SetProfile(0);
}

void CGame::ReturnToSkating(bool fromCrate) {
    if (sceneRoots.LevelRoot) sceneRoots.LevelRoot->gameObject().SetActive(true);
    // In endless the shop stays visible on the STREETS layer alone; a career spot hides it, and a
    // practice run leaves it shown because it rides in that scenery.
    if (gameMode == MODE_ENDLESS) {
        SetShown(skateshop.SkateshopObject.get(),
                 EndlessManager && EndlessManager->CurrentLayer == CEndlessManager::STREETS);
    } else if (gameMode == MODE_CAREER && !inPractice()) {
        SetShown(skateshop.SkateshopObject.get(), false);
    }
    if (fromCrate) {
        if (AmbienceManager) AmbienceManager->SetProfile(crates.preCrateAmbienceProfileIndex);
    } else if (CasManager && CasManager->skateshopCasModel) {
        CasManager->skateshopCasModel->gameObject().SetActive(false);
    }
}

// Cuts at the first space and then at the first bracket: "Ramp (2)" and "Ramp(Clone)" both give
// "Ramp". A name with neither comes back whole, since find answers npos and substr then takes
// everything.
std::string CGame::stripName(const std::string& name) {
    std::string out = name.substr(0, name.find(' '));
    return out.substr(0, out.find('('));
}

// ---------------------------------------------------------------------------
// Advert rules and double-coin days

void CGame::SetAdSettings(const AdSettings& settings, const std::string& contactUsLink) {
    adRules.Set(settings, contactUsLink);
}

bool CGame::IsPlayerOverAdThreshold() {
    // Without a record the player counts as having 0 epic crates. The rule also gets the world's
    // random generator, so callers should not expect two calls to agree.
    const CSave* record = save();
    return adRules.IsPlayerOverAdThreshold(record ? record->EarnedEpicCrates : 0, world().random());
}

void CGame::SetMinimumTimeForAdStart() {
    adRules.minimumTimeForAdStart = now();
}

void CGame::SetMinimumTimeForAdEnd() {
    adRules.minimumTimeForAdEnd = now();
}

bool CGame::PastRecentAdWindow() const {
    return adRules.PastRecentAdWindow(now());
}

void CGame::GoToSponsorLink(int sponsorIndex) {
    if (sponsorIndex < 0 || sponsorIndex >= static_cast<int>(sponsors.SponsorLinks.size())) {
        Log::Errorf("GoToSponsorLink(): no sponsor {}; nothing opened", sponsorIndex);
        return;
    }
    if (auto* browser = world().GetSystem<engine::Browser>())
        browser->OpenUrl(sponsors.SponsorLinks[sponsorIndex]);
}

void CGame::setDcDays() {
    dcDays.Read(world().settings());
}

bool CGame::IsDCDayToday() const {
    return dcDays.IsToday(world().device().Now());
}

bool CGame::IsDCDaySoon() const {
    return dcDays.IsSoon(world().device().Now());
}

void CGame::SetDCDaysNotification() {
    // Tested here as well as in enterLoad, so the method can be called on its own. At the exact
    // start time nothing is scheduled any more.
    if (!dcDays.doDcDay || !(world().device().Now() < dcDays.dcDaysStart)) return;
    auto* notifications = world().GetSystem<engine::LocalNotifications>();
    if (!notifications) return;
    using Terms = ScriptLocalization::Notifications;
    engine::LocalNotification notification;
    notification.id = kDoubleCoinNotificationId;
    notification.fireTime = dcDays.dcDaysStart;
    notification.title = Terms::Free_Double_Coins_();
    notification.text = Terms::Double_Coin_Event_has_started_play_now_for_free_d();
    notification.badgeNumber = -1;
    notifications->Schedule(notification);
}

void CGame::showDcDayPanel() {
    if (!splashPage()) return;
    // The panel frames both notices, so it shows when either does. They exclude each other: soon
    // needs a time before the start, today one from the start on.
    const bool soon = IsDCDaySoon();
    const bool today = !soon && IsDCDayToday();
    SetShown(splashPage()->DCDaySoon.get(), soon);
    SetShown(splashPage()->DCDayToday.get(), today);
    SetShown(splashPage()->DCDayPanel.get(), soon || today);
}

// ---------------------------------------------------------------------------
// Platform service hooks

void CGame::HandleTapJoyConnected() {
    // The offerwall's answer starts the adverts too. The config handler is set before Init, so a
    // configuration that loads at once is not missed.
    if (auto* ads = world().GetSystem<engine::AdMediation>()) {
        const Ref<CGame> self = this;
        ads->SetConfigLoadedHandler([self] {
            if (self) self->HandleTapDaqConnected();
        });
        using Status = engine::AdMediation::Status;
        ads->Init({.subjectToGdpr = Status::Yes,
                   .consentGiven = Status::No,
                   .ageRestricted = Status::Undetermined});
    }
    auto* offerwall = world().GetSystem<engine::Offerwall>();
    // After a reconnect the placement exists already and is kept, so its content is not requested
    // a second time.
    if (offerwallPlacement || !offerwall) return;
    offerwallPlacement = offerwall->CreatePlacement(kOfferwallPlacement);
    offerwall->RequestContent(*offerwallPlacement);
}

void CGame::HandleTapDaqConnected() {
    if (auto* ads = world().GetSystem<engine::AdMediation>())
        ads->LoadVideo(kRewardedVideoPlacement);
}

void CGame::OnOfferWallClose(const engine::OfferwallPlacement& placement) {
    // A close of any other placement is ignored. The balance is asked for after closing, because
    // the visit may have earned currency.
    if (placement.name != kOfferwallPlacement) return;
    LogAnalyticsEvent(world(), "offerwall_close");
    if (auto* offerwall = world().GetSystem<engine::Offerwall>())
        offerwall->RequestCurrencyBalance();
}

void CGame::OnInitializeFacebook() {
    auto* social = world().GetSystem<engine::SocialSdk>();
    // The callback carries no result, so the SDK itself is asked whether it came up.
    if (social && social->IsInitialized()) {
        social->ActivateApp();
    } else {
        Log::Error("Failed to Initialize the Facebook SDK");
    }
}

// Example with a scale of 1: hiding stores 1 and sets 0, a second hide keeps the 1, and showing
// sets 1 again and puts the marker back to -1. Showing while the marker is -1 falls back to normal
// speed.
void CGame::OnHideGame(bool isGameShown) {
    engine::Clock& clock = world().clock();
    if (!isGameShown) {
        // Only the first hide remembers: a second one would store the frozen 0.
        if (hideGamePreviousTimeScale < 0.0f) hideGamePreviousTimeScale = clock.timeScale();
        clock.SetTimeScale(0.0f);
        return;
    }
    clock.SetTimeScale(hideGamePreviousTimeScale > -1.0f ? hideGamePreviousTimeScale : 1.0f);
    hideGamePreviousTimeScale = -1.0f;
}

void CGame::FacebookEvent(eAppEvents eventType) {
    auto* social = world().GetSystem<engine::SocialSdk>();
    if (!social) return;
    if (!social->IsInitialized()) {
        startSocialSdk();
        return;
    }
    if (eventType != TUTORIAL) return;
    static constexpr std::array<const char*, 3> kTrainingSpots = {"_basic", "_intermediate",
                                                                  "_advanced"};
    const int spot = CareerManager ? CareerManager->CurrentSpotIndex : -1;
    std::string contentId = "tutorial_";
    if (spot >= 0 && spot < static_cast<int>(kTrainingSpots.size()))
        contentId += kTrainingSpots[spot];
    social->LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                        {{"fb_content_id", contentId},
                         {"fb_description", "Completed " + contentId},
                         {"fb_success", "1"}});
}

// The flag decides whether the save manager is told the result. It is stored before SignIn,
// because OnSocialLoginResponse reads it and may be called at once.
void CGame::DoSocialLogin(bool block) {
    Log::Infof("DoSocialLogin({})", block ? "True" : "False");
    blockForCloudLoad = block;
    auto* services = world().GetSystem<engine::GameServices>();
    if (!services) {
        Log::Error("# # # CAN'T FIND: game services !!!");
        // A missing service is answered as a failed login, so a save manager waiting for the reply
        // is not left hanging.
        OnSocialLoginResponse(false);
        return;
    }
    const Ref<CGame> self = this;
    services->SignIn([self](bool success) {
        if (self) self->OnSocialLoginResponse(success);
    });
}

void CGame::OnSocialLoginResponse(bool success) {
    Log::Infof("OnSocialLoginResponse({})", success ? "True" : "False");
    if (blockForCloudLoad && SaveManager) SaveManager->LoginResponse(success);
}

}  // namespace zandrel
