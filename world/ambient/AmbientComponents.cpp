/*
 * Binds the component and field names used in templates to the C++ classes and members behind
 * them. Each registration pairs a component name with its entries, an entry being a field name, a
 * pointer to the member and, for some, a check on the value. One public function runs three
 * private helpers, one per family, which share only the registry passed to them. The strings are
 * the contract with template data: a C++ member can be renamed while its string stays, but a
 * changed string no longer matches templates that use the old one.
 */
#include "world/ambient/AmbientComponents.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "world/ambient/AirplaneNode.h"
#include "world/ambient/AirplanePath.h"
#include "world/ambient/CBirdAnimator.h"
#include "world/ambient/CBirdModel.h"
#include "world/ambient/CPedestrian.h"
#include "world/ambient/CPedestrianNode.h"
#include "world/ambient/CPedestrianPath.h"
#include "world/ambient/CloudBob.h"
#include "world/ambient/FanSpin.h"
#include "world/ambient/ObjWobble.h"
#include "world/ambient/PathBarrelRoll.h"
#include "world/ambient/PathFreeFall.h"
#include "world/ambient/PathRealisticSpeed.h"
#include "world/ambient/PathStarter.h"
#include "world/ambient/RotationX.h"
#include "world/ambient/RotationY.h"
#include "world/ambient/RotationZ.h"
#include "world/ambient/SecurityCamera.h"
#include "world/ambient/SpawnOffset.h"
#include "world/ambient/TrainMove.h"

namespace zandrel {

namespace {

// A speed or a rate the actor multiplies by frame time.
const engine::AtLeast kRate{0.0f, "a finite rate of 0 or more"};

// Fits a type with a RotationSpeed member; any other fails to compile at the member pointer. The
// entry carries no range check, unlike the pedestrian rates, so the sign of the speed is left to
// the template.
template <class Spinner>
void RegisterSpinner(engine::ComponentRegistry& registry, const char* name) {
    registry.Register<Spinner>(name, {{"RotationSpeed", &Spinner::RotationSpeed}});
}

// Lists what a template sets, not what an actor works out while it runs, such as State or
// targetPos. CPedestrian::Initialize copies Speed and RotationSpeed as its base values, so both
// have to be filled in before it is called.
void RegisterPedestrians(engine::ComponentRegistry& registry) {
    // The lower bound matters to CPedestrian::updateWalking, which takes a growing distance to the
    // target as arrival: a negative speed would step away from the target and count as having
    // arrived at once.
    registry.Register<CPedestrian>("CPedestrian",
                                   {
                                       {"Speed", &CPedestrian::Speed, kRate},
                                       {"RotationSpeed", &CPedestrian::RotationSpeed, kRate},
                                   });
    // The number of Waypoints decides the slot: CPedSlots makes a walking slot from exactly two
    // and a standing one from any other count.
    registry.Register<CPedestrianPath>("CPedestrianPath",
                                       {
                                           {"Waypoints", &CPedestrianPath::Waypoints},
                                           {"PedestrianType", &CPedestrianPath::PedestrianType},
                                       });
    registry.Register<CPedestrianNode>("CPedestrianNode",
                                       {
                                           {"PedestrianType", &CPedestrianNode::PedestrianType},
                                       });
    // BirdAnimator has no entry because CBirdModel::Initialize sets it from the visual it makes.
    registry.Register<CBirdModel>("CBirdModel", {
                                                    {"BirdRoots", &CBirdModel::BirdRoots},
                                                    {"BirdPrefabs", &CBirdModel::BirdPrefabs},
                                                });
    // LegacyAnimation and FlapSpeed have no entries: Awake finds the first, and a startle changes
    // the second during play.
    registry.Register<CBirdAnimator>("CBirdAnimator",
                                     {
                                         {"IdleAnimName", &CBirdAnimator::IdleAnimName},
                                         {"FlapAnimName", &CBirdAnimator::FlapAnimName},
                                         {"FeatherParticles", &CBirdAnimator::FeatherParticles},
                                         {"BirdSound", &CBirdAnimator::BirdSound},
                                     });
}

// AirplanePath also keeps its running state in public members, such as time, Index, Playing and p0
// to p3. None of them is listed, so the entries describe how a flight is set up and not where it
// stands.
void RegisterAircraft(engine::ComponentRegistry& registry) {
    registry.Register<AirplaneNode>("AirplaneNode",
                                    {
                                        {"tangentStrength", &AirplaneNode::tangentStrength},
                                        {"tangentAngleOffset", &AirplaneNode::tangentAngleOffset},
                                        {"path", &AirplaneNode::path},
                                    });
    // engine::Part joins two member pointers, the nested struct and a field in it, so that such a
    // field gets a flat name beside the direct ones: a template writes pathColor, without naming
    // gizmoColors. A new field in either struct needs its own Part entry.
    registry.Register<AirplanePath>(
        "AirplanePath",
        {
            {"loopingType", &AirplanePath::loopingType},
            {"playAtStart", &AirplanePath::playAtStart},
            {"deactivatePlaneOnStop", &AirplanePath::deactivatePlaneOnStop},
            {"destroyOnDeactivate", &AirplanePath::destroyOnDeactivate},
            {"useWorldSpaceMovement", &AirplanePath::useWorldSpaceMovement},
            {"showGizmos", &AirplanePath::showGizmos},
            {"pathColor",
             engine::Part(&AirplanePath::gizmoColors, &AirplanePath::GizmoColors::pathColor)},
            {"nodeTangentsColor", engine::Part(&AirplanePath::gizmoColors,
                                               &AirplanePath::GizmoColors::nodeTangentsColor)},
            {"speed", &AirplanePath::speed},
            {"rollIntensity", &AirplanePath::rollIntensity},
            {"plane", &AirplanePath::plane},
            {"nodes", &AirplanePath::nodes},
            {"useLegacyPathAlgorithm",
             engine::Part(&AirplanePath::advancedSettings,
                          &AirplanePath::AdvancedSettings::useLegacyPathAlgorithm)},
        });
    registry.Register<PathRealisticSpeed>("PathRealisticSpeed",
                                          {
                                              {"mass", &PathRealisticSpeed::mass},
                                              {"minSpeed", &PathRealisticSpeed::minSpeed},
                                          });
    registry.Register<PathFreeFall>("PathFreeFall",
                                    {
                                        {"gravity", &PathFreeFall::gravity},
                                        {"drag", &PathFreeFall::drag},
                                        {"rollWhenFalling", &PathFreeFall::rollWhenFalling},
                                    });
    registry.Register<PathBarrelRoll>("PathBarrelRoll",
                                      {
                                          {"rollingSpeed", &PathBarrelRoll::rollingSpeed},
                                      });
    // Registered by name alone, with no fields for a template to set.
    registry.Register<PathStarter>("PathStarter");
}

// The strings repeat the member names letter for letter, and their case differs between classes:
// MoveSpeed in CloudBob, rotateSpeed in ObjWobble and RotationSpeed in the spinners. Copy the
// exact spelling when adding an entry.
void RegisterMovers(engine::ComponentRegistry& registry) {
    registry.Register<CloudBob>("CloudBob", {
                                                {"Move", &CloudBob::Move},
                                                {"MoveVector", &CloudBob::MoveVector},
                                                {"MoveRange", &CloudBob::MoveRange},
                                                {"MoveSpeed", &CloudBob::MoveSpeed},
                                            });
    // SecurityCamera also has entries called rotateSpeed and rotateRange; each list belongs to its
    // own component, so the two pairs stay separate.
    registry.Register<ObjWobble>("ObjWobble", {
                                                  {"rotateSpeedX", &ObjWobble::rotateSpeedX},
                                                  {"rotateRangeX", &ObjWobble::rotateRangeX},
                                                  {"rotateSpeedY", &ObjWobble::rotateSpeedY},
                                                  {"rotateRangeY", &ObjWobble::rotateRangeY},
                                                  {"rotateSpeed", &ObjWobble::rotateSpeed},
                                                  {"rotateRange", &ObjWobble::rotateRange},
                                              });
    registry.Register<SecurityCamera>("SecurityCamera",
                                      {
                                          {"rotateSpeed", &SecurityCamera::rotateSpeed},
                                          {"rotateRange", &SecurityCamera::rotateRange},
                                      });
    // The type cannot be deduced from the arguments, so it is spelled out and has to agree with
    // the string. A mismatched pair of spinners would still compile and bind the name to the wrong
    // class.
    RegisterSpinner<FanSpin>(registry, "FanSpin");
    RegisterSpinner<RotationX>(registry, "RotationX");
    RegisterSpinner<RotationY>(registry, "RotationY");
    RegisterSpinner<RotationZ>(registry, "RotationZ");
    registry.Register<SpawnOffset>("SpawnOffset",
                                   {
                                       {"PositionOffsetRange", &SpawnOffset::PositionOffsetRange},
                                       {"RotationOffsetRange", &SpawnOffset::RotationOffsetRange},
                                   });
    registry.Register<TrainMove>("TrainMove", {
                                                  {"TrainMoveTime", &TrainMove::TrainMoveTime},
                                                  {"TrainStartPos", &TrainMove::TrainStartPos},
                                                  {"TrainEndPos", &TrainMove::TrainEndPos},
                                                  {"Train", &TrainMove::Train},
                                              });
}

}  // namespace

// No helper looks at what another has registered. A new ambient component needs a registration in
// one of them before this function makes it known by name.
void RegisterAmbientComponents(engine::ComponentRegistry& registry) {
    RegisterPedestrians(registry);
    RegisterAircraft(registry);
    RegisterMovers(registry);
}

}  // namespace zandrel
