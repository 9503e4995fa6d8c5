#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}  // namespace engine

namespace zandrel {

class CGame;

// The end pages of a run taken as a player who continues nothing takes
// them: the sheet's Next, the advert page's tip or review closed (or its
// video skipped), every card of the reveal and of the crates it opens
// taken, today's reward on the daily page. The bot presses through them
// so; a --career run is taken through them after every frame until the
// game is back in its menus.
class EndSheets {
public:
    struct Tuning {
        double settleSeconds = 0.6;  // a page shows this long before a press on it
        double pressSeconds = 0.4;   // between two presses
    };

    EndSheets() = default;
    explicit EndSheets(Tuning tuning) : tuning_(tuning) {}

    // Presses the first button of `page` (a BotPages name) that it shows;
    // the button's name, or none when the page is no end page or shows none.
    static const char* Press(engine::World& world, const CGame& game, std::string_view page);

    // After a frame of a run: on an end page, the next press once the page
    // has settled; back in the menus after them, the run has ended.
    void AfterFrame(engine::World& world, const CGame& game);
    bool ended() const { return ended_; }

private:
    Tuning tuning_;
    std::string page_;
    double pageSince_ = 0.0;
    double lastPress_ = -1e9;
    bool inEnd_ = false;
    bool ended_ = false;
};

}  // namespace zandrel
