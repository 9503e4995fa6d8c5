#include "screens/CMenuEntryCareerCameras.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CMenuEntryCareerCameras::Initialize(CGame& g, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), nullptr, backdrop);
    SetState(CAREERCAMERAS_OFF);
}

void CMenuEntryCareerCameras::SetState(eCareerCamerasState state) {
    careerCamerasStatePrevious = careerCamerasState;
    careerCamerasState = state;
    engine::TraceCall(*this, "CMenuEntryCareerCameras::SetState({})", static_cast<int>(state));
    switch (state) {
        case CAREERCAMERAS_OPENING:
            page.Open(std::string(), false, false);
            SetState(CAREERCAMERAS_OPEN);
            break;
        case CAREERCAMERAS_OPEN:
            page.Show();
            break;
        case CAREERCAMERAS_CLOSING:
            page.CloseBars();
            SetState(CAREERCAMERAS_CLOSED);
            break;
        case CAREERCAMERAS_CLOSED:
            page.HandOver();
            break;
        case CAREERCAMERAS_OFF:
            page.Hide();
            break;
    }
}

}  // namespace zandrel
