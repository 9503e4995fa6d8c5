#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/EnumNames.h"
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

// CMenuEnd::eEndState
// clang-format off
#define ZANDREL_END_STATES(X) \
    X(END_RUNSTATS,       0) \
    X(END_AD,             1) \
    X(END_UNLOCK,         2) \
    X(END_DAILYCHALLENGE, 3) \
    X(END_CRATE,          4) \
    X(END_OFF,            5)
// clang-format on

// The end-of-run screens: shows one of its pages at a time.
class CMenuEnd : public engine::Component {
public:
    enum eEndState : int { ZANDREL_END_STATES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eEndState value);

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
