#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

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
class CShopManager;
class CNewsManager;
class CMenuManager;
class CScoreManager;
class CSkaterActionManager;
class CMusicManager;
class CSoundManager;
class CFxManager;
class CSkater;
class CCameraManager;
class CSkyboxManager;
class CAmbienceManager;
class CXmlManager;
class CMenuSplash;

// The root of the game's one scene: holds every manager, the game mode and
// state, the run flags and the scene references the managers need.
class CGame : public engine::Component {
public:
    enum eGameMode { MODE_CAREER = 0, MODE_ENDLESS = 1, MODE_MULTIPLAYER = 2 };
    enum eGameState { GAME_LOAD = 0, GAME_MENU = 1, GAME_PLAY = 2 };
    enum eBailReason {
        BAIL_CRASHED = 0,
        BAIL_SIDEWAYS = 1,
        BAIL_UPSIDEDOWN = 2,
        BAIL_BALANCE = 3,
        BAIL_TRICK = 4,
        BAIL_GRAB = 5,
        BAIL_STAIRS = 6
    };
    enum eContinueContext { NONE = 0, GETREWARDS = 1, DRINK = 2, AD = 3, RETRY = 4 };
    enum eAppEvents { TUTORIAL = 0, CAREERLEVEL = 1, ENDLESSRUN = 2 };
    enum eElementType { PEDS = 0, PROPS = 1, VEHICLES = 2, BUILDINGS = 3, FX = 4, SHADOWS = 5, POSTPROCESSING = 6 };

    // The single game root; set first thing at creation.
    static CGame* Instance;

    CSaveManager* SaveManager = nullptr;
    CInventoryManager* InventoryManager = nullptr;
    CProgressionManager* ProgressionManager = nullptr;
    CTouchController* TouchController = nullptr;
    CCareerManager* CareerManager = nullptr;
    CEndlessManager* EndlessManager = nullptr;
    CRewardManager* RewardManager = nullptr;
    CPerksManager* PerksManager = nullptr;
    CGoalManager* GoalManager = nullptr;
    CCasManager* CasManager = nullptr;
    CShopManager* ShopManager = nullptr;
    CNewsManager* NewsManager = nullptr;
    CMenuManager* MenuManager = nullptr;
    CScoreManager* ScoreManager = nullptr;
    CSkaterActionManager* SkaterActionManager = nullptr;
    CMusicManager* MusicManager = nullptr;
    CSoundManager* SoundManager = nullptr;
    CFxManager* FxManager = nullptr;
    CSkater* skater = nullptr;
    CCameraManager* CameraManager = nullptr;
    CSkyboxManager* SkyboxManager = nullptr;
    CAmbienceManager* AmbienceManager = nullptr;
    CXmlManager* XmlManager = nullptr;

    // The splash screen, created at launch.
    engine::Ref<CMenuSplash> menuSplash;

    eGameMode GameMode() const { return gameMode; }
    void SetGameMode(eGameMode mode) { gameMode = mode; }
    eGameState GameState() const { return gameState; }
    eGameState GameStatePrevious() const { return gameStatePrevious; }
    eContinueContext ContinueContext() const { return continueContext; }

    // Called by the save manager when the save record is ready: arms the next loading step.
    void doInitContinue(bool forceGarbageCollect);

    // Starts the game-services sign-in; with `blockForCloudLoad` its answer
    // goes on to the save manager's cloud load.
    void DoSocialLogin(bool blockForCloudLoad);
    void OnSocialLoginResponse(bool success);

    ~CGame() override;

    eGameMode gameMode = MODE_ENDLESS;
    eGameState gameState = GAME_LOAD;
    eGameState gameStatePrevious = GAME_LOAD;
    eContinueContext continueContext = NONE;
    bool blockForCloudLoad = false;
};

}  // namespace zandrel
