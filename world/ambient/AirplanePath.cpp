/*
 * Flies a plane along nodes joined by cubic Bezier curves and banks it in turns. Start has
 * SetControlPoints shape the curve at the nodes; StartPath checks the setup, places the plane and
 * loads one segment into p0 to p3. Update then calls fly, which advances time from 0 to 1 within a
 * segment and loads the next, until a Once path ends in StopPath. Control points must be set
 * before a flight, since loadSegment only reads them.
 */
#include "world/ambient/AirplanePath.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "world/ambient/AirplaneNode.h"
#include "world/level/CTriggerMoveObject.h"

namespace zandrel {

namespace {

using engine::Vector3;

bool Usable(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 TurnedAboutUp(const Vector3& v, float degrees) {
    return engine::math::AngleAxis(degrees, engine::math::kUp) * v;
}

}  // namespace

void AirplanePath::Start() {
    SetControlPoints();
    if (playAtStart) StartPath(0);
}

Vector3 AirplanePath::CalculateBezierPoint(float t, const Vector3& a, const Vector3& b,
                                           const Vector3& c, const Vector3& d) {
    // The four weights add up to 1: t = 0 gives a, t = 1 gives d, and t = 0.5 weighs the points
    // 1/8, 3/8, 3/8 and 1/8.
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

Vector3 AirplanePath::CalculateBezierDerivative(float t, const Vector3& a, const Vector3& b,
                                                const Vector3& c, const Vector3& d) {
    const float u = 1.0f - t;
    // Gives 3(b - a) at t = 0 and 3(d - c) at t = 1, so two coinciding points at an end make the
    // length 0, which fly refuses.
    return -3.0f * u * u * a + (9.0f * t * t - 12.0f * t + 3.0f) * b +
           (6.0f * t - 9.0f * t * t) * c + 3.0f * t * t * d;
}

Vector3 AirplanePath::CalculateBezierSecondDerivative(float t, const Vector3& a, const Vector3& b,
                                                      const Vector3& c, const Vector3& d) {
    const float u = 1.0f - t;
    return 6.0f * u * a + (18.0f * t - 12.0f) * b + (6.0f - 18.0f * t) * c + 6.0f * t * d;
}

// Averages half the chord between the neighbours with a horizontal vector square to the node's
// offset from the chord's middle. Without the legacy setting, neighbours (0,0,0) and (10,0,0) and
// a node at (5,0,10) give half (5,0,0), across (10,0,0) after the flip, and a tangent of
// (7.5,0,0).
Vector3 AirplanePath::CalculateTangent(const Vector3& previous, const Vector3& next,
                                       const Vector3& current) const {
    const Vector3 half = (next - previous) * 0.5f;
    const Vector3 middle = (next + previous) * 0.5f;
    const Vector3 off = current - middle;
    Vector3 across = advancedSettings.useLegacyPathAlgorithm ? Vector3(-off.y, 0.0f, off.x)
                                                             : Vector3(-off.z, 0.0f, off.x);
    // Of the two perpendiculars, the one pointing along the chord is kept, so the tangent does not
    // lead backwards.
    if (glm::dot(half, across) < 0.0f) across = -across;
    return {(across.x + half.x) / 2.0f, half.y, (across.z + half.z) / 2.0f};
}

void AirplanePath::setNodeControlPoints(int index, int previous, int next) {
    AirplaneNode& node = *nodes[static_cast<std::size_t>(index)];
    const Vector3 tangent =
        CalculateTangent(nodes[static_cast<std::size_t>(previous)]->Position(),
                         nodes[static_cast<std::size_t>(next)]->Position(), node.Position());
    const Vector3 turned = TurnedAboutUp(tangent, node.tangentAngleOffset);
    // Opposite offsets of equal length let the curve pass through the node without a kink.
    node.controlPoints[0] = -turned * node.tangentStrength;
    node.controlPoints[1] = turned * node.tangentStrength;
}

void AirplanePath::SetControlPoints() {
    for (const auto& node : nodes) {
        if (!node) {
            FixNullErrors();
            // The erase invalidates this loop's iterators, so the loop must end here; one call
            // removes all null nodes.
            break;
        }
    }
    const int n = static_cast<int>(nodes.size());
    if (n < 2) return;
    auto at = [this](int i) -> AirplaneNode& { return *nodes[static_cast<std::size_t>(i)]; };
    // Neighbours wrap round on a closed path: with 4 nodes, node 0 lies between 3 and 1.
    if (loopingType == Looping) {
        for (int i = 0; i < n; ++i)
            setNodeControlPoints(i, (i + n - 1) % n, (i + 1) % n);
        return;
    }
    // Two nodes make a straight line with both inner points at its middle; tangent strength and
    // angle play no part.
    if (n == 2) {
        const Vector3 a = at(0).Position(), b = at(1).Position();
        at(0).controlPoints = {engine::math::kZero, (b - a) * 0.5f};
        at(1).controlPoints = {(a - b) * 0.5f, engine::math::kZero};
        return;
    }
    // Inner nodes come first, because each end node aims halfway to its neighbour's control point.
    for (int i = 1; i <= n - 2; ++i)
        setNodeControlPoints(i, i - 1, i + 1);
    AirplaneNode& first = at(0);
    first.controlPoints[0] = engine::math::kZero;
    first.controlPoints[1] =
        TurnedAboutUp((at(1).Item(0) - first.Position()) * 0.5f, first.tangentAngleOffset) *
        first.tangentStrength;
    AirplaneNode& last = at(n - 1);
    last.controlPoints[0] =
        TurnedAboutUp((at(n - 2).Item(1) - last.Position()) * 0.5f, last.tangentAngleOffset) *
        last.tangentStrength;
    last.controlPoints[1] = engine::math::kZero;
}

// Returns true if the flight must not start. StartPath relies on it before using the plane and
// nodes without checks of its own.
bool AirplanePath::CheckForProblems(int first) const {
    const int n = static_cast<int>(nodes.size());
    if (n <= 1) {
        engine::Log::Errorf("Not enough nodes created");
        return true;
    }
    // No segment follows the last node of a Once path: with 4 nodes, start 3 is refused here,
    // while other modes wrap to node 0.
    if (loopingType == Once && first + 1 == n) {
        engine::Log::Infof(
            "Chosen starting node too high for Once looping type, plane starting at the end of "
            "path");
        return true;
    }
    if (n < first + 1 || first < 0) {
        engine::Log::Errorf("Chosen starting node too high, node inexistant");
        return true;
    }
    if (loopingType == Looping && n <= 2) {
        engine::Log::Infof(
            "Too few nodes for Looping mode, which needs at least 3 nodes. Change looping type "
            "or add nodes");
        return true;
    }
    if (!plane) {
        engine::Log::Infof("No plane object set on {}: nothing to fly", gameObject().Path());
        return true;
    }
    for (const auto& node : nodes) {
        if (!node) {
            engine::Log::Errorf("A node of {} is missing", gameObject().Path());
            return true;
        }
    }
    return false;
}

int AirplanePath::nextIndex(int index) const {
    const int n = static_cast<int>(nodes.size());
    return index + 1 >= n ? 0 : index + 1;
}

void AirplanePath::loadSegment() {
    const AirplaneNode* from = nodes[static_cast<std::size_t>(Index)].get();
    const AirplaneNode* to = nodes[static_cast<std::size_t>(nextIndex(Index))].get();
    if (!from || !to) return;
    p0 = from->Position();
    p1 = from->Item(1);
    p2 = to->Item(0);
    p3 = to->Position();
}

void AirplanePath::StartPath(CTriggerMoveObject& trigger) {
    // Kept so that StopPath can tell the trigger when the flight ends.
    triggerMoveObject = &trigger;
    StartPath(0);
}

void AirplanePath::StartPath(int firstNodeIndex) {
    engine::TraceCall(*this, "AirplanePath::StartPath({})", firstNodeIndex);
    if (CheckForProblems(firstNodeIndex)) return;
    plane->SetPosition(nodes[static_cast<std::size_t>(firstNodeIndex)]->Position());
    plane->gameObject().SetActive(true);
    // Must be set before loadSegment, which picks its two nodes by Index.
    Index = firstNodeIndex;
    time = 0.0f;
    loadSegment();
    // The path object's own motion counts from here, not from the origin.
    lastSystemPosition = transform().position();
    lastSystemVelocity = engine::math::kZero;
    Playing = true;
}

void AirplanePath::StopPath(bool deactivatePlane) {
    engine::TraceCall(*this, "AirplanePath::StopPath({})", deactivatePlane);
    if (CTriggerMoveObject* trigger = triggerMoveObject.get()) trigger->OnAirplanePathStop();
    // Cleared before the handlers run, so a handler that starts the path again is not undone.
    Playing = false;
    if (deactivatePlane && plane) plane->gameObject().SetActive(false);
    if (!PathOver.empty()) {
        const PathOverEventArgs args(Velocity, TurnRollAngle + RollOffset, deactivatePlane);
        const std::vector<PathOverHandler> handlers = PathOver;  // a handler may add or drop one
        for (const PathOverHandler& handler : handlers)
            handler(*this, args);
    }
    if (deactivatePlane && destroyOnDeactivate) world().Destroy(gameObject());
}

void AirplanePath::Update() {
    if (Playing) fly(world().clock().deltaTime());
}

void AirplanePath::fly(float dt) {
    Vector3 derivative = CalculateBezierDerivative(time, p0, p1, p2, p3);
    float length = glm::length(derivative);
    // The negated comparison also catches NaN, which would pass a plain test for length <= 0.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        LogNanError();
        return;
    }
    // Dividing by the derivative's length turns distance into curve time: speed 10, length 40 and
    // dt 0.02 add 0.005.
    time += speed / length * dt;
    if (!std::isfinite(time)) {
        LogNanError();
        return;
    }
    // Nodes may have moved since the last frame, so their positions are read again.
    if (useWorldSpaceMovement && time < 1.0f) {
        loadSegment();
    } else {
        // One long frame can pass several short segments, hence a loop.
        while (time >= 1.0f) {
            if (loopingType == Once) {
                ++Index;
                // Four nodes make three segments, so Index 3 ends the flight. The plane stays
                // where the previous frame put it.
                if (Index >= static_cast<int>(nodes.size()) - 1) {
                    StopPath(deactivatePlaneOnStop);
                    return;
                }
            } else {
                Index = nextIndex(Index);
            }
            loadSegment();
            // The overshoot goes on as a distance into the new segment.
            const float distance = (time - 1.0f) * length;
            derivative = CalculateBezierDerivative(0.0f, p0, p1, p2, p3);
            length = glm::length(derivative);
            if (!(length > 0.0f) || !std::isfinite(length)) {
                LogNanError();
                return;
            }
            // A time of 1.1 on a length of 40 leaves 4 units; on a new length of 20 that is 0.2.
            time = distance / length;
        }
    }
    const float rate = speed / length;
    Velocity = derivative * rate;
    engine::Transform* aircraft = plane.get();
    if (!aircraft) return;
    aircraft->SetPosition(CalculateBezierPoint(time, p0, p1, p2, p3));

    Vector3 systemAcceleration = engine::math::kZero;
    if (useWorldSpaceMovement) {
        // A zero time step gives a tiny factor instead of a division by zero, so the path's own
        // motion adds almost nothing.
        const float perSecond = dt > 0.0f ? 1.0f / dt : 1.0f / std::numeric_limits<float>::max();
        const Vector3 here = transform().position();
        const Vector3 systemVelocity = (here - lastSystemPosition) * perSecond;
        Velocity += systemVelocity;
        lastSystemPosition = here;
        systemAcceleration = (systemVelocity - lastSystemVelocity) * perSecond;
        lastSystemVelocity = systemVelocity;
    }
    const Vector3 acceleration =
        CalculateBezierSecondDerivative(time, p0, p1, p2, p3) + systemAcceleration;
    // A velocity without a horizontal part has no right-hand side to bank to.
    const Vector3 across(Velocity.z, 0.0f, -Velocity.x);
    // Normalizing a zero vector below would give NaN, and the negated test stops NaN too.
    if (!Usable(Velocity) || !(glm::dot(across, across) > 0.0f)) {
        LogNanError();
        return;
    }
    const Vector3 right = glm::normalize(across);
    // Only the sideways part of the acceleration banks the plane; for Velocity (0,0,10), right is
    // (1,0,0).
    const float turn = glm::dot(acceleration * rate * 0.001f, right);
    const float bank = CalculateRollAngle(turn);
    // The bank is applied first, about the plane's own forward axis, and the result is then turned
    // along Velocity.
    aircraft->SetRotation(engine::math::LookRotation(Velocity) *
                          engine::math::AngleAxis(bank, engine::math::kForward));
}

float AirplanePath::CalculateRollAngle(float rollFactor) {
    // Capped at 1 so that a long frame lands on the target instead of overshooting it.
    const float blend = std::min(world().clock().deltaTime() * rollSmoothing, 1.0f);
    if (std::isfinite(rollFactor)) smoothRoll += (rollFactor - smoothRoll) * blend;
    // A product of 0 gives 90 - 90 = 0 degrees, 1 gives -45 and -1 gives 45, so the roll stays
    // within 90 degrees either way.
    TurnRollAngle = std::atan2(1.0f, smoothRoll * rollIntensity) * engine::math::kRad2Deg - 90.0f;
    return TurnRollAngle + RollOffset;
}

// Ends the flight without going through StopPath, so neither the trigger nor the PathOver handlers
// are called.
void AirplanePath::LogNanError() {
    engine::Log::Errorf(
        "{} (AirplanePath) disabled: Subsequent Airplane Nodes may be at the same position, which "
        "causes unexpected errors. Try moving nodes a little.",
        gameObject().name());
    Playing = false;
    SetEnabled(false);
}

void AirplanePath::renameNodes() {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Names count from 1, so index 0 becomes "Node 1".
        if (nodes[i]) nodes[i]->gameObject().SetName("Node " + std::to_string(i + 1));
    }
}

void AirplanePath::FixNullErrors() {
    const std::size_t before = nodes.size();
    std::erase_if(nodes, [](const engine::Ref<AirplaneNode>& node) { return !node; });
    renameNodes();
    if (nodes.size() != before) engine::Log::Infof("Null References in Nodes array cleared");
}

// Called by a node while it is being destroyed. Null entries go too, and the remaining nodes keep
// their control points.
void AirplanePath::OnDestroyedNode(const AirplaneNode& destroyedNode) {
    std::erase_if(nodes, [&](const engine::Ref<AirplaneNode>& node) {
        return !node || node.get() == &destroyedNode;
    });
    renameNodes();
}

// False in modes other than Once, even for the node at the front of the list.
bool AirplanePath::IsFirst(const AirplaneNode& node) const {
    return loopingType == Once && !nodes.empty() && nodes.front().get() == &node;
}

bool AirplanePath::IsLast(const AirplaneNode& node) const {
    return loopingType == Once && !nodes.empty() && nodes.back().get() == &node;
}

}  // namespace zandrel
