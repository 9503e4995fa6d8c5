#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/rewards/CRewardManager.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;
class CMenuEnd;
class CMenuFooter;
class CMenuFrontEnd;
class CMenuHeader;
class CMenuManager;

// The crate screens' switcher: main, rewards and reveal pages. Until they
// are built it keeps its state, so the menus route through it.
class CMenuCrate : public engine::Component {
public:
    enum eState : int { MAIN = 0, REWARDS = 1, REVEAL = 2, OFF = 3 };

    // Crate types below this are crate packs, shown as shipments.
    static constexpr int CrateTypeOrderCratePackThreshold = 3;

    CGame* game = nullptr;
    engine::Ref<CMenuManager> menuManager;
    engine::Ref<CMenuEnd> menuEnd;
    engine::Ref<CMenuHeader> menuHeader;
    engine::Ref<CMenuFooter> menuFooter;
    engine::Ref<engine::SceneObject> backdrop;
    // The crate the reveal opens, written before it opens.
    CRewardManager::eCrateType CrateType = CRewardManager::TOTAL;

    void Initialize(CGame& game, CMenuManager& menuManager, CMenuFrontEnd* menuFrontEnd,
                    CMenuEnd* menuEnd, CMenuHeader* menuHeader, CMenuFooter* menuFooter,
                    engine::SceneObject* backdrop);
    void SetState(eState state);
    eState State() const { return state; }
    eState StatePrevious() const { return statePrevious; }

private:
    eState state = OFF;
    eState statePrevious = OFF;
};

}  // namespace zandrel
