#include "screens/CMenuSettings.h"

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "presentation/camera/CCameraManager.h"

namespace zandrel {

void CMenuSettings::Initialize(CGame& g, CMenuManager& /*menuManager*/, CMenuHeader* menuHeader,
                               engine::SceneObject* backdrop, CMenuFrontEnd* /*menuFrontEnd*/,
                               CMenuPause* /*menuPause*/, engine::SceneObject* /*dev*/) {
    game = &g;
    page.Bind(g, gameObject(), menuHeader, backdrop);
    SetState(SETTINGS_OFF);
}

void CMenuSettings::SetState(eSettingsState state) {
    settingsStatePrevious = settingsState;
    settingsState = state;
    engine::TraceCall(*this, "CMenuSettings::SetState({})", static_cast<int>(state));
    switch (state) {
        case SETTINGS_OPENING:
            page.Open(page.Term("Settings"), false, true);
            SetState(SETTINGS_OPEN);
            break;
        case SETTINGS_OPEN:
            page.Show();
            break;
        case SETTINGS_CLOSING:
            page.CloseBars();
            SetState(SETTINGS_CLOSED);
            break;
        case SETTINGS_CLOSED:
            page.HandOver();
            break;
        case SETTINGS_OFF:
            page.Hide();
            break;
    }
}

void CMenuSettings::Back() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    page.nextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
    page.nextPauseState = CMenuPause::PAUSE_RUNSTATS;
    SetState(SETTINGS_CLOSING);
}

void CMenuSettings::btnSetQuality(int quality) {
    engine::TraceCall(*this, "CMenuSettings::btnSetQuality({})", quality);
    if (!game || !game->SaveManager || !game->SaveManager->Save) return;
    game->SaveManager->Save->Quality = quality;
    if (game->CameraManager) game->CameraManager->SetQualitySetting(quality);
    game->SaveManager->SaveGame();
}

}  // namespace zandrel
