#include "ui/CMenuHeader.h"

#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace zandrel {

void CMenuHeader::Initialize(CGame& g) {
    game = &g;
    SetState(HEADER_OFF);
}

void CMenuHeader::SetState(eHeaderState state) {
    HeaderStatePrevious = HeaderState;
    // No open and close animations yet: opening is on and closing is off at once.
    HeaderState = state == HEADER_OPENING   ? HEADER_ON
                  : state == HEADER_CLOSING ? HEADER_OFF
                                            : state;
    gameObject().SetActive(HeaderState == HEADER_ON);
    engine::TraceCall(*this, "CMenuHeader::SetState({})", static_cast<int>(state));
}

void CMenuHeader::UpdateLocation() {
    engine::TraceCall(*this, "CMenuHeader::UpdateLocation");
}

void CMenuHeader::UpdateCloudActivity(eCloudActivity activity) {
    cloudActivity = activity;
    if (activity != OFF) {
        if (auto* image = CloudActivityImage.get()) {
            image->color = activity == SAVING    ? CloudSavingColor
                           : activity == SUCCESS ? CloudSuccessColor
                                                 : CloudFailedColor;
        }
    }
    if (auto* panel = CloudActivityPanel.get()) panel->SetActive(activity != OFF);
}

}  // namespace zandrel
