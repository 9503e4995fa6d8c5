#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "skater/CProgressWatch.h"
#include "skater/CSkaterActionManager.h"
#include "skater/CSkaterInput.h"
#include "skater/SkaterDef.h"
#include "world/level/CTriggerTransfer.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
class UiImage;
}  // namespace engine

namespace zandrel {

class CGame;
class CCasModel;
class ICameraDirector;
class ISoundPlayer;
class CSkaterColliderBoard;
class CSkaterColliderPickups;
class CTouchController;
class CTriggerTeleport;
class CCheckpoint;
class CTriggerBail;
class CTriggerBoost;
class CTriggerSpeedTransition;
class ISkaterView;

// The playable skater: its tuning, its states and its physics step.
//
// Motion units: positions in world units; horizontalSpeed and verticalSpeed
// are displacements per physics step that already include the time scale;
// gravity removes (k x gravity x dt) squared per step; accelerations are per
// second and enter multiplied by dt, the step length (0.02 s x time scale).
// Timers are absolute game-clock times.
class CSkater : public engine::Component {
public:
    enum eSkaterState : int {
        SKATER_MENU = 0,
        SKATER_START = 1,
        SKATER_RUNSTART = 2,
        SKATER_CONTINUE = 3,
        SKATER_TELEPORT = 4,
        SKATER_BAIL = 5,
        SKATER_FINISH = 6,
        SKATER_ROLLING = 7,
        SKATER_CROUCHED = 8,
        SKATER_OLLIE = 9,
        SKATER_BOOST = 10,
        SKATER_WALLPLANT = 11,
        SKATER_WALLPUSH = 12,
        SKATER_TRANSFER = 13,
        SKATER_AIR = 14,
        SKATER_VERT = 15,
        SKATER_WALLDROP = 16
    };
    enum eStance : int { REGULAR = 0, GOOFY = 1 };
    // What a probe hit, from the collider's tag.
    enum eMovementCollision : int {
        NONE = 0,
        GROUND = 1,
        GRIND_COLLISION = 2,
        WALL = 3,
        VERT = 4,
        LAYER = 5
    };

    using eSkaterAction = CSkaterActionManager::eSkaterAction;
    template <class T>
    using Ref = engine::Ref<T>;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // Every skater ray cast sees physics layer 9 alone.
    static constexpr std::uint32_t kProbeLayerMask = 512;
    static constexpr float kSwipeDistance = SkaterDef::kSwipeDistance;

    CSkater();

    // --- rig and scene wiring ---
    Ref<engine::Transform> pitch;  // turned for flips (about z)
    Ref<engine::Transform> yaw;    // turned for spins (about y)
    Ref<engine::Transform> roll;   // turned for rolls (about x); scale z -1 shows the goofy stance
    Ref<CSkaterColliderBoard> boardCollider;
    Ref<CSkaterColliderPickups> pickupCollider;
    // The dressed model on the same object, whose animators play the actions.
    Ref<CCasModel> CasModel;

    // --- state ---
    eStance Stance = REGULAR;
    eSkaterState SkaterState = SKATER_MENU;
    eSkaterState PreviousSkaterState = SKATER_MENU;
    // Touch compass index (west 0, counter-clockwise) to trick slot (north 0, clockwise).
    std::array<int, 8> swipeCompassDirTrickIndexes{6, 5, 4, 3, 2, 1, 0, 7};

    // The tuning, read by every state.
    SkaterDef def;

    bool IsSwitch = false;

    // --- motion ---
    int speedIndex = 0;       // speed tier 0..2
    int startSpeedIndex = 0;  // tier a run starts and respawns with
    // Travel direction of a practice run's start and respawn: -1 left, 1 right.
    int practiceDirection = -1;
    float Apex = 0.0f;
    float airStartHeight = 0.0f;
    float Airtime = 0.0f;
    float airStartTime = 0.0f;
    float LastOllieForce = 0.0f;
    float verticalSpeed = 0.0f;         // per step
    float verticalAcceleration = 0.0f;  // upward force of the current jump
    float horizontalSpeed = 0.0f;       // per step, along x
    int horizontalDirection = 1;        // +1 right, -1 left
    Vector3 Velocity{0.0f};  // displacement of the last step; its reverse is the bail hit normal
    Vector3 groundNormal{0.0f, 1.0f, 0.0f};

    // --- references ---
    CGame* game = nullptr;
    // The HUD, the training panel and the menus, set by the root before Initialize.
    ISkaterView* view = nullptr;
    Ref<engine::Transform> xForm;
    Ref<engine::Transform> playerOrientationScale;
    Ref<engine::Transform> boardOrientationScale;
    CSkaterInput input{*this};  // the buttons and the balance finger
    Ref<CSkaterActionManager> skaterActionManager;
    Ref<ICameraDirector> cameraManager;
    Ref<ISoundPlayer> soundManager;

    // --- trigger flags and one-step input pulses ---
    bool hitBailTrigger = false;
    bool HitFailsafeTrigger = false;
    bool crouchPressed = false;
    bool crouchReleased = false;
    float crouchTime = 0.0f;     // game time the ollie charge began
    bool _crouchOnLand = false;  // the crouch is held, so the next landing crouches
    float lateJumpCutoff = 0.0f;
    float rollOffCutoff = 0.0f;
    float vertLandDuration = 0.0f;  // until then the ground probe reaches further
    float vertLandTime = 0.0f;

    // --- air tricks ---
    float spin180 = 0.0f;
    int totalSpin = 0;
    int targetSpin = 0;
    float currentYaw = 0.0f;      // spin angle; exactly 0 or 180 once a spin has ended
    std::deque<int> targetFlips;  // queued body flips: +360 back, -360 front
    float currentPitch = 0.0f;
    std::deque<int> targetRolls;  // queued rolls: +360 back, -360 front
    float currentRoll = 0.0f;
    bool grabHeld = false;
    bool trickFromGround = false;
    float airTrickEndTime = 0.0f;
    float boostAmount = -1.0f;  // above 0 the ground states go to SKATER_BOOST
    std::deque<eSkaterAction> airTrickQueue;

    bool atRotation = true;  // the orientation blend has ended

    // --- grind lane ---
    float grindZ = 0.0f;   // depth of the lane the skater is pulled to; 0 off a lane
    float skaterZ = 0.0f;  // depth of the skater, eased towards grindZ

    // --- teleport and transfer ---
    Ref<CTriggerTeleport> teleportTrigger;
    Ref<CTriggerTransfer> TransferTrigger;
    bool transferPressed = false;  // on the ground it asks for a turnaround
    bool transferedThisAir = false;
    float turnAroundCooldownTime = 0.0f;  // a turnaround needs a value below 0
    int wallplantCount = 0;               // since the skater last touched the ground
    bool initialized = false;
    float transitionTime = 0.0f;  // when a timed state moves on

    // --- run values ---
    float runSpinSpeed = 500.0f;
    float runBigOllieTime = 1.5f;
    bool completedBailSlideAnimResetDelay = false;  // false while the bail slide plays

    // --- balance ---
    float balanceStartPos = 0.0f;  // touch x / screen width when a balance began
    float lerpTimeCurrent = 0.0f;
    float manualTime = 0.0f;
    float endBalanceTime = 0.0f;

    // --- endless tier transitions (written by streaming) ---
    int tierTransitionRespawnSpeedIndex = 0;
    int tierTransitionRightSpeedIndex = 0;
    int tierTransitionLeftSpeedIndex = 0;

    int landingAngle = 0;

    // The checkpoint the last continue placed the skater at: a placement
    // clears the game's respawn point, and a bail before that checkpoint is
    // crossed again continues from here.
    Ref<CCheckpoint> lastCheckpoint;
    // The game's respawn point, else the checkpoint used last; none before any.
    CCheckpoint* continuePoint() const;
    CProgressWatch progressWatch;
    bool failsafeRespawn = false;  // the coming placement is a failsafe's: the watch runs on

    // --- time scale ---
    bool timeSlowed = false;
    bool timePaused = false;
    bool camFlying = false;
    bool doTurnaroundCooldown = true;  // editor-only switch
    bool loadPause = false;            // a tier is streaming in

    // --- accessors ---
    float SwipeDistance() const { return def.swipeDistance; }
    float Speed() const { return horizontalSpeed; }
    int SpeedIndex() const { return speedIndex; }
    void SetSpeedIndex(int value);
    int StartSpeedIndex() const { return startSpeedIndex; }
    void SetStartSpeedIndex(int value);
    // +1 while rising, otherwise -1 (0 counts as falling).
    int VerticalDirection() const { return verticalSpeed > 0.0f ? 1 : -1; }
    int HorizontalDirection() const { return horizontalDirection; }
    // Speed-tier values per step, scaled by the time scale (vertLaunchForce is not).
    float maxSpeed() const;
    float minSpeed() const;
    float vertLaunchForce() const;
    bool crouchOnLand() const { return _crouchOnLand; }
    void setCrouchOnLand(bool value) { _crouchOnLand = value; }
    void ClearLateJumpCutoff() { lateJumpCutoff = -999.0f; }
    bool GrabHeld() const { return grabHeld; }
    // Pulled onto a grind lane.
    bool IsGrinding() const;
    float TurnaroundCooldownTime() const { return turnAroundCooldownTime; }
    float TransitionTime() const { return transitionTime; }
    // In a bail: the slide has settled and the bail timer runs.
    bool BailTimerArmed() const {
        return SkaterState == SKATER_BAIL && completedBailSlideAnimResetDelay;
    }
    bool TimeSlowed() const { return timeSlowed; }
    // The five flying states, in which body flips and rolls are taken.
    bool IsFlying() const;

    // --- life cycle ---
    void Initialize(CGame& game);
    // Binds the balance widgets from the training HUD in a training level, else from the HUD.
    void SetHudOrTrainingElements();
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    void BuffBigOllieTime(float val);
    void BuffRotationSpeed(float val);
    void SlowTime() { toggleSlowTime(true); }
    void RestoreTime() { toggleSlowTime(false); }

    // --- physics step ---
    void FixedUpdate() override;

    // --- state machine ---
    // Changes the state and runs its entry actions (no guard: the same state runs them again).
    void SetState(eSkaterState state);
    // Puts back the state pair saved when the menu interrupted play, without entry actions.
    void RestorePrePauseState();

    // --- probes and orientation ---
    eMovementCollision getCollisionTypeForTag(const engine::SceneObject& object) const;
    // What a ray met: by its tag, save that a "ground" face turned sideways is a wall.
    eMovementCollision getCollisionTypeForHit(const engine::RaycastHit& hit) const;
    Vector3 getGroundNormal();
    // One ray on the probe layer; false when nothing is hit.
    bool testCollision(const Vector3& pos, const Vector3& dir, float length,
                       engine::RaycastHit& hit) const;
    // Forward stays world +z; up follows the surface.
    static Quaternion surfaceRotation(const Vector3& normal);
    // A prop with a use limit counts one use of it.
    static void useProp(const engine::RaycastHit& hit);
    void setOrientation(const Quaternion& rotation, bool instant);
    void updateOrientation();
    void UpdateScaleX();
    void VisualizeStance(bool visualize);
    void changeDirection();
    bool inVertTransferWindow() const;
    bool transferTriggerAvailable() const;
    // A transfer can start from the air now: a vert in its window, or a boost or air over a
    // transfer volume.
    bool transferOffered() const;
    // A press arms a crouched landing already charged by `chargedShare` of the big ollie; a release
    // disarms it.
    void armCrouchedLanding(float chargedShare);
    void handleFailsafe();
    void HandleFailsafeInRagdoll();
    bool checkFallingFailsafeTime() const;
    // A ridden step of an endless or career run that has gone nowhere for the
    // watch's stuckSeconds (practice and training are never stuck).
    bool goesNowhere();

    // --- respawn and teleport ---
    void Teleport(const Vector3& position, int direction);
    void HitBailTrigger(CTriggerBail* bailTrigger);
    // A probe ray met a tagged surface: its row of the trigger tag table runs.
    void HitTaggedSurface(engine::SceneObject& surface);
    void OnEnterTeleportTrigger(CTriggerTeleport* trigger);

    // --- landing evaluation ---
    bool landedSideways();
    bool landedUpsidedown();
    bool landedMidTrick() const;
    // The current grind or slide is ridden frontside.
    bool IsFrontside() const;

    // --- controls ---
    void OnPauseButtonDown();
    void OnOllieButtonDown();
    void OnOllieButtonUp();
    void OnSpinButtonDown();
    void OnGrabButtonDown();
    void OnGrabButtonUp();
    void OnTransferButtonDown();
    void OnFrontFlipButtonDown();
    void OnBackFlipButtonDown();
    void OnFrontRollButtonDown();
    void OnBackRollButtonDown();
    void OnTrickNorthButtonUp();
    void OnTrickNorthEastButtonUp();
    void OnTrickEastButtonUp();
    void OnTrickSouthEastButtonUp();
    void OnTrickSouthButtonUp();
    void OnTrickSouthWestButtonUp();
    void OnTrickWestButtonUp();
    void OnTrickNorthWestButtonUp();
    void Spin();
    void Grab(bool isGrabbing);
    void Transfer();
    // Touch gestures that reach the skater directly.
    void OnManualTrigger(int compassDir);
    void OnFrontFlip();
    void OnBackFlip();
    void OnFrontRoll();
    void OnBackRoll();
    void queueAirTrick(int index);
    void TriggeredSpeedChange(const CTriggerSpeedTransition& speedTransition);
    void ChangeSpeed(int _speedIndex, bool instant);
    void Boost(const CTriggerBoost& boost);
    void EnterGrind(float zOffset);
    void ExitGrind();
    // The lane lies on the side the skater travels towards.
    bool IsLipslide() const;
    void SkipBail();
    void TierLoadingBeginning();
    void TierLoadingTogglePause(bool pause);
    void TierLoadingEnding();
    void toggleSlowTime(bool slow);
    void togglePauseTime(bool pause);

    // --- balance and ollie charge ---
    void beginBalance();
    void endBalance();
    void updateBalance();
    void updateOllieUi();
    bool balanceSafeLeft() const;
    bool balanceSafeRight() const;

    // --- air tricks, as steps of the air handler (and the finish handler's turns) ---
    // The trick queue, the grab's held pose and release, held-grab points.
    void runAirTrickQueue();
    // Spin, body flips and rolls on the rig; flips and rolls score per whole turn.
    void runAirRotations();

private:
    // --- the steps' own working state ---
    // The pair saved when the menu interrupted play.
    eSkaterState PrePauseSkaterState = SKATER_MENU;
    eSkaterState PrePausePreviousSkaterState = SKATER_MENU;
    float apexTime = 0.0f;
    float airDistance = 0.0f;
    float airStartDistance = 0.0f;
    float fallStartTime = 0.0f;
    eSkaterAction previousAction =
        CSkaterActionManager::ACTION_NONE;  // current when a wall push began
    bool hasFollowedContour = false;
    float wallPlantStartTime = 0.0f;
    float currentRotationLerpTime = 0.0f;
    Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float rotationTime = 0.0f;
    Ref<engine::Transform> transferLanding;
    bool hitTransferMidPoint = false;
    float transferMidPoint = 0.0f;
    bool hitTransferEndPoint = false;
    float transferEndPoint = 0.0f;
    CTriggerTransfer::eLandingType transferLandingType = CTriggerTransfer::NONE;
    float transferDeltaX = 0.0f;
    float transferRotationTime = 0.0f;
    float runFlipSpeedMultiplier = 1.0f;
    float runRollSpeedMultiplier = 1.0f;
    float currentFlipSpeed = 0.0f;
    float currentRollSpeed = 0.0f;
    float finishDeceleration = 0.0f;
    bool finishedAir = false;
    bool finishedGround = false;
    float grindTime = 0.0f;
    bool playedLostBalanceVo = false;
    Ref<engine::Transform> boostTarget;
    Vector3 boostVector{0.0f};
    float boostTargetPostBoostFactor = 0.0f;
    float prePauseTimeHorizontalSpeed = 0.0f;
    float prePauseTimeVerticalSpeed = 0.0f;

    // --- the physics step's sections (the frame is FixedUpdate) ---
    void updateRunStart();
    void updateContinue();
    void updateBail();
    void updateWallPush();
    void postStep();
    // The ground speed rule; returns the step's target position.
    Vector3 applyGroundSpeed(const Vector3& pos);
    // Onto ground below `target` within the long probe reach (roll-in and finish).
    void followGround(Vector3& target);
    // Velocity is the displacement; the skater is placed at `to`.
    void moveTo(const Vector3& from, const Vector3& to);

    // SKATER_ROLLING and SKATER_CROUCHED, with one step's working values.
    struct GroundStep {
        Vector3 pos{0.0f};
        Vector3 newPos{0.0f};
        bool wall = false;  // met a wall at height
        bool vert = false;  // met a vert face
        bool grounded = false;
    };
    void updateGround();
    void sweepForWalls(GroundStep& step);
    void probeGround(GroundStep& step);
    void changeGroundState(const GroundStep& step);
    void crouchOnGround();
    void turnAround();

    // SKATER_WALLPLANT, and what one step's probes found.
    enum class WallContact { None, Landed, OnWall };
    void updateWallPlant();
    void jumpOffWall();
    void slideDownWall(float now);
    WallContact probeWallPlant(const Vector3& pos, Vector3& newPos);
    void leaveWallPlant(WallContact contact, float now);

    // The five flying states, with one step's working values.
    struct AirStep {
        float now = 0.0f;
        float dt = 0.0f;
        Vector3 pos{0.0f};
        float dir = 1.0f;  // the travel direction the step began with
        float targetX = 0.0f;
        float targetY = 0.0f;
        Vector3 target{0.0f};
        float startVerticalSpeed = 0.0f;
        enum class Outcome { None, Landed, Wall, VertSnap } outcome = Outcome::None;
        engine::SceneObject* layer = nullptr;  // the first layer marker the sweep crossed
    };
    // False when the step ends at once, without the closing section.
    bool updateAir();
    // Its sections, in order; those answering true end the step.
    AirStep beginAirStep() const;
    bool startTransferInAir(const AirStep& step);
    void moveAlongInAir(AirStep& step);
    bool followTransferCourse(AirStep& step);
    void riseAndFall(AirStep& step);
    bool aimAirStep(AirStep& step);
    void sweepAirStep(AirStep& step);
    void sweepHitInAir(AirStep& step, const engine::RaycastHit& hit);
    void hitGroundInAir(AirStep& step, const engine::RaycastHit& hit);
    void hitWallInAir(AirStep& step, const engine::RaycastHit& hit);
    void passAirApex(const AirStep& step);
    void commitAirStep(const AirStep& step);
    void endAirStep(const AirStep& step);
    void landFromAir(const AirStep& step);
    // A wall hit that stands higher than wallSlop.
    bool isTallWall(const engine::RaycastHit& hit, float dir) const;

    // SKATER_FINISH: the flight to the ground, the braking, the hand-over.
    void updateFinish();
    void flyToFinish();
    bool sweepForFinishGround(const Vector3& pos, float dir, Vector3& target);
    void landAtFinish(const Vector3& target);
    void brakeAtFinish();
    void stopAtFinish(float now);
    // Sets the braking past the finish line for the speed tier.
    void brakeForFinish();

    // Shared by the flights: the sideways offsets of the three sweep rays; the
    // step's height under a ceiling (which slows the rise); the apex record,
    // true when the apex was passed this step; the air record at a landing.
    std::array<float, 3> airSweepOffsets(float dir) const;
    float ceilingLimitedY(const Vector3& pos);
    bool passApex(const Vector3& pos, float startVerticalSpeed);
    void endJump(float now, float x, bool report);
    // The spin, flip and roll nodes back to rest.
    void straightenRig();

    // The landing judgements run by the SKATER_ROLLING and SKATER_WALLPLANT
    // entries; the wall one is true when the plant became a bail.
    void groundLanding();
    bool wallLanding();
    // What a ground landing goes on from.
    struct Landing {
        eSkaterState from = SKATER_MENU;
        int slot = -1;  // the trick slot of the swipe held, or -1
        bool sideways = false;
        CTouchController* touch = nullptr;
    };
    // The ground landing's steps; each true when it settled the landing.
    bool bailOnLanding(bool sideways);
    bool landOnLane(const Landing& landing);
    bool landIntoManual(const Landing& landing);
    void landPlainly(eSkaterState from);
    void landFromWallPush();
    static bool LandsOnLaneFrom(eSkaterState from);

    // The steps of Teleport.
    void placeAt(const Vector3& position, int direction);
    void clearTrickQueue();
    void placeCamera(eSkaterState placement);
    void clearTurns();
    void clearStepFlags();
    // The board collider's reset for a new run (its OnBeginRun).
    void resetBoardCollider();

    // Entry actions.
    void enterMenu();
    void enterStart();
    void enterRunStart();
    void enterContinue();
    void enterTeleport();
    void enterBail();
    void enterFinish();
    void enterRolling();
    void enterCrouched();
    void enterOllie();
    void enterBoost();
    void enterWallPlant();
    void enterWallPush();
    void enterTransfer();
    void enterVert();
    void enterAir();
    // The air record written on leaving the ground.
    void beginAirRecord();

    float now() const;
    float stepSeconds() const;
    float timeScale() const;
    // The camera tier for the current speed tier.
    int cameraTier() const;
    bool inPractice() const;
    // The skater's animator plays "Idle" on layer 0.
    bool animatorIdle() const;
    float runDrinkCost() const;
};

}  // namespace zandrel
