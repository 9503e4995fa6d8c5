#pragma once

#include <string>
#include <vector>

namespace zandrel {

class CGame;

// Which page the player looks at, by the menu framework's own state names
// ("FRONTEND_MAIN", "ENTRY_SPOT", "HUD", "END_AD", "CRATE_REVEAL"), and the
// pages seen so far in the order they opened.
class BotPages {
public:
    // The page showing now; "LAUNCH" before the menus are up.
    static std::string Current(const CGame& game);
    // Notes the page showing now; true when it changed since the last call.
    bool Observe(const CGame& game);
    const std::string& current() const { return current_; }
    const std::vector<std::string>& visited() const { return visited_; }
    bool Visited(const std::string& page) const;

private:
    std::string current_;
    std::vector<std::string> visited_;
};

}  // namespace zandrel
