/*
 * Turns marker objects into pedestrian slots and later puts pooled actors on them. Collecting
 * hides each marker it reads, so the resulting lists have to be kept for filling: a second pass
 * would skip the markers as inactive. The pool's size per kind limits how many slots are
 * collected.
 */
#include "world/ambient/CPedSlots.h"

#include <array>

#include "economy/CCasManager.h"
#include "engine/SceneObject.h"
#include "world/ambient/CPedestrian.h"
#include "world/ambient/CPedestrianNode.h"
#include "world/ambient/CPedestrianPath.h"

namespace zandrel {

void CPedSlots::Collect(const engine::SceneObject& markers, const CCasManager& pool,
                        std::vector<CPedPath>& paths, std::vector<CPedNode>& nodes) {
    std::array<int, CCasManager::NumPedTypes> counts{};
    // Indexed by ePedestrianType, so the order has to follow its values. A kind added without an
    // entry here would get a cap of 0 and never a slot.
    const std::array<int, CCasManager::NumPedTypes> caps = {pool.MaxPedestrians(), pool.MaxBirds()};
    for (const auto& child : markers.children()) {
        engine::SceneObject& slot = *child;
        if (!slot.activeSelf()) continue;
        slot.SetActive(false);  // markers are never shown
        CPedestrianPath* path = slot.GetComponent<CPedestrianPath>();
        const CPedestrianNode* marker = slot.GetComponent<CPedestrianNode>();
        // A marker's kind comes from its template, so it may be any number.
        auto full = [&](CCasManager::ePedestrianType type) {
            const int kind = static_cast<int>(type);
            return kind < 0 || kind >= CCasManager::NumPedTypes || counts[kind] >= caps[kind];
        };
        // An object with both components needs room in both kinds, though it is counted only under
        // the path's. The marker is already hidden at this point, so one dropped here does not
        // stay in view.
        if ((path && full(path->PedestrianType)) || (marker && full(marker->PedestrianType)) ||
            (!path && !marker && full(CCasManager::HUMAN))) {
            continue;
        }
        const CCasManager::ePedestrianType type = path     ? path->PedestrianType
                                                  : marker ? marker->PedestrianType
                                                           : CCasManager::HUMAN;
        if (path && path->Waypoints.size() == 2) {
            paths.push_back({path, type});
        } else {
            nodes.push_back({&slot, type});
        }
        ++counts[type];
    }
}

std::vector<CPedGroup> CPedSlots::CollectGroups(const engine::SceneObject& markers,
                                                const CCasManager& pool) {
    std::vector<CPedGroup> groups;
    for (const auto& child : markers.children()) {
        // Added even for an inactive or empty child, so group i always belongs to child i.
        CPedGroup& group = groups.emplace_back();
        Collect(*child, pool, group.PedestrianPaths, group.PedestrianNodes);
    }
    return groups;
}

void CPedSlots::Fill(CCasManager& pool, const std::vector<CPedPath>& paths,
                     const std::vector<CPedNode>& nodes) {
    for (const CPedPath& slot : paths) {
        const CPedestrianPath* path = slot.PedestrianPath.get();
        // Tested before asking the pool, so a slot whose path is gone takes no actor.
        if (!path || path->Waypoints.size() != 2) continue;
        if (CPedestrian* actor = pool.GetPedestrian(slot.PedestrianType))
            actor->Reset(&path->Waypoints, nullptr);
    }
    for (const CPedNode& slot : nodes) {
        if (!slot.PedestrianNode) continue;
        if (CPedestrian* actor = pool.GetPedestrian(slot.PedestrianType))
            actor->Reset(nullptr, slot.PedestrianNode.get());
    }
}

}  // namespace zandrel
