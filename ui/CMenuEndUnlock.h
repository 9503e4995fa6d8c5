#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/rewards/CRewardManager.h"
#include "ui/CMenuPage.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CUnlock;
class UIPopScale;

// CMenuEndUnlock::eUnlockState
// clang-format off
#define ZANDREL_UNLOCK_STATES(X) \
    X(UNLOCK_OPENING, 0) \
    X(UNLOCK_OPEN,    1) \
    X(UNLOCK_CLOSING, 2) \
    X(UNLOCK_CLOSED,  3) \
    X(UNLOCK_OFF,     4)
// clang-format on

// The end-of-run unlock reveal: each pass takes one line of the run's unlock queue (the
// career's or the endless one's) and shows it as a card, applies it silently or detours
// through the crate or daily-challenge pages, which come back for the next pass. A pass
// that finds the queue empty finishes the run (continue, end, save with the cloud copy)
// and routes on after a short wait.
class CMenuEndUnlock : public engine::Component {
public:
    enum eUnlockState : int { ZANDREL_UNLOCK_STATES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eUnlockState value);
    enum eAllUnlocksDoneAction : int { CONTINUE = 0, MAIN = 1, SPOT = 2, SHOP = 3 };

    // --- tuning ---
    float cardCloseSeconds = 0.4f;  // s from the card's button to the next pass
    float cardHideSeconds = 0.2f;   // s before the close at which the card hides
    float routeWaitSeconds = 1.0f;  // s the finished page waits before it routes on
    float holdSeconds = 9999.0f;    // s a deadline is held while a step decides the real one

    // --- the template's parts ---
    using Part = engine::Ref<engine::SceneObject>;
    engine::Ref<engine::UiText> UnlockTypeName;
    engine::Ref<engine::UiText> UnlockItemName;
    engine::Ref<UIPopScale> UnlockPop;
    engine::Ref<engine::ParticleSystem> UnlockFx;
    Part UnlockPanel;
    engine::Ref<engine::UiButton> UnlockButton;
    Part highScoreButton;
    Part highComboButton;
    Part highDistanceButton;
    Part coinsButton;
    Part doubledCoinsPanel;
    Part DCDayPanel;
    Part adCoinsMediumButton;
    Part adCoinsLargeButton;
    Part adCoinsXLargeButton;
    Part adCoinsXXLargeButton;
    Part adCoinsXXXLargeButton;
    Part drinksButton;
    Part adDrinksSmallButton;
    Part adDrinksMediumButton;
    Part commonCrateButton;
    Part rareCrateButton;
    Part dailyChallengeButton;
    Part beatCareerGoalsButton;
    Part beatCareerGoalTierButton;
    Part unlockedBonusGoalsButton;
    Part unlockedCareerSpotButton;
    Part unlockedEndlessTierButton;
    Part unlockedEndlessLayerButton;
    Part unlockedEndlessPieceButton;
    Part beatEndlessGoalsButton;
    Part earnedEpicCrateButton;
    Part gotNewGoalsButton;
    Part newGoal01;
    Part newGoal02;
    Part newGoal03;
    Part unlocksDoneContinuingPanel;
    engine::Ref<engine::UiText> TokensToNextEpicCrateText;  // not filled by the page

    CMenuPage page;
    engine::Ref<CMenuEnd> menuEnd;
    // The line of this pass, out of the queue; the reward manager reads it.
    std::shared_ptr<CUnlock> CurrentUnlock;

    void Initialize(CGame& game, CMenuEnd& menuEnd, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop);
    void SetState(eUnlockState state);
    eUnlockState UnlockState() const { return unlockState; }
    eUnlockState UnlockStatePrevious() const { return unlockStatePrevious; }
    eAllUnlocksDoneAction AllUnlocksDoneAction() const { return allUnlocksDoneAction; }
    bool Finished() const { return finishedUnlocksDoAutoClose; }
    // The card's button; ignored while the card closes and while the finished page waits.
    void btnOk();
    void Update() override;

private:
    void pass();
    // A line without a card: its work; false when it shows a card after all.
    bool applySilently(const CUnlock& line);
    void showCard(const CUnlock& line);
    void gotCommonCrate();
    void gotRareCrate();
    void gotEpicCrate();
    void crateDetour(CRewardManager::eCrateType type);
    void earnedEpicCrate();
    void finish();
    void routeOn();
    void hideCards();
    bool hasQueued() const;
    std::shared_ptr<CUnlock> takeNext();
    double now() const;
    bool career() const;
    bool practice() const;

    eUnlockState unlockState = UNLOCK_OFF;
    eUnlockState unlockStatePrevious = UNLOCK_OFF;
    eAllUnlocksDoneAction allUnlocksDoneAction = CONTINUE;
    bool finishedUnlocksDoAutoClose = false;
    bool doClose = false;
    bool hidAll = false;
    double closeTime = 0.0;  // game-clock s
    CSoundManager::eMenuSound unlockSound = CSoundManager::BTN_ACCEPT;
};

}  // namespace zandrel
