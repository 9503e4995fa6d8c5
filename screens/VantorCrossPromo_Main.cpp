/*
 * Builds the drawer's tiles anew from the package's games at each Show() and links each press back
 * to the package by index. The two fixed buttons are wired once.
 */
#include "screens/VantorCrossPromo_Main.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"

namespace zandrel {

int VantorCrossPromo_Main::Show(VantorCrossPromo& promo) {
    const engine::Ref<VantorCrossPromo> package(promo);
    if (!wired) {
        wired = true;
        CMenuPage::Wire(moreGamesButton, [package] {
            if (package) package->OnClickedMoreGames();
        });
        CMenuPage::Wire(closeButton, [package] {
            if (package) package->HideDrawer(0.0f);
        });
    }
    for (const auto& tile : tiles) {
        if (tile) world().Destroy(*tile);
    }
    tiles.clear();
    // With six games and room for four, only the first four get a tile.
    const int count = std::min(maxTiles, static_cast<int>(promo.promoGames.size()));
    for (int i = 0; tileTemplate && content && i < count; ++i) {
        engine::SceneObject* tile = CMenuManager::CreateMenu(world(), *tileTemplate, *content);
        // The tiles made so far stay, and the returned count tells how many there are.
        if (!tile) break;
        promo.ShowGameTile(*tile, promo.promoGames[i].gameData);
        CMenuPage::PlaceInColumn(*tile, i, std::max(count, 1), 6.0f);
        // The index is copied into the handler, so tile 2 reports game 2 however the loop goes on.
        CMenuPage::Wire(engine::Ref<engine::SceneObject>(*tile), [package, i] {
            if (package) package->OnClickedDrawerGame(i);
        });
        tiles.emplace_back(*tile);
    }
    gameObject().SetActive(true);
    return static_cast<int>(tiles.size());
}

}  // namespace zandrel
