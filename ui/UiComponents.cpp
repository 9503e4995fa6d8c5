#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuSplash.h"

namespace zandrel {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<CMenuManager>("CMenuManager");
    registry.Register<CMenuSplash>("CMenuSplash", [](CMenuSplash& s, engine::Fields& f) {
        f.Get("SplashText", s.SplashText);
        f.Get("BuildVersionText", s.BuildVersionText);
        f.Get("PopupPanel", s.PopupPanel);
        f.Get("DCDayPanel", s.DCDayPanel);
        f.Get("DCDaySoon", s.DCDaySoon);
        f.Get("DCDayToday", s.DCDayToday);
        f.Get("PopupHeaderText", s.PopupHeaderText);
        f.Get("PopupDescriptionText", s.PopupDescriptionText);
        f.Get("RequirementsPanel", s.RequirementsPanel);
        f.Get("PrivacyPanel", s.PrivacyPanel);
        f.Get("CloudSavePanel", s.CloudSavePanel);
        f.Get("CreateNewSaveButton", s.CreateNewSaveButton);
        f.Get("LoadCloudSaveButton", s.LoadCloudSaveButton);
    });
    registry.Register<CMenuHud>("CMenuHud");
    registry.Register<CMenuHeader>("CMenuHeader", [](CMenuHeader& h, engine::Fields& f) {
        f.Get("CloudActivityPanel", h.CloudActivityPanel);
        f.Get("CloudActivityImage", h.CloudActivityImage);
        f.Get("CloudSavingColor", h.CloudSavingColor);
        f.Get("CloudSuccessColor", h.CloudSuccessColor);
        f.Get("CloudFailedColor", h.CloudFailedColor);
    });
    (void)registry;
}

}  // namespace zandrel
