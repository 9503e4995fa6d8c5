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

// A speed or a rate the actor multiplies by frame time: finite, 0 or more.
void Rate(engine::Fields& f, std::string_view key, float& out) {
    float value = out;
    if (!f.Get(key, value)) return;
    if (std::isfinite(value) && value >= 0.0f) {
        out = value;
    } else {
        f.Problem(key, "a finite rate of 0 or more");
    }
}

template <class Spinner>
void RegisterSpinner(engine::ComponentRegistry& registry, const char* name) {
    registry.Register<Spinner>(
        name, [](Spinner& s, engine::Fields& f) { f.Get("RotationSpeed", s.RotationSpeed); });
}

void RegisterPedestrians(engine::ComponentRegistry& registry) {
    registry.Register<CPedestrian>("CPedestrian", [](CPedestrian& p, engine::Fields& f) {
        Rate(f, "Speed", p.Speed);
        Rate(f, "RotationSpeed", p.RotationSpeed);
    });
    registry.Register<CPedestrianPath>("CPedestrianPath",
                                       [](CPedestrianPath& p, engine::Fields& f) {
                                           f.Get("Waypoints", p.Waypoints);
                                           f.Get("PedestrianType", p.PedestrianType);
                                       });
    registry.Register<CPedestrianNode>(
        "CPedestrianNode",
        [](CPedestrianNode& p, engine::Fields& f) { f.Get("PedestrianType", p.PedestrianType); });
    registry.Register<CBirdModel>("CBirdModel", [](CBirdModel& m, engine::Fields& f) {
        f.Get("BirdRoots", m.BirdRoots);
        f.Get("BirdPrefabs", m.BirdPrefabs);
    });
    registry.Register<CBirdAnimator>("CBirdAnimator", [](CBirdAnimator& a, engine::Fields& f) {
        f.Get("IdleAnimName", a.IdleAnimName);
        f.Get("FlapAnimName", a.FlapAnimName);
        f.Get("FeatherParticles", a.FeatherParticles);
        f.Get("BirdSound", a.BirdSound);
    });
}

void RegisterAircraft(engine::ComponentRegistry& registry) {
    registry.Register<AirplaneNode>("AirplaneNode", [](AirplaneNode& n, engine::Fields& f) {
        f.Get("tangentStrength", n.tangentStrength);
        f.Get("tangentAngleOffset", n.tangentAngleOffset);
        f.Get("path", n.path);
    });
    registry.Register<AirplanePath>("AirplanePath", [](AirplanePath& p, engine::Fields& f) {
        f.Get("loopingType", p.loopingType);
        f.Get("playAtStart", p.playAtStart);
        f.Get("deactivatePlaneOnStop", p.deactivatePlaneOnStop);
        f.Get("destroyOnDeactivate", p.destroyOnDeactivate);
        f.Get("useWorldSpaceMovement", p.useWorldSpaceMovement);
        f.Get("showGizmos", p.showGizmos);
        f.Get("pathColor", p.gizmoColors.pathColor);
        f.Get("nodeTangentsColor", p.gizmoColors.nodeTangentsColor);
        f.Get("speed", p.speed);
        f.Get("rollIntensity", p.rollIntensity);
        f.Get("plane", p.plane);
        f.Get("nodes", p.nodes);
        f.Get("useLegacyPathAlgorithm", p.advancedSettings.useLegacyPathAlgorithm);
    });
    registry.Register<PathRealisticSpeed>("PathRealisticSpeed",
                                          [](PathRealisticSpeed& a, engine::Fields& f) {
                                              f.Get("mass", a.mass);
                                              f.Get("minSpeed", a.minSpeed);
                                          });
    registry.Register<PathFreeFall>("PathFreeFall", [](PathFreeFall& a, engine::Fields& f) {
        f.Get("gravity", a.gravity);
        f.Get("drag", a.drag);
        f.Get("rollWhenFalling", a.rollWhenFalling);
    });
    registry.Register<PathBarrelRoll>("PathBarrelRoll", [](PathBarrelRoll& a, engine::Fields& f) {
        f.Get("rollingSpeed", a.rollingSpeed);
    });
    registry.Register<PathStarter>("PathStarter");
}

void RegisterMovers(engine::ComponentRegistry& registry) {
    registry.Register<CloudBob>("CloudBob", [](CloudBob& m, engine::Fields& f) {
        f.Get("Move", m.Move);
        f.Get("MoveVector", m.MoveVector);
        f.Get("MoveRange", m.MoveRange);
        f.Get("MoveSpeed", m.MoveSpeed);
    });
    registry.Register<ObjWobble>("ObjWobble", [](ObjWobble& m, engine::Fields& f) {
        f.Get("rotateSpeedX", m.rotateSpeedX);
        f.Get("rotateRangeX", m.rotateRangeX);
        f.Get("rotateSpeedY", m.rotateSpeedY);
        f.Get("rotateRangeY", m.rotateRangeY);
        f.Get("rotateSpeed", m.rotateSpeed);
        f.Get("rotateRange", m.rotateRange);
    });
    registry.Register<SecurityCamera>("SecurityCamera", [](SecurityCamera& m, engine::Fields& f) {
        f.Get("rotateSpeed", m.rotateSpeed);
        f.Get("rotateRange", m.rotateRange);
    });
    RegisterSpinner<FanSpin>(registry, "FanSpin");
    RegisterSpinner<RotationX>(registry, "RotationX");
    RegisterSpinner<RotationY>(registry, "RotationY");
    RegisterSpinner<RotationZ>(registry, "RotationZ");
    registry.Register<SpawnOffset>("SpawnOffset", [](SpawnOffset& m, engine::Fields& f) {
        f.Get("PositionOffsetRange", m.PositionOffsetRange);
        f.Get("RotationOffsetRange", m.RotationOffsetRange);
    });
    registry.Register<TrainMove>("TrainMove", [](TrainMove& m, engine::Fields& f) {
        f.Get("TrainMoveTime", m.TrainMoveTime);
        f.Get("TrainStartPos", m.TrainStartPos);
        f.Get("TrainEndPos", m.TrainEndPos);
        f.Get("Train", m.Train);
    });
}

}  // namespace

void RegisterAmbientComponents(engine::ComponentRegistry& registry) {
    RegisterPedestrians(registry);
    RegisterAircraft(registry);
    RegisterMovers(registry);
}

}  // namespace zandrel
