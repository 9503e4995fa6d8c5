#pragma once

#include <array>

#include "engine/Math.h"

namespace zandrel {

// The skater's tuning, one value per line with its unit. Speeds are
// displacements per physics step, forces and accelerations per second (they
// enter multiplied by the step length), times in seconds, angles in degrees,
// distances in world units.
struct SkaterDef {
    // Pixels a finger passes for a swipe step.
    static constexpr float kSwipeDistance = 65.0f;

    float ollieForce = 9.0f;                 // upward force of an uncharged ollie
    float bigOllieForce = 14.5f;             // upward force of a fully charged ollie
    float bigOllieTime = 1.5f;               // seconds of crouch for a full charge
    float lateJumpTime = 1.5f;               // the ollie force fades from lateJumpTime x 0.08 s on
    float rollOffTime = 0.1f;                // seconds gravity waits after rolling off a plain edge
    float kickerInertia = 4.5f;              // upward force rolling off an uphill edge
    float kickerOllieInertia = 4.25f;        // extra ollie force on an uphill
    float vertInertia = 25.0f;               // base of vertLaunchForce
    float vertLateJumpTime = 0.2f;           // seconds of late jump after entering vert
    float vertCumulativeForceFactor = 0.3f;  // share of the ollie force added out of vert
    float vertDescentTransferWindow = 0.1f;  // seconds after the vert apex a transfer is offered
    float slopeLandInertia = 0.6f;           // downhill acceleration until the ground was followed
    float wallSlop = 0.1f;                   // units: sweep raises not above this ignore walls
    float sidewaysGroundRise = 0.5f;  // a "ground" face whose normal rises less is met as a wall,
    float groundKerbRise = 0.35f;     // unless the board meets it no higher than this: a kerb
    float wallPlantSlideTime = 0.2f;  // seconds of a wallplant with gentle gravity

    engine::Vector2 wallplantInertia{1.4f, 16.0f};  // x: speed gain per second, y: upward force
    float gravity = 5.5f;                           // a step removes (k x gravity x dt) squared
    float acceleration = 0.08f;                     // ground acceleration
    float deceleration = 0.005f;                    // flat-ground deceleration

    float speedMin01 = 0.21f;  // least ground speed of speed tier 0
    float speedMax01 = 0.24f;  // greatest ground speed of speed tier 0
    float speedMin02 = 0.33f;  // of tier 1
    float speedMax02 = 0.4f;   // of tier 1
    float speedMin03 = 0.45f;  // of tier 2
    float speedMax03 = 0.49f;  // of tier 2

    float spinSpeed = 500.0f;              // degrees per second
    float spinSlop = 30.0f;                // degrees of tolerance of a spin landing
    float flipSlop = 30.0f;                // degrees of tolerance of a flip or roll landing
    float swipeDistance = kSwipeDistance;  // pixels a finger passes for a swipe step
    float wallPushDuration = 0.075f;       // seconds of a wall push

    float balanceMinWeight = 9.0f;           // lean weight of a fresh balance
    float balanceMaxWeight = 50.0f;          // lean weight at the difficulty cap
    float balanceMinSpeed = 19.0f;           // finger term of a fresh balance
    float balanceMaxSpeed = 120.0f;          // finger term at the difficulty cap
    float balanceDifficultyCapTime = 20.0f;  // seconds of balance the difficulty rises for

    float groundRotationTime = 0.07f;     // seconds of an orientation blend on the ground
    float airRotationTime = 0.2f;         // in SKATER_BOOST, SKATER_AIR and SKATER_WALLDROP
    float transferRotationSpeed = 10.4f;  // units per second of half a transfer's blend
    float transferVerticalForceDistanceFactor = 1.514f;  // rise per unit of a transfer out of vert
    float lerpTimeInitial = 0.001f;  // the balance peg's approach share per step
    float lerpIncrement = 0.0002f;   // added to it by each further balance of a combo
    float balanceTrickDirectionChangeTimeBump = 50.0f;  // seconds of balance a turnaround adds

    // The step's own tuning; distances in world units.
    float slowTimeScale = 0.2f;        // time scale in slow motion
    float pausedTimeScale = 0.00001f;  // time scale while paused

    float groundProbeRaise = 2.0f;       // a ground probe starts this far above the target
    float groundProbeReach = 2.0f;       // and reaches this far below it past the step's speed
    float longGroundProbeReach = 4.0f;   // after a landing, on a lane, rolling in, at the finish
    float landedProbeWindow = 2.0f;      // seconds of the long reach after a wall or vert landing
    float laneGroundRange = 2.0f;        // on a lane, ground farther below the probe is no ground
    float maxGroundNormalChange = 0.9f;  // least dot of two followed normals (about 25.8 degrees)

    float turnaroundCooldown = 5.0f;     // seconds before another turnaround
    float turnaroundSpeedFactor = 0.7f;  // share of the speed a turnaround keeps
    float vertLandingCooldown = 1.0f;    // seconds of turnaround cooldown after a vert landing
    float wallBack = 0.1f;               // the skater stops this far short of a wall or vert face
    float vertSnapWindow = 0.3f;         // seconds after take-off a vert face snaps, not plants
    float transferFaceProbe = 0.2f;      // a ramp face this near ahead blocks a transfer
    float ceilingProbe = 2.0f;           // how far up a rising skater looks for a ceiling
    float ceilingSpeedFactor = 0.666f;   // share of the rise a ceiling leaves, times the time scale
    float landingPreviewDepth = 12.0f;   // how far down the coming landing's slope is looked for
    float sweepSkin = 0.01f;             // sweep rays start this far behind the skater
    float sweepRaySpacing = 0.05f;       // the outer air sweep rays, ahead of and behind the centre
    float boostForceFactor = 2.0f;       // a boost flies at this many big ollie forces
    float boostExitLift = 0.65f;         // share of the boost force left as lift when it ends
    // Apex heights above which the first (by chance), second and third voice cheers.
    std::array<float, 3> apexVoiceHeights{4.0f, 8.0f, 14.0f};

    float shortAirTime = 0.3f;          // seconds of air that forgive an unfinished trick
    float manualSwipeWait = 1.5f;       // seconds after a balance before a swipe starts a manual
    float fallFailsafeTime = 20.0f;     // seconds of falling that respawn the skater
    float freeContinueBailWait = 2.0f;  // seconds of ragdoll before a free continue
    float bailTriggerBailWait = 5.0f;   // seconds of ragdoll after a bail trigger
    float bailWait = 10.0f;             // seconds of ragdoll otherwise

    // Multiples of deceleration braking past the finish line, by speed tier.
    std::array<float, 3> finishBrakeFactors{25.0f, 65.0f, 105.0f};
    float balanceEndAngle = 18.5f;     // degrees of lean that end a balance
    float balancePegMaxAngle = 19.0f;  // degrees the peg is drawn at the most
    float balanceFingerRange = 0.2f;   // screen widths of finger travel for the whole finger term
    float balanceMidSpeed = 39.0f;     // where the low and high finger terms meet
    float balanceYellowAngle = 6.0f;   // degrees of lean that turn the meter yellow
    float balanceRedAngle = 10.0f;     // degrees of lean that turn it red
    float balanceBodyLean = 0.8f;      // the rig's lean in degrees per degree of the peg's
};

}  // namespace zandrel
