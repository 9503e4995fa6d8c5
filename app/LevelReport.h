#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// Development: what a test-piece run did to its level, for the --report
// summary: the checkpoint it respawns at, the gaps it cleared, the props it
// broke and the uses left on each use-limited ramp.
class LevelReport {
public:
    static nlohmann::json ToJson(const CGame& game, const engine::SceneObject& piece);
};

}  // namespace zandrel
