#pragma once

#include <nlohmann/json.hpp>

namespace zandrel {

class CGame;

// Development: the player's figure as the scene holds it when the run
// stops, for the --report summary: the skater's state and trick, every
// joint the animation moves with its local angles in degrees, the deck's
// place and turn, and where the soles stand against the deck's grip
// (metres above it, along and across it), so a picture's pose can be
// checked from the scene rather than from the pose table.
class FigureReport {
public:
    static nlohmann::json ToJson(const CGame& game);
};

}  // namespace zandrel
