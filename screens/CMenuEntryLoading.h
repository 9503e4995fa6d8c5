#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class Transform;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// The loading page: covers the screen while a level loads before a run, or
// while the next tier or layer streams in during an endless run.
class CMenuEntryLoading : public engine::Component {
public:
    enum eLoadingState : int {
        LOADING_OPENING = 0,
        LOADING_OPEN = 1,
        LOADING_CLOSING = 2,
        LOADING_CLOSED = 3,
        LOADING_OFF = 4
    };

    CMenuPage page;
    engine::Ref<engine::Transform> LoadingImage;  // the spinner
    engine::Ref<engine::UiText> LoadingText;
    engine::Ref<engine::UiText> LocationText;
    engine::Ref<engine::UiText> TipText;
    engine::Ref<engine::SceneObject> SessionPanel;
    engine::Ref<engine::UiText> SessionTipText;
    engine::Ref<engine::SceneObject> DCDayPanel;
    engine::Ref<engine::SceneObject> DCDaySoon;
    engine::Ref<engine::SceneObject> DCDayToday;
    engine::Ref<engine::SceneObject> RecordsPanel;
    engine::Ref<engine::UiText> HighScore;
    engine::Ref<engine::UiText> HighCombo;
    engine::Ref<engine::SceneObject> RecordsDistancePanel;
    engine::Ref<engine::UiText> HighDistance;
    // The day's top combos by row, filled by the perk upsell as the run starts.
    std::vector<engine::Ref<engine::UiText>> SocialLeaderboardNameTexts;
    std::vector<engine::Ref<engine::UiText>> SocialLeaderboardScoreTexts;
    std::vector<engine::Ref<engine::SceneObject>> SocialLeaderboardIndicators;

    // The tier and layer streaming in during an endless run, written by the HUD; -1 unknown.
    int NextEndlessTier = -1;
    int NextEndlessLayer = -1;

    float spinDegreesPerSecond = -80.0f;  // degrees per second about the spinner's forward axis
    float stepSeconds = 1.0f;             // s between the load, the release and the collection

    void Initialize(CGame& game, CMenuEntry& menuEntry, engine::SceneObject* backdrop);
    void SetState(eLoadingState state);
    eLoadingState LoadingState() const { return loadingState; }
    eLoadingState LoadingStatePrevious() const { return loadingStatePrevious; }
    void updateRecords();

    void Update() override;

private:
    bool beforeRun() const;
    void open();
    void showDoubleCoinPanel();
    void nameEndless();
    void nameCareer();
    void closed();
    engine::Routine spinLoadingImage();
    void stopSpinner();

    CMenuEntry* menuEntry = nullptr;
    eLoadingState loadingState = LOADING_OFF;
    eLoadingState loadingStatePrevious = LOADING_OFF;
    float transitionTime = 0.0f;  // game time
    bool hasLoaded = false;
    bool hasUnloadedUnused = false;
    bool hasCollected = false;
    engine::RoutineHandle spinRoutine;
};

}  // namespace zandrel
