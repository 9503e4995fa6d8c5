#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/ICameraDirector.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "presentation/camera/CCameraNode.h"
#include "presentation/camera/CFollowCamProfile.h"
#include "presentation/camera/CQualitySettingsProfile.h"

namespace engine {
class Camera;
class Transform;
struct QualitySettings;
}  // namespace engine

namespace zandrel {

class CGame;
class DCamera;

// The game camera on its rig. The rig (this object) follows the skater every
// physics step, exactly along x and with lag in height and depth; the camera,
// a child of the rig, sits at a follow node relative to it, or, under
// OVERRIDE, detached at a world pose (menu, continue and trigger views).
// Node changes are eased moves of game time, or snaps. Also applies the
// graphics quality presets and switches real-time shadows.
class CCameraManager : public engine::Component, public ICameraDirector {
public:
    static constexpr int kFollowProfileCount = 25;
    static constexpr float kClosedWindow = -100.0f;  // game time of a closed window

    using CFollowCamProfile = zandrel::CFollowCamProfile;
    using CQualitySettingsProfile = zandrel::CQualitySettingsProfile;

    // The follow profiles' key names, by profile value.
    static constexpr std::array<std::string_view, kFollowProfileCount> cameraProfileNames{
        "normal",       "close",         "close1m",  "closeBSGrind", "closeFSGrind",
        "threeQuarter", "behind",        "far1",     "far2",         "far3",
        "farFlat",      "above",         "bail",     "closeGrind",   "closeSafe",
        "stairsComing", "inSidewalkGap", "finish",   "timeOut",      "filmer01",
        "filmer02",     "filmer03",      "filmer04", "farFlatWall",  "farFlatWallDown"};

    // --- scene settings ---
    efunction MoveFunction = F_SMOOTHSTEP;
    engine::Ref<engine::Camera> GameCamera;
    engine::Ref<engine::Transform> CameraTransform;  // a child of the rig except under OVERRIDE

    // --- tuning ---
    float lookAtTime = 0.2f;      // s: the turn toward the skater that opens a look-at move
    float depthLag = 0.2f;        // share of the rig's depth gap closed per physics step
    float wallDropShare = 0.2f;   // of TransitionTime: every move in the wall drop window
    float wallPlantShare = 0.5f;  // of TransitionTime: every move in the wall plant window

    // --- state ---
    eCameraState CameraState = CAM_MAINMENU;
    eCameraProfile cameraProfile = NORMAL;
    bool lookAtSkater = false;
    float overrideMoveTime = -1.0f;  // s asked for by the last change; not above 0: the default
    bool stateChangeFromProfileChange = false;
    float currentTransitionLerpTime = 0.0f;  // s into the running move or look-at turn
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};
    engine::Quaternion startRotation = engine::math::kIdentity;
    engine::Quaternion endRotation = engine::math::kIdentity;
    const CCameraNode* destinationNode = nullptr;  // in data; none until the first profile change
    bool atDestination = true;
    bool atLookAt = true;
    float wallplantUpdateEndTime = -100.0f;  // game time
    float wallplantUpdateEndDelay = 2.0f;    // s
    float walldropUpdateEndTime = -100.0f;   // game time
    float walldropUpdateEndDelay = 2.0f;     // s
    eCameraState prePauseCameraState = CAM_MAINMENU;
    eCameraProfile prePauseCameraProfile = NORMAL;
    bool prePauseLookAtSkater = false;
    // The override view the crate screen replaced, put back on the way out.
    CCameraNode prePauseOverrideNode;
    bool freezeCamera = false;

    CGame* game = nullptr;
    engine::Ref<engine::Transform> xForm;
    engine::Ref<engine::Transform> skaterXform;
    std::unique_ptr<DCamera> data;

    CCameraManager();
    ~CCameraManager() override;

    const std::shared_ptr<const engine::Lifetime>& LifetimeToken() const override {
        return Component::LifetimeToken();
    }

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // The default move is TransitionTime, 2 s.
    void SetState(eCameraState cameraState, float transitionTime, bool lookAtSkater) override;
    void ChangeProfile(eCameraProfile profile, eCameraState state, float transitionTime,
                       bool lookAtSkater) override;
    void TriggeredCamera(eCameraProfile profile, const engine::Vector3& position,
                         const engine::Quaternion& rotation, float transitionTime,
                         bool lookAtSkater) override;
    // A menu view, states 0 to 7; CameraState keeps the run's state.
    void MenuCamera(eCameraState cameraState, float transitionTime);
    void OnContinue() override;
    void OnGoToCrate();
    void OnReturnFromCrate();
    void FreezeCamera() override;
    // One step of the camera's move, every physics step.
    void UpdateCamera();
    void UpdatePlatform(const engine::Vector3& position) override;
    eCameraState CurrentState() const override { return CameraState; }
    std::optional<float> BailTransitionTime() const override;

    // The active follow profile; none under OVERRIDE or before Initialize.
    const CFollowCamProfile* currentCamProfile() const;
    static float getModifiedPercent(float percent, efunction function);

    // --- quality presets ---
    // Applies preset 0 to 3; another index is logged and ignored.
    void SetQualitySetting(int quality);
    // Preset 0 to 3 on `settings` alone, its shadows only when `shadowsOn`
    // (another index is ignored): what the launch's frames draw with before
    // the manager is set up. Leaves the save and the toggles alone.
    static void ApplyLaunchPreset(int quality, bool shadowsOn, engine::QualitySettings& settings);
    // Real-time shadows of the saved quality's preset, or none with the blob shadows.
    void ToggleShadows(bool on);
    bool ShadowsOn() const override;
    // The preset of the saved quality (the nearest one for a value out of range).
    const CQualitySettingsProfile& GetQualitySettingsProfile() const;

private:
    const std::vector<CQualitySettingsProfile>& presets() const;
    int savedQuality() const;
    bool savedShadowsOn() const;
    engine::QualitySettings* engineQuality() const;
    void showBlobShadows(bool show);
    engine::Transform* skaterTransform() const;
    engine::Vector3 skaterPosition() const;
    engine::Quaternion lookAtSkaterRotation() const;
    void showProfile() const;
    const CCameraNode* chooseDestination() const;
    void snapToDestination();
    void startMove();
    void openWindows();
    float moveDuration(float now) const;
    void stepLookAtTurn(float dt);
    void stepMove(float dt, float duration);
};

}  // namespace zandrel
