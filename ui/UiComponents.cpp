#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"
#include "ui/CMenuSplash.h"
#include "ui/UIPopScale.h"

namespace zandrel {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuManager>("CMenuManager", [](CMenuManager& m, engine::Fields& f) {
        f.Get("xFormHud", m.xFormHud);
        f.Get("pfbHud", m.pfbHud);
        f.Get("xFormHeader", m.xFormHeader);
        f.Get("pfbHeader", m.pfbHeader);
        f.Get("xFormSettings", m.xFormSettings);
        f.Get("pfbSettings", m.pfbSettings);
        f.Get("xFormRunStats", m.xFormRunStats);
        f.Get("pfbRunStats", m.pfbRunStats);
    });
    registry.Register<CMenuSplash>("CMenuSplash", [](CMenuSplash& s, engine::Fields& f) {
        f.Get("SplashText", s.SplashText);
        f.Get("BuildVersionText", s.BuildVersionText);
        f.Get("DCDayPanel", s.DCDayPanel);
        f.Get("DCDaySoon", s.DCDaySoon);
        f.Get("DCDayToday", s.DCDayToday);
        f.Get("PopupPanel", s.PopupPanel);
        f.Get("PopupHeaderText", s.PopupHeaderText);
        f.Get("PopupDescriptionText", s.PopupDescriptionText);
        f.Get("RequirementsPanel", s.RequirementsPanel);
        f.Get("QuitButton", s.QuitButton);
        f.Get("GetZandrel1Button", s.GetZandrel1Button);
        f.Get("PrivacyPanel", s.PrivacyPanel);
        f.Get("PrivacyToggle", s.PrivacyToggle);
        f.Get("PrivacyContinueButton", s.PrivacyContinueButton);
        f.Get("PrivacyContinueImage", s.PrivacyContinueImage);
        f.Get("PrivacyContinueColor", s.PrivacyContinueColor);
        f.Get("PrivacyPolicyButton", s.PrivacyPolicyButton);
        f.Get("CloudSavePanel", s.CloudSavePanel);
        f.Get("CloudSaveLoadButton", s.CloudSaveLoadButton);
        f.Get("CloudSaveNewButton", s.CloudSaveNewButton);
    });
    registry.Register<CMenuHud>("CMenuHud", [](CMenuHud& h, engine::Fields& f) {
        f.Get("BalanceMeterPanel", h.BalanceMeterPanel);
        f.Get("BalanceMeterLeftImage", h.BalanceMeterLeftImage);
        f.Get("BalanceMeterRightImage", h.BalanceMeterRightImage);
        f.Get("BalanceMeterPegImage", h.BalanceMeterPegImage);
        f.Get("BalanceMeterPegRoot", h.BalanceMeterPegRoot);
        f.Get("BalanceInitialTouch", h.BalanceInitialTouch);
        f.Get("BalanceCurrentTouch", h.BalanceCurrentTouch);
        f.Get("OllieBar", h.OllieBar);
        f.Get("Multiplier", h.Multiplier);
        f.Get("MultiplierX", h.MultiplierX);
        f.Get("BaseScore", h.BaseScore);
        f.Get("ActiveTrick", h.ActiveTrick);
        f.Get("TrickLog", h.TrickLog);
        f.Get("PlusTimeRemaining", h.PlusTimeRemaining);
        f.Get("PlusTimeRemainingPop", h.PlusTimeRemainingPop);
        f.Get("PlusTimeRemainingFx", h.PlusTimeRemainingFx);
        f.Get("GameplayPanel", h.GameplayPanel);
        f.Get("TimeRemainingPanel", h.TimeRemainingPanel);
        f.Get("TimeRemaining", h.TimeRemaining);
        f.Get("HudActions", h.HudActions);
        f.Get("BailPanel", h.BailPanel);
        f.Get("BailText", h.BailText);
        f.Get("BailComboPanel", h.BailComboPanel);
        f.Get("BailComboText", h.BailComboText);
        f.Get("BailContinueFreePanel", h.BailContinueFreePanel);
        f.Get("BailContinuePanel", h.BailContinuePanel);
        f.Get("BailContinueDrinkButton", h.BailContinueDrinkButton);
        f.Get("BailContinueCostText", h.BailContinueCostText);
        f.Get("BailCountdownText", h.BailCountdownText);
    });
    registry.Register<CMenuHeader>("CMenuHeader", [](CMenuHeader& h, engine::Fields& f) {
        f.Get("CloudActivityPanel", h.CloudActivityPanel);
        f.Get("CloudActivityImage", h.CloudActivityImage);
        f.Get("CloudSavingColor", h.CloudSavingColor);
        f.Get("CloudSuccessColor", h.CloudSuccessColor);
        f.Get("CloudFailedColor", h.CloudFailedColor);
        f.Get("Score", h.Score);
        f.Get("Distance", h.Distance);
    });
    registry.Register<CMenuRunStats>("CMenuRunStats", [](CMenuRunStats& r, engine::Fields& f) {
        f.Get("TitleText", r.TitleText);
        f.Get("ContinueButton", r.ContinueButton);
        f.Get("ResumeButton", r.ResumeButton);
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
    registry.Register<UIPopScale>("UIPopScale");
}

}  // namespace zandrel
