#pragma once

#include <map>
#include <string>
#include <vector>

#include "presentation/camera/CCameraNode.h"
#include "presentation/camera/CFollowCamProfile.h"
#include "presentation/camera/CQualitySettingsProfile.h"

namespace zandrel {

// The camera's tables: move timings, the fixed menu and continue views, the
// one node that changes (the override view), the follow profiles by key
// name and the quality presets by quality value. Built once by the camera
// manager; only OverrideNode is written afterwards.
class DCamera {
public:
    DCamera();

    float TransitionTime() const { return transitionTime; }
    float BailTransitionTime() const { return bailTransitionTime; }
    float VerticalLag() const { return verticalLag; }

    // World poses in the shop scenery and at the crate and records stages.
    CCameraNode MainMenuNode;
    CCameraNode ShopOutfitsNode;
    CCameraNode ShopTricksNode;
    CCameraNode ShopInfoNode;
    CCameraNode ShopCrateNode;
    CCameraNode ShopRecordsNode;
    // Its position is an offset from the respawn point.
    CCameraNode ContinueNode;
    // Written by the menu, continue and trigger views; empty at first.
    CCameraNode OverrideNode;
    std::map<std::string, CFollowCamProfile, std::less<>> FollowCamProfiles;
    std::vector<CQualitySettingsProfile> qualitySettingsProfiles;

private:
    float transitionTime = 2.0f;      // s: a default move, and the wall plant and drop windows
    float bailTransitionTime = 1.0f;  // s: the move into the bail view
    float verticalLag = 0.4f;         // share of the rig's height gap closed per physics step

    void specialNodes();
    void followNodes();
    void qualitySettings();
};

}  // namespace zandrel
