#include "screens/CMenuMain.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/ui/UiText.h"

namespace zandrel {

void CMenuMain::Initialize(CGame& g, CMenuFrontEnd& /*menuFrontEnd*/, CMenuHeader* menuHeader,
                           engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop);
    SetState(MAINMENU_OFF);
}

void CMenuMain::SetState(eMainMenuState state) {
    mainMenuStatePrevious = mainMenuState;
    mainMenuState = state;
    engine::TraceCall(*this, "CMenuMain::SetState({})", static_cast<int>(state));
    switch (state) {
        case MAINMENU_OPENING:
            page.Open(page.Term("ScriptMisc/Main Menu"), false, false);
            SetState(MAINMENU_OPEN);
            break;
        case MAINMENU_OPEN:
            page.Show();
            break;
        case MAINMENU_CLOSING:
            page.CloseBars();
            SetState(MAINMENU_CLOSED);
            break;
        case MAINMENU_CLOSED:
            page.HandOver();
            break;
        case MAINMENU_OFF:
            page.Hide();
            break;
    }
}

void CMenuMain::UpdateOverallHighCombo(int highCombo) {
    if (OverallHighComboText) OverallHighComboText->SetText(engine::FormatCount(highCombo));
}

void CMenuMain::CheckFreeUpdateCrates() {
    engine::TraceCall(*this, "CMenuMain::CheckFreeUpdateCrates");
}

void CMenuMain::Settings() {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    page.nextFrontEndState = CMenuFrontEnd::FRONTEND_SETTINGS;
    SetState(MAINMENU_CLOSING);
}

}  // namespace zandrel
