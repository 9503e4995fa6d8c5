#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;
class CUnlock;

// The end-of-run unlock reveal, one line at a time. Until its screen is built it is a page
// of the pattern with nothing on it, so the menus route through it.
class CMenuEndUnlock : public engine::Component {
public:
    enum eUnlockState : int {
        UNLOCK_OPENING = 0,
        UNLOCK_OPEN = 1,
        UNLOCK_CLOSING = 2,
        UNLOCK_CLOSED = 3,
        UNLOCK_OFF = 4
    };

    CMenuPage page;
    // The record being revealed; none between records.
    std::shared_ptr<CUnlock> CurrentUnlock;

    void Initialize(CGame& game, CMenuEnd& menuEnd, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop);
    void SetState(eUnlockState state);
    eUnlockState UnlockState() const { return unlockState; }
    eUnlockState UnlockStatePrevious() const { return unlockStatePrevious; }

private:
    // No line is shown yet: the reveal ends as soon as it opens.
    void allUnlocksDone();

    eUnlockState unlockState = UNLOCK_OFF;
    eUnlockState unlockStatePrevious = UNLOCK_OFF;
};

}  // namespace zandrel
