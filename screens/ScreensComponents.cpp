#include "screens/ScreensComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuColorProfiles.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateObject.h"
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

namespace zandrel {

namespace {
// A page whose template gives only its backdrop flag so far.
template <class Page>
void RegisterPage(engine::ComponentRegistry& registry, const char* name) {
    registry.Register<Page>(
        name, [](Page& p, engine::Fields& f) { f.Get("IncludeBackdrop", p.page.IncludeBackdrop); });
}
}  // namespace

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
    });
    registry.Register<CMenuMain>("CMenuMain", [](CMenuMain& p, engine::Fields& f) {
        f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
        f.Get("OverallHighComboText", p.OverallHighComboText);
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
    registry.Register<CMenuColorProfiles>(
        "CMenuColorProfiles",
        [](CMenuColorProfiles& c, engine::Fields& f) { f.Require("Profiles", c.Profiles); });
    registry.Register<CMenuCrate>("CMenuCrate");
    registry.Register<CMenuCrateObject>("CMenuCrateObject");
    registry.Register<VantorCrossPromo>("VantorCrossPromo");
}

}  // namespace zandrel
