#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// Spot selection: the career's cities and spots. Until its screen is built it is a page
// of the pattern with nothing on it, so the menus route through it.
class CMenuEntrySpot : public engine::Component {
public:
    enum eSpotState : int {
        SPOT_OPENING = 0,
        SPOT_OPEN = 1,
        SPOT_CLOSING = 2,
        SPOT_CLOSED = 3,
        SPOT_OFF = 4
    };

    CMenuPage page;
    // The spot last chosen in each city, by city index.
    std::vector<int> cityButtonIndexes = std::vector<int>(kCities, 0);
    static constexpr int kCities = 3;

    void Initialize(CGame& game, CMenuEntry& menuEntry, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop);
    void SetState(eSpotState state);
    eSpotState SpotState() const { return spotState; }
    eSpotState SpotStatePrevious() const { return spotStatePrevious; }
    void PostInitialize();
    // The back button and key: back where the page came from.
    void Back();

private:
    eSpotState spotState = SPOT_OFF;
    eSpotState spotStatePrevious = SPOT_OFF;
};

}  // namespace zandrel
