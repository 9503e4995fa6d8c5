/*
 * Completes a follow view from its four given nodes and looks nodes up by speed tier.
 * PopulateRemainingNodes has to run after the given nodes are set, since the lookups return stored
 * nodes and derive nothing.
 */
#include "presentation/camera/CFollowCamProfile.h"

namespace zandrel {

namespace {

// The same view for travel the other way: position (-x, y, z), rotation (-qx, qy, qz, -qw).
CCameraNode Mirrored(const CCameraNode& node) {
    // Negating all four components leaves an orientation unchanged, so this equals (qx, -qy, -qz,
    // qw), the reflection in x = 0: the yaw (0, 0.2, 0, 1) becomes (0, 0.2, 0, -1), the same angle
    // the other way.
    const engine::Quaternion& q = node.Rotation;
    return CCameraNode({-node.Position.x, node.Position.y, node.Position.z},
                       Xyzw(-q.x, q.y, q.z, -q.w));
}

CCameraNode VertAtDepthOf(const CCameraNode& vert, const CCameraNode& tier) {
    return CCameraNode({vert.Position.x, vert.Position.y, tier.Position.z}, vert.Rotation);
}

}  // namespace

void CFollowCamProfile::PopulateRemainingNodes() {
    Tier1BackwardsNode = Mirrored(Tier1Node);
    Tier2BackwardsNode = Mirrored(Tier2Node);
    Tier3BackwardsNode = Mirrored(Tier3Node);
    // A first vert node at z = -7 with tier 2 at z = -10 gives a second vert node at z = -10, its
    // x, y and rotation unchanged.
    Tier2VertNode = VertAtDepthOf(Tier1VertNode, Tier2Node);
    Tier3VertNode = VertAtDepthOf(Tier1VertNode, Tier3Node);
}

// The pointer leads into this profile and must not outlive it.
const CCameraNode* CFollowCamProfile::TierNode(int speedTier, bool forward) const {
    switch (speedTier) {
        case 0:
            return forward ? &Tier1Node : &Tier1BackwardsNode;
        case 1:
            return forward ? &Tier2Node : &Tier2BackwardsNode;
        case 2:
            return forward ? &Tier3Node : &Tier3BackwardsNode;
        default:
            return nullptr;
    }
}

const CCameraNode* CFollowCamProfile::VertNode(int speedTier) const {
    switch (speedTier) {
        case 0:
            return &Tier1VertNode;
        case 1:
            return &Tier2VertNode;
        case 2:
            return &Tier3VertNode;
        default:
            return nullptr;
    }
}

}  // namespace zandrel
