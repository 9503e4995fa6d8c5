#include "screens/ScreensComponents.h"

#include <iterator>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuColorProfiles.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuCrateObject.h"
#include "screens/CMenuCrateReveal.h"
#include "screens/CMenuCrateReward.h"
#include "screens/CMenuCrateRewards.h"
#include "screens/CMenuDailyChallenge.h"
#include "screens/CMenuDev.h"
#include "screens/CMenuEntryCareerCameras.h"
#include "screens/CMenuEntryLoading.h"
#include "screens/CMenuEntrySpot.h"
#include "screens/CMenuEntrySpotItemButton.h"
#include "screens/CMenuEntryUpsell.h"
#include "screens/CMenuEntryUpsellItemButton.h"
#include "screens/CMenuIapDetail.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuSettings.h"
#include "screens/CMenuShop.h"
#include "screens/CMenuShopOutfitsItem.h"
#include "screens/CMenuShopTricksItem.h"
#include "screens/VantorCrossPromo.h"
#include "screens/VantorCrossPromo_FullScreenPromo.h"
#include "screens/VantorCrossPromo_Main.h"
#include "screens/VantorCrossPromo_MoreGames.h"
#include "screens/VantorCrossPromo_Single.h"
#include "ui/UIPopScale.h"

namespace zandrel {

static void RegisterCrossPromoScreens(engine::ComponentRegistry& registry) {
    registry.Register<VantorCrossPromo_FullScreenPromo>(
        "VantorCrossPromo_FullScreenPromo",
        [](VantorCrossPromo_FullScreenPromo& s, engine::Fields& f) {
            f.Get("largeImage", s.largeImage);
            f.Get("iconImage", s.iconImage);
            f.Get("appName", s.appName);
            f.Get("playButton", s.playButton);
            f.Get("closeButton", s.closeButton);
        });
    registry.Register<VantorCrossPromo_MoreGames>(
        "VantorCrossPromo_MoreGames", [](VantorCrossPromo_MoreGames& s, engine::Fields& f) {
            f.Get("rowTemplate", s.rowTemplate);
            f.Require("content", s.content);
            f.Get("closeButton", s.closeButton);
            f.Get("rowHeight", s.rowHeight);
        });
    registry.Register<VantorCrossPromo_Single>("VantorCrossPromo_Single",
                                               [](VantorCrossPromo_Single& s, engine::Fields& f) {
                                                   f.Require("card", s.card);
                                                   f.Get("closeButton", s.closeButton);
                                               });
    registry.Register<VantorCrossPromo_Main>("VantorCrossPromo_Main",
                                             [](VantorCrossPromo_Main& s, engine::Fields& f) {
                                                 f.Get("tileTemplate", s.tileTemplate);
                                                 f.Require("content", s.content);
                                                 f.Get("moreGamesButton", s.moreGamesButton);
                                                 f.Get("closeButton", s.closeButton);
                                                 f.Get("maxTiles", s.maxTiles);
                                             });
}

static void RegisterCrateCard(engine::ComponentRegistry& registry) {
    registry.Register<CMenuCrateReward>(
        "CMenuCrateReward", [](CMenuCrateReward& c, engine::Fields& f) {
            f.Get("ButtonPanel", c.ButtonPanel);
            f.Get("ButtonPop", c.ButtonPop);
            for (auto [key, part] : {std::pair{"fxCoin", &c.fxCoin},
                                     {"fxDrink", &c.fxDrink},
                                     {"fxGem", &c.fxGem},
                                     {"fxClothingCommon", &c.fxClothingCommon},
                                     {"fxClothingRare", &c.fxClothingRare},
                                     {"fxClothingEpic", &c.fxClothingEpic},
                                     {"fxTrickUnlock", &c.fxTrickUnlock},
                                     {"fxTrickUpgrade", &c.fxTrickUpgrade},
                                     {"fxPerkUpgrade", &c.fxPerkUpgrade},
                                     {"fxCrateCommon", &c.fxCrateCommon},
                                     {"fxCrateRare", &c.fxCrateRare},
                                     {"fxCrateEpic", &c.fxCrateEpic},
                                     {"RewardCoin", &c.RewardCoin},
                                     {"RewardCoinLarge", &c.RewardCoinLarge},
                                     {"RewardDrink", &c.RewardDrink},
                                     {"RewardDrinkLarge", &c.RewardDrinkLarge},
                                     {"RewardGemPortion", &c.RewardGemPortion},
                                     {"RewardCoinPalletPortion", &c.RewardCoinPalletPortion},
                                     {"RewardDrinkPalletPortion", &c.RewardDrinkPalletPortion},
                                     {"RewardSpecial", &c.RewardSpecial},
                                     {"RewardCrateEpic", &c.RewardCrateEpic},
                                     {"RewardCrateRare", &c.RewardCrateRare},
                                     {"RewardCrateCommon", &c.RewardCrateCommon},
                                     {"CoinLargeCommon", &c.CoinLargeCommon},
                                     {"CoinLargeRare", &c.CoinLargeRare},
                                     {"CoinLargeEpic", &c.CoinLargeEpic},
                                     {"DrinkLargeCommon", &c.DrinkLargeCommon},
                                     {"DrinkLargeRare", &c.DrinkLargeRare},
                                     {"DrinkLargeEpic", &c.DrinkLargeEpic},
                                     {"SkaterItemUpgrade", &c.SkaterItemUpgrade}}) {
                f.Get(key, *part);
            }
            for (auto [key, text] : {std::pair{"CoinText", &c.CoinText},
                                     {"CoinLargeText", &c.CoinLargeText},
                                     {"DrinkText", &c.DrinkText},
                                     {"DrinkLargeText", &c.DrinkLargeText},
                                     {"GemPortionText", &c.GemPortionText},
                                     {"CoinPalletPortionText", &c.CoinPalletPortionText},
                                     {"DrinkPalletPortionText", &c.DrinkPalletPortionText},
                                     {"SpecialText", &c.SpecialText},
                                     {"TypeText", &c.TypeText},
                                     {"LevelText", &c.LevelText},
                                     {"CrateEpicText", &c.CrateEpicText},
                                     {"CrateRareText", &c.CrateRareText},
                                     {"CrateCommonText", &c.CrateCommonText}}) {
                f.Get(key, *text);
            }
            for (auto [key, image] : {std::pair{"GemPortionImage", &c.GemPortionImage},
                                      {"CoinPalletPortionImage", &c.CoinPalletPortionImage},
                                      {"DrinkPalletPortionImage", &c.DrinkPalletPortionImage},
                                      {"SpecialClassBand", &c.SpecialClassBand},
                                      {"SkaterItemSwatch", &c.SkaterItemSwatch}}) {
                f.Get(key, *image);
            }
            f.Get("SpecialClassCommon", c.SpecialClassCommon);
            f.Get("SpecialClassRare", c.SpecialClassRare);
            f.Get("SpecialClassEpic", c.SpecialClassEpic);
            for (std::size_t i = 0; i < c.Icons.size(); ++i)
                f.Get(CMenuCrateReward::IconFields[i], c.Icons[i]);
        });
}

static void RegisterCrateScreens(engine::ComponentRegistry& registry) {
    registry.Register<CMenuCrate>("CMenuCrate", [](CMenuCrate& c, engine::Fields& f) {
        f.Get("CanvasCrate", c.CanvasCrate);
        f.Get("xFormCrateMain", c.xFormCrateMain);
        f.Get("pfbCrateMain", c.pfbCrateMain);
        f.Get("xFormCrateRewards", c.xFormCrateRewards);
        f.Get("pfbCrateRewards", c.pfbCrateRewards);
        f.Get("xFormCrateReveal", c.xFormCrateReveal);
        f.Get("pfbCrateReveal", c.pfbCrateReveal);
    });
    registry.Register<CMenuCrateMain>("CMenuCrateMain", [](CMenuCrateMain& p, engine::Fields& f) {
        f.Get("OpenTweenDuration", p.OpenTweenDuration);
        f.Get("RevealButton", p.RevealButton);
        f.Get("CrateRewardsButton", p.CrateRewardsButton);
        f.Get("CrateTypePanel", p.CrateTypePanel);
        f.Get("CrateTypeText", p.CrateTypeText);
        f.Get("CrateInstruction", p.CrateInstruction);
        f.Get("CrateTypeIcons", p.CrateTypeIcons);
        f.Get("CrateTypeAmountTexts", p.CrateTypeAmountTexts);
    });
    registry.Register<CMenuCrateRewards>("CMenuCrateRewards",
                                         [](CMenuCrateRewards& p, engine::Fields& f) {
                                             f.Get("includeBackdrop", p.page.IncludeBackdrop);
                                             f.Get("CommonCrateImage", p.CommonCrateImage);
                                             f.Get("RareCrateImage", p.RareCrateImage);
                                             f.Get("EpicCrateImage", p.EpicCrateImage);
                                         });
    registry.Register<CMenuCrateReveal>("CMenuCrateReveal",
                                        [](CMenuCrateReveal& p, engine::Fields& f) {
                                            f.Get("OpenTweenDuration", p.OpenTweenDuration);
                                            f.Get("CrateTypePanel", p.CrateTypePanel);
                                            f.Get("CrateTypeIcons", p.CrateTypeIcons);
                                            f.Get("CrateTypeAmountTexts", p.CrateTypeAmountTexts);
                                            f.Get("pfbCrateReward", p.pfbCrateReward);
                                            f.Get("CrateTypeText", p.CrateTypeText);
                                            f.Get("TakeButton", p.TakeButton);
                                            f.Get("CommonCratePanel", p.CommonCratePanel);
                                            f.Get("RareCratePanel", p.RareCratePanel);
                                            f.Get("EpicCratePanel", p.EpicCratePanel);
                                            f.Get("CommonRewardNode01", p.CommonRewardNode01);
                                            f.Get("RareRewardNode01", p.RareRewardNode01);
                                            f.Get("RareRewardNode02", p.RareRewardNode02);
                                            f.Get("EpicRewardNode01", p.EpicRewardNode01);
                                            f.Get("EpicRewardNode02", p.EpicRewardNode02);
                                            f.Get("EpicRewardNode03", p.EpicRewardNode03);
                                        });
    registry.Register<CMenuCrateObject>("CMenuCrateObject",
                                        [](CMenuCrateObject& o, engine::Fields& f) {
                                            f.Get("Top", o.Top);
                                            f.Get("Bottom", o.Bottom);
                                            f.Get("Left", o.Left);
                                            f.Get("Right", o.Right);
                                            f.Get("Main", o.Main);
                                        });
    RegisterCrateCard(registry);
}

static void ReadShop(CMenuShop& p, engine::Fields& f) {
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

// The shop and its item rows and purchase detail.
static void RegisterShopScreens(engine::ComponentRegistry& registry) {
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
}

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuSettings>("CMenuSettings", [](CMenuSettings& s, engine::Fields& f) {
        f.Get("IncludeBackdrop", s.page.IncludeBackdrop);
        f.Require("musicToggle", s.musicToggle);
        f.Require("sfxToggle", s.sfxToggle);
        f.Require("ambienceToggle", s.ambienceToggle);
        f.Get("devToggle", s.devToggle);
        f.Get("LanguageToggles", s.LanguageToggles);
        f.Get("QualityButtons", s.QualityButtons);
        f.Require("pedsToggle", s.pedsToggle);
        f.Require("propsToggle", s.propsToggle);
        f.Require("vehiclesToggle", s.vehiclesToggle);
        f.Require("shadowsToggle", s.shadowsToggle);
        f.Require("SponsorsCreditsPanel", s.SponsorsCreditsPanel);
        f.Get("CreditsPanel", s.CreditsPanel);
        f.Get("SponsorsPanel", s.SponsorsPanel);
        f.Get("CreditsButton", s.CreditsButton);
        f.Get("SponsorsButton", s.SponsorsButton);
        f.Get("CloseSponsorsCreditsButton", s.CloseSponsorsCreditsButton);
        f.Get("SponsorButtons", s.SponsorButtons);
        f.Get("BecomeASponsorButton", s.BecomeASponsorButton);
        f.Get("MusicLicenseButton", s.MusicLicenseButton);
        f.Get("PrivacyPolicyButton", s.PrivacyPolicyButton);
        f.Get("TermsOfServiceButton", s.TermsOfServiceButton);
        f.Get("YouTubeButton", s.YouTubeButton);
        f.Get("FacebookButton", s.FacebookButton);
        f.Get("TwitterButton", s.TwitterButton);
        f.Get("DiscordButton", s.DiscordButton);
        f.Get("InstagramButton", s.InstagramButton);
        f.Get("ZandrelButton", s.ZandrelButton);
        f.Get("MoreGamesButton", s.MoreGamesButton);
    });
    registry.Register<CMenuMain>("CMenuMain", [](CMenuMain& p, engine::Fields& f) {
        f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
        f.Get("MoreGamesNotifyObject", p.MoreGamesNotifyObject);
        f.Get("SocialLeaderboardNameTexts", p.SocialLeaderboardNameTexts);
        f.Get("SocialLeaderboardScoreTexts", p.SocialLeaderboardScoreTexts);
        f.Get("SocialLeaderboardIndicators", p.SocialLeaderboardIndicators);
        f.Get("RewardPanel", p.RewardPanel);
        f.Get("RewardReturnText", p.RewardReturnText);
        f.Get("RewardUpdateText", p.RewardUpdateText);
        f.Get("RewardItemText", p.RewardItemText);
        f.Get("RewardCratesCommon", p.RewardCratesCommon);
        f.Get("RewardCratesRare", p.RewardCratesRare);
        f.Get("RewardCratesEpic", p.RewardCratesEpic);
        f.Get("DCDayPanel", p.DCDayPanel);
        f.Get("DCDaySoon", p.DCDaySoon);
        f.Get("DCDayToday", p.DCDayToday);
        f.Get("PracticeButtonCostPanel", p.PracticeButtonCostPanel);
        f.Get("PracticeButtonFreePanel", p.PracticeButtonFreePanel);
        f.Get("CareerButtonTrainingPrompt", p.CareerButtonTrainingPrompt);
        f.Get("CareerButtonProgressCheck", p.CareerButtonProgressCheck);
        f.Get("CareerButtonProgressText", p.CareerButtonProgressText);
        f.Get("CareerButtonProgressionText", p.CareerButtonProgressionText);
        f.Get("EndlessButtonProgressionText", p.EndlessButtonProgressionText);
        f.Get("EndlessButtonProgressText", p.EndlessButtonProgressText);
        f.Get("CrateButton", p.CrateButton);
        // The six notices in crate-type order, packs first.
        static constexpr const char* kNotices[] = {
            "CrateNotificationPackEpic", "CrateNotificationPackRare", "CrateNotificationPackCommon",
            "CrateNotificationEpic",     "CrateNotificationRare",     "CrateNotificationCommon"};
        // References resolve once the tree is built: into storage that stays put.
        p.CrateNotifications.assign(std::size(kNotices), {});
        for (std::size_t i = 0; i < std::size(kNotices); ++i)
            f.Get(kNotices[i], p.CrateNotifications[i]);
        f.Get("CrateNotificationText", p.CrateNotificationText);
        f.Get("CrateAdButton", p.CrateAdButton);
        f.Get("DailyChallengeNode", p.DailyChallengeNode);
        f.Get("DailyChallengeProgressPrefab", p.DailyChallengeProgressPrefab);
        f.Get("DailyChallengeTimerAmount", p.DailyChallengeTimerAmount);
        f.Get("ShopNotification", p.ShopNotification);
        f.Get("ShopNotificationText", p.ShopNotificationText);
        f.Get("MotdPanel", p.MotdPanel);
        f.Get("BuildVersion", p.BuildVersion);
        f.Get("OverallHighComboText", p.OverallHighComboText);
        for (const char* name :
             {"btnCareer",    "btnEndless",       "btnPracticeMode", "btnShop",
              "btnSkater",    "btnCrates",        "btnAdCrate",      "btnDaily",
              "btnRecords",   "btnLeaderboards",  "btnControls",     "btnOpenMotd",
              "btnCloseMotd", "btnFeedback",      "btnYouTube",      "btnFacebook",
              "btnTwitter",   "btnDiscord",       "btnInstagram",    "btnZandrel",
              "btnMoreGames", "btnShowOfferWall", "btnCloseReward"}) {
            f.Get(name, p.buttons[name]);
        }
    });
    registry.Register<CMenuAd>("CMenuAd", [](CMenuAd& a, engine::Fields& f) {
        f.Require("PreAdPanel", a.PreAdPanel);
        f.Get("PreAdBootText", a.PreAdBootText);
        f.Require("PreAdContinueText", a.PreAdContinueText);
        f.Get("PreAdRewardsText", a.PreAdRewardsText);
        f.Require("PreAdContinueRewardPanel", a.PreAdContinueRewardPanel);
        f.Get("PreAdContinuAdRewardIcons", a.PreAdContinuAdRewardIcons);
        f.Require("TipsPanel", a.TipsPanel);
        f.Require("TipText", a.TipText);
        f.Require("TipCloseButton", a.TipCloseButton);
        f.Require("ReviewPanel", a.ReviewPanel);
        f.Require("ReviewButton", a.ReviewButton);
        f.Require("SurveyButton", a.SurveyButton);
        f.Require("ReviewCloseButton", a.ReviewCloseButton);
        f.Require("OurAdPanel", a.OurAdPanel);
        f.Require("OurAdSponsorAd", a.OurAdSponsorAd);
        f.Require("OurAdSkipButton", a.OurAdSkipButton);
        f.Require("OurAdSponsorAdSkipButton", a.OurAdSponsorAdSkipButton);
        f.Require("OurAdSkipText", a.OurAdSkipText);
        f.Require("OurAdNoCloudSavePanel", a.OurAdNoCloudSavePanel);
        f.Get("videoTimeoutSeconds", a.videoTimeoutSeconds);
        f.Get("closeGraceSeconds", a.closeGraceSeconds);
    });
    registry.Register<CMenuControls>("CMenuControls", [](CMenuControls& c, engine::Fields& f) {
        f.Get("IncludeBackdrop", c.page.IncludeBackdrop);
        static constexpr const char* kGroups[CMenuControls::kCategories][4] = {
            {"KicktricksButton", "KicktricksPanel", "KicktrickLocks", "KicktrickTexts"},
            {"GrabsButton", "GrabsPanel", "GrabsLocks", "GrabsTexts"},
            {"GrindsButton", "GrindsPanel", "GrindsLocks", "GrindsTexts"},
            {"SlidesButton", "SlidesPanel", "SlidesLocks", "SlidesTexts"},
            {"FlipsButton", "FlipsPanel", "FlipsLocks", "FlipsTexts"},
        };
        for (int i = 0; i < CMenuControls::kCategories; ++i) {
            CMenuControls::Category& group = c.categories[i];
            f.Require(kGroups[i][0], group.button);
            f.Require(kGroups[i][1], group.panel);
            f.Get(kGroups[i][2], group.locks);
            f.Get(kGroups[i][3], group.texts);
        }
        f.Require("CloseButton", c.CloseButton);
        f.Get("KeysText", c.KeysText);
    });
    registry.Register<CMenuDailyChallenge>(
        "CMenuDailyChallenge", [](CMenuDailyChallenge& d, engine::Fields& f) {
            f.Get("IncludeBackdrop", d.page.IncludeBackdrop);
            f.Require("ChallengeCompletePanel", d.ChallengeCompletePanel);
            f.Require("TimerPanel", d.TimerPanel);
            f.Require("TimerHeaderWait", d.TimerHeaderWait);
            f.Require("TimerHeaderCollect", d.TimerHeaderCollect);
            f.Require("TimerTimePrefix", d.TimerTimePrefix);
            f.Require("TimerTimeAmount", d.TimerTimeAmount);
            f.Get("DayPanels", d.DayPanels);
            f.Get("DayPanelTitles", d.DayPanelTitles);
            f.Get("DayPanelAmounts", d.DayPanelAmounts);
            f.Get("DayPanelBgs", d.DayPanelBgs);
            f.Get("DayPanelBgTodays", d.DayPanelBgTodays);
            f.Get("DayPanelCompletedBanners", d.DayPanelCompletedBanners);
            f.Get("DayPanelTakeFx", d.DayPanelTakeFx);
            f.Require("DailyChallengeNode", d.DailyChallengeNode);
            f.Get("pfbLetters", d.pfbLetters);
            f.Get("ShopButton", d.ShopButton);
        });
    registry.Register<CMenuEntryCareerCameras>("CMenuEntryCareerCameras",
                                               [](CMenuEntryCareerCameras& p, engine::Fields& f) {
                                                   f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
                                                   f.Get("SessionPanel", p.SessionPanel);
                                                   f.Get("ShotPanel", p.ShotPanel);
                                                   f.Get("ShotText", p.ShotText);
                                                   f.Get("SkipPanel", p.SkipPanel);
                                                   f.Get("NextButton", p.NextButton);
                                               });
    registry.Register<CMenuEntryLoading>(
        "CMenuEntryLoading", [](CMenuEntryLoading& p, engine::Fields& f) {
            f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
            f.Get("LoadingImage", p.LoadingImage);
            f.Get("LoadingText", p.LoadingText);
            f.Get("LocationText", p.LocationText);
            f.Get("TipText", p.TipText);
            f.Get("SessionPanel", p.SessionPanel);
            f.Get("SessionTipText", p.SessionTipText);
            f.Get("DCDayPanel", p.DCDayPanel);
            f.Get("DCDaySoon", p.DCDaySoon);
            f.Get("DCDayToday", p.DCDayToday);
            f.Get("RecordsPanel", p.RecordsPanel);
            f.Get("HighScore", p.HighScore);
            f.Get("HighCombo", p.HighCombo);
            f.Get("RecordsDistancePanel", p.RecordsDistancePanel);
            f.Get("HighDistance", p.HighDistance);
            f.Get("SocialLeaderboardNameTexts", p.SocialLeaderboardNameTexts);
            f.Get("SocialLeaderboardScoreTexts", p.SocialLeaderboardScoreTexts);
            f.Get("SocialLeaderboardIndicators", p.SocialLeaderboardIndicators);
        });
    registry.Register<CMenuEntrySpot>("CMenuEntrySpot", [](CMenuEntrySpot& p, engine::Fields& f) {
        f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
        f.Get("SelectedCitySprite", p.SelectedCitySprite);
        f.Get("UnselectedCitySprite", p.UnselectedCitySprite);
        f.Get("FinishLineSprite", p.FinishLineSprite);
        f.Get("SessionSprite", p.SessionSprite);
        f.Get("pfbSpotButton", p.pfbSpotButton);
        f.Get("CityButtonImages", p.CityButtonImages);
        f.Get("CityButtonTexts", p.CityButtonTexts);
        f.Get("CityButtonLocks", p.CityButtonLocks);
        f.Get("CityButtonChecksPanels", p.CityButtonChecksPanels);
        f.Get("CityButtonChecksTexts", p.CityButtonChecksTexts);
        f.Get("CityMenus", p.CityMenus);
        f.Get("CityContentPanels", p.CityContentPanels);
    });
    registry.Register<CMenuEntrySpotItemButton>(
        "CMenuEntrySpotItemButton", [](CMenuEntrySpotItemButton& b, engine::Fields& f) {
            f.Get("SelectedPanel", b.SelectedPanel);
            f.Get("TrainingSelectedPanel", b.TrainingSelectedPanel);
            f.Get("NameText", b.NameText);
            f.Get("LevelType", b.LevelType);
            f.Get("SessionPanel", b.SessionPanel);
            f.Get("SessionText", b.SessionText);
            f.Get("SelectButton", b.SelectButton);
            f.Get("LockedPanel", b.LockedPanel);
            f.Get("ChecksRequiredPanel", b.ChecksRequiredPanel);
            f.Get("ChecksRequiredText", b.ChecksRequiredText);
            f.Get("PurchaseButton", b.PurchaseButton);
            f.Get("PurchaseCostText", b.PurchaseCostText);
            f.Get("SpotPanel", b.SpotPanel);
            f.Get("GoalsPanel", b.GoalsPanel);
            f.Get("GoalTier01", b.GoalTier01);
            f.Get("GoalTier02", b.GoalTier02);
            f.Get("GoalTier03", b.GoalTier03);
            f.Get("RewardPanel", b.RewardPanel);
            f.Get("RewardLockedPanel", b.RewardLockedPanel);
            f.Get("RewardNameText", b.RewardNameText);
            f.Get("RewardPurchaseButton", b.RewardPurchaseButton);
            f.Get("RewardPurchaseCostText", b.RewardPurchaseCostText);
            f.Get("BeatenPanel", b.BeatenPanel);
            f.Get("RecordScoreText", b.RecordScoreText);
            f.Get("RecordComboText", b.RecordComboText);
            f.Get("TrainingPanel", b.TrainingPanel);
            f.Get("TrainingCheckMark", b.TrainingCheckMark);
            f.Get("PurchaseSpotFx", b.PurchaseSpotFx);
            f.Get("PurchaseRewardFx", b.PurchaseRewardFx);
        });
    registry.Register<CMenuEntryUpsell>(
        "CMenuEntryUpsell", [](CMenuEntryUpsell& p, engine::Fields& f) {
            f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
            f.Get("CareerPerksHeader", p.CareerPerksHeader);
            f.Get("PermanentPerksPanel", p.PermanentPerksPanel);
            f.Get("PermanentPerkFx", p.PermanentPerkFx);
            f.Get("PermanentPerkPops", p.PermanentPerkPops);
            f.Get("PermanentPerkBgs", p.PermanentPerkBgs);
            f.Get("PermanentPerkBgSelected", p.PermanentPerkBgSelected);
            f.Get("PermanentPerkBgUnselected", p.PermanentPerkBgUnselected);
            f.Get("PermanentPerkPurchaseButtons", p.PermanentPerkPurchaseButtons);
            f.Get("PermanentPerkPurchasedPanels", p.PermanentPerkPurchasedPanels);
            f.Get("PermanentPerkUseCosts", p.PermanentPerkUseCosts);
            f.Require("perksPanel", p.perksPanel);
            f.Get("perkPrefab", p.perkPrefab);
            f.Get("displayPerkDelay", p.displayPerkDelay);
            f.Get("autoContinueDelay", p.autoContinueDelay);
        });
    registry.Register<CMenuEntryUpsellItemButton>(
        "CMenuEntryUpsellItemButton", [](CMenuEntryUpsellItemButton& b, engine::Fields& f) {
            f.Get("PerkIcon", b.PerkIcon);
            f.Require("PerkText", b.PerkText);
            f.Get("PerkCost", b.PerkCost);
            f.Get("PerkLevel", b.PerkLevel);
            f.Require("PurchaseButton", b.PurchaseButton);
            f.Get("CostPanel", b.CostPanel);
            f.Get("PurchasedPanel", b.PurchasedPanel);
            f.Get("AppearFx", b.AppearFx);
            f.Get("BuyFx", b.BuyFx);
        });
    RegisterCrateScreens(registry);
    registry.Register<CMenuRecords>("CMenuRecords", [](CMenuRecords& r, engine::Fields& f) {
        f.Get("IncludeBackdrop", r.page.IncludeBackdrop);
        f.Get("panelOverall", r.panelOverall);
        f.Get("panelAchievements", r.panelAchievements);
        f.Get("panelLeaderboards", r.panelLeaderboards);
        f.Get("panelGaps", r.panelGaps);
        f.Get("buttonOverall", r.buttonOverall);
        f.Get("buttonAchievements", r.buttonAchievements);
        f.Get("buttonLeaderboards", r.buttonLeaderboards);
        f.Get("buttonGaps", r.buttonGaps);
        f.Get("tabSelected", r.tabSelected);
        f.Get("tabUnselected", r.tabUnselected);
        f.Get("tabSelectedColor", r.tabSelectedColor);
        f.Get("tabUnselectedColor", r.tabUnselectedColor);
        f.Get("PipEmpty", r.PipEmpty);
        f.Get("PipFull", r.PipFull);
        f.Get("CareerText", r.CareerText);
        f.Get("CareerPipImages", r.CareerPipImages);
        f.Get("CareerGoalsText", r.CareerGoalsText);
        f.Get("CareerScoreText", r.CareerScoreText);
        f.Get("CareerComboText", r.CareerComboText);
        f.Get("EndlessText", r.EndlessText);
        f.Get("EndlessPipImages", r.EndlessPipImages);
        f.Get("EndlessGoalsText", r.EndlessGoalsText);
        f.Get("EndlessScoreText", r.EndlessScoreText);
        f.Get("EndlessComboText", r.EndlessComboText);
        f.Get("EndlessDistanceText", r.EndlessDistanceText);
        f.Get("TricksText", r.TricksText);
        f.Get("TricksPipImages", r.TricksPipImages);
        f.Get("TricksProgressText", r.TricksProgressText);
        f.Get("PerksText", r.PerksText);
        f.Get("PerksPipImages", r.PerksPipImages);
        f.Get("PerksProgressText", r.PerksProgressText);
        f.Get("GearText", r.GearText);
        f.Get("GearPipImages", r.GearPipImages);
        f.Get("GearProgressText", r.GearProgressText);
        f.Get("GapsText", r.GapsText);
        f.Get("GapsPipImages", r.GapsPipImages);
        f.Get("GapsProgressText", r.GapsProgressText);
        // The achievement rows' label and pips node, by CAchievement::eType.
        static constexpr const char* kRows[] = {"Goals",
                                                "DailyChallenge",
                                                "GapsAchievement",
                                                "RampsSmashed",
                                                "CamerasSmashed",
                                                "DonutsSmashed",
                                                "GratesSmashed",
                                                "PedestriansStoked",
                                                "BirdsStartled",
                                                "Ollies",
                                                "Wallplants",
                                                "VertAirs",
                                                "Transfers",
                                                "Spins",
                                                "Flips",
                                                "Rolls",
                                                "Fliptricks",
                                                "Manuals",
                                                "ManualDistance",
                                                "NoseManuals",
                                                "NoseManualDistance",
                                                "Grinds",
                                                "GrindDistance",
                                                "Slides",
                                                "SlideDistance",
                                                "Grabs",
                                                "Bails",
                                                "EpicCrates",
                                                "RareCrates",
                                                "CommonCrates",
                                                "Drinks",
                                                "Coins"};
        static_assert(std::size(kRows) == CAchievement::NUM_ACHIEVEMENTS);
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            f.Get(std::string(kRows[i]) + "Text", r.achievementTexts[i]);
            f.Get(std::string(kRows[i]) + "Progress", r.achievementProgress[i]);
        }
        f.Get("SocialLeaderboardPlayerNameText", r.SocialLeaderboardPlayerNameText);
        f.Get("SocialLeaderboardPlayerScoreText", r.SocialLeaderboardPlayerScoreText);
        f.Get("SocialLeaderboardNameTexts", r.SocialLeaderboardNameTexts);
        f.Get("SocialLeaderboardScoreTexts", r.SocialLeaderboardScoreTexts);
        f.Get("SocialLeaderboardIndicators", r.SocialLeaderboardIndicators);
        f.Get("LeaderboardIdButtonImages", r.LeaderboardIdButtonImages);
        f.Get("LeaderboardTimespanButtonImages", r.LeaderboardTimespanButtonImages);
        f.Get("LeaderboardTimespanButtons", r.LeaderboardTimespanButtons);
        f.Get("LeaderboardButtonSelectedColor", r.LeaderboardButtonSelectedColor);
        f.Get("LeaderboardButtonUnselectedColor", r.LeaderboardButtonUnselectedColor);
        f.Get("pfbRecordsItemGap", r.pfbRecordsItemGap);
        f.Get("GapsContent", r.GapsContent);
        for (const char* name :
             {"btnOverall", "btnAchievements", "btnLeaderboards", "btnGaps",
              "btnSocialLeaderboards", "btnSocialAchievements", "btnSortGapsDescending",
              "btnSortGapsAscending", "btnLeaderboardId0", "btnLeaderboardId1", "btnLeaderboardId2",
              "btnLeaderboardId3", "btnLeaderboardTimeSpan0", "btnLeaderboardTimeSpan1",
              "btnLeaderboardTimeSpan2"})
            f.Get(name, r.buttons[name]);
    });
    registry.Register<CMenuRecordsItemGap>("CMenuRecordsItemGap",
                                           [](CMenuRecordsItemGap& g, engine::Fields& f) {
                                               f.Get("GapText", g.GapText);
                                               f.Get("TimesText", g.TimesText);
                                           });
    registry.Register<CMenuColorProfiles>(
        "CMenuColorProfiles",
        [](CMenuColorProfiles& c, engine::Fields& f) { f.Require("Profiles", c.Profiles); });
#ifdef ZANDREL_DEVELOPER_MENU
    registry.Register<CMenuDev>("CMenuDev", [](CMenuDev& d, engine::Fields& f) {
        f.Get("panel", d.panel);
        f.Get("openButton", d.openButton);
        for (const char* name : {"btnOpen",
                                 "btnDevAddCoins",
                                 "btnDevClearCoins",
                                 "btnDevAddDrinks",
                                 "btnDevClearDrinks",
                                 "btnDevAddTokens",
                                 "btnDevClearTokens",
                                 "btnDevDisplayOn",
                                 "btnDevDisplayOff",
                                 "btnToggleDebugMemoryDisplay",
                                 "btnDevResetPlayerPrefs",
                                 "btnEndlessUnlockCas",
                                 "btnEndlessPurchaseCas",
                                 "btnEndlessResetCas",
                                 "btnEndlessUnlockPerkUpgrades",
                                 "btnEndlessPurchasePerkUpgrades",
                                 "btnEndlessResetPerkUpgrades",
                                 "btnEndlessUnlockAll",
                                 "btnEndlessPurchaseAll",
                                 "btnEndlessResetAll",
                                 "btnEndlessUnlockTricks",
                                 "btnEndlessUnlockTrickUpgrades",
                                 "btnEndlessPurchaseTricks",
                                 "btnEndlessPurchaseTrickUpgrades",
                                 "btnEndlessResetTricks",
                                 "btnEndlessResetTrickUpgrades",
                                 "btnSetEndlessProgression50",
                                 "btnSetEndlessProgression100",
                                 "btnCareerUnlock",
                                 "btnCareerPurchase",
                                 "btnCareerBeatGoals",
                                 "btnCareerResetGoals",
                                 "btnCareerReset",
                                 "btnSetCareerProgression50",
                                 "btnSetCareerProgression100",
                                 "btnBack"})
            f.Get(name, d.buttons[name]);
    });
#else
    registry.LeaveOut("CMenuDev");
#endif
    registry.Register<VantorCrossPromo>("VantorCrossPromo",
                                        [](VantorCrossPromo& v, engine::Fields& f) {
                                            f.Get("gameId", v.gameId);
                                            f.Get("showLog", v.showLog);
                                            f.Get("testCrossPromo", v.testCrossPromo);
                                            bool disabled = false;
                                            if (f.Get("pluginDisabled", disabled))
                                                v.SetDisablePlugin(disabled);
                                            f.Get("mainScreen", v.mainScreen);
                                            f.Get("singleScreen", v.singleScreen);
                                            f.Get("moreGamesScreen", v.moreGamesScreen);
                                            f.Get("fullscreenPromo", v.fullscreenPromo);
                                            f.Get("pfbScreens", v.pfbScreens);
                                            f.Get("primary", v.primaryColor);
                                            f.Get("secondary", v.secondaryColor);
                                            f.Get("logo", v.logoColor);
                                            f.Get("text", v.textColor);
                                        });
    registry.Register<VantorCrossPromo_GetColor>(
        "VantorCrossPromo_GetColor", [](VantorCrossPromo_GetColor& c, engine::Fields& f) {
            f.Get("colorType", c.colorType);
            f.Get("image", c.image);
            f.Get("label", c.label);
        });
    RegisterShopScreens(registry);
    RegisterCrossPromoScreens(registry);
}

}  // namespace zandrel
