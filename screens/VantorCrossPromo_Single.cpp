/*
 * Puts one promoted game on the card, places and turns the card, and shows it. The buttons are
 * wired once, so the current game is kept in gameIndex and not in the handler.
 */
#include "screens/VantorCrossPromo_Single.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/CMenuPage.h"

namespace zandrel {

void VantorCrossPromo_Single::Show(VantorCrossPromo& promo, int index,
                                   const engine::Vector2& offsetFromScreenCenter, float rotation) {
    gameIndex = index;
    if (!wired) {
        wired = true;
        const engine::Ref<VantorCrossPromo> package(promo);
        // The handler asks this object for its index at the click, so it follows later calls of
        // Show().
        const engine::Ref<VantorCrossPromo_Single> self(*this);
        CMenuPage::Wire(card, [package, self] {
            if (package && self) package->OnClickedSingleGame(self->GameIndex());
        });
        CMenuPage::Wire(closeButton, [package] {
            if (package) package->HideSingleGame(0.0f);
        });
    }
    // An index out of range leaves the tile's contents as they were; the card is still placed and
    // shown.
    if (card && index >= 0 && index < static_cast<int>(promo.promoGames.size()))
        promo.ShowGameTile(*card, promo.promoGames[index].gameData);
    if (card) {
        if (auto* rect = card->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = offsetFromScreenCenter;
        card->transform().SetLocalEulerAngles({0.0f, 0.0f, rotation});
    }
    gameObject().SetActive(true);
}

}  // namespace zandrel
