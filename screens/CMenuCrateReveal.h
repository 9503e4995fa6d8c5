/*
 * Declares the page component that reveals an opened crate, with a state value, one card list for
 * each rarity and a pointer to the list in use. The public members are the layout pieces and
 * timings it works with, while the private ones hold the progress through the cards: an index, the
 * take flags and a game-time mark. SetState is the public way to move between states, starting
 * from OFF, and Initialize receives the game and the menus that the page works with.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/CMenuCrate.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
class UiText;
}  // namespace engine

namespace zandrel {

class CMenuCrateObject;
class CMenuCrateReward;

// The crate opens; one take press takes its cards one by one and pays each.
class CMenuCrateReveal : public engine::Component {
public:
    enum eState : int { OPENING = 0, OPEN = 1, CLOSING = 2, CLOSED = 3, OFF = 4 };

    CMenuPage page;
    float OpenTweenDuration = 1.0f;  // s, the lid or doors swinging open
    float takeInterval = 0.3f;       // s between two cards, and after the last
    engine::Ref<engine::SceneObject> CrateTypePanel;
    std::vector<engine::Ref<engine::SceneObject>> CrateTypeIcons;  // six, filled by the main menu
    std::vector<engine::Ref<engine::UiText>> CrateTypeAmountTexts;
    std::shared_ptr<const engine::Template> pfbCrateReward;
    engine::Ref<engine::UiText> CrateTypeText;
    engine::Ref<engine::SceneObject> TakeButton;
    engine::Ref<engine::SceneObject> CommonCratePanel, RareCratePanel, EpicCratePanel;
    // The nodes grow with the rarity: one for common, two for rare and three for epic.
    engine::Ref<engine::Transform> CommonRewardNode01, RareRewardNode01, RareRewardNode02,
        EpicRewardNode01, EpicRewardNode02, EpicRewardNode03;
    // The page to follow is held twice, once for the end menu and once for the pause menu, and
    // both start at unlock.
    CMenuEnd::eEndState nextEndState = CMenuEnd::END_UNLOCK;
    CMenuPause::ePauseState nextPauseState = CMenuPause::PAUSE_UNLOCK;

    void Initialize(CGame& game, CMenuCrate& menuCrate, CMenuEnd* menuEnd, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop);
    void SetState(eState state);
    eState State() const { return state; }
    void btnTakeRewards();

    // Dereferences the pointer without a test. That holds because it starts on the common list;
    // code that moves it must leave it on a list that lives as long as this component.
    const std::vector<engine::Ref<CMenuCrateReward>>& CurrentCrateRewards() const {
        return *currentCrateRewards;
    }
    int CrateRewardIndex() const { return crateRewardIndex; }
    bool HasMoreDailyChallengeCrates() const { return hasMoreDailyChallengeCrates; }

    void Update() override;

private:
    void createRewards();
    void makeCards(std::vector<engine::Ref<CMenuCrateReward>>& set,
                   std::initializer_list<engine::Transform*> nodes);
    void open();
    void takeNext();
    void closed();
    void next();

    CMenuCrate* menuCrate = nullptr;
    engine::Ref<CMenuEnd> menuEnd;
    eState state = OFF;
    eState statePrevious = OFF;
    std::vector<engine::Ref<CMenuCrateReward>> crateRewardsCommon, crateRewardsRare,
        crateRewardsEpic;
    std::vector<engine::Ref<CMenuCrateReward>>* currentCrateRewards = &crateRewardsCommon;
    int crateRewardIndex = 0;
    bool tookReward = false;
    bool tookFinal = false;
    float transitionTime = 0.0f;  // game time
    engine::Ref<CMenuCrateObject> currentCrateObject;
    bool hasMoreDailyChallengeCrates = false;
};

}  // namespace zandrel
