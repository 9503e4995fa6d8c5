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

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/services/Offerwall.h"
#include "presentation/camera/CCameraManager.h"
#include "skater/CSkaterActionManager.h"
#include "world/level/CTriggerPickup.h"

namespace engine {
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
class ISplashView;
class CSave;

// The root of the game's one scene: holds every manager, the game mode and
// state, the run flags and the scene references the managers need; runs the
// launch, the loading chain, the game states and the run life cycle.
class CGame : public engine::Component {
public:
    enum eGameMode : int { MODE_CAREER = 0, MODE_ENDLESS = 1, MODE_MULTIPLAYER = 2 };
    enum eGameState : int { GAME_LOAD = 0, GAME_MENU = 1, GAME_PLAY = 2 };
    enum eBailReason : int {
        BAIL_CRASHED = 0,
        BAIL_SIDEWAYS = 1,
        BAIL_UPSIDEDOWN = 2,
        BAIL_BALANCE = 3,
        BAIL_TRICK = 4,
        BAIL_GRAB = 5,
        BAIL_STAIRS = 6
    };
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
    using Effects = std::vector<Ref<engine::SceneObject>>;

    static constexpr int kCrateTypes = 6;
    static constexpr int kBailReasons = 7;

    // The advert tuning, handed over once by the reward tables (SetAdSettings): a
    // player with fewer earned epic crates than tipThreshold is never over the
    // advert threshold, one with chanceAdThreshold or more always is, one in
    // between is by the chance.
    struct AdSettings {
        int tipThreshold = 0;                              // earned epic crates
        int chanceAdThreshold = 0;                         // earned epic crates
        float chanceOfAdBeforeChanceOfAdThreshold = 0.0f;  // %
        int minimumTimeSinceAd = 0;                        // s from one advert to the next
        int sponsorAdRewardTime = 0;                       // s until our reward advert's skip
    };

    // --- tuning ---
    int targetFrameRate = 60;              // frames per second asked of the engine
    int minimumMemoryMB = 1000;            // MB of system memory a device needs to play
    double wideAspect = 2.0;               // width over height from which canvases match height
    float initDelay = 0.1f;                // s between two loading steps
    double shopSettleSeconds = 1.0;        // s between the SKATESHOP and FINISHED steps
    float collectDelay = 10.0f;            // s between unforced collections
    double heapUseToCollect = 0.75;        // used share of the heap above which they collect
    double openMinuteSeconds = 60.0;       // s of play or menus that count one open minute
    int endlessRunsCounted = 20;           // endless runs the record counts up to
    float practiceContinueSeconds = 3.0f;  // s a continue adds to a running practice clock
    double doubleCoinSoonHours = 72.0;     // h before the double-coin event that count as soon
    // MB above which a new record gets quality 1, 2 and 3.
    static constexpr std::array<int, 3> kQualityMemoryMB = {2400, 3400, 4400};

    // The single game root; set first thing at creation.
    static CGame* Instance;

    CGame();
    ~CGame() override;

    // --- scene references and settings (Part of the data model, in its order) ---
    bool CreateProps = true;
    // While set, the first checkpoint crossing of a run leaves the header hidden.
    bool ScreenShotMode = false;
    bool CreateVehicles = true;
    std::vector<std::string> SponsorSprites;
    // Web addresses opened by GoToSponsorLink, from the settings file.
    std::vector<std::string> SponsorLinks;
    Ref<engine::SceneObject> SkateshopObject;
    Ref<engine::Transform> SkateshopMainNode;
    Ref<engine::Transform> SkateshopOutfitsNode;
    Ref<engine::Transform> SkateshopTricksNode;
    Ref<engine::Transform> SkateshopInfoNode;
    Ref<engine::Transform> SkateshopRecordsNode;
    Ref<engine::Transform> SkateshopPracticeNode;
    Ref<engine::SceneObject> TricksPropsParent;
    Ref<CContainer> TricksPropRailContainer;
    Ref<CContainer> TricksPropPlatformContainer;
    Ref<CContainer> TricksPropFanContainer;
    Ref<engine::Transform> CrateNode;
    Ref<engine::Transform> ContainerNode;
    std::vector<std::shared_ptr<const engine::Template>> CrateMenuTypePrefabs;
    Effects CrateEntering;
    Effects CrateIdle;
    Effects CrateOpening;
    Effects CrateOpen;
    Effects CrateTake;
    Ref<engine::SceneObject> CratesParent;
    std::vector<Ref<CMenuCrateObject>> CrateMenuObjects;
    std::vector<Ref<CSpecialPickup>> EndlessSpecialPickups;
    Ref<engine::SceneObject> AmbienceObject;
    Ref<engine::SceneObject> CameraObject;
    Ref<engine::SceneObject> CanvasObject;
    Ref<engine::SceneObject> SkaterObject;
    std::vector<Ref<engine::UiCanvasScaler>> CanvasScalars;
    Ref<engine::Transform> xFormSplash;
    std::shared_ptr<const engine::Template> pfbSplash;
    Ref<engine::Transform> LevelRoot;
    Ref<engine::Transform> TestPieceRoot;
    bool BypassEntryMenus = false;
    std::optional<engine::OfferwallPlacement> offerwallPlacement;
#ifdef ZANDREL_DEVELOPER_MENU
    // The model the main menu's outfit tag test dresses.
    Ref<CCasModel> CasTagTest;
#endif

    // --- advert rules, as SetAdSettings stores them ---
    int tipThreshold = 0;
    int chanceAdThreshold = 0;
    float chanceOfAdBeforeChanceOfAdThreshold = 0.0f;
    float minimumTimeSinceAd = 0.0f;
    int sponsorAdRewardTime = 0;
    std::string sponsorContactUsLink;
    // Game-clock times are kept in double, as the clock itself counts.
    double lastAdTime = 0.0;
    // Start and end of the measured stretch of a run for the advert rules (game-clock s).
    double minimumTimeForAdStart = 0.0;
    double minimumTimeForAdEnd = 0.0;

    // --- mode, state and run ---
    eGameMode gameMode = MODE_ENDLESS;
    eGameState gameState = GAME_LOAD;
    eGameState gameStatePrevious = GAME_LOAD;
    eBailReason BailReason = BAIL_CRASHED;
    engine::Vector3 BailHitNormal{0.0f};
    Ref<CTriggerBail> BailTrigger;
    std::array<std::string, kBailReasons> BailReasonText;
    eContinueContext continueContext = NONE;
    float timeRemaining = 0.0f;
    bool finished = false;
    bool timeEnded = false;
    // The run being got ready: the get-ready sheet opens again after the upsell's back or an
    // advert, and its start is recorded once (cleared when the run rides or is left unridden).
    bool runStarting = false;
    bool runStartRepeated = false;  // this OnBeginRun is such a repeat
    // The mode, city and spot of the run being got ready: another one is a new run.
    std::array<int, 3> runStartKey{-1, -1, -1};
    int runStarts = 0;          // OnBeginRun calls, repeats included
    double runStartTime = 0.0;  // game-clock s
    int runStartCoins = 0;      // coins in hand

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
    bool startCompleted = false;
    // How many loading steps have run; they run in table order, so this count is
    // every step's completion flag at once (LoadingStepDone).
    std::size_t loadingStepsDone = 0;
    double transitionTime = 0.0;

    int preRunEarnedCrates = 0;
    Ref<CMenuSplash> menuSplash;
    bool swapCanvasScaleMatch = false;
    engine::DateTime dcDaysStart;
    engine::DateTime dcDaysEnd;
    bool doDcDay = true;
    float hideGamePreviousTimeScale = -1.0f;
    bool blockForCloudLoad = false;
    int preCrateAmbienceProfileIndex = 0;
    double collectTime = -1.0;
    bool initContinue = false;
    double incrementOpenTime = 0.0;
    int openTime = 0;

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
        return sponsorAdRewardTime;
    }
    const std::string& SponsorContactUsLink() const {
        return sponsorContactUsLink;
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
        return runStartRepeated;
    }
    // The get-ready sheet was left backwards: the next opening starts a new run.
    void CancelRunStart() {
        runStarting = false;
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
                           CCameraManager::eCameraState camera, float transitionTime,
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
        lastAdTime = time;
    }
    void SetMinimumTimeForAdStart();
    void SetMinimumTimeForAdEnd();
    // A goal was bought with drinks in this run (the advert rules read it).
    void SetPurchasedGoal() {
        purchasedGoal = true;
    }
    bool purchasedGoal = false;
    // A rewarded video paid out in this run.
    void SetWatchedRewardAd() {
        watchedRewardAd = true;
    }
    bool watchedRewardAd = false;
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
    bool inPractice() const;

    // double-coin days
    void setDcDays();
    void showDcDayPanel();

    std::unique_ptr<DLoadingSteps> loadingSteps;
    std::unique_ptr<DRunCalls> runCalls;
    bool memoryGateFailed = false;
    bool startupSetupDone = false;
};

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

}  // namespace zandrel
