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

    // The reward a bail's advert continue pays on top of the continue.
    enum eBailContinueAdReward : int {
        NONE = -1,
        COINS_SMALL = 0,
        COINS_MEDIUM = 1,
        COINS_LARGE = 2,
        COINS_XLARGE = 3,
        COINS_XXLARGE = 4,
        COINS_XXXLARGE = 5,
        DRINK_SINGLE = 6,
        DRINKS_SMALL = 7,
        DRINKS_MEDIUM = 8,
        CRATE_COMMON = 9,
        CRATE_RARE = 10,
        CRATE_EPIC = 11
    };

    CMenuPage page;
    // -1: no reward, the continue only.
    void SetRecievedContinueRewardIndex(int index) { recievedContinueRewardIndex = index; }
    int RecievedContinueRewardIndex() const { return recievedContinueRewardIndex; }

    void Initialize(CGame& game);
    void SetState(eAdState state);
    eAdState AdState() const { return adState; }
    eAdState AdStatePrevious() const { return adStatePrevious; }

private:
    int recievedContinueRewardIndex = -1;
    eAdState adState = AD_OFF;
    eAdState adStatePrevious = AD_OFF;
};

}  // namespace zandrel
