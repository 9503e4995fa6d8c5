#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// The perk upsell before a run. Until its screen is built it is a page
// of the pattern with nothing on it, so the menus route through it.
class CMenuEntryUpsell : public engine::Component {
public:
    enum eUpsellState : int {
        UPSELL_OPENING = 0,
        UPSELL_OPEN = 1,
        UPSELL_CLOSING = 2,
        UPSELL_CLOSED = 3,
        UPSELL_OFF = 4
    };

    CMenuPage page;

    void Initialize(CGame& game, CMenuEntry& menuEntry, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop);
    void SetState(eUpsellState state);
    eUpsellState UpsellState() const { return upsellState; }
    eUpsellState UpsellStatePrevious() const { return upsellStatePrevious; }
    // The footer's OK (GO) and respin buttons; they come with the screen.
    void btnOk();
    void BuyRespin();

private:
    bool skipped() const;

    eUpsellState upsellState = UPSELL_OFF;
    eUpsellState upsellStatePrevious = UPSELL_OFF;
};

}  // namespace zandrel
