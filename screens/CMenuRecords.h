#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// The records screen: bests, gaps, achievements and leaderboards. Until its screen is built it is a
// page of the pattern with nothing on it, so the menus route through it.
class CMenuRecords : public engine::Component {
public:
    enum eRecordsState : int {
        RECORDS_OPENING = 0,
        RECORDS_OPEN = 1,
        RECORDS_CLOSING = 2,
        RECORDS_CLOSED = 3,
        RECORDS_OFF = 4
    };

    CMenuPage page;

    void Initialize(CGame& game, CMenuFrontEnd& menuFrontEnd, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop);
    void SetState(eRecordsState state);
    eRecordsState RecordsState() const { return recordsState; }
    eRecordsState RecordsStatePrevious() const { return recordsStatePrevious; }
    // The back button and key: back where the page came from.
    void Back();
    // The achievement rows in the current language.
    void UpdateAchievements();

private:
    eRecordsState recordsState = RECORDS_OFF;
    eRecordsState recordsStatePrevious = RECORDS_OFF;
};

}  // namespace zandrel
