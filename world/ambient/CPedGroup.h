#pragma once

#include <vector>

#include "world/ambient/CPedNode.h"
#include "world/ambient/CPedPath.h"

namespace zandrel {

// The pedestrian slots of one career-level segment.
class CPedGroup {
public:
    std::vector<CPedPath> PedestrianPaths;
    std::vector<CPedNode> PedestrianNodes;
};

}  // namespace zandrel
