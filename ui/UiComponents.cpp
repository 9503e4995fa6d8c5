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
    registry.Register<CMenuHudAction>("CMenuHudAction");
    registry.Register<CMenuHudTraining>("CMenuHudTraining");
    registry.Register<UIPopScale>("UIPopScale");
}

}  // namespace zandrel
