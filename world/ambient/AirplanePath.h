#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

class AirplaneNode;
class CTriggerMoveObject;

// What a stopping path tells its listeners.
class PathOverEventArgs {
public:
    PathOverEventArgs(const engine::Vector3& velocity, float offsetRollAngle, bool deactivated)
        : Velocity(velocity), OffsetRollAngle(offsetRollAngle), Deactivated(deactivated) {}
    const engine::Vector3 Velocity;  // units per second at the stop
    const float OffsetRollAngle;     // degrees: the bank plus the extra roll
    const bool Deactivated;          // the aircraft was hidden
};

// Flies an aircraft along a chain of cubic Bezier segments through its
// nodes at a constant speed, pointing it along its travel and banking it
// into turns. Input: the node positions (and their tangent tuning); output:
// the aircraft's pose every frame, and PathOver when the flight stops.
class AirplanePath : public engine::Component {
public:
    enum PathLoopingType : int { Once = 0, Looping = 1 };
    struct GizmoColors {
        engine::Vector4 pathColor{1.0f, 0.0f, 0.0f, 1.0f};
        engine::Vector4 nodeTangentsColor{0.0f, 1.0f, 0.0f, 1.0f};
    };
    struct AdvancedSettings {
        bool useLegacyPathAlgorithm = false;  // the older tangent rule
    };
    using PathOverHandler = std::function<void(AirplanePath& sender, const PathOverEventArgs&)>;

    PathLoopingType loopingType = Looping;
    bool playAtStart = true;
    bool deactivatePlaneOnStop = true;
    bool destroyOnDeactivate = false;
    // Follows nodes that move, and adds the path object's own motion.
    bool useWorldSpaceMovement = false;
    bool showGizmos = true;
    GizmoColors gizmoColors;
    float speed = 100.0f;  // units per second
    float rollIntensity = 2.5f;
    engine::Ref<engine::Transform> plane;
    std::vector<engine::Ref<AirplaneNode>> nodes;
    AdvancedSettings advancedSettings;

    std::vector<PathOverHandler> PathOver;
    float smoothRoll = 0.0f;
    float time = 0.0f;  // Bezier parameter in the current segment, 0 to 1
    bool Playing = false;
    int Index = 0;  // node at which the current segment starts
    engine::Vector3 Velocity{0.0f};
    float RollOffset = 0.0f;     // degrees, added by an add-on
    float TurnRollAngle = 0.0f;  // degrees
    engine::Vector3 p0{0.0f}, p1{0.0f}, p2{0.0f}, p3{0.0f};
    engine::Vector3 lastSystemPosition{0.0f};
    engine::Vector3 lastSystemVelocity{0.0f};
    // The prop that started the path; none when it plays by itself.
    engine::Ref<CTriggerMoveObject> triggerMoveObject;

    static constexpr float rollSmoothing = 5.0f;
    static constexpr int gizmoSplinePrecision = 20;

    void Start() override;
    void Update() override;

    void StartPath() { StartPath(0); }
    // Remembers the prop and starts flying from the first node.
    void StartPath(CTriggerMoveObject& trigger);
    void StartPath(int firstNodeIndex);
    void StopPath() { StopPath(deactivatePlaneOnStop); }
    // Ends the flight; the prop that started it may start it again.
    void StopPath(bool deactivatePlane);
    void SetControlPoints();
    // True (and logged) when the path cannot start from that node.
    bool CheckForProblems(int firstNodeIndex) const;
    void FixNullErrors();
    void OnDestroyedNode(const AirplaneNode& destroyedNode);
    engine::Vector3 CalculateTangent(const engine::Vector3& previous, const engine::Vector3& next,
                                     const engine::Vector3& current) const;
    static engine::Vector3 CalculateBezierPoint(float t, const engine::Vector3& p0,
                                                const engine::Vector3& p1,
                                                const engine::Vector3& p2,
                                                const engine::Vector3& p3);
    static engine::Vector3 CalculateBezierDerivative(float t, const engine::Vector3& p0,
                                                     const engine::Vector3& p1,
                                                     const engine::Vector3& p2,
                                                     const engine::Vector3& p3);
    static engine::Vector3 CalculateBezierSecondDerivative(float t, const engine::Vector3& p0,
                                                           const engine::Vector3& p1,
                                                           const engine::Vector3& p2,
                                                           const engine::Vector3& p3);
    // Bank angle in degrees from a turn factor, smoothed over frames.
    float CalculateRollAngle(float rollFactor);
    // Logs that nodes may coincide and switches the follower off.
    void LogNanError();
    bool IsFirst(const AirplaneNode& node) const;
    bool IsLast(const AirplaneNode& node) const;

private:
    int nextIndex(int index) const;
    void loadSegment();
    // One frame of flight; false once the flight stopped or broke.
    void fly(float dt);
    void setNodeControlPoints(int index, int previous, int next);
    void renameNodes();
};

}  // namespace zandrel
