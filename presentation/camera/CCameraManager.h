#pragma once

#include <array>
#include <memory>
#include <string_view>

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
class CCameraManager : public engine::Component {
public:
    // 0 to 7 choose a menu view through the override node; 8 to 12 are the run's follow states.
    enum eCameraState : int {
        CAM_MAINMENU = 0,
        CAM_SHOPCONSUMABLES = 1,
        CAM_SHOPPERKS = 2,
        CAM_SHOPOUTFITS = 3,
        CAM_SHOPTRICKS = 4,
        CAM_SHOPINFO = 5,
        CAM_SHOPCRATE = 6,
        CAM_SHOPRECORDS = 7,
        CAM_VERT = 8,
        CAM_EXITVERT = 9,
        CAM_TIER1 = 10,
        CAM_TIER2 = 11,
        CAM_TIER3 = 12
    };

    enum eCameraProfile : int {
        OVERRIDE = -1,
        NORMAL = 0,
        CLOSE = 1,
        CLOSE1M = 2,
        CLOSEBSGRIND = 3,
        CLOSEFSGRIND = 4,
        THREEQUARTER = 5,
        BEHIND = 6,
        FAR1 = 7,
        FAR2 = 8,
        FAR3 = 9,
        FARFLAT = 10,
        ABOVE = 11,
        BAIL = 12,
        CLOSEGRIND = 13,
        CLOSESAFE = 14,
        STAIRSCOMING = 15,
        INSIDEWALKGAP = 16,
        FINISH = 17,
        TIMEOUT = 18,
        FILMER01 = 19,
        FILMER02 = 20,
        FILMER03 = 21,
        FILMER04 = 22,
        FARFLATWALL = 23,
        FARFLATWALLDOWN = 24
    };
    static constexpr int kFollowProfileCount = 25;
    static constexpr float kClosedWindow = -100.0f;  // game time of a closed window

    // Easing of a move: the elapsed fraction in, the interpolation weight out.
    enum efunction : int {
        F_LINEAR = 0,
        F_EASEIN = 1,
        F_EASEOUT = 2,
        F_EXPONENTIAL = 3,
        F_SMOOTHSTEP = 4,
        F_SMOOTHERSTEP = 5
    };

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

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // Transition times: 0 snaps, above 0 a move of that many seconds of game
    // time, below 0 a move of the default length (TransitionTime, 2 s).
    void SetState(eCameraState cameraState, float transitionTime, bool lookAtSkater);
    void ChangeProfile(eCameraProfile profile, eCameraState state, float transitionTime,
                       bool lookAtSkater);
    // For camera trigger volumes; position and rotation are used by OVERRIDE
    // alone (offsets from the current piece in an endless run).
    void TriggeredCamera(eCameraProfile profile, const engine::Vector3& position,
                         const engine::Quaternion& rotation, float transitionTime,
                         bool lookAtSkater);
    // A menu view, states 0 to 7; CameraState keeps the run's state.
    void MenuCamera(eCameraState cameraState, float transitionTime);
    // Snaps to the continue view of the respawn point.
    void OnContinue();
    void OnGoToCrate();
    void OnReturnFromCrate();
    // The rig stops following the skater until the next state change.
    void FreezeCamera();
    // One step of the camera's move, every physics step.
    void UpdateCamera();
    // One step of the rig toward the skater's position, every physics step.
    void UpdatePlatform(const engine::Vector3& position);

    // The active follow profile; none under OVERRIDE or before Initialize.
    const CFollowCamProfile* currentCamProfile() const;
    static float getModifiedPercent(float percent, efunction function);

    // --- quality presets ---
    // Applies preset 0 to 3; another index is logged and ignored.
    void SetQualitySetting(int quality);
    // Real-time shadows of the saved quality's preset, or none with the blob shadows.
    void ToggleShadows(bool on);
    bool ShadowsOn() const;
    // The preset of the saved quality (the nearest one for a value out of range).
    const CQualitySettingsProfile& GetQualitySettingsProfile() const;

private:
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
