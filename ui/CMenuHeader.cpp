#include "ui/CMenuHeader.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace zandrel {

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
