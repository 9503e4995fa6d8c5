#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuEntrySpot;
class CSpot;

// One career spot on the spot selection page: locked, waiting to be bought,
// playable with its goal tiers and reward, or beaten with its records.
class CMenuEntrySpotItemButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> SelectedPanel;
    engine::Ref<engine::SceneObject> TrainingSelectedPanel;
    engine::Ref<engine::UiText> NameText;
    engine::Ref<engine::UiImage> LevelType;
    engine::Ref<engine::SceneObject> SessionPanel;
    engine::Ref<engine::UiText> SessionText;
    engine::Ref<engine::SceneObject> SelectButton;
    engine::Ref<engine::SceneObject> LockedPanel;
    engine::Ref<engine::SceneObject> ChecksRequiredPanel;
    engine::Ref<engine::UiText> ChecksRequiredText;
    engine::Ref<engine::SceneObject> PurchaseButton;
    engine::Ref<engine::UiText> PurchaseCostText;
    engine::Ref<engine::SceneObject> SpotPanel;
    engine::Ref<engine::SceneObject> GoalsPanel;
    // Six images per goal tier: [0] current, [1] still ahead, [2] [3] [4] none,
    // one, two of its three goals done, [5] complete.
    std::vector<engine::Ref<engine::SceneObject>> GoalTier01;
    std::vector<engine::Ref<engine::SceneObject>> GoalTier02;
    std::vector<engine::Ref<engine::SceneObject>> GoalTier03;
    engine::Ref<engine::SceneObject> RewardPanel;
    engine::Ref<engine::SceneObject> RewardLockedPanel;
    engine::Ref<engine::UiText> RewardNameText;
    engine::Ref<engine::SceneObject> RewardPurchaseButton;
    engine::Ref<engine::UiText> RewardPurchaseCostText;
    engine::Ref<engine::SceneObject> BeatenPanel;
    engine::Ref<engine::UiText> RecordScoreText;
    engine::Ref<engine::UiText> RecordComboText;
    engine::Ref<engine::SceneObject> TrainingPanel;
    engine::Ref<engine::SceneObject> TrainingCheckMark;
    engine::Ref<engine::ParticleSystem> PurchaseSpotFx;
    engine::Ref<engine::ParticleSystem> PurchaseRewardFx;

    void Initialize(CGame& game, CMenuEntrySpot& menuEntrySpot, int cityIndex, int spotIndex);
    void UpdateSpotItem();
    void btnPurchase();
    void btnPurchaseReward();
    void btnSelect();

    bool IsTrainingLevel() const { return isTrainingLevel; }
    // The spot it shows; none once the career no longer has it.
    CSpot* spot() const;

private:
    // Goals completed of the spot's nine.
    int goalsDone() const;
    bool goalDone(int goal) const;
    void showGoalTiers(int tier, int done);

    CGame* game = nullptr;
    engine::Ref<CMenuEntrySpot> page;
    int city = 0;
    int index = 0;
    bool isTrainingLevel = false;
    engine::Ref<engine::SceneObject> selectedPanel;
};

}  // namespace zandrel
