#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/IInventoryView.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "progression/career/ICareerView.h"
#include "progression/goals/IGoalView.h"
#include "progression/rewards/IRewardView.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuPause.h"
#include "ui/CScoreHudView.h"
#include "ui/CSkaterHudView.h"
#include "world/endless/IEndlessView.h"
#include "world/level/ILevelView.h"

namespace engine {
class Template;
class Transform;
class UiText;
class World;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuAd;
class CMenuControls;
class CMenuCrate;
class CMenuDailyChallenge;
class CMenuDev;
class CMenuEndUnlock;
class CMenuFooter;
class CMenuHeader;
class CMenuHud;
class CMenuIapDetail;
class CMenuMain;
class CMenuRunStats;
class CMenuSettings;
class CMenuShop;

// CMenuManager::eMenuState
// clang-format off
#define ZANDREL_MENU_STATES(X) \
    X(MENU_LOADING,  0) \
    X(MENU_FRONTEND, 1) \
    X(MENU_ENTRY,    2) \
    X(MENU_HUD,      3) \
    X(MENU_PAUSE,    4) \
    X(MENU_END,      5) \
    X(MENU_OFF,      6)
// clang-format on

// The menu state machine over every page: it makes and wires the pages in
// the loading step MENUS, moves the game between menu and play (the HUD
// means play, the pause and end screens mean menu), picks the music at
// those moments, keeps slow motion across a pause and routes the back
// button. Each of the four switchers under it shows one page at a time.
// It is the rules' view of the pages: each call goes to the page that shows
// it, and does nothing while that page is not there.
class CMenuManager : public engine::Component,
                     public IInventoryView,
                     public ICareerView,
                     public IGoalView,
                     public IRewardView,
                     public IEndlessView,
                     public ILevelView {
public:
    enum eMenuState : int { ZANDREL_MENU_STATES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eMenuState value);

    // One-shot targets: a caller writes one, then calls SetState with its
    // menu state, which takes it and resets it to the OFF member.
    CMenuFrontEnd::eFrontEndState NextFrontEndState = CMenuFrontEnd::FRONTEND_OFF;
    CMenuEntry::eEntryState NextEntryState = CMenuEntry::ENTRY_OFF;
    CMenuEnd::eEndState NextEndState = CMenuEnd::END_OFF;
    CMenuPause::ePauseState NextPauseState = CMenuPause::PAUSE_OFF;

    // Page templates and the rectangles they fill; the canvases pages switch.
    engine::Ref<engine::Transform> xFormColorProfiles;
    std::shared_ptr<const engine::Template> pfbColorProfiles;
    engine::Ref<engine::Transform> xFormBgBackdrop;
    std::shared_ptr<const engine::Template> pfbBgBackdrop;
    engine::Ref<engine::SceneObject> CanvasHud;
    engine::Ref<engine::Transform> xFormHud;
    std::shared_ptr<const engine::Template> pfbHud;
    engine::Ref<engine::SceneObject> CanvasHeader;
    engine::Ref<engine::Transform> xFormHeader;
    std::shared_ptr<const engine::Template> pfbHeader;
    engine::Ref<engine::Transform> xFormFooter;
    std::shared_ptr<const engine::Template> pfbFooter;
    engine::Ref<engine::Transform> xFormSettings;
    std::shared_ptr<const engine::Template> pfbSettings;
    engine::Ref<engine::SceneObject> CanvasShop;
    engine::Ref<engine::Transform> xFormShop;
    std::shared_ptr<const engine::Template> pfbShop;
    engine::Ref<engine::Transform> xFormDailyChallenge;
    std::shared_ptr<const engine::Template> pfbDailyChallenge;
    engine::Ref<engine::Transform> xFormAd;
    std::shared_ptr<const engine::Template> pfbAd;
    engine::Ref<engine::Transform> xFormRunStats;
    std::shared_ptr<const engine::Template> pfbRunStats;
    engine::Ref<engine::SceneObject> CanvasControls;
    engine::Ref<engine::Transform> xFormControls;
    std::shared_ptr<const engine::Template> pfbControls;
    engine::Ref<engine::SceneObject> CanvasIAP;
    engine::Ref<engine::Transform> xFormIapDetail;
    std::shared_ptr<const engine::Template> pfbIapDetail;

    // The switchers, scene objects of their own.
    engine::Ref<CMenuFrontEnd> menuFrontEnd;
    engine::Ref<CMenuCrate> menuCrate;
    engine::Ref<CMenuEntry> menuEntry;
    engine::Ref<CMenuPause> menuPause;
    engine::Ref<CMenuEnd> menuEnd;
    // The pages, made by Initialize; the developer menu is never made.
    engine::Ref<CMenuSettings> menuSettings;
    engine::Ref<CMenuHeader> menuHeader;
    engine::Ref<CMenuFooter> menuFooter;
    engine::Ref<CMenuHud> menuHud;
    engine::Ref<CMenuShop> menuShop;
    engine::Ref<CMenuDailyChallenge> menuDailyChallenge;
    engine::Ref<CMenuAd> menuAd;
    engine::Ref<CMenuRunStats> menuRunStats;
    engine::Ref<CMenuControls> menuControls;
    engine::Ref<CMenuIapDetail> menuIapDetail;
#ifdef ZANDREL_DEVELOPER_MENU
    // Development builds in the developer configuration: the developer
    // menu, with its open button, over the settings page.
    std::string devPagePath = "Prefabs/Dev/DevMenu";
    engine::Ref<CMenuDev> menuDev;
#endif
    // The front end's main menu, which the scorer and the career write the best combo to.
    engine::Ref<CMenuMain> menuMain;
    // What the skater sees of the pages; the root hands it over at wiring time.
    CSkaterHudView skaterView{*this};
    // What the scorer writes to the pages; handed over the same way.
    CScoreHudView scoreView{*this};
    engine::Ref<engine::SceneObject> splash;
    engine::Ref<engine::SceneObject> backdrop;
    // A memory read-out only the developer menu switches on; refreshed while shown.
    engine::Ref<engine::SceneObject> DebugPanel;
    engine::Ref<engine::UiText> memoryAmountText;
    engine::Ref<engine::UiText> heapAmountText;
    std::int64_t memoryAmount = 0;          // bytes resident
    std::int64_t heapAmount = 0;            // bytes allocated
    float debugPanelRefreshSeconds = 0.5f;  // s between two read-outs
    CGame* game = nullptr;
    bool Initialized = false;

    eMenuState MenuState() const {
        return menuState;
    }
    eMenuState MenuStatePrevious() const {
        return menuStatePrevious;
    }
    // Whether slow motion was on when the HUD gave way to the pause screens.
    bool PrePauseTimeSlowed() const {
        return prePauseTimeSlowed;
    }

    // Loading step COLOR PROFILES.
    void InitColorProfiles(CGame& game);
    // Loading step MENUS: makes and wires every page in a fixed order, then MENU_LOADING.
    void Initialize(CGame& game, engine::SceneObject* splash);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Re-entrant: a page closing inside it may call it again, so nothing is
    // held across the calls it makes.
    void SetState(eMenuState state);
    // The header's back button: the showing page's Back, by menu, switcher
    // and crate state; nothing elsewhere.
    void BackFromHeader();
    void Update() override;
    // The device back key on the pages: the first of its rules that holds
    // acts, in their fixed order; false when none does.
    bool BackKey();

    // --- the rules' views (CMenuManagerViews.cpp) ---
    void ShowCoins(const std::string& text) override;
    void ShowDrinks(const std::string& text) override;
    void ShowGems(const std::string& text) override;
    void ShowTokens(const std::string& text) override;
    void UpdatePortions() override;
    void ShowRunDrinks(bool held, const std::string& amount) override;
    void PopRunDrink() override;
    void UpdateDrinkItems() override;
    void UpdateCrateNotification() override;
    void TimeAdded(int seconds) override;
    void UpdateLocation() override;
    void UpdateCityTabChecks() override;
    void UpdateCrateAmount() override;
    void UpdateOverallHighCombo(int highCombo) override;
    bool InEntryMenu() const override;
    void ClearStokens() override;
    void GotGoal(const CGoal& goal, int activeGoalIndex) override;
    void GotGoalObjective(const CGoal& goal, int activeGoalIndex) override;
    void UpdateGoalObjective(const CGoal& goal, int activeGoalIndex) override;
    void SetGoalItemDescription(int activeGoalIndex, const std::string& text) override;
    void UpdateGoalItems() override;
    void PlayBuyGoalFx(int activeGoalIndex) override;
    void TrackOllie() override;
    void GotLetter() override;
    void GotCrate(int crateType) override;
    void ClearCrate() override;
    void ResetShopCategory() override;
    void OutfitsItemUnlocked(const CCasItem& item) override;
    void PerksUnlockedPerk(const CPerk& perk) override;
    void TricksUnlockedTrick(CSkaterActionManager::eSkaterAction action) override;
    bool HasRecords() const override;
    void ShowGap(const std::string& name, int landed, bool known) override;
    void SortGaps(bool descending) override;
    void UpdateAchievements() override;
    void ShowTokensToNextCrate(const std::string& text) override;
    void ShowGlobalProgression(const std::string& text) override;
    bool ShowsGlobalProgression() const override;
    const CUnlock* RevealedUnlock() const override;
    void SetTierLoadComplete(bool complete) override;
    void ShowTierLoading() override;
    void UpdateEndlessLocation() override;
    bool InEndScreens() const override;
    void ShowFirstCrossing(bool screenShotMode) override;
    void BeginStreamLoading(CTriggerLayerUI* layerUI, CTriggerTierUI* tierUI) override;
    bool HasTrainingPrompts() const override;
    void SetInGrindTrigger(bool inside) override;
    void SetInBoostTrigger(bool inside) override;
    bool InCareerCameras() const override;

    // Instantiates a page template so that it fills `parent` exactly.
    static engine::SceneObject* CreateMenu(engine::World& world, const engine::Template& page,
                                           engine::Transform& parent);
    // CreateMenu and the page component on the new object; none (logged)
    // when the template, the parent or the component is missing.
    template <class T>
    static T* CreatePage(engine::World& world, const std::shared_ptr<const engine::Template>& page,
                         const engine::Ref<engine::Transform>& parent, const char* name) {
        engine::SceneObject* object = page && parent ? CreateMenu(world, *page, *parent) : nullptr;
        T* component = object ? object->template GetComponent<T>() : nullptr;
        if (!component) engine::Log::Errorf("# # # CAN'T INSTANTIATE: {} page !!!", name);
        return component;
    }

private:
    void setFrontEnd();
    void setEntry();
    void setHud();
    void setPause();
    void setEnd();
    // The first front end after loading: the return reward, the update
    // crates and the brand-new save's way into the first training spot.
    void firstFrontEnd();
    void checkReturnReward();
    void switchersOff(bool frontEnd, bool entry, bool hud, bool pause, bool end);

    eMenuState menuState = MENU_OFF;
    eMenuState menuStatePrevious = MENU_OFF;
    bool prePauseTimeSlowed = false;
    double debugPanelRefreshTime = 0.0;  // unscaled s of the next memory read-out
};

}  // namespace zandrel
