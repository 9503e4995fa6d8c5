/*
 * Rebuilds the list at each Show(): old rows are destroyed, then one row per promoted game is
 * made, stacked downwards and wired to its index. The close button outlives the rows and is wired
 * once.
 */
#include "screens/VantorCrossPromo_MoreGames.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"

namespace zandrel {

void VantorCrossPromo_MoreGames::Show(VantorCrossPromo& promo) {
    const engine::Ref<VantorCrossPromo> package(promo);
    if (!wired) {
        wired = true;
        CMenuPage::Wire(closeButton, [package] {
            if (package) package->CloseMoreGames();
        });
    }
    for (const auto& row : rows) {
        if (row) world().Destroy(*row);
    }
    rows.clear();
    // Without a template or a parent the screen still opens, with no rows, so it can be closed
    // again.
    if (!rowTemplate || !content) {
        gameObject().SetActive(true);
        return;
    }
    // Offsets run downwards: with rowHeight 96 the rows sit at 0, -96 and -192, each 88 high with
    // 8 between them.
    float y = 0.0f;
    for (std::size_t i = 0; i < promo.promoGames.size(); ++i) {
        engine::SceneObject* row = CMenuManager::CreateMenu(world(), *rowTemplate, *content);
        if (!row) break;
        const VantorCrossPromo::PromoGameData& game = promo.promoGames[i].gameData;
        promo.ShowGameTile(*row, game);
        if (auto* rect = row->GetComponent<engine::RectTransform>()) {
            rect->anchorMin = {0.0f, 1.0f};
            rect->anchorMax = {1.0f, 1.0f};
            rect->pivot = {0.5f, 1.0f};
            rect->sizeDelta = {0.0f, rowHeight - 8.0f};
            rect->anchoredPosition = {0.0f, y};
        }
        y -= rowHeight;
        CMenuPage::Wire(engine::Ref<engine::SceneObject>(*row), [package, i] {
            // The game is looked up at the click, so the index is checked against the list as it
            // is then.
            if (package && i < package->promoGames.size())
                package->OnClickedGame(package->promoGames[i].gameData);
        });
        rows.emplace_back(*row);
    }
    gameObject().SetActive(true);
}

}  // namespace zandrel
