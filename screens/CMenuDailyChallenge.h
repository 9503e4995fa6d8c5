#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// The daily challenge page: today's letters and the five reward days. Until its screen is built it
// is a page of the pattern with nothing on it, so the menus route through it.
class CMenuDailyChallenge : public engine::Component {
public:
    enum eDailyChallengeState : int {
        DAILYCHALLENGE_OPENING = 0,
        DAILYCHALLENGE_OPEN = 1,
        DAILYCHALLENGE_CLOSING = 2,
        DAILYCHALLENGE_CLOSED = 3,
        DAILYCHALLENGE_OFF = 4
    };

    CMenuPage page;

    void Initialize(CGame& game, CMenuManager& menuManager, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop);
    void SetState(eDailyChallengeState state);
    eDailyChallengeState DailyChallengeState() const { return dailyChallengeState; }
    eDailyChallengeState DailyChallengeStatePrevious() const { return dailyChallengeStatePrevious; }
    // The back button and key: back where the page came from.
    void Back();

private:
    eDailyChallengeState dailyChallengeState = DAILYCHALLENGE_OFF;
    eDailyChallengeState dailyChallengeStatePrevious = DAILYCHALLENGE_OFF;
};

}  // namespace zandrel
