#pragma once

#include <nlohmann/json.hpp>

namespace zandrel {

class CGame;

// Development: what the in-run HUD's widgets showed at the last frame it was
// open, read from its labels and images, never from the managers: the title,
// the daily letters lit, the crate count and icon, the drinks, the token
// texts and the goal rows.
class HudReport {
public:
    // After every frame: a new reading while the HUD is open in play.
    void Observe(const CGame& game);
    // Null when the HUD never opened.
    const nlohmann::ordered_json& ToJson() const { return last_; }

private:
    nlohmann::ordered_json last_;
};

}  // namespace zandrel
