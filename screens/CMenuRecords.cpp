#include "screens/CMenuRecords.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CMenuRecords::Initialize(CGame& g, CMenuFrontEnd& /*menuFrontEnd*/, CMenuHeader* menuHeader,
                              engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop);
    SetState(RECORDS_OFF);
}

void CMenuRecords::SetState(eRecordsState state) {
    recordsStatePrevious = recordsState;
    recordsState = state;
    engine::TraceCall(*this, "CMenuRecords::SetState({})", static_cast<int>(state));
    switch (state) {
        case RECORDS_OPENING:
            page.Open(page.Term("Records"), false, true);
            SetState(RECORDS_OPEN);
            break;
        case RECORDS_OPEN:
            page.Show();
            break;
        case RECORDS_CLOSING:
            page.CloseBars();
            SetState(RECORDS_CLOSED);
            break;
        case RECORDS_CLOSED:
            page.HandOver();
            break;
        case RECORDS_OFF:
            page.Hide();
            break;
    }
}

void CMenuRecords::Back() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    page.nextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
    SetState(RECORDS_CLOSING);
}

void CMenuRecords::UpdateAchievements() {
    engine::TraceCall(*this, "CMenuRecords::UpdateAchievements");
}

}  // namespace zandrel
