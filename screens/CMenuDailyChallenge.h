#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Template;
class Transform;
class UiButton;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CRewardManager;
class UIPulse;

// The daily challenge ladder: five day panels with their rewards, today's
// highlighted, the letters collected so far, and in the front end the time
// to the next day or to today's expiry. After a run that beat the challenge
// the reveal sends the player here to take today's reward with one tap.
class CMenuDailyChallenge : public engine::Component {
public:
    enum eDailyChallengeState : int {
        DAILYCHALLENGE_OPENING = 0,
        DAILYCHALLENGE_OPEN = 1,
        DAILYCHALLENGE_CLOSING = 2,
        DAILYCHALLENGE_CLOSED = 3,
        DAILYCHALLENGE_OFF = 4
    };
    static constexpr int kDays = 5;

    CMenuPage page;
    // --- template ---
    engine::Ref<engine::SceneObject> ChallengeCompletePanel;
    engine::Ref<engine::SceneObject> TimerPanel;
    engine::Ref<engine::SceneObject> TimerHeaderWait;
    engine::Ref<engine::SceneObject> TimerHeaderCollect;
    engine::Ref<engine::UiText> TimerTimePrefix;
    engine::Ref<engine::UiText> TimerTimeAmount;
    std::vector<engine::Ref<engine::UiButton>> DayPanels;
    std::vector<engine::Ref<engine::UiText>> DayPanelTitles;
    std::vector<engine::Ref<engine::UiText>> DayPanelAmounts;
    std::vector<engine::Ref<engine::SceneObject>> DayPanelBgs;
    std::vector<engine::Ref<engine::SceneObject>> DayPanelBgTodays;
    std::vector<engine::Ref<engine::SceneObject>> DayPanelCompletedBanners;
    std::vector<engine::Ref<engine::ParticleSystem>> DayPanelTakeFx;
    engine::Ref<engine::Transform> DailyChallengeNode;
    std::shared_ptr<const engine::Template> pfbLetters;
    engine::Ref<engine::SceneObject> ShopButton;

    // --- tuning ---
    double takeSeconds = 0.6;  // s from a take to the page closing

    std::vector<engine::Ref<engine::UiText>> DailyChallengeLetters;

    void Initialize(CGame& game, CMenuManager& menuManager, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop);
    void SetState(eDailyChallengeState state);
    eDailyChallengeState DailyChallengeState() const { return dailyChallengeState; }
    eDailyChallengeState DailyChallengeStatePrevious() const { return dailyChallengeStatePrevious; }
    // A day panel's button: takes today's reward where that is allowed.
    void btnToday(int dayIndex);
    void Shop();
    // The back button and key: back to the main menu.
    void Back();
    void Update() override;

private:
    void updateChallengeRewards();
    bool takingAllowed() const;
    // Today's reward is there to take here and now.
    bool canTake() const;
    void updateTimer();
    double now() const;
    CRewardManager* rewards() const;

    eDailyChallengeState dailyChallengeState = DAILYCHALLENGE_OFF;
    eDailyChallengeState dailyChallengeStatePrevious = DAILYCHALLENGE_OFF;
    engine::DateTime waitingDate;
    double openTime = 0.0;
    double transitionTime = 0.0;
    bool tookReward = false;
    int tHours = -1;
    int tMinutes = -1;
    int tSeconds = -1;
    std::vector<engine::Ref<UIPulse>> pulseComponents;
};

}  // namespace zandrel
