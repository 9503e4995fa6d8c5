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
class CMenuShop;
class CSkaterAction;
class UIPopScale;

// One trick button of the shop's tricks tab: its name, its level pips and
// what is new about it.
class CMenuShopTricksItem : public engine::Component {
public:
    // --- the template's parts ---
    engine::Ref<engine::UiText> NameText;
    std::vector<engine::Ref<engine::UiImage>> LevelPips;
    engine::Ref<engine::SceneObject> LevelUpPanel;
    engine::Ref<engine::ParticleSystem> LevelUpFx;
    engine::Ref<engine::SceneObject> PurchasePanel;
    engine::Ref<engine::ParticleSystem> PurchaseFx;
    engine::Ref<engine::SceneObject> TrickNotification;
    engine::Ref<engine::UiText> TrickNotificationText;

    CSkaterAction* SkaterAction = nullptr;  // a row of the trick table, which outlives the page
    engine::Ref<engine::UiImage> ButtonImage;
    CGame* game = nullptr;
    int typeIndex = 0;    // its list
    int buttonIndex = 0;  // its place in the list
    engine::Ref<CMenuShop> shop;
    engine::Ref<UIPopScale> popScale;

    void Initialize(CGame& game, CSkaterAction& action, int typeIndex, int buttonIndex);
    // Hidden while locked; the pips, badge and panels by what is bought.
    void UpdateItem();
    void SetSelected(bool selected);
    void OnPurchase();
    void OnUpgrade();
    // Selects the trick when it is unlocked.
    void btnSelect();
};

}  // namespace zandrel
