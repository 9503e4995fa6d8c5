#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CCasItem;
class CGame;
class CMenuShop;
class UIPopScale;

// One outfit button of the shop's outfits tab: the item's name, its class
// band or sponsor mark, its colour swatch and what is new about it.
class CMenuShopOutfitsItem : public engine::Component {
public:
    // --- the template's parts ---
    engine::Ref<engine::UiText> NameText;
    engine::Ref<engine::UiImage> ClassBand;
    engine::Ref<engine::SceneObject> SponsorText;
    engine::Vector4 ClassSponsor{0.95f, 0.85f, 0.2f, 1.0f};
    engine::Vector4 ClassCommon{0.56f, 0.64f, 0.7f, 1.0f};
    engine::Vector4 ClassRare{0.25f, 0.72f, 1.0f, 1.0f};
    engine::Vector4 ClassEpic{0.69f, 0.36f, 1.0f, 1.0f};
    engine::Ref<engine::UiImage> Swatch;
    engine::Ref<engine::SceneObject> ItemNotification;
    engine::Ref<engine::UiText> ItemNotificationText;
    engine::Ref<engine::SceneObject> PurchasePanel;
    engine::Ref<engine::ParticleSystem> PurchaseFx;

    CCasItem* CasItem = nullptr;  // the wardrobe's item, which outlives the page
    int buttonIndex = 0;
    CGame* game = nullptr;
    engine::Ref<CMenuShop> shop;
    engine::Ref<engine::UiImage> image;
    engine::Ref<UIPopScale> popScale;

    void Initialize(CGame& game, CCasItem& item, int buttonIndex);
    // Hidden while locked; the badge and price while not bought.
    void UpdateItem();
    void SetSelected(bool selected);
    void OnPurchase();
    // Tries the item on: worn at once, saved as equipped only when bought.
    void btnSelect();
};

}  // namespace zandrel
