#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuAd;
class CMenuCrate;
class CMenuDailyChallenge;
class CMenuEndUnlock;
class CMenuFooter;
class CMenuHeader;
class CMenuManager;
class CMenuRunStats;

// The end-of-run screens: shows one of its pages at a time.
class CMenuEnd : public engine::Component {
public:
    enum eEndState : int {
        END_RUNSTATS = 0,
        END_AD = 1,
        END_UNLOCK = 2,
        END_DAILYCHALLENGE = 3,
        END_CRATE = 4,
        END_OFF = 5
    };

    CGame* game = nullptr;
    engine::Ref<CMenuManager> menuManager;
    engine::Ref<CMenuHeader> menuHeader;
    engine::Ref<CMenuFooter> menuFooter;
    engine::Ref<engine::SceneObject> backdrop;
    engine::Ref<engine::Transform> xFormUnlock;
    std::shared_ptr<const engine::Template> pfbUnlock;
    engine::Ref<CMenuEndUnlock> menuEndUnlock;
    engine::Ref<CMenuCrate> menuCrate;
    engine::Ref<CMenuDailyChallenge> menuDailyChallenge;
    engine::Ref<CMenuAd> menuAd;
    engine::Ref<CMenuRunStats> menuRunStats;

    // Makes the end-of-run unlock reveal (shared with the pause screens), then turns everything
    // off.
    void Initialize(CGame& game, CMenuManager& menuManager, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop, CMenuCrate* menuCrate,
                    CMenuDailyChallenge* menuDailyChallenge, CMenuAd* menuAd,
                    CMenuRunStats* menuRunStats);
    void SetState(eEndState state);
    eEndState EndState() const { return endState; }
    eEndState EndStatePrevious() const { return endStatePrevious; }

private:
    void turnOffAllBut(eEndState keep);

    eEndState endState = END_OFF;
    eEndState endStatePrevious = END_OFF;
};

}  // namespace zandrel
