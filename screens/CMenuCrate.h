#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/rewards/CRewardManager.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuCrateMain;
class CMenuCrateRewards;
class CMenuCrateReveal;
class CMenuEnd;
class CMenuFooter;
class CMenuFrontEnd;
class CMenuHeader;
class CMenuManager;

// The crate screens' switcher: the crate waits (main), what a rarity holds
// (rewards), the crate opens into cards (reveal). Shared by the front end,
// the early rewards of a paused run and the end of a run.
class CMenuCrate : public engine::Component {
public:
    enum eState : int { MAIN = 0, REWARDS = 1, REVEAL = 2, OFF = 3 };

    // Crate types below this are crate packs, shown as shipments.
    static constexpr int CrateTypeOrderCratePackThreshold = 3;

    CRewardManager::eCrateType CrateType = CRewardManager::CRATE_COMMON;
    engine::Ref<engine::SceneObject> CanvasCrate;
    std::shared_ptr<const engine::Template> pfbCrateMain, pfbCrateRewards, pfbCrateReveal;
    engine::Ref<engine::Transform> xFormCrateMain, xFormCrateRewards, xFormCrateReveal;
    engine::Ref<CMenuCrateMain> menuCrateMain;
    engine::Ref<CMenuCrateRewards> menuCrateRewards;
    engine::Ref<CMenuCrateReveal> menuCrateReveal;

    CGame* game = nullptr;
    engine::Ref<CMenuManager> menuManager;
    engine::Ref<CMenuEnd> menuEnd;
    engine::Ref<CMenuHeader> menuHeader;
    engine::Ref<CMenuFooter> menuFooter;
    engine::Ref<engine::SceneObject> backdrop;

    void Initialize(CGame& game, CMenuManager& menuManager, CMenuFrontEnd* menuFrontEnd,
                    CMenuEnd* menuEnd, CMenuHeader* menuHeader, CMenuFooter* menuFooter,
                    engine::SceneObject* backdrop);
    void SetState(eState state);
    eState State() const { return state; }
    eState StatePrevious() const { return statePrevious; }
    // Shipments and crates of the stock or of a run's context.
    static bool IsPack(int crateType) { return crateType < CrateTypeOrderCratePackThreshold; }

private:
    eState state = OFF;
    eState statePrevious = OFF;
};

}  // namespace zandrel
