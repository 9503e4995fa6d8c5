#include "screens/ScreensComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "screens/CMenuAd.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateObject.h"
#include "screens/CMenuDailyChallenge.h"
#include "screens/CMenuEntryCareerCameras.h"
#include "screens/CMenuEntryLoading.h"
#include "screens/CMenuEntrySpot.h"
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
    RegisterPage<CMenuEntrySpot>(registry, "CMenuEntrySpot");
    RegisterPage<CMenuEntryUpsell>(registry, "CMenuEntryUpsell");
    RegisterPage<CMenuRecords>(registry, "CMenuRecords");
    registry.Register<CMenuCrate>("CMenuCrate");
    registry.Register<CMenuCrateObject>("CMenuCrateObject");
    registry.Register<VantorCrossPromo>("VantorCrossPromo");
}

}  // namespace zandrel
