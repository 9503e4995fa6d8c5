#pragma once

#include "presentation/camera/CCameraNode.h"

namespace zandrel {

// One follow view at the three speed tiers: the tier nodes for travel to the
// right, their mirror images for travel to the left, and the vert nodes. The
// tables give the three tier nodes and the first vert node; the other five
// are derived from them.
class CFollowCamProfile {
public:
    CCameraNode Tier1Node;
    CCameraNode Tier2Node;
    CCameraNode Tier3Node;
    CCameraNode Tier1BackwardsNode;
    CCameraNode Tier2BackwardsNode;
    CCameraNode Tier3BackwardsNode;
    CCameraNode Tier1VertNode;
    CCameraNode Tier2VertNode;
    CCameraNode Tier3VertNode;

    // Mirrors the tier nodes across the rig's x = 0 and gives the second and
    // third vert nodes the first one's height and side with their tier's depth.
    void PopulateRemainingNodes();

    // Speed tier 0 to 2; forward is travel to the right. None for another tier.
    const CCameraNode* TierNode(int speedTier, bool forward) const;
    const CCameraNode* VertNode(int speedTier) const;
};

}  // namespace zandrel
