#pragma once

#include <vector>

#include "world/ambient/CPedGroup.h"
#include "world/ambient/CPedNode.h"
#include "world/ambient/CPedPath.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CCasManager;

// The rules by which a piece or a career segment turns its "peds" markers
// into slots, and fills the slots from the pool.
class CPedSlots {
public:
    // Each active child of `markers` becomes a slot (and is hidden), in child
    // order, no more of a kind than the pool holds of it: a path marker with
    // two waypoints a walking slot, any other a standing one.
    static void Collect(const engine::SceneObject& markers, const CCasManager& pool,
                        std::vector<CPedPath>& paths, std::vector<CPedNode>& nodes);
    // A career level's markers: one group per child of `markers`, in child
    // order, each collected from that child's children and capped on its own.
    static std::vector<CPedGroup> CollectGroups(const engine::SceneObject& markers,
                                                const CCasManager& pool);
    // An actor of the slot's kind on every slot, paths first; a slot the pool
    // has no actor for stays empty.
    static void Fill(CCasManager& pool, const std::vector<CPedPath>& paths,
                     const std::vector<CPedNode>& nodes);
};

}  // namespace zandrel
