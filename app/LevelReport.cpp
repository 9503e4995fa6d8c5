/*
 * Collects a run's effects on its level into one JSON object: the game supplies the respawn point
 * and gaps, while props and ramps are found by searching the level piece's children.
 */
#include "app/LevelReport.h"

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "progression/rewards/CRewardManager.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CTriggerShatter.h"
#include "world/level/CUseLimit.h"

namespace zandrel {

nlohmann::json LevelReport::ToJson(const CGame& game, const engine::SceneObject& piece) {
    nlohmann::json out;
    const CCheckpoint* respawn = game.RespawnPoint.get();
    out["respawnPoint"] = respawn ? nlohmann::json(respawn->gameObject().name()) : nullptr;
    // Set before the lookup, so a game without a reward manager still reports an empty object.
    out["gaps"] = nlohmann::json::object();
    if (const CRewardManager* rewards = game.RewardManager.get()) {
        for (const auto& [name, times] : rewards->GapsThisRun())
            out["gaps"][name] = times;
    }
    out["brokenProps"] = nlohmann::json::array();
    for (const CTriggerShatter* prop : piece.GetComponentsInChildren<CTriggerShatter>(true)) {
        if (prop->HasShattered) out["brokenProps"].push_back(prop->gameObject().name());
    }
    // Keyed by object name: ramps sharing a name leave one entry, the last visited. The props
    // above are a list and keep repeats.
    out["rampUsesLeft"] = nlohmann::json::object();
    for (const CUseLimit* ramp : piece.GetComponentsInChildren<CUseLimit>(true))
        out["rampUsesLeft"][ramp->gameObject().name()] = ramp->usesLeft;
    return out;
}

}  // namespace zandrel
