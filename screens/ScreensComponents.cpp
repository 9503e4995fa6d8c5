#include "screens/ScreensComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuCrateObject.h"
#include "screens/CMenuCrateReveal.h"
#include "screens/CMenuCrateReward.h"
#include "screens/CMenuCrateRewards.h"
#include "screens/CMenuDailyChallenge.h"
#include "screens/CMenuEntryCareerCameras.h"
#include "screens/CMenuEntryLoading.h"
#include "screens/CMenuEntrySpot.h"
#include "screens/CMenuEntrySpotItemButton.h"
#include "screens/CMenuEntryUpsell.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuSettings.h"
#include "screens/VantorCrossPromo.h"
#include "ui/UIPopScale.h"

namespace zandrel {

namespace {
// A page whose template gives only its backdrop flag so far.
template <class Page>
void RegisterPage(engine::ComponentRegistry& registry, const char* name) {
    registry.Register<Page>(
        name, [](Page& p, engine::Fields& f) { f.Get("IncludeBackdrop", p.page.IncludeBackdrop); });
}
}  // namespace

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

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuSettings>("CMenuSettings", [](CMenuSettings& s, engine::Fields& f) {
        f.Get("pedsToggle", s.pedsToggle);
        f.Get("propsToggle", s.propsToggle);
        f.Get("vehiclesToggle", s.vehiclesToggle);
        f.Get("shadowsToggle", s.shadowsToggle);
        f.Get("IncludeBackdrop", s.page.IncludeBackdrop);
    });
    registry.Register<CMenuMain>("CMenuMain", [](CMenuMain& p, engine::Fields& f) {
        f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
        f.Get("OverallHighComboText", p.OverallHighComboText);
    });
    RegisterPage<CMenuAd>(registry, "CMenuAd");
    RegisterPage<CMenuControls>(registry, "CMenuControls");
    RegisterPage<CMenuDailyChallenge>(registry, "CMenuDailyChallenge");
    registry.Register<CMenuEntryCareerCameras>("CMenuEntryCareerCameras",
                                               [](CMenuEntryCareerCameras& p, engine::Fields& f) {
                                                   f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
                                                   f.Get("SessionPanel", p.SessionPanel);
                                                   f.Get("ShotPanel", p.ShotPanel);
                                                   f.Get("ShotText", p.ShotText);
                                                   f.Get("SkipPanel", p.SkipPanel);
                                                   f.Get("NextButton", p.NextButton);
                                               });
    registry.Register<CMenuEntryLoading>("CMenuEntryLoading",
                                         [](CMenuEntryLoading& p, engine::Fields& f) {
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
    RegisterPage<CMenuEntryUpsell>(registry, "CMenuEntryUpsell");
    RegisterPage<CMenuRecords>(registry, "CMenuRecords");
    RegisterCrateScreens(registry);
    registry.Register<VantorCrossPromo>("VantorCrossPromo");
}

}  // namespace zandrel
