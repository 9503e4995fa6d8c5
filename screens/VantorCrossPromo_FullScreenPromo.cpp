/*
 * Fills the screen with one featured game and links its two buttons back to the package. Show()
 * may run again and again, but the buttons are wired on its first run only.
 */
#include "screens/VantorCrossPromo_FullScreenPromo.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/CMenuPage.h"

namespace zandrel {

void VantorCrossPromo_FullScreenPromo::Show(VantorCrossPromo& promo,
                                            const VantorCrossPromo::GlobalGameData& game) {
    wire(promo);
    // A game without a name goes by its folder name.
    CMenuPage::SetText(appName, game.appName.empty() ? game.folderName : game.appName);
    promo.ShowPicture(largeImage.get(), game.largeImage, VantorCrossPromo::largeImage);
    promo.ShowPicture(iconImage.get(), game.iconImage, VantorCrossPromo::iconImage);
    gameObject().SetActive(true);
}

void VantorCrossPromo_FullScreenPromo::wire(VantorCrossPromo& promo) {
    if (wired) return;
    wired = true;
    const engine::Ref<VantorCrossPromo> package(promo);
    // The package is tested at the click, since it may be gone by then.
    CMenuPage::Wire(playButton, [package] {
        if (package) package->OnClickedFullscreenPromo();
    });
    CMenuPage::Wire(closeButton, [package] {
        if (package) package->CloseFullscreenPromo();
    });
}

}  // namespace zandrel
