#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// The advert screen: rewarded videos and the sponsor's own advert. Until its screen is built it is
// a page of the pattern with nothing on it, so the menus route through it.
class CMenuAd : public engine::Component {
public:
    enum eAdState : int { AD_OPENING = 0, AD_OPEN = 1, AD_CLOSING = 2, AD_CLOSED = 3, AD_OFF = 4 };

    CMenuPage page;

    void Initialize(CGame& game);
    void SetState(eAdState state);
    eAdState AdState() const { return adState; }
    eAdState AdStatePrevious() const { return adStatePrevious; }

private:
    eAdState adState = AD_OFF;
    eAdState adStatePrevious = AD_OFF;
};

}  // namespace zandrel
