#pragma once

#include <optional>

#include "economy/CConsumableItem.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuManager;

// The shipment popup over the shop: one crate pack's name, crate count,
// guaranteed epic crates, epic chance and gem price, bought here with gems.
class CMenuIapDetail : public engine::Component {
public:
    // --- the template's parts ---
    engine::Ref<engine::UiText> TitleText;
    engine::Ref<engine::SceneObject> CratePackCommonIcon;
    engine::Ref<engine::SceneObject> CratePackRareIcon;
    engine::Ref<engine::SceneObject> CratePackEpicIcon;
    engine::Ref<engine::SceneObject> CoinIcon;
    engine::Ref<engine::SceneObject> GemIcon;
    engine::Ref<engine::SceneObject> DrinkIcon;
    engine::Ref<engine::SceneObject> CratesIcon;
    engine::Ref<engine::UiText> AmountText;
    engine::Ref<engine::UiText> DescriptionText01;
    engine::Ref<engine::UiText> DescriptionText02;
    engine::Ref<engine::UiText> DescriptionText03;
    engine::Ref<engine::SceneObject> GemCostPanel;
    engine::Ref<engine::UiText> GemCostText;
    engine::Ref<engine::SceneObject> PurchaseButton;
    engine::Ref<engine::SceneObject> HideButton;

    CGame* game = nullptr;
    // A copy: a language change may rename the catalogue row while the popup is up.
    std::optional<CConsumableItem> item;
    int cratePackIndex = -1;
    CMenuManager* menuManager = nullptr;

    // Keeps the game and its menu manager, wires the buttons and hides the popup.
    void Initialize(CGame& game);
    // Fills the popup for the shipment and shows it with its canvas.
    void Show(const CConsumableItem& item, int cratePackIndex);
    bool Showing() const;
    // Pays the gems, hands the pack to the stock and writes the save (with the cloud copy).
    void btnPurchase();
    // The popup's close button and the back key.
    void btnHide();
    void hide();
};

}  // namespace zandrel
