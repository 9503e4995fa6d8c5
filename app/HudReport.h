#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zandrel {

class CGame;

// Development: what the in-run HUD's widgets showed at the last frame it was
// open, read from its labels and images, never from the managers: the title,
// the daily letters lit, the crate count and icon, the drinks, the token
// texts and the goal rows.
class HudReport {
public:
    // After every frame: a new reading while the HUD is open in play. The
    // reading is copied into the last one's strings, so a frame that shows
    // what the last one did allocates nothing.
    void Observe(const CGame& game);
    // Null when the HUD never opened.
    nlohmann::ordered_json ToJson() const;

private:
    struct GoalRow {
        std::string text;
        std::string count;
        bool ticked = false;
    };
    bool seen_ = false;
    std::string title_, letters_, crates_, drinks_, tokens_, gotGoal_;
    const char* crateIcon_ = "none";
    std::vector<GoalRow> goals_;
};

}  // namespace zandrel
