#include "economy/EconomyComponents.h"

#include <array>
#include <string>
#include <vector>

#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "economy/CMenuIapDetail.h"
#include "economy/CMenuShop.h"
#include "economy/CMenuShopOutfitsItem.h"
#include "economy/CMenuShopTricksItem.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/UIPopScale.h"

namespace zandrel {

namespace {

void ReadShop(CMenuShop& p, engine::Fields& f) {
    f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
    f.Get("tabSelected", p.tabSelected);
    f.Get("tabUnselected", p.tabUnselected);
    f.Get("buttonSelected", p.buttonSelected);
    f.Get("buttonUnselected", p.buttonUnselected);
    const char* tabs[CMenuShop::kTabs] = {"Consumables", "Perks", "Outfits", "Tricks", "Info"};
    for (int i = 0; i < CMenuShop::kTabs; ++i) {
        f.Require(std::string(tabs[i]) + "Button", p.tabButtons[i]);
        f.Require(std::string(tabs[i]) + "Panel", p.tabPanels[i]);
    }
    f.Get("PerksNotification", p.PerksNotification);
    f.Get("PerksNotificationText", p.PerksNotificationText);
    f.Get("OutfitsNotification", p.OutfitsNotification);
    f.Get("OutfitsNotificationText", p.OutfitsNotificationText);
    f.Get("TricksNotification", p.TricksNotification);
    f.Get("TricksNotificationText", p.TricksNotificationText);
    f.Get("DragScrollView", p.DragScrollView);
    f.Get("DragContent", p.DragContent);
    f.Get("PerksSprites", p.PerksSprites);
    f.Get("ItemLevelPipOffColor", p.ItemLevelPipOffColor);
    f.Get("ItemLevelPipOnColor", p.ItemLevelPipOnColor);
    // perks
    f.Get("PerksButtons", p.PerksButtons);
    f.Get("PerksLevelTexts", p.PerksLevelTexts);
    f.Get("PerksLevelUps", p.PerksLevelUps);
    f.Get("PerksNotifications", p.PerksNotifications);
    f.Get("PerksNotificationTexts", p.PerksNotificationTexts);
    f.Get("PerksItemIcon01", p.PerksItemIcon01);
    f.Get("PerksItemIcon02", p.PerksItemIcon02);
    f.Require("PerksItemNameText", p.PerksItemNameText);
    f.Get("PerksItemDescriptionText", p.PerksItemDescriptionText);
    f.Get("PerksLevelPips", p.PerksLevelPips);
    f.Get("PerksLevelPipPops", p.PerksLevelPipPops);
    f.Get("PerksLevelPipFx", p.PerksLevelPipFx);
    f.Get("PerksItemCurrentBuffText", p.PerksItemCurrentBuffText);
    f.Get("PerksItemNextLevelText", p.PerksItemNextLevelText);
    f.Get("PerksItemNextBuffText", p.PerksItemNextBuffText);
    f.Get("PerksItemNextCostText", p.PerksItemNextCostText);
    f.Get("PerksItemMaxBuffObj", p.PerksItemMaxBuffObj);
    f.Get("PerksSelectedNotification", p.PerksSelectedNotification);
    f.Get("PerksSelectedNotificationText", p.PerksSelectedNotificationText);
    f.Get("PerksUpgradePanelLocked", p.PerksUpgradePanelLocked);
    f.Require("PerksUpgradeButton", p.PerksUpgradeButton);
    // consumables: epic, rare, common
    const char* kinds[3] = {"Epic", "Rare", "Common"};
    for (int k = 0; k < 3; ++k) {
        const std::string base = std::string("ConsumablesShipment") + kinds[k];
        f.Get(base + "Cost", p.ConsumablesShipmentCosts[k]);
        f.Get(base + "Title", p.ConsumablesShipmentTitles[k]);
        f.Get(base + "Description", p.ConsumablesShipmentDescriptions[k]);
        f.Get(base + "Fx", p.ConsumablesShipmentFx[k]);
        f.Get(base + "Button", p.ConsumablesShipmentButtons[k]);
    }
    // info
    f.Require("InfoStanceRegularButton", p.InfoStanceRegularButton);
    f.Require("InfoStanceGoofyButton", p.InfoStanceGoofyButton);
    // outfits
    f.Get("OutfitsItemPrefab", p.OutfitsItemPrefab);
    const char* parts[CMenuShop::kCasParts] = {
        "Faces",  "Hats",  "Hair",   "FacialHair", "FacialAccessories", "Torsos", "Pants", "Shoes",
        "Boards", "Grips", "Trucks", "Wheels"};
    for (int i = 0; i < CMenuShop::kCasParts; ++i) {
        f.Get(std::string(parts[i]) + "Menu", p.outfitsPartsMenus[i]);
        f.Get(std::string(parts[i]) + "ContentPanel", p.outfitsContentPanels[i]);
    }
    f.Get("OutfitsCategoryButtons", p.OutfitsCategoryButtons);
    f.Get("OutfitsCategoryNotifications", p.OutfitsCategoryNotifications);
    f.Get("OutfitsCategoryNotificationTexts", p.OutfitsCategoryNotificationTexts);
    f.Get("OutfitsCategoryUnlockedTexts", p.OutfitsCategoryUnlockedTexts);
    f.Get("OutfitsCategoryUnlockableTexts", p.OutfitsCategoryUnlockableTexts);
    f.Get("OutfitsSubCategoriesPanel", p.OutfitsSubCategoriesPanel);
    const char* groups[CMenuShop::kSubCategoryGroups] = {"Face", "Hat", "Torso", "Pants", "Board"};
    for (int g = 0; g < CMenuShop::kSubCategoryGroups; ++g) {
        const std::string base = std::string("Outfits") + groups[g] + "SubCategor";
        CMenuShop::SubCategoryGroup& group = p.outfitsSubCategories[g];
        f.Get(base + "iesPanel", group.Panel);
        f.Get(base + "yButtons", group.Buttons);
        f.Get(base + "yNotifications", group.Notifications);
        f.Get(base + "yNotificationTexts", group.NotificationTexts);
        f.Get(base + "yUnlockedTexts", group.UnlockedTexts);
        f.Get(base + "yUnlockableTexts", group.UnlockableTexts);
    }
    f.Get("OutfitsRandomizeCostText", p.OutfitsRandomizeCostText);
    f.Get("OutfitsRandomizeParticles", p.OutfitsRandomizeParticles);
    f.Get("OutfitsRandomizeButton", p.OutfitsRandomizeButton);
    f.Get("OutfitsSponsorPanel", p.OutfitsSponsorPanel);
    f.Get("OutfitsSponsorImage", p.OutfitsSponsorImage);
    f.Get("OutfitsSponsorText", p.OutfitsSponsorText);
    f.Get("OutfitsPurchasePanel", p.OutfitsPurchasePanel);
    f.Get("OutfitsPurchaseCost", p.OutfitsPurchaseCost);
    f.Get("OutfitsPurchaseButton", p.OutfitsPurchaseButton);
    f.Require("UnpurchasedItemsPanel", p.UnpurchasedItemsPanel);
    f.Get("UnpurchasedItems", p.UnpurchasedItems);
    f.Get("UnpurchasedItemsCheckedBoxes", p.UnpurchasedItemsCheckedBoxes);
    f.Get("UnpurchasedItemsSwatches", p.UnpurchasedItemsSwatches);
    f.Get("UnpurchasedItemsNames", p.UnpurchasedItemsNames);
    f.Get("UnpurchasedItemsCosts", p.UnpurchasedItemsCosts);
    f.Get("UnpurchasedItemsHats", p.UnpurchasedItemsHats);
    f.Get("UnpurchasedItemsTorsos", p.UnpurchasedItemsTorsos);
    f.Get("UnpurchasedItemsPants", p.UnpurchasedItemsPants);
    f.Get("UnpurchasedItemsAlternateColor01", p.UnpurchasedItemsAlternateColor01);
    f.Get("UnpurchasedItemsAlternateColor02", p.UnpurchasedItemsAlternateColor02);
    f.Get("UnpurchasedItemsTotalCost", p.UnpurchasedItemsTotalCost);
    f.Get("UnpurchasedItemsPurchaseButton", p.UnpurchasedItemsPurchaseButton);
    f.Get("UnpurchasedItemsDiscardButton", p.UnpurchasedItemsDiscardButton);
    // tricks
    f.Get("TricksItemPrefab", p.TricksItemPrefab);
    const char* lists[CMenuShop::kTrickLists] = {"Manuals", "Fliptricks", "Grinds",
                                                 "Slides",  "Grabs",      "Flips"};
    for (int i = 0; i < CMenuShop::kTrickLists; ++i) {
        f.Get(std::string(lists[i]) + "Menu", p.tricksTypesMenus[i]);
        f.Get(std::string(lists[i]) + "ContentPanel", p.tricksContentPanels[i]);
    }
    f.Get("TricksCategoryButtons", p.TricksCategoryButtons);
    f.Get("TricksCategoryNotifications", p.TricksCategoryNotifications);
    f.Get("TricksCategoryNotificationTexts", p.TricksCategoryNotificationTexts);
    f.Get("TricksSelectedNotification", p.TricksSelectedNotification);
    f.Get("TricksSelectedNotificationText", p.TricksSelectedNotificationText);
    f.Get("TricksPurchasePanel", p.TricksPurchasePanel);
    f.Get("TricksPurchaseCost", p.TricksPurchaseCost);
    f.Get("TricksPurchaseButton", p.TricksPurchaseButton);
    f.Get("TricksControlPanel", p.TricksControlPanel);
    f.Get("TricksControlSingleArrow", p.TricksControlSingleArrow);
    f.Get("TricksControlGrabArrow", p.TricksControlGrabArrow);
    f.Get("TricksControlSingleFinger", p.TricksControlSingleFinger);
    f.Get("TricksControlDoubleFinger", p.TricksControlDoubleFinger);
    f.Get("TricksControlGrabPanel", p.TricksControlGrabPanel);
    f.Get("TricksControlTransferPanel", p.TricksControlTransferPanel);
    f.Get("TricksControlTransferText", p.TricksControlTransferText);
    f.Get("TricksControlWallplantText", p.TricksControlWallplantText);
    f.Get("TricksControlWallpushText", p.TricksControlWallpushText);
    f.Get("TricksControlGrindManualText", p.TricksControlGrindManualText);
    f.Get("TricksControlSlideText01", p.TricksControlSlideText01);
    f.Get("TricksControlSlideText02", p.TricksControlSlideText02);
    f.Get("TricksUpgradesPanel", p.TricksUpgradesPanel);
    f.Get("TricksUpgradeCurrentLevelText", p.TricksUpgradeCurrentLevelText);
    f.Get("TricksUpgradeCurrentPointsText", p.TricksUpgradeCurrentPointsText);
    f.Get("TricksUpgradeNextPointsText", p.TricksUpgradeNextPointsText);
    f.Get("TricksUpgradePurchaseCostText", p.TricksUpgradePurchaseCostText);
    f.Get("TricksUpgradesTimeSpeedPanel", p.TricksUpgradesTimeSpeedPanel);
    f.Get("TricksUpgradesTimeTitle", p.TricksUpgradesTimeTitle);
    f.Get("TricksUpgradesSpeedTitle", p.TricksUpgradesSpeedTitle);
    f.Get("TricksUpgradeCurrentTimeSpeedText", p.TricksUpgradeCurrentTimeSpeedText);
    f.Get("TricksUpgradesCurrentTimeSeconds", p.TricksUpgradesCurrentTimeSeconds);
    f.Get("TricksUpgradesCurrentSpeedRpm", p.TricksUpgradesCurrentSpeedRpm);
    f.Get("TricksUpgradeNextTimeSpeedText", p.TricksUpgradeNextTimeSpeedText);
    f.Get("TricksUpgradesNextTimeSeconds", p.TricksUpgradesNextTimeSeconds);
    f.Get("TricksUpgradesNextSpeedRpm", p.TricksUpgradesNextSpeedRpm);
    f.Get("TricksUpgradesUpgradePanelLocked", p.TricksUpgradesUpgradePanelLocked);
    f.Get("TricksUpgradesUpgradeButton", p.TricksUpgradesUpgradeButton);
    f.Get("TricksUpgradesUpgradeFx", p.TricksUpgradesUpgradeFx);
}

}  // namespace

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuShop>("CMenuShop", ReadShop);
    registry.Register<CMenuShopOutfitsItem>(
        "CMenuShopOutfitsItem", [](CMenuShopOutfitsItem& b, engine::Fields& f) {
            f.Require("NameText", b.NameText);
            f.Get("ClassBand", b.ClassBand);
            f.Get("SponsorText", b.SponsorText);
            f.Get("ClassSponsor", b.ClassSponsor);
            f.Get("ClassCommon", b.ClassCommon);
            f.Get("ClassRare", b.ClassRare);
            f.Get("ClassEpic", b.ClassEpic);
            f.Get("Swatch", b.Swatch);
            f.Require("ItemNotification", b.ItemNotification);
            f.Require("ItemNotificationText", b.ItemNotificationText);
            f.Require("PurchasePanel", b.PurchasePanel);
            f.Get("PurchaseFx", b.PurchaseFx);
        });
    registry.Register<CMenuShopTricksItem>(
        "CMenuShopTricksItem", [](CMenuShopTricksItem& b, engine::Fields& f) {
            f.Require("NameText", b.NameText);
            f.Get("LevelPips", b.LevelPips);
            f.Get("LevelUpPanel", b.LevelUpPanel);
            f.Get("LevelUpFx", b.LevelUpFx);
            f.Require("PurchasePanel", b.PurchasePanel);
            f.Get("PurchaseFx", b.PurchaseFx);
            f.Require("TrickNotification", b.TrickNotification);
            f.Require("TrickNotificationText", b.TrickNotificationText);
        });
    registry.Register<CMenuIapDetail>("CMenuIapDetail", [](CMenuIapDetail& p, engine::Fields& f) {
        f.Require("TitleText", p.TitleText);
        f.Require("CratePackCommonIcon", p.CratePackCommonIcon);
        f.Require("CratePackRareIcon", p.CratePackRareIcon);
        f.Require("CratePackEpicIcon", p.CratePackEpicIcon);
        f.Get("CoinIcon", p.CoinIcon);
        f.Get("GemIcon", p.GemIcon);
        f.Get("DrinkIcon", p.DrinkIcon);
        f.Require("CratesIcon", p.CratesIcon);
        f.Require("AmountText", p.AmountText);
        f.Require("DescriptionText01", p.DescriptionText01);
        f.Require("DescriptionText02", p.DescriptionText02);
        f.Get("DescriptionText03", p.DescriptionText03);
        f.Require("GemCostPanel", p.GemCostPanel);
        f.Require("GemCostText", p.GemCostText);
        f.Require("PurchaseButton", p.PurchaseButton);
        f.Require("HideButton", p.HideButton);
    });
    registry.Register<CCasManager>(
        "CCasManager", {
                           {"skateshopCasModel", &CCasManager::skateshopCasModel},
                           {"SkaterSkateshopPrefab", &CCasManager::SkaterSkateshopPrefab},
                           {"SkaterRagdollPrefab", &CCasManager::SkaterRagdollPrefab},
                           {"PedestrianPrefab", &CCasManager::PedestrianPrefab},
                           {"BirdPrefab", &CCasManager::BirdPrefab},
                       });
    registry.Register<CCasModel>(
        "CCasModel", {
                         {"BlobShadow", &CCasModel::BlobShadow},
                         {"SkaterAnimator", &CCasModel::SkaterAnimator},
                         {"BoardAnimator", &CCasModel::BoardAnimator},
                         {"SkaterRoot", &CCasModel::SkaterRoot},
                         {"BoardRoot", &CCasModel::BoardRoot},
                         {"SkaterPrefab", &CCasModel::SkaterPrefab},
                         {"SkaterAnimatorController", &CCasModel::SkaterAnimatorController},
                         {"BoardPrefab", &CCasModel::BoardPrefab},
                         {"BoardAnimatorController", &CCasModel::BoardAnimatorController},
                     });
}

}  // namespace zandrel
