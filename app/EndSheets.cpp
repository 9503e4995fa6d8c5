/*
 * Takes a finished run through its end pages by clicking buttons from a fixed table. AfterFrame
 * follows the current page and the moment it appeared, waits out two timers, then has Press try
 * that page's rows in turn. Once end pages have been seen and a menu page follows, it does nothing
 * more.
 */
#include "app/EndSheets.h"

#include "app/BotPages.h"
#include "app/BotPicks.h"
#include "engine/World.h"

namespace zandrel {

namespace {

struct EndButton {
    const char* page;
    const char* button;  // a name as BotPicks::Resolve takes it
};

// In the order tried on each page.
// clang-format off
constexpr EndButton kEndButtons[] = {
    {"END_RUNSTATS",       "TrainingNext"},
    {"END_RUNSTATS",       "SheetNext"},
    {"END_RUNSTATS",       "BailNext"},
    {"END_UNLOCK",         "UnlockButton"},
    {"END_AD",             "Tips/Close"},
    {"END_AD",             "Review/Close"},
    {"END_AD",             "Skip"},
    {"END_DAILYCHALLENGE", "@today"},
    {"END_DAILYCHALLENGE", "Bar/Back"},
    {"END_CRATE/REVEAL",   "CrateReveal (Clone)/Take"},
};
// clang-format on

}  // namespace

const char* EndSheets::Press(engine::World& world, const CGame& game, std::string_view page) {
    // Rows sharing a page are fallbacks: on END_AD a failed Tips/Close click moves on to
    // Review/Close, then Skip.
    for (const EndButton& row : kEndButtons) {
        if (page == row.page && BotPicks::Click(BotPicks::Resolve(world, game, row.button)))
            return row.button;
    }
    return nullptr;
}

void EndSheets::AfterFrame(engine::World& world, const CGame& game) {
    if (ended_) return;
    const double now = world.clock().preciseUnscaledTime();
    std::string page = BotPages::Current(game);
    if (page != page_) {
        page_ = std::move(page);
        pageSince_ = now;
    }
    if (page_.starts_with("END")) {
        inEnd_ = true;
        if (now - pageSince_ < tuning_.settleSeconds || now - lastPress_ < tuning_.pressSeconds)
            return;
        // Only a click that landed restarts the press timer, so a miss is retried next frame.
        if (Press(world, game, page_)) lastPress_ = now;
        return;
    }
    ended_ = inEnd_ && (page_.starts_with("FRONTEND") || page_ == "ENTRY_SPOT");
}

}  // namespace zandrel
