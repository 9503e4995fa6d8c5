#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace zandrel {

// The camera's vocabularies, each name once with its number (templates and
// the career document store the numbers): the enums and NameOf() expand
// from these lists.
// clang-format off
// ICameraDirector::eCameraState: 0 to 7 choose a menu view through the
// override node; 8 to 12 are the run's follow states.
#define ZANDREL_CAMERA_STATES(X) \
    X(CAM_MAINMENU,        0) \
    X(CAM_SHOPCONSUMABLES, 1) \
    X(CAM_SHOPPERKS,       2) \
    X(CAM_SHOPOUTFITS,     3) \
    X(CAM_SHOPTRICKS,      4) \
    X(CAM_SHOPINFO,        5) \
    X(CAM_SHOPCRATE,       6) \
    X(CAM_SHOPRECORDS,     7) \
    X(CAM_VERT,            8) \
    X(CAM_EXITVERT,        9) \
    X(CAM_TIER1,           10) \
    X(CAM_TIER2,           11) \
    X(CAM_TIER3,           12)
// ICameraDirector::eCameraProfile
#define ZANDREL_CAMERA_PROFILES(X) \
    X(OVERRIDE,        -1) \
    X(NORMAL,          0) \
    X(CLOSE,           1) \
    X(CLOSE1M,         2) \
    X(CLOSEBSGRIND,    3) \
    X(CLOSEFSGRIND,    4) \
    X(THREEQUARTER,    5) \
    X(BEHIND,          6) \
    X(FAR1,            7) \
    X(FAR2,            8) \
    X(FAR3,            9) \
    X(FARFLAT,         10) \
    X(ABOVE,           11) \
    X(BAIL,            12) \
    X(CLOSEGRIND,      13) \
    X(CLOSESAFE,       14) \
    X(STAIRSCOMING,    15) \
    X(INSIDEWALKGAP,   16) \
    X(FINISH,          17) \
    X(TIMEOUT,         18) \
    X(FILMER01,        19) \
    X(FILMER02,        20) \
    X(FILMER03,        21) \
    X(FILMER04,        22) \
    X(FARFLATWALL,     23) \
    X(FARFLATWALLDOWN, 24)
// clang-format on

// What the rules ask of the game camera: its follow state and profile, the
// trigger volumes' views, the continue view, the rig's step toward the
// skater and whether real-time shadows are on. The camera manager implements it.
class ICameraDirector {
public:
    enum eCameraState : int { ZANDREL_CAMERA_STATES(ZANDREL_ENUMERATOR) };
    enum eCameraProfile : int { ZANDREL_CAMERA_PROFILES(ZANDREL_ENUMERATOR) };

    // Easing of a move: the elapsed fraction in, the interpolation weight out.
    enum efunction : int {
        F_LINEAR = 0,
        F_EASEIN = 1,
        F_EASEOUT = 2,
        F_EXPONENTIAL = 3,
        F_SMOOTHSTEP = 4,
        F_SMOOTHERSTEP = 5
    };

    // The enumerator's name for logs and the call record; "?" for a number without one.
    static std::string_view NameOf(eCameraState state);
    static std::string_view NameOf(eCameraProfile profile);

    // The handle's life, so a Ref to the camera reads none once it is gone.
    virtual const std::shared_ptr<const engine::Lifetime>& LifetimeToken() const = 0;

    // Transition times: 0 snaps, above 0 a move of that many seconds of game
    // time, below 0 a move of the default length.
    virtual void SetState(eCameraState cameraState, float transitionTime, bool lookAtSkater) = 0;
    virtual void ChangeProfile(eCameraProfile profile, eCameraState state, float transitionTime,
                               bool lookAtSkater) = 0;
    // For camera trigger volumes; position and rotation are used by OVERRIDE
    // alone (offsets from the current piece in an endless run).
    virtual void TriggeredCamera(eCameraProfile profile, const engine::Vector3& position,
                                 const engine::Quaternion& rotation, float transitionTime,
                                 bool lookAtSkater) = 0;
    // Snaps to the continue view of the respawn point.
    virtual void OnContinue() = 0;
    // The rig stops following the skater until the next state change.
    virtual void FreezeCamera() = 0;
    // One step of the rig toward the skater's position, every physics step.
    virtual void UpdatePlatform(const engine::Vector3& position) = 0;
    virtual bool ShadowsOn() const = 0;
    // The run's follow state now (menu views leave it as it was).
    virtual eCameraState CurrentState() const = 0;
    // The move into the bail view; none before the camera's tables are built.
    virtual std::optional<float> BailTransitionTime() const = 0;

protected:
    ~ICameraDirector() = default;
};

}  // namespace zandrel
