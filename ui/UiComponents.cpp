#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "screens/CMenuCrate.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuGoalsItem.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPause.h"
#include "ui/CMenuRunStats.h"
#include "ui/CMenuSplash.h"
#include "ui/CanvasSafeAreaScaler.h"
#include "ui/UIHide.h"
#include "ui/UIPopScale.h"
#include "ui/UIPulse.h"
#include "ui/UISpin.h"
#include "ui/UITween.h"
#include "ui/UIWobble.h"

namespace zandrel {

namespace {

// An ease or loop by its name ("easeOutBack") or its number.
template <class E>
void GetNamed(engine::Fields& f, std::string_view key, E& out, auto fromName) {
    std::string name;
    if (f.Has(key) && f.Get(key, name)) {
        if (auto value = fromName(name)) {
            out = static_cast<E>(static_cast<int>(*value));
            return;
        }
        int number = 0;
        if (engine::fieldparse::Int(name, number))
            out = static_cast<E>(number);
        else
            f.Problem(key, "no such name");
    }
}

void ReadTween(UITween& t, engine::Fields& f) {
    auto ease = [](std::string_view n) { return engine::EaseFromName(n); };
    auto loop = [](std::string_view n) { return engine::LoopFromName(n); };
    f.ForEachRecord("Move", [&](engine::Fields& r) {
        UITween::CTweenMove m;
        r.Get("Description", m.Description);
        r.Get("MoveType", m.MoveType);
        r.Get("From", m.From);
        r.Get("Time", m.Time);
        r.Get("Delay", m.Delay);
        GetNamed(r, "EaseType", m.EaseType, ease);
        GetNamed(r, "LoopType", m.LoopType, loop);
        r.Get("PlaysWhen", m.PlaysWhen);
        r.Get("Is3DModel", m.Is3DModel);
        t.Move.push_back(std::move(m));
    });
    f.ForEachRecord("Punch", [&](engine::Fields& r) {
        UITween::CTweenPunch p;
        r.Get("Description", p.Description);
        r.Get("punchType", p.punchType);
        r.Get("Amount", p.Amount);
        r.Get("Time", p.Time);
        r.Get("Delay", p.Delay);
        GetNamed(r, "LoopType", p.LoopType, loop);
        r.Get("PlaysWhen", p.PlaysWhen);
        t.Punch.push_back(std::move(p));
    });
    f.ForEachRecord("Rotate", [&](engine::Fields& r) {
        UITween::CTweenRotate o;
        r.Get("Description", o.Description);
        r.Get("RotateType", o.RotateType);
        r.Get("From", o.From);
        r.Get("Time", o.Time);
        r.Get("Delay", o.Delay);
        GetNamed(r, "EaseType", o.EaseType, ease);
        GetNamed(r, "LoopType", o.LoopType, loop);
        r.Get("PlaysWhen", o.PlaysWhen);
        t.Rotate.push_back(std::move(o));
    });
}

void RegisterMenus(engine::ComponentRegistry& registry) {
    registry.Register<CMenuManager>("CMenuManager", [](CMenuManager& m, engine::Fields& f) {
        f.Get("xFormColorProfiles", m.xFormColorProfiles);
        f.Get("pfbColorProfiles", m.pfbColorProfiles);
        f.Require("xFormBgBackdrop", m.xFormBgBackdrop);
        f.Get("pfbBgBackdrop", m.pfbBgBackdrop);
        f.Get("CanvasHud", m.CanvasHud);
        f.Require("xFormHud", m.xFormHud);
        f.Get("pfbHud", m.pfbHud);
        f.Get("CanvasHeader", m.CanvasHeader);
        f.Require("xFormHeader", m.xFormHeader);
        f.Get("pfbHeader", m.pfbHeader);
        f.Require("xFormFooter", m.xFormFooter);
        f.Get("pfbFooter", m.pfbFooter);
        f.Require("xFormSettings", m.xFormSettings);
        f.Get("pfbSettings", m.pfbSettings);
        f.Get("CanvasShop", m.CanvasShop);
        f.Require("xFormShop", m.xFormShop);
        f.Get("pfbShop", m.pfbShop);
        f.Require("xFormDailyChallenge", m.xFormDailyChallenge);
        f.Get("pfbDailyChallenge", m.pfbDailyChallenge);
        f.Require("xFormAd", m.xFormAd);
        f.Get("pfbAd", m.pfbAd);
        f.Require("xFormRunStats", m.xFormRunStats);
        f.Get("pfbRunStats", m.pfbRunStats);
        f.Get("CanvasControls", m.CanvasControls);
        f.Require("xFormControls", m.xFormControls);
        f.Get("pfbControls", m.pfbControls);
        f.Get("CanvasIAP", m.CanvasIAP);
        f.Require("xFormIapDetail", m.xFormIapDetail);
        f.Get("pfbIapDetail", m.pfbIapDetail);
        f.Require("menuFrontEnd", m.menuFrontEnd);
        f.Require("menuCrate", m.menuCrate);
        f.Require("menuEntry", m.menuEntry);
        f.Require("menuPause", m.menuPause);
        f.Require("menuEnd", m.menuEnd);
        f.Get("DebugPanel", m.DebugPanel);
        f.Get("memoryAmountText", m.memoryAmountText);
        f.Get("heapAmountText", m.heapAmountText);
    });
    registry.Register<CMenuFrontEnd>("CMenuFrontEnd", [](CMenuFrontEnd& s, engine::Fields& f) {
        f.Require("xFormMainMenu", s.xFormMainMenu);
        f.Get("pfbMainMenu", s.pfbMainMenu);
        f.Require("xFormRecords", s.xFormRecords);
        f.Get("pfbRecords", s.pfbRecords);
    });
    registry.Register<CMenuEntry>("CMenuEntry", [](CMenuEntry& s, engine::Fields& f) {
        f.Require("xFormSelectSpot", s.xFormSelectSpot);
        f.Get("pfbSelectSpot", s.pfbSelectSpot);
        f.Require("xFormPerksUpsell", s.xFormPerksUpsell);
        f.Get("pfbPerksUpsell", s.pfbPerksUpsell);
        f.Require("xFormLoading", s.xFormLoading);
        f.Get("pfbLoading", s.pfbLoading);
        f.Require("xFormCareerCameras", s.xFormCareerCameras);
        f.Get("pfbCareerCameras", s.pfbCareerCameras);
    });
    registry.Register<CMenuPause>("CMenuPause");
    registry.Register<CMenuEnd>("CMenuEnd", [](CMenuEnd& s, engine::Fields& f) {
        f.Require("xFormUnlock", s.xFormUnlock);
        f.Get("pfbUnlock", s.pfbUnlock);
    });
}

void RegisterBars(engine::ComponentRegistry& registry) {
    registry.Register<CMenuHeader>("CMenuHeader", [](CMenuHeader& h, engine::Fields& f) {
        f.Require("panelCloudActivity", h.panelCloudActivity);
        f.Require("imgCloudActivity", h.imgCloudActivity);
        f.Get("cloudActivitySaving", h.cloudActivitySaving);
        f.Get("cloudActivitySuccess", h.cloudActivitySuccess);
        f.Get("cloudActivityFailed", h.cloudActivityFailed);
        f.Require("panelScore", h.panelScore);
        f.Require("Score", h.Score);
        f.Require("Distance", h.Distance);
        f.Require("panelEndlessChecks", h.panelEndlessChecks);
        f.Require("txtLevel", h.txtLevel);
        f.Require("txtTokens", h.txtTokens);
        f.Require("txtCoins", h.txtCoins);
        f.Require("txtDrinks", h.txtDrinks);
        f.Require("CoinPalletPortion", h.CoinPalletPortion);
        f.Require("DrinkPalletPortion", h.DrinkPalletPortion);
        f.Require("GemPortion", h.GemPortion);
        f.Require("imgGems", h.imgGems);
        f.Require("txtGems", h.txtGems);
        f.Require("panelBack", h.panelBack);
        f.Require("panelBackPlay", h.panelBackPlay);
        f.Require("panelPause", h.panelPause);
        f.Require("panelSettings", h.panelSettings);
        f.Require("imgMenu", h.imgMenu);
        f.Require("imgStreets", h.imgStreets);
        f.Require("imgSubways", h.imgSubways);
        f.Require("imgRooftops", h.imgRooftops);
        f.Require("txtMenuTitle", h.txtMenuTitle);
    });
    registry.Register<CMenuFooter>("CMenuFooter", [](CMenuFooter& h, engine::Fields& f) {
        f.Require("okButton", h.okButton);
        f.Require("okButtonOkText", h.okButtonOkText);
        f.Require("okButtonGoText", h.okButtonGoText);
        f.Require("upsellPanel", h.upsellPanel);
        f.Require("upsellRespinCost", h.upsellRespinCost);
    });
}

void RegisterPages(engine::ComponentRegistry& registry) {
    registry.Register<CMenuSplash>("CMenuSplash", [](CMenuSplash& s, engine::Fields& f) {
        f.Require("SplashText", s.SplashText);
        f.Require("BuildVersionText", s.BuildVersionText);
        f.Require("DCDayPanel", s.DCDayPanel);
        f.Require("DCDaySoon", s.DCDaySoon);
        f.Require("DCDayToday", s.DCDayToday);
        f.Require("PopupPanel", s.PopupPanel);
        f.Require("PopupHeaderText", s.PopupHeaderText);
        f.Require("PopupDescriptionText", s.PopupDescriptionText);
        f.Require("RequirementsPanel", s.RequirementsPanel);
        f.Require("QuitButton", s.QuitButton);
        f.Require("GetZandrel1Button", s.GetZandrel1Button);
        f.Require("PrivacyPanel", s.PrivacyPanel);
        f.Require("PrivacyToggle", s.PrivacyToggle);
        f.Require("PrivacyContinueButton", s.PrivacyContinueButton);
        f.Require("PrivacyContinueImage", s.PrivacyContinueImage);
        f.Get("PrivacyContinueColor", s.PrivacyContinueColor);
        f.Require("PrivacyPolicyButton", s.PrivacyPolicyButton);
        f.Require("CloudSavePanel", s.CloudSavePanel);
        f.Require("CloudSaveLoadButton", s.CloudSaveLoadButton);
        f.Require("CloudSaveNewButton", s.CloudSaveNewButton);
    });
    registry.Register<CMenuHud>("CMenuHud", [](CMenuHud& h, engine::Fields& f) {
        f.Get("TrainingPanel", h.TrainingPanel);
        f.Get("GameplayPanel", h.GameplayPanel);
        f.Get("FinishPanel", h.FinishPanel);
        f.Get("FinishLinePanel", h.FinishLinePanel);
        f.Get("FinishTimePanel", h.FinishTimePanel);
        f.Get("DevPanel", h.DevPanel);
        f.Get("DevPiece", h.DevPiece);
        f.Get("DevActiveCamera", h.DevActiveCamera);
        f.Get("TimeRemainingPanel", h.TimeRemainingPanel);
        f.Get("TimeRemaining", h.TimeRemaining);
        f.Get("PlusTimeRemaining", h.PlusTimeRemaining);
        f.Get("PlusTimeRemainingPop", h.PlusTimeRemainingPop);
        f.Get("PlusTimeRemainingFx", h.PlusTimeRemainingFx);
        f.Get("LevelTypeFinishLine", h.LevelTypeFinishLine);
        f.Get("LevelTypeSession", h.LevelTypeSession);
        f.Get("Multiplier", h.Multiplier);
        f.Get("MultiplierX", h.MultiplierX);
        f.Get("BaseScore", h.BaseScore);
        f.Get("ActiveTrick", h.ActiveTrick);
        f.Get("TrickLog", h.TrickLog);
        f.Get("HudActions", h.HudActions);
        f.Get("BalanceMeterPanel", h.BalanceMeterPanel);
        f.Get("BalanceMeterLeftImage", h.BalanceMeterLeftImage);
        f.Get("BalanceMeterRightImage", h.BalanceMeterRightImage);
        f.Get("BalanceMeterPegImage", h.BalanceMeterPegImage);
        f.Get("BalanceMeterPegRoot", h.BalanceMeterPegRoot);
        f.Get("BalanceInitialTouch", h.BalanceInitialTouch);
        f.Get("BalanceCurrentTouch", h.BalanceCurrentTouch);
        f.Get("OllieBar", h.OllieBar);
        f.Get("HudOllieBarFx", h.HudOllieBarFx);
        f.Get("HudSwipeArrowXform", h.HudSwipeArrowXform);
        f.Get("HudTurnaroundCooldownTimer", h.HudTurnaroundCooldownTimer);
        f.Get("TurnaroundCooldownPanel", h.TurnaroundCooldownPanel);
        f.Get("TransferButton", h.TransferButton);
        f.Get("TransferPop", h.TransferPop);
        f.Get("TransferImage", h.TransferImage);
        f.Get("TurnaroundImage", h.TurnaroundImage);
        f.Get("SpinButton", h.SpinButton);
        f.Get("SpinPop", h.SpinPop);
        f.Get("GrabButton", h.GrabButton);
        f.Get("GrabPop", h.GrabPop);
        f.Get("ObjectivesPanel", h.ObjectivesPanel);
        f.Get("DailyChallengePanel", h.DailyChallengePanel);
        f.Get("CareerStokensPanel", h.CareerStokensPanel);
        f.Get("CareerStokenImagesOff", h.CareerStokenImagesOff);
        f.Get("CareerStokenImagesOn", h.CareerStokenImagesOn);
        f.Get("DrinkPickupOff", h.DrinkPickupOff);
        f.Get("DrinkPickupOn", h.DrinkPickupOn);
        f.Get("DrinkPickupAmount", h.DrinkPickupAmount);
        f.Get("CratePickupOff", h.CratePickupOff);
        f.Get("CratePickupCommon", h.CratePickupCommon);
        f.Get("CratePickupRare", h.CratePickupRare);
        f.Get("CratePickupEpic", h.CratePickupEpic);
        f.Get("CratePickupAmount", h.CratePickupAmount);
        f.Get("GoalsPanel", h.GoalsPanel);
        f.Get("GoalItems", h.GoalItems);
        f.Get("RecordsPanel", h.RecordsPanel);
        f.Get("HighScore", h.HighScore);
        f.Get("HighCombo", h.HighCombo);
        f.Get("GetRewardsButton", h.GetRewardsButton);
        f.Get("GetRewardsCrateCommon", h.GetRewardsCrateCommon);
        f.Get("GetRewardsCrateRare", h.GetRewardsCrateRare);
        f.Get("GetRewardsCrateEpic", h.GetRewardsCrateEpic);
        f.Get("GetRewardsSparkles", h.GetRewardsSparkles);
        f.Get("GotObjectivePanel", h.GotObjectivePanel);
        f.Get("GotGoalPanel", h.GotGoalPanel);
        f.Get("GotGoalText", h.GotGoalText);
        f.Get("GotGoalFx", h.GotGoalFx);
        f.Get("GotLetterPanel", h.GotLetterPanel);
        f.Get("GotLetterLetters", h.GotLetterLetters);
        f.Get("GotLetterFx", h.GotLetterFx);
        f.Get("UsedPerks", h.UsedPerks);
        f.Get("UsedPerkLevels", h.UsedPerkLevels);
        f.Get("BailPanel", h.BailPanel);
        f.Get("BailText", h.BailText);
        f.Get("BailComboPanel", h.BailComboPanel);
        f.Get("BailComboText", h.BailComboText);
        f.Get("BailContinueFreePanel", h.BailContinueFreePanel);
        f.Get("BailContinueFreeTrainingPanel", h.BailContinueFreeTrainingPanel);
        f.Get("BailContinueFreePerkPanel", h.BailContinueFreePerkPanel);
        f.Get("BailContinuePerkAmount", h.BailContinuePerkAmount);
        f.Get("BailContinuePanel", h.BailContinuePanel);
        f.Get("BailContinueDrinkButton", h.BailContinueDrinkButton);
        f.Get("BailContinueCostText", h.BailContinueCostText);
        f.Get("BailCountdownText", h.BailCountdownText);
        f.Get("BailContinueCareerPlusTimePanel", h.BailContinueCareerPlusTimePanel);
        f.Get("BailContinueAdButton", h.BailContinueAdButton);
        f.Get("BailContinueNoInternetPanel", h.BailContinueNoInternetPanel);
        f.Get("BailContinueAdRewardPanel", h.BailContinueAdRewardPanel);
        f.Get("BailContinuAdRewardIcons", h.BailContinuAdRewardIcons);
        f.Get("BailSkipButton", h.BailSkipButton);
        f.Get("HudActionMoveTime", h.HudActionMoveTime);
        f.Get("HudActionMoveHeight", h.HudActionMoveHeight);
    });
    registry.Register<CMenuRunStats>("CMenuRunStats", [](CMenuRunStats& p, engine::Fields& f) {
        f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
        f.Get("OpenTweenDuration", p.OpenTweenDuration);
        f.Require("Title", p.Title);
        f.Require("ScorePanel", p.ScorePanel);
        f.Require("PreScore", p.PreScore);
        f.Require("Score", p.Score);
        f.Require("PostScore", p.PostScore);
        f.Require("GoalsPanel", p.GoalsPanel);
        f.Require("GoalTierPanel", p.GoalTierPanel);
        f.Require("GoalTierText", p.GoalTierText);
        f.Get("goalItems", p.goalItems);
        f.Require("GoalsCompletePanel", p.GoalsCompletePanel);
        f.Require("GoalsHiddenPanel", p.GoalsHiddenPanel);
        f.Get("BuyGoalItemsFx", p.BuyGoalItemsFx);
        f.Get("NewGoalItemFx", p.NewGoalItemFx);
        f.Require("CollectsPanel", p.CollectsPanel);
        f.Require("CoinsFound", p.CoinsFound);
        f.Require("DrinkOff", p.DrinkOff);
        f.Require("DrinkOn", p.DrinkOn);
        f.Require("DrinksAmount", p.DrinksAmount);
        f.Require("CrateOff", p.CrateOff);
        f.Require("CrateCommon", p.CrateCommon);
        f.Require("CrateRare", p.CrateRare);
        f.Require("CrateEpic", p.CrateEpic);
        f.Require("CratesAmount", p.CratesAmount);
        f.Require("DailyChallengePanel", p.DailyChallengePanel);
        f.Get("DailyChallengeLetters", p.DailyChallengeLetters);
        f.Require("TokensToNextEpicCratePanel", p.TokensToNextEpicCratePanel);
        f.Require("TokensToNextEpicCrateText", p.TokensToNextEpicCrateText);
        f.Require("TimeRemainingPanel", p.TimeRemainingPanel);
        f.Require("TimeRemaining", p.TimeRemaining);
        f.Require("LevelType", p.LevelType);
        f.Require("LevelTypeFinishLine", p.LevelTypeFinishLine);
        f.Require("LevelTypeSession", p.LevelTypeSession);
        f.Require("TrainingPanel", p.TrainingPanel);
        f.Require("RecordsPanel", p.RecordsPanel);
        f.Require("HighScore", p.HighScore);
        f.Require("CurrentScore", p.CurrentScore);
        f.Require("HighCombo", p.HighCombo);
        f.Require("CurrentCombo", p.CurrentCombo);
        f.Require("RecordsDistancePanel", p.RecordsDistancePanel);
        f.Require("HighDistance", p.HighDistance);
        f.Require("CurrentDistance", p.CurrentDistance);
        f.Require("ButtonsEntry", p.ButtonsEntry);
        f.Require("ButtonsPause", p.ButtonsPause);
        f.Require("ButtonsPauseRetry", p.ButtonsPauseRetry);
        f.Require("ConfirmQuit", p.ConfirmQuit);
        f.Require("ButtonsBail", p.ButtonsBail);
        f.Require("ButtonsFinish", p.ButtonsFinish);
        f.Require("ButtonsFinishRetry", p.ButtonsFinishRetry);
        f.Require("ButtonsFinishTraining", p.ButtonsFinishTraining);
        f.Require("RegenGoalsPanel", p.RegenGoalsPanel);
        f.Require("RegenGoalsCostText", p.RegenGoalsCostText);
        f.Require("RegenGoalsButton", p.RegenGoalsButton);
        f.Require("RegenGoalsNoInternet", p.RegenGoalsNoInternet);
        f.Get("SetCareerTierButtons", p.SetCareerTierButtons);
        f.Require("OkButton", p.OkButton);
        f.Require("BackButton", p.BackButton);
        f.Require("ResumeButton", p.ResumeButton);
        f.Require("SettingsButton", p.SettingsButton);
        f.Require("ControlsButton", p.ControlsButton);
        f.Require("EndRunButton", p.EndRunButton);
        f.Require("RetryButton", p.RetryButton);
        f.Require("ConfirmEndRunButton", p.ConfirmEndRunButton);
        f.Require("CancelEndRunButton", p.CancelEndRunButton);
        f.Require("ContinueButton", p.ContinueButton);
        f.Require("WatchAdButton", p.WatchAdButton);
        f.Require("NextButton", p.NextButton);
        f.Require("BailNextButton", p.BailNextButton);
        f.Require("FinishRetryButton", p.FinishRetryButton);
        f.Require("TrainingNextButton", p.TrainingNextButton);
        f.Require("BuyRegenGoalsButton", p.BuyRegenGoalsButton);
        f.Get("CareerTierButtons", p.CareerTierButtons);
    });
    registry.Register<CMenuEndUnlock>("CMenuEndUnlock", [](CMenuEndUnlock& p, engine::Fields& f) {
        f.Get("IncludeBackdrop", p.page.IncludeBackdrop);
        f.Require("UnlockTypeName", p.UnlockTypeName);
        f.Require("UnlockItemName", p.UnlockItemName);
        f.Require("UnlockPop", p.UnlockPop);
        f.Require("UnlockFx", p.UnlockFx);
        f.Require("UnlockPanel", p.UnlockPanel);
        f.Require("UnlockButton", p.UnlockButton);
        f.Require("highScoreButton", p.highScoreButton);
        f.Require("highComboButton", p.highComboButton);
        f.Require("highDistanceButton", p.highDistanceButton);
        f.Require("coinsButton", p.coinsButton);
        f.Require("doubledCoinsPanel", p.doubledCoinsPanel);
        f.Require("DCDayPanel", p.DCDayPanel);
        f.Require("adCoinsMediumButton", p.adCoinsMediumButton);
        f.Require("adCoinsLargeButton", p.adCoinsLargeButton);
        f.Require("adCoinsXLargeButton", p.adCoinsXLargeButton);
        f.Require("adCoinsXXLargeButton", p.adCoinsXXLargeButton);
        f.Require("adCoinsXXXLargeButton", p.adCoinsXXXLargeButton);
        f.Require("drinksButton", p.drinksButton);
        f.Require("adDrinksSmallButton", p.adDrinksSmallButton);
        f.Require("adDrinksMediumButton", p.adDrinksMediumButton);
        f.Require("commonCrateButton", p.commonCrateButton);
        f.Require("rareCrateButton", p.rareCrateButton);
        f.Require("dailyChallengeButton", p.dailyChallengeButton);
        f.Require("beatCareerGoalsButton", p.beatCareerGoalsButton);
        f.Require("beatCareerGoalTierButton", p.beatCareerGoalTierButton);
        f.Require("unlockedBonusGoalsButton", p.unlockedBonusGoalsButton);
        f.Require("unlockedCareerSpotButton", p.unlockedCareerSpotButton);
        f.Require("unlockedEndlessTierButton", p.unlockedEndlessTierButton);
        f.Require("unlockedEndlessLayerButton", p.unlockedEndlessLayerButton);
        f.Require("unlockedEndlessPieceButton", p.unlockedEndlessPieceButton);
        f.Require("beatEndlessGoalsButton", p.beatEndlessGoalsButton);
        f.Require("earnedEpicCrateButton", p.earnedEpicCrateButton);
        f.Require("gotNewGoalsButton", p.gotNewGoalsButton);
        f.Require("newGoal01", p.newGoal01);
        f.Require("newGoal02", p.newGoal02);
        f.Require("newGoal03", p.newGoal03);
        f.Require("unlocksDoneContinuingPanel", p.unlocksDoneContinuingPanel);
        f.Require("TokensToNextEpicCrateText", p.TokensToNextEpicCrateText);
    });
    registry.Register<CMenuHudAction>("CMenuHudAction", [](CMenuHudAction& a, engine::Fields& f) {
        f.Get("SpinText", a.SpinText);
        f.Get("GapSmashText", a.GapSmashText);
        f.Get("LandedScoreText", a.LandedScoreText);
        f.Get("LandedGradeText", a.LandedGradeText);
        f.Get("Spin", a.Spin);
        f.Get("GapSmash", a.GapSmash);
        f.Get("Landed", a.Landed);
    });
    registry.Register<CMenuHudTraining>("CMenuHudTraining");
    registry.Register<CMenuGoalsItem>("CMenuGoalsItem", [](CMenuGoalsItem& r, engine::Fields& f) {
        f.Get("CareerCheckMark", r.CareerCheckMark);
        f.Get("EndlessCheckMark", r.EndlessCheckMark);
        f.Get("Description", r.Description);
        f.Get("Progress", r.Progress);
        f.Get("Cost", r.Cost);
        f.Get("BuyButton", r.BuyButton);
    });
}

void RegisterBehaviours(engine::ComponentRegistry& registry) {
    registry.Register<UIPopScale>("UIPopScale", [](UIPopScale& b, engine::Fields& f) {
        f.Get("amplitude", b.amplitude);
        f.Get("frequency", b.frequency);
        f.Get("duration", b.duration);
    });
    registry.Register<UIPulse>("UIPulse", [](UIPulse& b, engine::Fields& f) {
        f.Get("amplitude", b.amplitude);
        f.Get("frequency", b.frequency);
        f.Get("duration", b.duration);
        f.Get("pulseOnStart", b.pulseOnStart);
    });
    registry.Register<UISpin>(
        "UISpin", [](UISpin& b, engine::Fields& f) { f.Get("RotationSpeed", b.RotationSpeed); });
    registry.Register<UIWobble>("UIWobble", [](UIWobble& b, engine::Fields& f) {
        f.Get("rotate", b.rotate);
        f.Get("rotateSpeed", b.rotateSpeed);
        f.Get("rotateRange", b.rotateRange);
    });
    registry.Register<UIHide>("UIHide");
    registry.Register<UITween>("UITween", ReadTween);
    registry.Register<CanvasSafeAreaScaler>("CanvasSafeAreaScaler",
                                            [](CanvasSafeAreaScaler& s, engine::Fields& f) {
                                                f.Require("canvas", s.canvas);
                                                f.Get("subMenuTransforms", s.subMenuTransforms);
                                            });
}

}  // namespace

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    RegisterMenus(registry);
    RegisterBars(registry);
    RegisterPages(registry);
    RegisterBehaviours(registry);
}

}  // namespace zandrel
