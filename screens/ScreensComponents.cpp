/*
 * Ties the screens' fields to the names they are filled by: for each component class it gives the
 * registry a class name and a list of keys, each paired with a member. RegisterScreensComponents
 * is the way in; it registers the menu pages itself and calls helpers for the crate, shop and
 * cross-promotion screens. Repeated keys are built from the name tables near the top, where the
 * position of a name decides which array slot it fills. The keys are plain strings, so renaming a
 * member does not rename its key.
 */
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

namespace {

// The main page's six crate notices in crate-type order, packs first.
constexpr const char* kMainCrateNotices[] = {
    "CrateNotificationPackEpic", "CrateNotificationPackRare", "CrateNotificationPackCommon",
    "CrateNotificationEpic",     "CrateNotificationRare",     "CrateNotificationCommon",
};

// The main page's buttons, by handler name.
constexpr const char* kMainButtons[] = {
    "btnCareer",    "btnEndless",       "btnPracticeMode", "btnShop",      "btnSkater",
    "btnCrates",    "btnAdCrate",       "btnDaily",        "btnRecords",   "btnLeaderboards",
    "btnControls",  "btnOpenMotd",      "btnCloseMotd",    "btnFeedback",  "btnYouTube",
    "btnFacebook",  "btnTwitter",       "btnDiscord",      "btnInstagram", "btnZandrel",
    "btnMoreGames", "btnShowOfferWall", "btnCloseReward",
};

// The records page's achievement rows (label and pips), by CAchievement::eType.
constexpr const char* kAchievementRows[] = {
    "Goals",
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
    "Coins",
};
// Only the number of names is checked here, not their order. Two swapped names would still compile
// and put one achievement's label and pips in another's row. The names also avoid clashes:
// "GapsAchievement" gives "GapsAchievementText", while a plain "Gaps" would give "GapsText", a key
// the records page already uses.
static_assert(std::size(kAchievementRows) == CAchievement::NUM_ACHIEVEMENTS);

// The records page's tab and list buttons, by handler name.
constexpr const char* kRecordsButtons[] = {
    "btnOverall",
    "btnAchievements",
    "btnLeaderboards",
    "btnGaps",
    "btnSocialLeaderboards",
    "btnSocialAchievements",
    "btnSortGapsDescending",
    "btnSortGapsAscending",
    "btnLeaderboardId0",
    "btnLeaderboardId1",
    "btnLeaderboardId2",
    "btnLeaderboardId3",
    "btnLeaderboardTimeSpan0",
    "btnLeaderboardTimeSpan1",
    "btnLeaderboardTimeSpan2",
};

#ifdef ZANDREL_DEVELOPER_MENU
// The developer page's command buttons, by handler name.
constexpr const char* kDevButtons[] = {
    "btnOpen",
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
    "btnBack",
};
#endif

// Each category's button, panel, locks and texts.
void ReadControlsCategories(CMenuControls& c, engine::Fields& f) {
    // One row for each category and one column for each part: button, panel, locks, texts. The
    // keys are written out in full because they follow no single pattern: the first row has
    // "KicktricksButton" but "KicktrickLocks", while the second keeps "Grabs" throughout. If
    // kCategories grows, a row must be added here, since a row left out would hold null names.
    static constexpr const char* kGroups[CMenuControls::kCategories][4] = {
        {"KicktricksButton", "KicktricksPanel", "KicktrickLocks", "KicktrickTexts"},
        {"GrabsButton", "GrabsPanel", "GrabsLocks", "GrabsTexts"},
        {"GrindsButton", "GrindsPanel", "GrindsLocks", "GrindsTexts"},
        {"SlidesButton", "SlidesPanel", "SlidesLocks", "SlidesTexts"},
        {"FlipsButton", "FlipsPanel", "FlipsLocks", "FlipsTexts"},
    };
    // Row i of the table fills categories[i], so the order of the rows is the order of the
    // categories on the controls page. Moving a row moves its button, panel, locks and texts
    // together.
    for (int i = 0; i < CMenuControls::kCategories; ++i) {
        CMenuControls::Category& group = c.categories[i];
        // The button and the panel go through Require and the locks and texts through Get, so a
        // category is not complete without the first two.
        f.Require(kGroups[i][0], group.button);
        f.Require(kGroups[i][1], group.panel);
        f.Get(kGroups[i][2], group.locks);
        f.Get(kGroups[i][3], group.texts);
    }
}

}  // namespace

// The four screens of the cross-promotion plugin. Their shared owner, VantorCrossPromo, is
// registered apart from them in RegisterScreensComponents, where its fields mainScreen,
// singleScreen, moreGamesScreen and fullscreenPromo are listed.
static void RegisterCrossPromoScreens(engine::ComponentRegistry& registry) {
    // None of these parts is marked required, unlike the three screens below, which each insist on
    // the part that holds their content.
    registry.Register<VantorCrossPromo_FullScreenPromo>(
        "VantorCrossPromo_FullScreenPromo",
        {
            {"largeImage", &VantorCrossPromo_FullScreenPromo::largeImage},
            {"iconImage", &VantorCrossPromo_FullScreenPromo::iconImage},
            {"appName", &VantorCrossPromo_FullScreenPromo::appName},
            {"playButton", &VantorCrossPromo_FullScreenPromo::playButton},
            {"closeButton", &VantorCrossPromo_FullScreenPromo::closeButton},
        });
    // The content part is required while the row template is not. The row height is a field too,
    // so the spacing can be set in the data without a change to the code.
    registry.Register<VantorCrossPromo_MoreGames>(
        "VantorCrossPromo_MoreGames",
        {
            {"rowTemplate", &VantorCrossPromo_MoreGames::rowTemplate},
            {"content", &VantorCrossPromo_MoreGames::content, engine::required},
            {"closeButton", &VantorCrossPromo_MoreGames::closeButton},
            {"rowHeight", &VantorCrossPromo_MoreGames::rowHeight},
        });
    // The card is the one part this screen must have; the close button may be left out.
    registry.Register<VantorCrossPromo_Single>(
        "VantorCrossPromo_Single", {
                                       {"card", &VantorCrossPromo_Single::card, engine::required},
                                       {"closeButton", &VantorCrossPromo_Single::closeButton},
                                   });
    // Laid out like the more-games list, with a template and a required content part, but with a
    // limit on the number of tiles in place of a row height.
    registry.Register<VantorCrossPromo_Main>(
        "VantorCrossPromo_Main", {
                                     {"tileTemplate", &VantorCrossPromo_Main::tileTemplate},
                                     {"content", &VantorCrossPromo_Main::content, engine::required},
                                     {"moreGamesButton", &VantorCrossPromo_Main::moreGamesButton},
                                     {"closeButton", &VantorCrossPromo_Main::closeButton},
                                     {"maxTiles", &VantorCrossPromo_Main::maxTiles},
                                 });
}

// Kept apart from RegisterCrateScreens, its only caller, because this one card has more fields
// than the other crate screens put together.
static void RegisterCrateCard(engine::ComponentRegistry& registry) {
    // One card can show any kind of reward, so it lists the parts of all kinds side by side:
    // effects, panels, texts and images. No part is marked required. Large coin and drink rewards
    // and special items come in Common, Rare and Epic versions, each with a field of its own, so a
    // new class of reward would need an entry in each of those groups. The icons come last and
    // take their keys from CMenuCrateReward::IconFields, so that list and the Icons member have to
    // be changed together, in the class itself.
    registry.Register<CMenuCrateReward>(
        "CMenuCrateReward",
        {
            {"ButtonPanel", &CMenuCrateReward::ButtonPanel},
            {"ButtonPop", &CMenuCrateReward::ButtonPop},
            {"fxCoin", &CMenuCrateReward::fxCoin},
            {"fxDrink", &CMenuCrateReward::fxDrink},
            {"fxGem", &CMenuCrateReward::fxGem},
            {"fxClothingCommon", &CMenuCrateReward::fxClothingCommon},
            {"fxClothingRare", &CMenuCrateReward::fxClothingRare},
            {"fxClothingEpic", &CMenuCrateReward::fxClothingEpic},
            {"fxTrickUnlock", &CMenuCrateReward::fxTrickUnlock},
            {"fxTrickUpgrade", &CMenuCrateReward::fxTrickUpgrade},
            {"fxPerkUpgrade", &CMenuCrateReward::fxPerkUpgrade},
            {"fxCrateCommon", &CMenuCrateReward::fxCrateCommon},
            {"fxCrateRare", &CMenuCrateReward::fxCrateRare},
            {"fxCrateEpic", &CMenuCrateReward::fxCrateEpic},
            {"RewardCoin", &CMenuCrateReward::RewardCoin},
            {"RewardCoinLarge", &CMenuCrateReward::RewardCoinLarge},
            {"RewardDrink", &CMenuCrateReward::RewardDrink},
            {"RewardDrinkLarge", &CMenuCrateReward::RewardDrinkLarge},
            {"RewardGemPortion", &CMenuCrateReward::RewardGemPortion},
            {"RewardCoinPalletPortion", &CMenuCrateReward::RewardCoinPalletPortion},
            {"RewardDrinkPalletPortion", &CMenuCrateReward::RewardDrinkPalletPortion},
            {"RewardSpecial", &CMenuCrateReward::RewardSpecial},
            {"RewardCrateEpic", &CMenuCrateReward::RewardCrateEpic},
            {"RewardCrateRare", &CMenuCrateReward::RewardCrateRare},
            {"RewardCrateCommon", &CMenuCrateReward::RewardCrateCommon},
            {"CoinLargeCommon", &CMenuCrateReward::CoinLargeCommon},
            {"CoinLargeRare", &CMenuCrateReward::CoinLargeRare},
            {"CoinLargeEpic", &CMenuCrateReward::CoinLargeEpic},
            {"DrinkLargeCommon", &CMenuCrateReward::DrinkLargeCommon},
            {"DrinkLargeRare", &CMenuCrateReward::DrinkLargeRare},
            {"DrinkLargeEpic", &CMenuCrateReward::DrinkLargeEpic},
            {"SkaterItemUpgrade", &CMenuCrateReward::SkaterItemUpgrade},
            {"CoinText", &CMenuCrateReward::CoinText},
            {"CoinLargeText", &CMenuCrateReward::CoinLargeText},
            {"DrinkText", &CMenuCrateReward::DrinkText},
            {"DrinkLargeText", &CMenuCrateReward::DrinkLargeText},
            {"GemPortionText", &CMenuCrateReward::GemPortionText},
            {"CoinPalletPortionText", &CMenuCrateReward::CoinPalletPortionText},
            {"DrinkPalletPortionText", &CMenuCrateReward::DrinkPalletPortionText},
            {"SpecialText", &CMenuCrateReward::SpecialText},
            {"TypeText", &CMenuCrateReward::TypeText},
            {"LevelText", &CMenuCrateReward::LevelText},
            {"CrateEpicText", &CMenuCrateReward::CrateEpicText},
            {"CrateRareText", &CMenuCrateReward::CrateRareText},
            {"CrateCommonText", &CMenuCrateReward::CrateCommonText},
            {"GemPortionImage", &CMenuCrateReward::GemPortionImage},
            {"CoinPalletPortionImage", &CMenuCrateReward::CoinPalletPortionImage},
            {"DrinkPalletPortionImage", &CMenuCrateReward::DrinkPalletPortionImage},
            {"SpecialClassBand", &CMenuCrateReward::SpecialClassBand},
            {"SkaterItemSwatch", &CMenuCrateReward::SkaterItemSwatch},
            {"SpecialClassCommon", &CMenuCrateReward::SpecialClassCommon},
            {"SpecialClassRare", &CMenuCrateReward::SpecialClassRare},
            {"SpecialClassEpic", &CMenuCrateReward::SpecialClassEpic},
            engine::Each(CMenuCrateReward::IconFields, &CMenuCrateReward::Icons),
        });
}

// Registers the crate page, the three screens it names, the crate object and, through
// RegisterCrateCard, the reward card.
static void RegisterCrateScreens(engine::ComponentRegistry& registry) {
    // The fields come in pairs, an xForm and a pfb for each of the three crate screens: main,
    // rewards and reveal. A fourth screen would need both halves of a new pair.
    registry.Register<CMenuCrate>("CMenuCrate",
                                  {
                                      {"CanvasCrate", &CMenuCrate::CanvasCrate},
                                      {"xFormCrateMain", &CMenuCrate::xFormCrateMain},
                                      {"pfbCrateMain", &CMenuCrate::pfbCrateMain},
                                      {"xFormCrateRewards", &CMenuCrate::xFormCrateRewards},
                                      {"pfbCrateRewards", &CMenuCrate::pfbCrateRewards},
                                      {"xFormCrateReveal", &CMenuCrate::xFormCrateReveal},
                                      {"pfbCrateReveal", &CMenuCrate::pfbCrateReveal},
                                  });
    // CrateTypeIcons and CrateTypeAmountTexts are single keys for whole groups of parts, and the
    // reveal screen uses the same two keys. The lists belong to different classes, so the shared
    // names do not collide, but a change to one does not reach the other.
    registry.Register<CMenuCrateMain>(
        "CMenuCrateMain", {
                              {"OpenTweenDuration", &CMenuCrateMain::OpenTweenDuration},
                              {"RevealButton", &CMenuCrateMain::RevealButton},
                              {"CrateRewardsButton", &CMenuCrateMain::CrateRewardsButton},
                              {"CrateTypePanel", &CMenuCrateMain::CrateTypePanel},
                              {"CrateTypeText", &CMenuCrateMain::CrateTypeText},
                              {"CrateInstruction", &CMenuCrateMain::CrateInstruction},
                              {"CrateTypeIcons", &CMenuCrateMain::CrateTypeIcons},
                              {"CrateTypeAmountTexts", &CMenuCrateMain::CrateTypeAmountTexts},
                          });
    // The key here is "includeBackdrop" with a small i, while the other pages in this file spell
    // it "IncludeBackdrop". It reaches the same CMenuPage member, but the key has to match the
    // data letter for letter, so the spelling must not be evened out on this side alone.
    registry.Register<CMenuCrateRewards>(
        "CMenuCrateRewards", {
                                 {"includeBackdrop", engine::Part(&CMenuCrateRewards::page,
                                                                  &CMenuPage::IncludeBackdrop)},
                                 {"CommonCrateImage", &CMenuCrateRewards::CommonCrateImage},
                                 {"RareCrateImage", &CMenuCrateRewards::RareCrateImage},
                                 {"EpicCrateImage", &CMenuCrateRewards::EpicCrateImage},
                             });
    // The reward nodes are separate fields and not a list: one for a common crate, two for a rare
    // one and three for an epic one. Giving a crate another reward place means a new member and a
    // new entry here. The card that fills a place is named by pfbCrateReward and registered in
    // RegisterCrateCard.
    registry.Register<CMenuCrateReveal>(
        "CMenuCrateReveal", {
                                {"OpenTweenDuration", &CMenuCrateReveal::OpenTweenDuration},
                                {"CrateTypePanel", &CMenuCrateReveal::CrateTypePanel},
                                {"CrateTypeIcons", &CMenuCrateReveal::CrateTypeIcons},
                                {"CrateTypeAmountTexts", &CMenuCrateReveal::CrateTypeAmountTexts},
                                {"pfbCrateReward", &CMenuCrateReveal::pfbCrateReward},
                                {"CrateTypeText", &CMenuCrateReveal::CrateTypeText},
                                {"TakeButton", &CMenuCrateReveal::TakeButton},
                                {"CommonCratePanel", &CMenuCrateReveal::CommonCratePanel},
                                {"RareCratePanel", &CMenuCrateReveal::RareCratePanel},
                                {"EpicCratePanel", &CMenuCrateReveal::EpicCratePanel},
                                {"CommonRewardNode01", &CMenuCrateReveal::CommonRewardNode01},
                                {"RareRewardNode01", &CMenuCrateReveal::RareRewardNode01},
                                {"RareRewardNode02", &CMenuCrateReveal::RareRewardNode02},
                                {"EpicRewardNode01", &CMenuCrateReveal::EpicRewardNode01},
                                {"EpicRewardNode02", &CMenuCrateReveal::EpicRewardNode02},
                                {"EpicRewardNode03", &CMenuCrateReveal::EpicRewardNode03},
                            });
    // The crate is listed as five separate parts, the four sides and the main one. None is marked
    // required.
    registry.Register<CMenuCrateObject>("CMenuCrateObject",
                                        {
                                            {"Top", &CMenuCrateObject::Top},
                                            {"Bottom", &CMenuCrateObject::Bottom},
                                            {"Left", &CMenuCrateObject::Left},
                                            {"Right", &CMenuCrateObject::Right},
                                            {"Main", &CMenuCrateObject::Main},
                                        });
    // The card is registered along with the screens because pfbCrateReward on the reveal screen
    // refers to it.
    RegisterCrateCard(registry);
}

// The shop's families of fields, each name with its parts in the page's order.
constexpr const char* kShopTabs[] = {"Consumables", "Perks", "Outfits", "Tricks", "Info"};
// Slot order for the three shipments: "Epic" is slot 0, so "ConsumablesShipmentEpicCost" fills
// ConsumablesShipmentCosts[0]. InitConsumables puts shop item k in slot k, and PurchasedCratepack
// uses the crate type as the index, so this order has to agree with both the shop data and the
// enum.
constexpr const char* kShipmentKinds[] = {"Epic", "Rare", "Common"};
// Each part gives two keys, such as "HatsMenu" and "HatsContentPanel", and its position here is
// its index in both outfitsPartsMenus and outfitsContentPanels.
constexpr const char* kShopOutfitParts[] = {
    "Faces",  "Hats",  "Hair",   "FacialHair", "FacialAccessories", "Torsos", "Pants", "Shoes",
    "Boards", "Grips", "Trucks", "Wheels"};
// The name goes into the middle of the key: "Hat" gives "OutfitsHatSubCategoriesPanel" and
// "OutfitsHatSubCategoryButtons". These are singular where the part names above are plural, so the
// two tables cannot share their entries.
constexpr const char* kShopSubCategoryGroups[] = {"Face", "Hat", "Torso", "Pants", "Board"};
// The positions must match the numbers TrickListType returns: 0 for manuals up to 5 for flips. The
// shop uses that number to pick a menu, a content panel and a list of rows, so a changed order
// here would place tricks under the wrong heading without any error.
constexpr const char* kShopTrickLists[] = {"Manuals", "Fliptricks", "Grinds",
                                           "Slides",  "Grabs",      "Flips"};
// These four checks stop the build when a table and its array in CMenuShop differ in length, for
// instance when a tab is added to the class but not named here. They say nothing about the order,
// which has to be kept by hand.
static_assert(std::size(kShopTabs) == CMenuShop::kTabs);
static_assert(std::size(kShopOutfitParts) == CMenuShop::kCasParts);
static_assert(std::size(kShopSubCategoryGroups) == CMenuShop::kSubCategoryGroups);
static_assert(std::size(kShopTrickLists) == CMenuShop::kTrickLists);

// The shop and its item rows and purchase detail.
static void RegisterShopScreens(engine::ComponentRegistry& registry) {
    using Group = CMenuShop::SubCategoryGroup;
    // Builds an accessor for one member across the outfitsSubCategories groups. The parameter is
    // auto because the members passed in, such as Panel and Buttons, need not have the same type.
    const auto group = [](auto member) {
        return engine::Part(&CMenuShop::outfitsSubCategories, member);
    };
    // Plain entries name one member each, and the Family entries expand a table into numbered
    // slots: "{}Button" with "Perks" gives "PerksButton", the second tab button. Required are the
    // tab buttons and panels, the perk name, the perk upgrade button, the two stance buttons and
    // the panel of unpurchased items. The shop code shown for perks and tricks tests its optional
    // images, props and effects before use, so a new entry without the required mark needs the
    // same care in the methods that use it.
    registry.Register<CMenuShop>(
        "CMenuShop",
        {
            {"IncludeBackdrop", engine::Part(&CMenuShop::page, &CMenuPage::IncludeBackdrop)},
            {"tabSelected", &CMenuShop::tabSelected},
            {"tabUnselected", &CMenuShop::tabUnselected},
            {"buttonSelected", &CMenuShop::buttonSelected},
            {"buttonUnselected", &CMenuShop::buttonUnselected},
            engine::Family<CMenuShop>(kShopTabs,
                                      {{"{}Button", &CMenuShop::tabButtons, engine::required},
                                       {"{}Panel", &CMenuShop::tabPanels, engine::required}}),
            {"PerksNotification", &CMenuShop::PerksNotification},
            {"PerksNotificationText", &CMenuShop::PerksNotificationText},
            {"OutfitsNotification", &CMenuShop::OutfitsNotification},
            {"OutfitsNotificationText", &CMenuShop::OutfitsNotificationText},
            {"TricksNotification", &CMenuShop::TricksNotification},
            {"TricksNotificationText", &CMenuShop::TricksNotificationText},
            {"DragScrollView", &CMenuShop::DragScrollView},
            {"DragContent", &CMenuShop::DragContent},
            {"PerksSprites", &CMenuShop::PerksSprites},
            {"ItemLevelPipOffColor", &CMenuShop::ItemLevelPipOffColor},
            {"ItemLevelPipOnColor", &CMenuShop::ItemLevelPipOnColor},
            {"PerksButtons", &CMenuShop::PerksButtons},
            {"PerksLevelTexts", &CMenuShop::PerksLevelTexts},
            {"PerksLevelUps", &CMenuShop::PerksLevelUps},
            {"PerksNotifications", &CMenuShop::PerksNotifications},
            {"PerksNotificationTexts", &CMenuShop::PerksNotificationTexts},
            {"PerksItemIcon01", &CMenuShop::PerksItemIcon01},
            {"PerksItemIcon02", &CMenuShop::PerksItemIcon02},
            {"PerksItemNameText", &CMenuShop::PerksItemNameText, engine::required},
            {"PerksItemDescriptionText", &CMenuShop::PerksItemDescriptionText},
            {"PerksLevelPips", &CMenuShop::PerksLevelPips},
            {"PerksLevelPipPops", &CMenuShop::PerksLevelPipPops},
            {"PerksLevelPipFx", &CMenuShop::PerksLevelPipFx},
            {"PerksItemCurrentBuffText", &CMenuShop::PerksItemCurrentBuffText},
            {"PerksItemNextLevelText", &CMenuShop::PerksItemNextLevelText},
            {"PerksItemNextBuffText", &CMenuShop::PerksItemNextBuffText},
            {"PerksItemNextCostText", &CMenuShop::PerksItemNextCostText},
            {"PerksItemMaxBuffObj", &CMenuShop::PerksItemMaxBuffObj},
            {"PerksSelectedNotification", &CMenuShop::PerksSelectedNotification},
            {"PerksSelectedNotificationText", &CMenuShop::PerksSelectedNotificationText},
            {"PerksUpgradePanelLocked", &CMenuShop::PerksUpgradePanelLocked},
            {"PerksUpgradeButton", &CMenuShop::PerksUpgradeButton, engine::required},
            engine::Family<CMenuShop>(
                kShipmentKinds,
                {{"ConsumablesShipment{}Cost", &CMenuShop::ConsumablesShipmentCosts},
                 {"ConsumablesShipment{}Title", &CMenuShop::ConsumablesShipmentTitles},
                 {"ConsumablesShipment{}Description", &CMenuShop::ConsumablesShipmentDescriptions},
                 {"ConsumablesShipment{}Fx", &CMenuShop::ConsumablesShipmentFx},
                 {"ConsumablesShipment{}Button", &CMenuShop::ConsumablesShipmentButtons}}),
            {"InfoStanceRegularButton", &CMenuShop::InfoStanceRegularButton, engine::required},
            {"InfoStanceGoofyButton", &CMenuShop::InfoStanceGoofyButton, engine::required},
            {"OutfitsItemPrefab", &CMenuShop::OutfitsItemPrefab},
            engine::Family<CMenuShop>(kShopOutfitParts,
                                      {{"{}Menu", &CMenuShop::outfitsPartsMenus},
                                       {"{}ContentPanel", &CMenuShop::outfitsContentPanels}}),
            {"OutfitsCategoryButtons", &CMenuShop::OutfitsCategoryButtons},
            {"OutfitsCategoryNotifications", &CMenuShop::OutfitsCategoryNotifications},
            {"OutfitsCategoryNotificationTexts", &CMenuShop::OutfitsCategoryNotificationTexts},
            {"OutfitsCategoryUnlockedTexts", &CMenuShop::OutfitsCategoryUnlockedTexts},
            {"OutfitsCategoryUnlockableTexts", &CMenuShop::OutfitsCategoryUnlockableTexts},
            {"OutfitsSubCategoriesPanel", &CMenuShop::OutfitsSubCategoriesPanel},
            engine::Family<CMenuShop>(
                kShopSubCategoryGroups,
                {{"Outfits{}SubCategoriesPanel", group(&Group::Panel)},
                 {"Outfits{}SubCategoryButtons", group(&Group::Buttons)},
                 {"Outfits{}SubCategoryNotifications", group(&Group::Notifications)},
                 {"Outfits{}SubCategoryNotificationTexts", group(&Group::NotificationTexts)},
                 {"Outfits{}SubCategoryUnlockedTexts", group(&Group::UnlockedTexts)},
                 {"Outfits{}SubCategoryUnlockableTexts", group(&Group::UnlockableTexts)}}),
            {"OutfitsRandomizeCostText", &CMenuShop::OutfitsRandomizeCostText},
            {"OutfitsRandomizeParticles", &CMenuShop::OutfitsRandomizeParticles},
            {"OutfitsRandomizeButton", &CMenuShop::OutfitsRandomizeButton},
            {"OutfitsSponsorPanel", &CMenuShop::OutfitsSponsorPanel},
            {"OutfitsSponsorImage", &CMenuShop::OutfitsSponsorImage},
            {"OutfitsSponsorText", &CMenuShop::OutfitsSponsorText},
            {"OutfitsPurchasePanel", &CMenuShop::OutfitsPurchasePanel},
            {"OutfitsPurchaseCost", &CMenuShop::OutfitsPurchaseCost},
            {"OutfitsPurchaseButton", &CMenuShop::OutfitsPurchaseButton},
            {"UnpurchasedItemsPanel", &CMenuShop::UnpurchasedItemsPanel, engine::required},
            {"UnpurchasedItems", &CMenuShop::UnpurchasedItems},
            {"UnpurchasedItemsCheckedBoxes", &CMenuShop::UnpurchasedItemsCheckedBoxes},
            {"UnpurchasedItemsSwatches", &CMenuShop::UnpurchasedItemsSwatches},
            {"UnpurchasedItemsNames", &CMenuShop::UnpurchasedItemsNames},
            {"UnpurchasedItemsCosts", &CMenuShop::UnpurchasedItemsCosts},
            {"UnpurchasedItemsHats", &CMenuShop::UnpurchasedItemsHats},
            {"UnpurchasedItemsTorsos", &CMenuShop::UnpurchasedItemsTorsos},
            {"UnpurchasedItemsPants", &CMenuShop::UnpurchasedItemsPants},
            {"UnpurchasedItemsAlternateColor01", &CMenuShop::UnpurchasedItemsAlternateColor01},
            {"UnpurchasedItemsAlternateColor02", &CMenuShop::UnpurchasedItemsAlternateColor02},
            {"UnpurchasedItemsTotalCost", &CMenuShop::UnpurchasedItemsTotalCost},
            {"UnpurchasedItemsPurchaseButton", &CMenuShop::UnpurchasedItemsPurchaseButton},
            {"UnpurchasedItemsDiscardButton", &CMenuShop::UnpurchasedItemsDiscardButton},
            {"TricksItemPrefab", &CMenuShop::TricksItemPrefab},
            engine::Family<CMenuShop>(kShopTrickLists,
                                      {{"{}Menu", &CMenuShop::tricksTypesMenus},
                                       {"{}ContentPanel", &CMenuShop::tricksContentPanels}}),
            {"TricksCategoryButtons", &CMenuShop::TricksCategoryButtons},
            {"TricksCategoryNotifications", &CMenuShop::TricksCategoryNotifications},
            {"TricksCategoryNotificationTexts", &CMenuShop::TricksCategoryNotificationTexts},
            {"TricksSelectedNotification", &CMenuShop::TricksSelectedNotification},
            {"TricksSelectedNotificationText", &CMenuShop::TricksSelectedNotificationText},
            {"TricksPurchasePanel", &CMenuShop::TricksPurchasePanel},
            {"TricksPurchaseCost", &CMenuShop::TricksPurchaseCost},
            {"TricksPurchaseButton", &CMenuShop::TricksPurchaseButton},
            {"TricksControlPanel", &CMenuShop::TricksControlPanel},
            {"TricksControlSingleArrow", &CMenuShop::TricksControlSingleArrow},
            {"TricksControlGrabArrow", &CMenuShop::TricksControlGrabArrow},
            {"TricksControlSingleFinger", &CMenuShop::TricksControlSingleFinger},
            {"TricksControlDoubleFinger", &CMenuShop::TricksControlDoubleFinger},
            {"TricksControlGrabPanel", &CMenuShop::TricksControlGrabPanel},
            {"TricksControlTransferPanel", &CMenuShop::TricksControlTransferPanel},
            {"TricksControlTransferText", &CMenuShop::TricksControlTransferText},
            {"TricksControlWallplantText", &CMenuShop::TricksControlWallplantText},
            {"TricksControlWallpushText", &CMenuShop::TricksControlWallpushText},
            {"TricksControlGrindManualText", &CMenuShop::TricksControlGrindManualText},
            {"TricksControlSlideText01", &CMenuShop::TricksControlSlideText01},
            {"TricksControlSlideText02", &CMenuShop::TricksControlSlideText02},
            {"TricksUpgradesPanel", &CMenuShop::TricksUpgradesPanel},
            {"TricksUpgradeCurrentLevelText", &CMenuShop::TricksUpgradeCurrentLevelText},
            {"TricksUpgradeCurrentPointsText", &CMenuShop::TricksUpgradeCurrentPointsText},
            {"TricksUpgradeNextPointsText", &CMenuShop::TricksUpgradeNextPointsText},
            {"TricksUpgradePurchaseCostText", &CMenuShop::TricksUpgradePurchaseCostText},
            {"TricksUpgradesTimeSpeedPanel", &CMenuShop::TricksUpgradesTimeSpeedPanel},
            {"TricksUpgradesTimeTitle", &CMenuShop::TricksUpgradesTimeTitle},
            {"TricksUpgradesSpeedTitle", &CMenuShop::TricksUpgradesSpeedTitle},
            {"TricksUpgradeCurrentTimeSpeedText", &CMenuShop::TricksUpgradeCurrentTimeSpeedText},
            {"TricksUpgradesCurrentTimeSeconds", &CMenuShop::TricksUpgradesCurrentTimeSeconds},
            {"TricksUpgradesCurrentSpeedRpm", &CMenuShop::TricksUpgradesCurrentSpeedRpm},
            {"TricksUpgradeNextTimeSpeedText", &CMenuShop::TricksUpgradeNextTimeSpeedText},
            {"TricksUpgradesNextTimeSeconds", &CMenuShop::TricksUpgradesNextTimeSeconds},
            {"TricksUpgradesNextSpeedRpm", &CMenuShop::TricksUpgradesNextSpeedRpm},
            {"TricksUpgradesUpgradePanelLocked", &CMenuShop::TricksUpgradesUpgradePanelLocked},
            {"TricksUpgradesUpgradeButton", &CMenuShop::TricksUpgradesUpgradeButton},
            {"TricksUpgradesUpgradeFx", &CMenuShop::TricksUpgradesUpgradeFx},
        });
    // Only what a row cannot do without is required: its name, the notification with its text, and
    // the purchase panel. The class marks, the sponsor parts, the swatch and the effect may be
    // left out.
    registry.Register<CMenuShopOutfitsItem>(
        "CMenuShopOutfitsItem",
        {
            {"NameText", &CMenuShopOutfitsItem::NameText, engine::required},
            {"ClassBand", &CMenuShopOutfitsItem::ClassBand},
            {"SponsorText", &CMenuShopOutfitsItem::SponsorText},
            {"ClassSponsor", &CMenuShopOutfitsItem::ClassSponsor},
            {"ClassCommon", &CMenuShopOutfitsItem::ClassCommon},
            {"ClassRare", &CMenuShopOutfitsItem::ClassRare},
            {"ClassEpic", &CMenuShopOutfitsItem::ClassEpic},
            {"Swatch", &CMenuShopOutfitsItem::Swatch},
            {"ItemNotification", &CMenuShopOutfitsItem::ItemNotification, engine::required},
            {"ItemNotificationText", &CMenuShopOutfitsItem::ItemNotificationText, engine::required},
            {"PurchasePanel", &CMenuShopOutfitsItem::PurchasePanel, engine::required},
            {"PurchaseFx", &CMenuShopOutfitsItem::PurchaseFx},
        });
    // The row's name, its notification with text and its purchase panel are required; the level
    // pips, the level-up panel and the effects are not. ButtonImage and popScale are absent on
    // purpose of the design seen in Initialize, which finds them on the row's own object, and
    // shop, the action and the two indices are set by initTricks, so none of these can be given as
    // page data.
    registry.Register<CMenuShopTricksItem>(
        "CMenuShopTricksItem",
        {
            {"NameText", &CMenuShopTricksItem::NameText, engine::required},
            {"LevelPips", &CMenuShopTricksItem::LevelPips},
            {"LevelUpPanel", &CMenuShopTricksItem::LevelUpPanel},
            {"LevelUpFx", &CMenuShopTricksItem::LevelUpFx},
            {"PurchasePanel", &CMenuShopTricksItem::PurchasePanel, engine::required},
            {"PurchaseFx", &CMenuShopTricksItem::PurchaseFx},
            {"TrickNotification", &CMenuShopTricksItem::TrickNotification, engine::required},
            {"TrickNotificationText", &CMenuShopTricksItem::TrickNotificationText,
             engine::required},
        });
    // The popup that the shop's shipment buttons open through Show. Nearly all of it is required;
    // the exceptions are the coin, gem and drink icons and the third description text, so code
    // that touches those four has to allow for their absence.
    registry.Register<CMenuIapDetail>(
        "CMenuIapDetail",
        {
            {"TitleText", &CMenuIapDetail::TitleText, engine::required},
            {"CratePackCommonIcon", &CMenuIapDetail::CratePackCommonIcon, engine::required},
            {"CratePackRareIcon", &CMenuIapDetail::CratePackRareIcon, engine::required},
            {"CratePackEpicIcon", &CMenuIapDetail::CratePackEpicIcon, engine::required},
            {"CoinIcon", &CMenuIapDetail::CoinIcon},
            {"GemIcon", &CMenuIapDetail::GemIcon},
            {"DrinkIcon", &CMenuIapDetail::DrinkIcon},
            {"CratesIcon", &CMenuIapDetail::CratesIcon, engine::required},
            {"AmountText", &CMenuIapDetail::AmountText, engine::required},
            {"DescriptionText01", &CMenuIapDetail::DescriptionText01, engine::required},
            {"DescriptionText02", &CMenuIapDetail::DescriptionText02, engine::required},
            {"DescriptionText03", &CMenuIapDetail::DescriptionText03},
            {"GemCostPanel", &CMenuIapDetail::GemCostPanel, engine::required},
            {"GemCostText", &CMenuIapDetail::GemCostText, engine::required},
            {"PurchaseButton", &CMenuIapDetail::PurchaseButton, engine::required},
            {"HideButton", &CMenuIapDetail::HideButton, engine::required},
        });
}

// The only function here that other source files can call; the helpers are static and the name
// tables are local to this source. A screen class that is not listed in this function or in one of
// its helpers is not known to the registry by way of this code, so a new screen needs its entry
// here.
void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    // The music, sound, ambience, pedestrian, prop, vehicle and shadow toggles are required, and
    // so is the panel shared by sponsors and credits. The developer toggle and the link buttons
    // are not, so a build or platform can leave them out of the page. IncludeBackdrop is not a
    // member of the settings class: Part reaches it through the CMenuPage object held in page, and
    // the other pages below do the same.
    registry.Register<CMenuSettings>(
        "CMenuSettings",
        {
            {"IncludeBackdrop", engine::Part(&CMenuSettings::page, &CMenuPage::IncludeBackdrop)},
            {"musicToggle", &CMenuSettings::musicToggle, engine::required},
            {"sfxToggle", &CMenuSettings::sfxToggle, engine::required},
            {"ambienceToggle", &CMenuSettings::ambienceToggle, engine::required},
            {"devToggle", &CMenuSettings::devToggle},
            {"LanguageToggles", &CMenuSettings::LanguageToggles},
            {"QualityButtons", &CMenuSettings::QualityButtons},
            {"pedsToggle", &CMenuSettings::pedsToggle, engine::required},
            {"propsToggle", &CMenuSettings::propsToggle, engine::required},
            {"vehiclesToggle", &CMenuSettings::vehiclesToggle, engine::required},
            {"shadowsToggle", &CMenuSettings::shadowsToggle, engine::required},
            {"SponsorsCreditsPanel", &CMenuSettings::SponsorsCreditsPanel, engine::required},
            {"CreditsPanel", &CMenuSettings::CreditsPanel},
            {"SponsorsPanel", &CMenuSettings::SponsorsPanel},
            {"CreditsButton", &CMenuSettings::CreditsButton},
            {"SponsorsButton", &CMenuSettings::SponsorsButton},
            {"CloseSponsorsCreditsButton", &CMenuSettings::CloseSponsorsCreditsButton},
            {"SponsorButtons", &CMenuSettings::SponsorButtons},
            {"BecomeASponsorButton", &CMenuSettings::BecomeASponsorButton},
            {"MusicLicenseButton", &CMenuSettings::MusicLicenseButton},
            {"PrivacyPolicyButton", &CMenuSettings::PrivacyPolicyButton},
            {"TermsOfServiceButton", &CMenuSettings::TermsOfServiceButton},
            {"YouTubeButton", &CMenuSettings::YouTubeButton},
            {"FacebookButton", &CMenuSettings::FacebookButton},
            {"TwitterButton", &CMenuSettings::TwitterButton},
            {"DiscordButton", &CMenuSettings::DiscordButton},
            {"InstagramButton", &CMenuSettings::InstagramButton},
            {"ZandrelButton", &CMenuSettings::ZandrelButton},
            {"MoreGamesButton", &CMenuSettings::MoreGamesButton},
        });
    // No field is marked required. Two tables are spread over arrays: the crate notices, where
    // "CrateNotificationPackEpic" is slot 0 and "CrateNotificationCommon" slot 5, and the buttons,
    // whose keys are the names of their handlers. CrateNotificationText is an entry of its own and
    // not part of the notice table, although its name looks alike.
    registry.Register<CMenuMain>(
        "CMenuMain",
        {
            {"IncludeBackdrop", engine::Part(&CMenuMain::page, &CMenuPage::IncludeBackdrop)},
            {"MoreGamesNotifyObject", &CMenuMain::MoreGamesNotifyObject},
            {"SocialLeaderboardNameTexts", &CMenuMain::SocialLeaderboardNameTexts},
            {"SocialLeaderboardScoreTexts", &CMenuMain::SocialLeaderboardScoreTexts},
            {"SocialLeaderboardIndicators", &CMenuMain::SocialLeaderboardIndicators},
            {"RewardPanel", &CMenuMain::RewardPanel},
            {"RewardReturnText", &CMenuMain::RewardReturnText},
            {"RewardUpdateText", &CMenuMain::RewardUpdateText},
            {"RewardItemText", &CMenuMain::RewardItemText},
            {"RewardCratesCommon", &CMenuMain::RewardCratesCommon},
            {"RewardCratesRare", &CMenuMain::RewardCratesRare},
            {"RewardCratesEpic", &CMenuMain::RewardCratesEpic},
            {"DCDayPanel", &CMenuMain::DCDayPanel},
            {"DCDaySoon", &CMenuMain::DCDaySoon},
            {"DCDayToday", &CMenuMain::DCDayToday},
            {"PracticeButtonCostPanel", &CMenuMain::PracticeButtonCostPanel},
            {"PracticeButtonFreePanel", &CMenuMain::PracticeButtonFreePanel},
            {"CareerButtonTrainingPrompt", &CMenuMain::CareerButtonTrainingPrompt},
            {"CareerButtonProgressCheck", &CMenuMain::CareerButtonProgressCheck},
            {"CareerButtonProgressText", &CMenuMain::CareerButtonProgressText},
            {"CareerButtonProgressionText", &CMenuMain::CareerButtonProgressionText},
            {"EndlessButtonProgressionText", &CMenuMain::EndlessButtonProgressionText},
            {"EndlessButtonProgressText", &CMenuMain::EndlessButtonProgressText},
            {"CrateButton", &CMenuMain::CrateButton},
            engine::Each(kMainCrateNotices, &CMenuMain::CrateNotifications),
            {"CrateNotificationText", &CMenuMain::CrateNotificationText},
            {"CrateAdButton", &CMenuMain::CrateAdButton},
            {"DailyChallengeNode", &CMenuMain::DailyChallengeNode},
            {"DailyChallengeProgressPrefab", &CMenuMain::DailyChallengeProgressPrefab},
            {"DailyChallengeTimerAmount", &CMenuMain::DailyChallengeTimerAmount},
            {"ShopNotification", &CMenuMain::ShopNotification},
            {"ShopNotificationText", &CMenuMain::ShopNotificationText},
            {"MotdPanel", &CMenuMain::MotdPanel},
            {"BuildVersion", &CMenuMain::BuildVersion},
            {"OverallHighComboText", &CMenuMain::OverallHighComboText},
            engine::Each(kMainButtons, &CMenuMain::buttons),
        });
    // The parts of the advert steps are mostly required: the panel before the advert, the tip, the
    // review request and the in-house advert. Optional are the boot and reward texts, the reward
    // icons and the two time limits in seconds. The key "PreAdContinuAdRewardIcons" lacks an e in
    // both the string and the member; correcting the string alone would break the link to the data
    // that uses it.
    registry.Register<CMenuAd>(
        "CMenuAd",
        {
            {"PreAdPanel", &CMenuAd::PreAdPanel, engine::required},
            {"PreAdBootText", &CMenuAd::PreAdBootText},
            {"PreAdContinueText", &CMenuAd::PreAdContinueText, engine::required},
            {"PreAdRewardsText", &CMenuAd::PreAdRewardsText},
            {"PreAdContinueRewardPanel", &CMenuAd::PreAdContinueRewardPanel, engine::required},
            {"PreAdContinuAdRewardIcons", &CMenuAd::PreAdContinuAdRewardIcons},
            {"TipsPanel", &CMenuAd::TipsPanel, engine::required},
            {"TipText", &CMenuAd::TipText, engine::required},
            {"TipCloseButton", &CMenuAd::TipCloseButton, engine::required},
            {"ReviewPanel", &CMenuAd::ReviewPanel, engine::required},
            {"ReviewButton", &CMenuAd::ReviewButton, engine::required},
            {"SurveyButton", &CMenuAd::SurveyButton, engine::required},
            {"ReviewCloseButton", &CMenuAd::ReviewCloseButton, engine::required},
            {"OurAdPanel", &CMenuAd::OurAdPanel, engine::required},
            {"OurAdSponsorAd", &CMenuAd::OurAdSponsorAd, engine::required},
            {"OurAdSkipButton", &CMenuAd::OurAdSkipButton, engine::required},
            {"OurAdSponsorAdSkipButton", &CMenuAd::OurAdSponsorAdSkipButton, engine::required},
            {"OurAdSkipText", &CMenuAd::OurAdSkipText, engine::required},
            {"OurAdNoCloudSavePanel", &CMenuAd::OurAdNoCloudSavePanel, engine::required},
            {"videoTimeoutSeconds", &CMenuAd::videoTimeoutSeconds},
            {"closeGraceSeconds", &CMenuAd::closeGraceSeconds},
        });
    // The categories are not bound member by member. The entry under "KicktricksButton" names a
    // function, ReadControlsCategories, which reads the buttons, panels, locks and texts of all
    // five categories, not just the one in its key. Only the close button is marked required in
    // this list; the categories' own required parts are settled inside that function.
    registry.Register<CMenuControls>(
        "CMenuControls",
        {
            {"IncludeBackdrop", engine::Part(&CMenuControls::page, &CMenuPage::IncludeBackdrop)},
            {"KicktricksButton", ReadControlsCategories},
            {"CloseButton", &CMenuControls::CloseButton, engine::required},
            {"KeysText", &CMenuControls::KeysText},
        });
    // The timer parts, the completed panel and the challenge node are required. The day panels are
    // split over seven parallel fields, from DayPanels to DayPanelTakeFx, so adding a day to the
    // page means adding an element to each of them in the same place.
    registry.Register<CMenuDailyChallenge>(
        "CMenuDailyChallenge",
        {
            {"IncludeBackdrop",
             engine::Part(&CMenuDailyChallenge::page, &CMenuPage::IncludeBackdrop)},
            {"ChallengeCompletePanel", &CMenuDailyChallenge::ChallengeCompletePanel,
             engine::required},
            {"TimerPanel", &CMenuDailyChallenge::TimerPanel, engine::required},
            {"TimerHeaderWait", &CMenuDailyChallenge::TimerHeaderWait, engine::required},
            {"TimerHeaderCollect", &CMenuDailyChallenge::TimerHeaderCollect, engine::required},
            {"TimerTimePrefix", &CMenuDailyChallenge::TimerTimePrefix, engine::required},
            {"TimerTimeAmount", &CMenuDailyChallenge::TimerTimeAmount, engine::required},
            {"DayPanels", &CMenuDailyChallenge::DayPanels},
            {"DayPanelTitles", &CMenuDailyChallenge::DayPanelTitles},
            {"DayPanelAmounts", &CMenuDailyChallenge::DayPanelAmounts},
            {"DayPanelBgs", &CMenuDailyChallenge::DayPanelBgs},
            {"DayPanelBgTodays", &CMenuDailyChallenge::DayPanelBgTodays},
            {"DayPanelCompletedBanners", &CMenuDailyChallenge::DayPanelCompletedBanners},
            {"DayPanelTakeFx", &CMenuDailyChallenge::DayPanelTakeFx},
            {"DailyChallengeNode", &CMenuDailyChallenge::DailyChallengeNode, engine::required},
            {"pfbLetters", &CMenuDailyChallenge::pfbLetters},
            {"ShopButton", &CMenuDailyChallenge::ShopButton},
        });
    // The camera tour page. None of its parts is marked required, and NextButton is the only
    // button in the list.
    registry.Register<CMenuEntryCareerCameras>(
        "CMenuEntryCareerCameras",
        {
            {"IncludeBackdrop",
             engine::Part(&CMenuEntryCareerCameras::page, &CMenuPage::IncludeBackdrop)},
            {"SessionPanel", &CMenuEntryCareerCameras::SessionPanel},
            {"ShotPanel", &CMenuEntryCareerCameras::ShotPanel},
            {"ShotText", &CMenuEntryCareerCameras::ShotText},
            {"SkipPanel", &CMenuEntryCareerCameras::SkipPanel},
            {"NextButton", &CMenuEntryCareerCameras::NextButton},
        });
    // The leaderboard and DCDay keys are the same as on the main page, but they fill this class's
    // own members, so a change to those fields has to be made in both lists. Distance has a panel
    // of its own, separate from the one for score and combo.
    registry.Register<CMenuEntryLoading>(
        "CMenuEntryLoading",
        {
            {"IncludeBackdrop",
             engine::Part(&CMenuEntryLoading::page, &CMenuPage::IncludeBackdrop)},
            {"LoadingImage", &CMenuEntryLoading::LoadingImage},
            {"LoadingText", &CMenuEntryLoading::LoadingText},
            {"LocationText", &CMenuEntryLoading::LocationText},
            {"TipText", &CMenuEntryLoading::TipText},
            {"SessionPanel", &CMenuEntryLoading::SessionPanel},
            {"SessionTipText", &CMenuEntryLoading::SessionTipText},
            {"DCDayPanel", &CMenuEntryLoading::DCDayPanel},
            {"DCDaySoon", &CMenuEntryLoading::DCDaySoon},
            {"DCDayToday", &CMenuEntryLoading::DCDayToday},
            {"RecordsPanel", &CMenuEntryLoading::RecordsPanel},
            {"HighScore", &CMenuEntryLoading::HighScore},
            {"HighCombo", &CMenuEntryLoading::HighCombo},
            {"RecordsDistancePanel", &CMenuEntryLoading::RecordsDistancePanel},
            {"HighDistance", &CMenuEntryLoading::HighDistance},
            {"SocialLeaderboardNameTexts", &CMenuEntryLoading::SocialLeaderboardNameTexts},
            {"SocialLeaderboardScoreTexts", &CMenuEntryLoading::SocialLeaderboardScoreTexts},
            {"SocialLeaderboardIndicators", &CMenuEntryLoading::SocialLeaderboardIndicators},
        });
    // The seven City fields run in parallel, so one city is the same position in the images,
    // texts, locks, check panels, check texts, menus and content panels. The four sprites and the
    // spot button template are single fields shared by the cities.
    registry.Register<CMenuEntrySpot>(
        "CMenuEntrySpot",
        {
            {"IncludeBackdrop", engine::Part(&CMenuEntrySpot::page, &CMenuPage::IncludeBackdrop)},
            {"SelectedCitySprite", &CMenuEntrySpot::SelectedCitySprite},
            {"UnselectedCitySprite", &CMenuEntrySpot::UnselectedCitySprite},
            {"FinishLineSprite", &CMenuEntrySpot::FinishLineSprite},
            {"SessionSprite", &CMenuEntrySpot::SessionSprite},
            {"pfbSpotButton", &CMenuEntrySpot::pfbSpotButton},
            {"CityButtonImages", &CMenuEntrySpot::CityButtonImages},
            {"CityButtonTexts", &CMenuEntrySpot::CityButtonTexts},
            {"CityButtonLocks", &CMenuEntrySpot::CityButtonLocks},
            {"CityButtonChecksPanels", &CMenuEntrySpot::CityButtonChecksPanels},
            {"CityButtonChecksTexts", &CMenuEntrySpot::CityButtonChecksTexts},
            {"CityMenus", &CMenuEntrySpot::CityMenus},
            {"CityContentPanels", &CMenuEntrySpot::CityContentPanels},
        });
    // A spot row can sell two things, and their parts are kept apart by name: PurchaseButton,
    // PurchaseCostText and PurchaseSpotFx belong to the spot, RewardPurchaseButton,
    // RewardPurchaseCostText and PurchaseRewardFx to its reward. The training parts are a third
    // set. There is no IncludeBackdrop entry, since this is a button inside a page and not a page
    // itself.
    registry.Register<CMenuEntrySpotItemButton>(
        "CMenuEntrySpotItemButton",
        {
            {"SelectedPanel", &CMenuEntrySpotItemButton::SelectedPanel},
            {"TrainingSelectedPanel", &CMenuEntrySpotItemButton::TrainingSelectedPanel},
            {"NameText", &CMenuEntrySpotItemButton::NameText},
            {"LevelType", &CMenuEntrySpotItemButton::LevelType},
            {"SessionPanel", &CMenuEntrySpotItemButton::SessionPanel},
            {"SessionText", &CMenuEntrySpotItemButton::SessionText},
            {"SelectButton", &CMenuEntrySpotItemButton::SelectButton},
            {"LockedPanel", &CMenuEntrySpotItemButton::LockedPanel},
            {"ChecksRequiredPanel", &CMenuEntrySpotItemButton::ChecksRequiredPanel},
            {"ChecksRequiredText", &CMenuEntrySpotItemButton::ChecksRequiredText},
            {"PurchaseButton", &CMenuEntrySpotItemButton::PurchaseButton},
            {"PurchaseCostText", &CMenuEntrySpotItemButton::PurchaseCostText},
            {"SpotPanel", &CMenuEntrySpotItemButton::SpotPanel},
            {"GoalsPanel", &CMenuEntrySpotItemButton::GoalsPanel},
            {"GoalTier01", &CMenuEntrySpotItemButton::GoalTier01},
            {"GoalTier02", &CMenuEntrySpotItemButton::GoalTier02},
            {"GoalTier03", &CMenuEntrySpotItemButton::GoalTier03},
            {"RewardPanel", &CMenuEntrySpotItemButton::RewardPanel},
            {"RewardLockedPanel", &CMenuEntrySpotItemButton::RewardLockedPanel},
            {"RewardNameText", &CMenuEntrySpotItemButton::RewardNameText},
            {"RewardPurchaseButton", &CMenuEntrySpotItemButton::RewardPurchaseButton},
            {"RewardPurchaseCostText", &CMenuEntrySpotItemButton::RewardPurchaseCostText},
            {"BeatenPanel", &CMenuEntrySpotItemButton::BeatenPanel},
            {"RecordScoreText", &CMenuEntrySpotItemButton::RecordScoreText},
            {"RecordComboText", &CMenuEntrySpotItemButton::RecordComboText},
            {"TrainingPanel", &CMenuEntrySpotItemButton::TrainingPanel},
            {"TrainingCheckMark", &CMenuEntrySpotItemButton::TrainingCheckMark},
            {"PurchaseSpotFx", &CMenuEntrySpotItemButton::PurchaseSpotFx},
            {"PurchaseRewardFx", &CMenuEntrySpotItemButton::PurchaseRewardFx},
        });
    // Only perksPanel is required. The PermanentPerk fields in the plural run in parallel, one
    // position for one perk, while the selected and unselected backgrounds are single fields
    // shared by them. The two delays can be set from the data, so the pace of the page can be
    // changed without touching the code.
    registry.Register<CMenuEntryUpsell>(
        "CMenuEntryUpsell",
        {
            {"IncludeBackdrop", engine::Part(&CMenuEntryUpsell::page, &CMenuPage::IncludeBackdrop)},
            {"CareerPerksHeader", &CMenuEntryUpsell::CareerPerksHeader},
            {"PermanentPerksPanel", &CMenuEntryUpsell::PermanentPerksPanel},
            {"PermanentPerkFx", &CMenuEntryUpsell::PermanentPerkFx},
            {"PermanentPerkPops", &CMenuEntryUpsell::PermanentPerkPops},
            {"PermanentPerkBgs", &CMenuEntryUpsell::PermanentPerkBgs},
            {"PermanentPerkBgSelected", &CMenuEntryUpsell::PermanentPerkBgSelected},
            {"PermanentPerkBgUnselected", &CMenuEntryUpsell::PermanentPerkBgUnselected},
            {"PermanentPerkPurchaseButtons", &CMenuEntryUpsell::PermanentPerkPurchaseButtons},
            {"PermanentPerkPurchasedPanels", &CMenuEntryUpsell::PermanentPerkPurchasedPanels},
            {"PermanentPerkUseCosts", &CMenuEntryUpsell::PermanentPerkUseCosts},
            {"perksPanel", &CMenuEntryUpsell::perksPanel, engine::required},
            {"perkPrefab", &CMenuEntryUpsell::perkPrefab},
            {"displayPerkDelay", &CMenuEntryUpsell::displayPerkDelay},
            {"autoContinueDelay", &CMenuEntryUpsell::autoContinueDelay},
        });
    // The perk's text and its purchase button are required. The cost panel and the purchased panel
    // are separate parts, so a row can swap one for the other after a sale.
    registry.Register<CMenuEntryUpsellItemButton>(
        "CMenuEntryUpsellItemButton",
        {
            {"PerkIcon", &CMenuEntryUpsellItemButton::PerkIcon},
            {"PerkText", &CMenuEntryUpsellItemButton::PerkText, engine::required},
            {"PerkCost", &CMenuEntryUpsellItemButton::PerkCost},
            {"PerkLevel", &CMenuEntryUpsellItemButton::PerkLevel},
            {"PurchaseButton", &CMenuEntryUpsellItemButton::PurchaseButton, engine::required},
            {"CostPanel", &CMenuEntryUpsellItemButton::CostPanel},
            {"PurchasedPanel", &CMenuEntryUpsellItemButton::PurchasedPanel},
            {"AppearFx", &CMenuEntryUpsellItemButton::AppearFx},
            {"BuyFx", &CMenuEntryUpsellItemButton::BuyFx},
        });
    // The crate screens form a group of their own and are registered in one call; the shop and
    // cross-promotion groups follow the same way at the end.
    RegisterCrateScreens(registry);
    // The achievement table is used twice with different endings: "Grinds" gives "GrindsText" for
    // the label and "GrindsProgress" for the pips, both at the same index, so one table keeps the
    // two arrays in step. The buttons come from kRecordsButtons by position, and the numbered keys
    // there, such as "btnLeaderboardId0", are separate entries and not a list. Career, endless,
    // tricks, perks, gear and gaps each have a text, a set of pips and further texts listed one by
    // one.
    registry.Register<CMenuRecords>(
        "CMenuRecords",
        {
            {"IncludeBackdrop", engine::Part(&CMenuRecords::page, &CMenuPage::IncludeBackdrop)},
            {"panelOverall", &CMenuRecords::panelOverall},
            {"panelAchievements", &CMenuRecords::panelAchievements},
            {"panelLeaderboards", &CMenuRecords::panelLeaderboards},
            {"panelGaps", &CMenuRecords::panelGaps},
            {"buttonOverall", &CMenuRecords::buttonOverall},
            {"buttonAchievements", &CMenuRecords::buttonAchievements},
            {"buttonLeaderboards", &CMenuRecords::buttonLeaderboards},
            {"buttonGaps", &CMenuRecords::buttonGaps},
            {"tabSelected", &CMenuRecords::tabSelected},
            {"tabUnselected", &CMenuRecords::tabUnselected},
            {"tabSelectedColor", &CMenuRecords::tabSelectedColor},
            {"tabUnselectedColor", &CMenuRecords::tabUnselectedColor},
            {"PipEmpty", &CMenuRecords::PipEmpty},
            {"PipFull", &CMenuRecords::PipFull},
            {"CareerText", &CMenuRecords::CareerText},
            {"CareerPipImages", &CMenuRecords::CareerPipImages},
            {"CareerGoalsText", &CMenuRecords::CareerGoalsText},
            {"CareerScoreText", &CMenuRecords::CareerScoreText},
            {"CareerComboText", &CMenuRecords::CareerComboText},
            {"EndlessText", &CMenuRecords::EndlessText},
            {"EndlessPipImages", &CMenuRecords::EndlessPipImages},
            {"EndlessGoalsText", &CMenuRecords::EndlessGoalsText},
            {"EndlessScoreText", &CMenuRecords::EndlessScoreText},
            {"EndlessComboText", &CMenuRecords::EndlessComboText},
            {"EndlessDistanceText", &CMenuRecords::EndlessDistanceText},
            {"TricksText", &CMenuRecords::TricksText},
            {"TricksPipImages", &CMenuRecords::TricksPipImages},
            {"TricksProgressText", &CMenuRecords::TricksProgressText},
            {"PerksText", &CMenuRecords::PerksText},
            {"PerksPipImages", &CMenuRecords::PerksPipImages},
            {"PerksProgressText", &CMenuRecords::PerksProgressText},
            {"GearText", &CMenuRecords::GearText},
            {"GearPipImages", &CMenuRecords::GearPipImages},
            {"GearProgressText", &CMenuRecords::GearProgressText},
            {"GapsText", &CMenuRecords::GapsText},
            {"GapsPipImages", &CMenuRecords::GapsPipImages},
            {"GapsProgressText", &CMenuRecords::GapsProgressText},
            engine::Each(kAchievementRows, &CMenuRecords::achievementTexts, "Text"),
            engine::Each(kAchievementRows, &CMenuRecords::achievementProgress, "Progress"),
            {"SocialLeaderboardPlayerNameText", &CMenuRecords::SocialLeaderboardPlayerNameText},
            {"SocialLeaderboardPlayerScoreText", &CMenuRecords::SocialLeaderboardPlayerScoreText},
            {"SocialLeaderboardNameTexts", &CMenuRecords::SocialLeaderboardNameTexts},
            {"SocialLeaderboardScoreTexts", &CMenuRecords::SocialLeaderboardScoreTexts},
            {"SocialLeaderboardIndicators", &CMenuRecords::SocialLeaderboardIndicators},
            {"LeaderboardIdButtonImages", &CMenuRecords::LeaderboardIdButtonImages},
            {"LeaderboardTimespanButtonImages", &CMenuRecords::LeaderboardTimespanButtonImages},
            {"LeaderboardTimespanButtons", &CMenuRecords::LeaderboardTimespanButtons},
            {"LeaderboardButtonSelectedColor", &CMenuRecords::LeaderboardButtonSelectedColor},
            {"LeaderboardButtonUnselectedColor", &CMenuRecords::LeaderboardButtonUnselectedColor},
            {"pfbRecordsItemGap", &CMenuRecords::pfbRecordsItemGap},
            {"GapsContent", &CMenuRecords::GapsContent},
            engine::Each(kRecordsButtons, &CMenuRecords::buttons),
        });
    // One line of the gap list, with a text for the gap and one for the count. The page refers to
    // its template through pfbRecordsItemGap and has GapsContent to hold the lines.
    registry.Register<CMenuRecordsItemGap>("CMenuRecordsItemGap",
                                           {
                                               {"GapText", &CMenuRecordsItemGap::GapText},
                                               {"TimesText", &CMenuRecordsItemGap::TimesText},
                                           });
    // The class has this one field, and it is required, since without profiles there is nothing
    // for it to work with.
    registry.Register<CMenuColorProfiles>(
        "CMenuColorProfiles", {
                                  {"Profiles", &CMenuColorProfiles::Profiles, engine::required},
                              });
#ifdef ZANDREL_DEVELOPER_MENU
    // Registered only when ZANDREL_DEVELOPER_MENU is defined, as is the button table it uses. A
    // new developer command needs its handler name in kDevButtons, at the position its slot in
    // buttons expects.
    registry.Register<CMenuDev>("CMenuDev", {
                                                {"panel", &CMenuDev::panel},
                                                {"openButton", &CMenuDev::openButton},
                                                engine::Each(kDevButtons, &CMenuDev::buttons),
                                            });
#else
    // In a build without the developer menu the name is handed to LeaveOut, so the registry still
    // hears of the class although it has no fields for it. The string must stay equal to the one
    // used in the branch above.
    registry.LeaveOut("CMenuDev");
#endif
    // The plugin's settings, its four screens and its colours. The key "pluginDisabled" is passed
    // to SetDisablePlugin instead of being written to a member, so whatever that method does also
    // happens when the value comes from the data. The four colour keys are shorter than their
    // members: "primary" fills primaryColor and "text" fills textColor.
    registry.Register<VantorCrossPromo>(
        "VantorCrossPromo",
        {
            {"gameId", &VantorCrossPromo::gameId},
            {"showLog", &VantorCrossPromo::showLog},
            {"testCrossPromo", &VantorCrossPromo::testCrossPromo},
            engine::Setter("pluginDisabled", &VantorCrossPromo::SetDisablePlugin),
            {"mainScreen", &VantorCrossPromo::mainScreen},
            {"singleScreen", &VantorCrossPromo::singleScreen},
            {"moreGamesScreen", &VantorCrossPromo::moreGamesScreen},
            {"fullscreenPromo", &VantorCrossPromo::fullscreenPromo},
            {"pfbScreens", &VantorCrossPromo::pfbScreens},
            {"primary", &VantorCrossPromo::primaryColor},
            {"secondary", &VantorCrossPromo::secondaryColor},
            {"logo", &VantorCrossPromo::logoColor},
            {"text", &VantorCrossPromo::textColor},
        });
    // Names a colour by type and the image or label it belongs to, next to the plugin entry above
    // that holds the four colours.
    registry.Register<VantorCrossPromo_GetColor>(
        "VantorCrossPromo_GetColor", {
                                         {"colorType", &VantorCrossPromo_GetColor::colorType},
                                         {"image", &VantorCrossPromo_GetColor::image},
                                         {"label", &VantorCrossPromo_GetColor::label},
                                     });
    // Last come the two helper groups. The calls share no data here apart from the registry they
    // are given.
    RegisterShopScreens(registry);
    RegisterCrossPromoScreens(registry);
}

}  // namespace zandrel
