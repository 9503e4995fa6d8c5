#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CAdRules.h"
#include "core/CBail.h"
#include "core/CCanvasMatch.h"
#include "core/CDoubleCoinDays.h"
#include "core/CLoadingProgress.h"
#include "core/CMemoryCollection.h"
#include "core/COpenMinutes.h"
#include "core/CRunStart.h"
#include "core/CSceneRoots.h"
#include "core/CSkateshopScene.h"
#include "core/CSponsors.h"
#include "core/ICameraDirector.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/services/Offerwall.h"
#include "screens/CCrateDisplays.h"
#include "skater/CSkaterActionManager.h"
#include "ui/CSplashScene.h"
#include "world/level/CTriggerPickup.h"

namespace engine {
class World;
class SceneObject;
class Template;
class Transform;
class UiCanvasScaler;
}  // namespace engine

namespace zandrel {

class CSaveManager;
class CInventoryManager;
class CProgressionManager;
class CTouchController;
class CCareerManager;
class CEndlessManager;
class CRewardManager;
class CPerksManager;
class CGoalManager;
class CCasManager;
class CCasModel;
class CShopManager;
class CNewsManager;
class CMenuManager;
class CScoreManager;
class CMusicManager;
class CSoundManager;
class CFxManager;
class CSkater;
class CSkyboxManager;
class CAmbienceManager;
class CCameraManager;
class CXmlManager;
class CCheckpoint;
class CContainer;
class CMenuCrateObject;
class CMenuHeader;
class CMenuHud;
class CMenuHudTraining;
class CMenuRecords;
class CMenuRunStats;
class CMenuSettings;
class CMenuShop;
class CMenuSplash;
class CSpecialPickup;
class CTriggerBail;
class DLoadingSteps;
class DRunCalls;
class ICareerView;
class ICloudIndicator;
class IEndlessView;
class IGoalView;
class IInventoryView;
class ILevelView;
class IRewardView;
class IAmbience;
class ICameraDirector;
class IEffectsPlayer;
class ISkybox;
class ISoundPlayer;
class ISplashView;
class CSave;

// The root of the game's one scene: holds every manager, the game mode and
// state, the run flags and the scene references the managers need; runs the
// launch, the loading chain, the game states and the run life cycle.
class CGame : public engine::Component {
public:
    enum eGameMode : int { MODE_CAREER = 0, MODE_ENDLESS = 1, MODE_MULTIPLAYER = 2 };
    enum eGameState : int { GAME_LOAD = 0, GAME_MENU = 1, GAME_PLAY = 2 };
    using eBailReason = CBail::eBailReason;
    using enum CBail::eBailReason;
    enum eContinueContext : int { NONE = 0, GETREWARDS = 1, DRINK = 2, AD = 3, RETRY = 4 };
    enum eAppEvents : int { TUTORIAL = 0, CAREERLEVEL = 1, ENDLESSRUN = 2 };
    enum eElementType : int {
        PEDS = 0,
        PROPS = 1,
        VEHICLES = 2,
        BUILDINGS = 3,
        FX = 4,
        SHADOWS = 5,
        POSTPROCESSING = 6
    };

    template <class T>
    using Ref = engine::Ref<T>;

    using AdSettings = CAdRules::Settings;

    // --- tuning ---
    int targetFrameRate = 60;              // frames per second asked of the engine
    int minimumMemoryMB = 1000;            // MB of system memory a device needs to play
    int endlessRunsCounted = 20;           // endless runs the record counts up to
    float practiceContinueSeconds = 3.0f;  // s a continue adds to a running practice clock
    // MB above which a new record gets quality 1, 2 and 3.
    static constexpr std::array<int, 3> kQualityMemoryMB = {2400, 3400, 4400};

    // The single game root; set first thing at creation.
    static CGame* Instance;

    CGame();
    ~CGame() override;

    // --- scene references and settings ---
    bool CreateProps = true;
    // While set, the first checkpoint crossing of a run leaves the header hidden.
    bool ScreenShotMode = false;
    bool CreateVehicles = true;
    CSponsors sponsors;
    CSkateshopScene skateshop;
    CCrateDisplays crates;
    std::vector<Ref<CSpecialPickup>> EndlessSpecialPickups;
    CSceneRoots sceneRoots;
    bool BypassEntryMenus = false;
    std::optional<engine::OfferwallPlacement> offerwallPlacement;
#ifdef ZANDREL_DEVELOPER_MENU
    // The model the main menu's outfit tag test dresses.
    Ref<CCasModel> CasTagTest;
#endif

    CAdRules adRules;

    // --- mode, state and run ---
    eGameMode gameMode = MODE_ENDLESS;
    eGameState gameState = GAME_LOAD;
    eGameState gameStatePrevious = GAME_LOAD;
    CBail bail;
    eContinueContext continueContext = NONE;
    float timeRemaining = 0.0f;
    bool finished = false;
    bool timeEnded = false;
    CRunStart runStart;

    // --- managers, each set by its loading step ---
    Ref<CSaveManager> SaveManager;
    Ref<CInventoryManager> InventoryManager;
    Ref<CProgressionManager> ProgressionManager;
    Ref<CTouchController> TouchController;
    Ref<CCareerManager> CareerManager;
    Ref<CEndlessManager> EndlessManager;
    Ref<CRewardManager> RewardManager;
    Ref<CPerksManager> PerksManager;
    Ref<CGoalManager> GoalManager;
    Ref<CCasManager> CasManager;
    Ref<CShopManager> ShopManager;
    Ref<CNewsManager> NewsManager;
    Ref<CMenuManager> MenuManager;
    Ref<CScoreManager> ScoreManager;
    Ref<CSkaterActionManager> SkaterActionManager;
    Ref<CMusicManager> MusicManager;
    Ref<CSoundManager> SoundManager;
    Ref<CFxManager> FxManager;
    Ref<CSkater> skater;
    Ref<CCameraManager> CameraManager;
    Ref<CSkyboxManager> SkyboxManager;
    Ref<CAmbienceManager> AmbienceManager;
    Ref<CXmlManager> XmlManager;

    Ref<CCheckpoint> RespawnPoint;
    std::map<std::string, std::map<std::string, engine::Vector4>> ColorProfiles;

    // --- the loading chain (the steps are DLoadingSteps') ---
    CLoadingProgress loading;
    CMemoryCollection memoryCollection;
    COpenMinutes openMinutes;

    CSplashScene splashScene;
    CCanvasMatch canvasMatch;
    CDoubleCoinDays dcDays;
    float hideGamePreviousTimeScale = -1.0f;
    bool blockForCloudLoad = false;

    // --- properties ---
    eGameMode GameMode() const {
        return gameMode;
    }
    void SetGameMode(eGameMode mode) {
        gameMode = mode;
    }
    eGameState GameState() const {
        return gameState;
    }
    eGameState GameStatePrevious() const {
        return gameStatePrevious;
    }
    eContinueContext ContinueContext() const {
        return continueContext;
    }
    void SetContinueContext(eContinueContext context) {
        continueContext = context;
    }
    float TimeRemaining() const {
        return timeRemaining;
    }
    void SetTimeRemaining(float seconds) {
        timeRemaining = seconds;
    }
    bool Finished() const {
        return finished;
    }
    bool TimeEnded() const {
        return timeEnded;
    }
    int SponsorAdRewardTime() const {
        return adRules.sponsorAdRewardTime;
    }
    const std::string& SponsorContactUsLink() const {
        return adRules.sponsorContactUsLink;
    }

    // --- launch and loading ---
    // The splash's continue button, after the player consented.
    void AgreedPrivacy();
    // Arms the next loading step; the save manager calls it when the record is ready.
    void doInitContinue(bool forceGarbageCollect);
    // The memory-collection policy.
    void DoGarbageCollect(bool force);
    // The loading step with that completion flag ("saveInitialized" ... "loadingFinished") has run.
    bool LoadingStepDone(std::string_view flag) const;
    void ToggleGameElement(eElementType element, bool elementState);
    void DeactivateEndlessSpecialPickups();
    void ActivateEndlessSpecialPickup(CTriggerPickup::ePickupType type,
                                      const engine::Transform& location);
    // The SKATESHOP step's settings: a first-run quality from the device memory.
    void setSettings();
    // The preset those settings will choose, on the renderer from the first
    // frame on (the record's once it is read, else the device's).
    void applyLaunchQuality();
    // The preset a first run gets on this device.
    int deviceQuality() const;
    void setGameElements();
    // The quality a new record gets on a device with this much memory.
    static int QualityForMemory(int systemMemoryMB);

    // --- game states and the run ---
    void SetState(eGameState newState);
    void SetBailReasonText();
    // Safe to repeat before the run rides: the start time, the coins in hand and the goal
    // draw are taken once; the run values the perks scale are reset every time.
    void OnBeginRun();
    bool RunStartRepeated() const {
        return runStart.runStartRepeated;
    }
    // The get-ready sheet was left backwards: the next opening starts a new run.
    void CancelRunStart() {
        runStart.Cancel();
    }
    bool LoadLevel();
    // A run started at once, as the run entry would start it, for the
    // development starts: the run start, `beforeLevel`, the level load, the
    // career's start state (its intro cameras would ask for it), the HUD.
    void BeginRunNow(const std::function<void()>& beforeLevel);
    void Bail(eBailReason reason, const engine::Vector3& hitNormal);
    void OutOfTime();
    void FinishLevel();
    void OnEndRun();
    void OnContinue();
    void OnEndUnlocks();
    void SetSkateshopState(engine::Transform* node, CSkaterActionManager::eSkaterAction action,
                           ICameraDirector::eCameraState camera, float transitionTime,
                           bool visualizeStance);
    void ReturnToSkateshop(bool forCrate);
    void ReturnToSkating(bool fromCrate);
    static std::string stripName(const std::string& name);

    // --- adverts and double-coin days ---
    // Stores the tuning (the percentage as a fraction) and the become-a-sponsor page.
    void SetAdSettings(const AdSettings& settings, const std::string& sponsorContactUsLink);
    bool IsPlayerOverAdThreshold();
    bool PastRecentAdWindow() const;
    void SetLastAdTime(double time) {
        adRules.lastAdTime = time;
    }
    void SetMinimumTimeForAdStart();
    void SetMinimumTimeForAdEnd();
    // A goal was bought with drinks in this run (the advert rules read it).
    void SetPurchasedGoal() {
        adRules.purchasedGoal = true;
    }
    // A rewarded video paid out in this run.
    void SetWatchedRewardAd() {
        adRules.watchedRewardAd = true;
    }
    void GoToSponsorLink(int sponsorIndex);
    bool IsDCDayToday() const;
    bool IsDCDaySoon() const;
    void SetDCDaysNotification();

    // --- platform service hooks ---
    void HandleTapJoyConnected();
    void OnOfferWallClose(const engine::OfferwallPlacement& placement);
    void HandleTapDaqConnected();
    void OnInitializeFacebook();
    void OnHideGame(bool isGameShown);
    void FacebookEvent(eAppEvents eventType);
    void DoSocialLogin(bool blockForCloudLoad);
    void OnSocialLoginResponse(bool success);

    // --- engine callbacks ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    friend class DLoadingSteps;

    // launch
    void createSplash();
    bool passesMemoryGate();
    void runStartupSetup();
    void attachCrossPromoHooks();
    void matchWideCanvases();
    void startGameServices();
    void startLocalNotifications();
    void startOfferwall();
    void startSocialSdk();
    void sendLaunchEvents();
    void readSponsorLinks();
    // The action's state on the shop model's skater and board.
    void playShopPose(CCasModel& model, CSkaterActionManager::eSkaterAction action);

    // loading chain
    void updateLoadingChain();
    void collectNow();
    void writeSplash(const char* text);
    void loadSkateshop();
    void finishLoading();
    void loadSkateshopScenery();
    void createCrateDisplays();
    void initEndlessSpecialPickups();
    void doBootAnalytics();

    // states and run
    void enterLoad();
    void updateCareerTimer();
    void updateOpenTime();
    void saveOnLeaving();
    CSave* save() const;
    double now() const;
    CMenuHud* hud() const;
    CMenuHeader* header() const;
    CMenuSettings* settingsPage() const;
    CMenuSplash* splashPage() const;
    bool inPractice() const;

    // double-coin days
    void setDcDays();
    void showDcDayPanel();

    std::unique_ptr<DLoadingSteps> loadingSteps;
    std::unique_ptr<DRunCalls> runCalls;
    bool memoryGateFailed = false;
    bool startupSetupDone = false;
};

// The game root of `world`'s scene, for the components made from templates
// that no manager initialises; none until a root wakes there (or a rig links one).
CGame* GameOf(const engine::World& world);
// Links `game` as the root of `world`'s scene (none unlinks); a destroyed root unlinks itself.
void SetGameOf(engine::World& world, CGame* game);

// The in-run pages of a game that may not be there yet (a component before
// its Initialize, a test without menus); none when absent.
CMenuHud* HudOf(const CGame* game);
CMenuHeader* HeaderOf(const CGame* game);
CMenuHudTraining* HudTrainingOf(const CGame* game);
CMenuRecords* RecordsOf(const CGame* game);
CMenuShop* ShopOf(const CGame* game);
CMenuRunStats* RunStatsOf(const CGame* game);

// The rules reach the pages through these views, which the root answers with
// the pages that implement them; none when the pages are not there.
ICloudIndicator* CloudIndicatorOf(const CGame* game);
ISplashView* SplashViewOf(const CGame* game);
IInventoryView* InventoryViewOf(const CGame* game);
ICareerView* CareerViewOf(const CGame* game);
IGoalView* GoalViewOf(const CGame* game);
IRewardView* RewardViewOf(const CGame* game);
IEndlessView* EndlessViewOf(const CGame* game);
ILevelView* LevelViewOf(const CGame* game);

// The rules reach sound, effects and the camera through these, which the
// root answers with the presentation managers; none when they are not there.
ISoundPlayer* SoundPlayerOf(const CGame* game);
ICameraDirector* CameraDirectorOf(const CGame* game);
IEffectsPlayer* EffectsPlayerOf(const CGame* game);
IAmbience* AmbienceOf(const CGame* game);
ISkybox* SkyboxOf(const CGame* game);

}  // namespace zandrel
