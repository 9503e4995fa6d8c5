#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/CPerksManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkaterActionManager.h"
#include "ui/CMenuPage.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Template;
class Transform;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CCasItem;
class CMenuFooter;
class CMenuHeader;
class CMenuShopOutfitsItem;
class CMenuShopTricksItem;
class CPerk;
class UIPopScale;

// The skateshop screen over the shop scenery: consumables, perks, outfits,
// tricks and info tabs, with the shop copy of the skater posed per tab and
// turned by dragging. The save file is written on leaving, only when
// something changed.
class CMenuShop : public engine::Component {
public:
    enum eShopState : int {
        SHOP_OPENING = 0,
        SHOP_OPEN = 1,
        SHOP_CLOSING = 2,
        SHOP_CLOSED = 3,
        SHOP_OFF = 4
    };
    enum eShopCategory : int {
        CAT_CONSUMABLES = 0,
        CAT_PERKS = 1,
        CAT_OUTFITS = 2,
        CAT_TRICKS = 3,
        CAT_INFO = 4
    };
    // What to do once the unpaid-items panel closes.
    enum eHandleUnpurchasedContext : int {
        CHANGE_CONSUMABLES = 0,
        CHANGE_PERKS = 1,
        CHANGE_TRICKS = 2,
        CHANGE_INFO = 3,
        CLOSE_FRONTEND = 4
    };
    static constexpr int kTabs = 5;
    static constexpr int kTrickLists = 6;
    static constexpr float kDragWrap = 683.0f;  // drag units that turn the skater 720 degrees

    CMenuPage page;
    engine::Ref<CMenuFrontEnd> menuFrontEnd;
    CGame* game = nullptr;
    CMenuManager* menuManager = nullptr;

    // --- the template's parts: the shell ---
    std::string tabSelected, tabUnselected;        // sprites of the five tab buttons
    std::string buttonSelected, buttonUnselected;  // sprites of every selectable button
    // The canvas draws plain colours where no sprite is made, so a choice shows by its colour too.
    engine::Vector4 buttonSelectedColor{0.247f, 0.722f, 1.0f, 1.0f};
    engine::Vector4 buttonUnselectedColor{0.353f, 0.420f, 0.502f, 1.0f};
    std::array<engine::Ref<engine::UiImage>, kTabs> tabButtons;  // ConsumablesButton ... InfoButton
    std::array<engine::Ref<engine::SceneObject>, kTabs> tabPanels;
    engine::Ref<engine::SceneObject> PerksNotification, OutfitsNotification, TricksNotification;
    engine::Ref<engine::UiText> PerksNotificationText, OutfitsNotificationText,
        TricksNotificationText;
    engine::Ref<engine::SceneObject> DragScrollView;
    engine::Ref<engine::Transform> DragContent;  // its anchored x is the drag value
    std::vector<std::string> PerksSprites;       // one icon per perk, in perk-table order
    engine::Vector4 ItemLevelPipOffColor{0.25f, 0.28f, 0.33f, 1.0f};
    engine::Vector4 ItemLevelPipOnColor{0.3f, 0.72f, 1.0f, 1.0f};

    // --- the perks tab ---
    std::vector<engine::Ref<engine::UiImage>> PerksButtons;
    std::vector<engine::Ref<engine::UiText>> PerksLevelTexts;
    std::vector<engine::Ref<engine::SceneObject>> PerksLevelUps;
    std::vector<engine::Ref<engine::SceneObject>> PerksNotifications;
    std::vector<engine::Ref<engine::UiText>> PerksNotificationTexts;
    engine::Ref<engine::UiImage> PerksItemIcon01, PerksItemIcon02;
    engine::Ref<engine::UiText> PerksItemNameText, PerksItemDescriptionText;
    std::vector<engine::Ref<engine::UiImage>> PerksLevelPips;
    std::vector<engine::Ref<UIPopScale>> PerksLevelPipPops;
    std::vector<engine::Ref<engine::ParticleSystem>> PerksLevelPipFx;
    engine::Ref<engine::UiText> PerksItemCurrentBuffText, PerksItemNextLevelText,
        PerksItemNextBuffText, PerksItemNextCostText;
    engine::Ref<engine::SceneObject> PerksItemMaxBuffObj;
    engine::Ref<engine::SceneObject> PerksSelectedNotification;
    engine::Ref<engine::UiText> PerksSelectedNotificationText;
    engine::Ref<engine::SceneObject> PerksUpgradePanelLocked;
    engine::Ref<engine::UiButton> PerksUpgradeButton;

    // --- the consumables tab (epic, rare, common) ---
    std::array<engine::Ref<engine::UiText>, 3> ConsumablesShipmentCosts, ConsumablesShipmentTitles,
        ConsumablesShipmentDescriptions;
    std::array<engine::Ref<engine::ParticleSystem>, 3> ConsumablesShipmentFx;
    std::array<engine::Ref<engine::SceneObject>, 3> ConsumablesShipmentButtons;

    // --- the info tab ---
    engine::Ref<engine::UiImage> InfoStanceRegularButton, InfoStanceGoofyButton;

    // --- the tricks tab ---
    std::shared_ptr<const engine::Template> TricksItemPrefab;
    std::array<engine::Ref<engine::SceneObject>, kTrickLists> tricksTypesMenus;
    std::array<engine::Ref<engine::Transform>, kTrickLists> tricksContentPanels;
    // One each per trick list; the template lists them.
    std::vector<engine::Ref<engine::UiImage>> TricksCategoryButtons;
    std::vector<engine::Ref<engine::SceneObject>> TricksCategoryNotifications;
    std::vector<engine::Ref<engine::UiText>> TricksCategoryNotificationTexts;
    engine::Ref<engine::SceneObject> TricksSelectedNotification;
    engine::Ref<engine::UiText> TricksSelectedNotificationText;
    engine::Ref<engine::SceneObject> TricksPurchasePanel;
    engine::Ref<engine::UiText> TricksPurchaseCost;
    engine::Ref<engine::SceneObject> TricksPurchaseButton;
    engine::Ref<engine::SceneObject> TricksControlPanel;
    engine::Ref<engine::Transform> TricksControlSingleArrow, TricksControlGrabArrow;
    engine::Ref<engine::SceneObject> TricksControlSingleFinger, TricksControlDoubleFinger,
        TricksControlGrabPanel, TricksControlTransferPanel;
    engine::Ref<engine::SceneObject> TricksControlTransferText, TricksControlWallplantText,
        TricksControlWallpushText, TricksControlGrindManualText, TricksControlSlideText01,
        TricksControlSlideText02;
    engine::Ref<engine::SceneObject> TricksUpgradesPanel;
    engine::Ref<engine::UiText> TricksUpgradeCurrentLevelText, TricksUpgradeCurrentPointsText,
        TricksUpgradeNextPointsText, TricksUpgradePurchaseCostText;
    engine::Ref<engine::SceneObject> TricksUpgradesTimeSpeedPanel, TricksUpgradesTimeTitle,
        TricksUpgradesSpeedTitle, TricksUpgradesCurrentTimeSeconds, TricksUpgradesCurrentSpeedRpm,
        TricksUpgradesNextTimeSeconds, TricksUpgradesNextSpeedRpm;
    engine::Ref<engine::UiText> TricksUpgradeCurrentTimeSpeedText, TricksUpgradeNextTimeSpeedText;
    engine::Ref<engine::SceneObject> TricksUpgradesUpgradePanelLocked;
    engine::Ref<engine::UiButton> TricksUpgradesUpgradeButton;
    engine::Ref<engine::ParticleSystem> TricksUpgradesUpgradeFx;

    // --- the outfits tab ---
    static constexpr int kCasParts = 12;
    enum eSubCategoryGroup : int { FACE = 0, HAT = 1, TORSO = 2, PANTS = 3, BOARD = 4 };
    static constexpr int kSubCategoryGroups = 5;
    // One category's sub-category selector.
    struct SubCategoryGroup {
        engine::Ref<engine::SceneObject> Panel;
        std::vector<engine::Ref<engine::UiImage>> Buttons;
        std::vector<engine::Ref<engine::SceneObject>> Notifications;
        std::vector<engine::Ref<engine::UiText>> NotificationTexts;
        std::vector<engine::Ref<engine::UiText>> UnlockedTexts;
        std::vector<engine::Ref<engine::UiText>> UnlockableTexts;
    };
    std::shared_ptr<const engine::Template> OutfitsItemPrefab;
    std::array<engine::Ref<engine::SceneObject>, kCasParts> outfitsPartsMenus;
    std::array<engine::Ref<engine::Transform>, kCasParts> outfitsContentPanels;
    std::array<std::vector<engine::Ref<CMenuShopOutfitsItem>>, kCasParts> outfitsPartsItems;
    std::vector<engine::Ref<engine::UiImage>> OutfitsCategoryButtons;
    std::vector<engine::Ref<engine::SceneObject>> OutfitsCategoryNotifications;
    std::vector<engine::Ref<engine::UiText>> OutfitsCategoryNotificationTexts;
    std::vector<engine::Ref<engine::UiText>> OutfitsCategoryUnlockedTexts;
    std::vector<engine::Ref<engine::UiText>> OutfitsCategoryUnlockableTexts;
    engine::Ref<engine::SceneObject> OutfitsSubCategoriesPanel;
    std::array<SubCategoryGroup, kSubCategoryGroups> outfitsSubCategories;
    engine::Ref<engine::UiText> OutfitsRandomizeCostText;
    engine::Ref<engine::ParticleSystem> OutfitsRandomizeParticles;
    engine::Ref<engine::SceneObject> OutfitsRandomizeButton;
    engine::Ref<engine::SceneObject> OutfitsSponsorPanel;
    engine::Ref<engine::UiImage> OutfitsSponsorImage;
    engine::Ref<engine::UiText> OutfitsSponsorText;
    engine::Ref<engine::SceneObject> OutfitsPurchasePanel;
    engine::Ref<engine::UiText> OutfitsPurchaseCost;
    engine::Ref<engine::SceneObject> OutfitsPurchaseButton;
    // The unpaid-items panel: a row per wardrobe part.
    engine::Ref<engine::SceneObject> UnpurchasedItemsPanel;
    std::vector<engine::Ref<engine::SceneObject>> UnpurchasedItems;
    std::vector<engine::Ref<engine::SceneObject>> UnpurchasedItemsCheckedBoxes;
    std::vector<engine::Ref<engine::UiImage>> UnpurchasedItemsSwatches;
    std::vector<engine::Ref<engine::UiText>> UnpurchasedItemsNames;
    std::vector<engine::Ref<engine::UiText>> UnpurchasedItemsCosts;
    std::vector<engine::Ref<engine::SceneObject>> UnpurchasedItemsHats, UnpurchasedItemsTorsos,
        UnpurchasedItemsPants;
    engine::Vector4 UnpurchasedItemsAlternateColor01{0.11f, 0.14f, 0.19f, 1.0f};
    engine::Vector4 UnpurchasedItemsAlternateColor02{0.16f, 0.2f, 0.26f, 1.0f};
    engine::Ref<engine::UiText> UnpurchasedItemsTotalCost;
    engine::Ref<engine::SceneObject> UnpurchasedItemsPurchaseButton, UnpurchasedItemsDiscardButton;
    std::vector<engine::Ref<engine::UiImage>> unpurchasedItemButtonImages;
    float outfitRowPitch = 70.0f;  // canvas units from one outfit row to the next

    // --- state ---
    eShopCategory ShopCategory = CAT_CONSUMABLES;
    CMenuManager::eMenuState nextMenuState = CMenuManager::MENU_OFF;
    CMenuFrontEnd::eFrontEndState nextFrontEndState = CMenuFrontEnd::FRONTEND_OFF;
    int interval = 5;             // frames the drag view skips between two updates
    float trickRowPitch = 70.0f;  // canvas units from one trick row to the next
    int currentInterval = 0;
    int totalPerkUpgradesUnlocked = 0, totalPerkUpgradesPurchased = 0;
    int totalOutfitsUnlocked = 0, totalOutfitsPurchased = 0;
    int totalTricksUnlocked = 0, totalTricksPurchased = 0;
    float tricksLoopTime = 0.0f;    // game s of the next replay of a flip trick
    float tricksLoopDelay = 1.4f;   // s from one replay to the next
    float tricksLandTime = 0.0f;    // game s of the next landing
    float tricksLandDelay = 0.45f;  // s from a replay to its landing
    bool tricksRetriggerAnim = false;
    int perksPerkIndex = 0;
    int tricksTypesMenusIndex = 0;
    std::array<int, kTrickLists> tricksTypesItemIndices{-1, -1, -1, -1, -1, -1};
    std::array<std::vector<engine::Ref<CMenuShopTricksItem>>, kTrickLists> tricksTypesItems;
    engine::Ref<CMenuShopTricksItem> tricksCurrentSelection;
    // Arrow angles (degrees) by swipe slot, north first and clockwise.
    static constexpr std::array<float, 8> imageRotationsForSwipeActions = {90,  45,   0,    -45,
                                                                           -90, -135, -180, -225};
    int outfitsPartsMenuIndex = 0;
    int outfitsFaceSubCategoryIndex = 0;
    int outfitsHatSubCategoryIndex = 0;
    int outfitsTorsoSubCategoryIndex = 2;  // short sleeves
    int outfitsPantsSubCategoryIndex = 0;
    int outfitsBoardSubCategoryIndex = 0;
    engine::Ref<CMenuShopOutfitsItem> outfitsCurrentSelection;
    eHandleUnpurchasedContext outfitsHandleUnpurchasedContext = CLOSE_FRONTEND;
    int outfitsHandleUnpurchasedTotalCost = 0;  // coins of the ticked rows

    // --- the shell ---
    void Initialize(CGame& game, CMenuManager& menuManager, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop,
                    CMenuFrontEnd* menuFrontEnd);
    // Fills every tab once, silently (the game is still loading).
    void PostInitialize();
    // Re-entrant: the hand-over of SHOP_CLOSED turns the page off inside it.
    void SetState(eShopState state);
    eShopState ShopState() const { return shopState; }
    eShopState ShopStatePrevious() const { return shopStatePrevious; }
    bool SaveOnExit() const { return saveOnExit; }
    void SetSaveOnExit() { saveOnExit = true; }
    // The back button and key: back where the shop was opened from.
    void BackFrontEnd();
    void doBackFrontEnd();
    void btnConsumables();
    void btnPerks();
    void btnOutfits();
    void btnTricks();
    void btnInfo();
    void setConsumables();
    void setPerks();
    void setTricks();
    void setInfo();
    void Update() override;
    // The drag view's skater yaw (degrees) for an anchored drag x already wrapped.
    static float DragYaw(float x);
    // The drag x after the wrap by 683 units.
    static float WrapDrag(float x);

    // --- badges ---
    void UpdatePerksProgress();
    void UpdateOutfitsProgress();
    void UpdateTricksProgress();

    // --- perks, consumables and info ---
    void btnPerksSelectPerk(int perkIndex);
    void perksUpdateUpgrades();
    static std::string getPerkBuffText(CPerksManager::ePerkType type, float buff);
    void btnPerksPurchaseUpgrade();
    void PerksUnlockedPerk(const CPerk& perk);
    void InitConsumables();
    void btnConsumablesBuyCratePacks(int productIndex);
    // A shipment was bought in the popup: the shop plays its arrival.
    void PurchasedCratepack(CRewardManager::eCrateType type);
    void btnInfoStance(int stance);

    // --- tricks ---
    void initTricks();
    void btnTricksSwitchCategory(int index);
    void TricksSelectTrick(CMenuShopTricksItem& button);
    void tricksUpdateUpgrades();
    void tricksUpdateControls();
    void tricksPlayCurrentTrick();
    void btnTricksPurchaseTrick();
    void btnTricksPurchaseUpgrade();
    void TricksUnlockedTrick(CSkaterActionManager::eSkaterAction action);
    // The list a trick is sold in, or -1 for none.
    static int TrickListType(CSkaterActionManager::eSkaterAction action);

    // --- outfits ---
    void initOutfits();
    void btnOutfitsSwitchCategory(int index);
    void btnOutfitsSwitchFaceSubCategory(int index);
    void btnOutfitsSwitchHatSubCategory(int index);
    void btnOutfitsSwitchTorsoSubCategory(int index);
    void btnOutfitsSwitchPantsSubCategory(int index);
    void btnOutfitsSwitchBoardSubCategory(int index);
    void OutfitsSelectItem(CMenuShopOutfitsItem& button);
    void btnOutfitsPurchase();
    void btnOutfitsRandomize();
    void OutfitsUpdateSponsorBanner(const CCasItem& item);
    void OutfitsItemUnlocked(const CCasItem& item);
    // True when unpaid items are worn: the unpaid-items panel opens and the caller stops.
    bool isLeavingWithUnpurchasedItems(eHandleUnpurchasedContext context);
    void btnOutfitsToggleUnpurchasedItem(int row);
    void btnOutfitsPurchaseUnpurchased();
    void btnOutfitsDiscardUnpurchased();
    static int subCategoryOf(const CCasItem& item);
    // Marks one of a row of choices as chosen or not; other pages' choices look the same.
    void ShowSelected(engine::UiImage& image, bool selected) const;

private:
    struct TabRow;
    static const TabRow& tabRow(eShopCategory category);
    void setTab(eShopCategory category);
    float cameraTransitionTime() const;
    void pose(engine::Transform* node, CSkaterActionManager::eSkaterAction action,
              CCameraManager::eCameraState camera, float seconds, bool stance);
    void updateDragView();
    void updateTrickPreview();
    void setBadge(const engine::Ref<engine::SceneObject>& badge,
                  const engine::Ref<engine::UiText>& text, int unlocked, int purchased);
    void setSelectedSprite(const engine::Ref<engine::UiImage>& image, bool selected) const;
    void playTricksOnShopSkater(int stateHash);
    CPerk* selectedPerk() const;
    bool inLoad() const { return page.InLoad(); }
    void wireButtons();
    CCasItem* wornItem(int part) const;
    CCasItem* lastPaidItem(int part) const;
    int openOutfitsPart() const;
    void switchSubCategory(int group, int index, int& remembered);
    void refreshOutfitsList(int part, int subCategory);
    void buyWornItem(CCasItem& item);
    void putBackLastPaid(int part);
    void closeUnpurchasedItems();

    eShopState shopState = SHOP_OFF;
    eShopState shopStatePrevious = SHOP_OFF;
    bool saveOnExit = false;
};

}  // namespace zandrel
