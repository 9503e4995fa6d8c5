#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/GameWorld.h"

namespace zandrel::testing {

// Every page of the game on a booted game, reached through the menus as the
// game itself switches them: the front end's pages and shop tabs, the crate
// pages, the way into a run, the HUD, the pause, the bail and the end of a
// run. At each the tour settles a moment and calls `at` with the page's
// name ("main-menu", "shop-perks", ...), which is also a picture's name.
class PageTour {
public:
    explicit PageTour(GameWorld& g) : g_(g) {}

    // The pages one at a time; a page the tour cannot reach is a problem
    // naming it, and the tour goes on with the next.
    void Visit(const std::function<void(const std::string& page)>& at,
               std::vector<std::string>& problems);
    // The names in the tour's order.
    static const std::vector<std::string>& Pages();

private:
    void Settle(double seconds = 0.6);
    bool FrontEnd(int state);
    bool Shop(int tab);
    bool Crates(std::vector<std::string>& problems,
                const std::function<void(const std::string&)>& at);
    bool Entry(int state, double seconds = 0.6);
    bool Run();

    GameWorld& g_;
};

}  // namespace zandrel::testing
