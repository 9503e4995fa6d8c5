#pragma once

#include <string>

#include "core/ICloudIndicator.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuEnd;
class CMenuEntry;
class CMenuFooter;
class CMenuFrontEnd;
class CMenuHud;
class CMenuManager;
class CMenuPause;

// The bar at the top of every page: title, back, back-and-play, pause and
// settings buttons, the run's score and distance, the currencies, the
// endless checks, the progression level, the three portion bars, the
// location icon and the cloud-save indicator. Pages set it up and open it
// when they open and close it when they close; the owners of the numbers
// write its labels directly.
class CMenuHeader : public engine::Component, public ICloudIndicator {
public:
    enum eHeaderState : int {
        HEADER_OPENING = 0,
        HEADER_ON = 1,
        HEADER_CLOSING = 2,
        HEADER_OFF = 3
    };

    // --- the template's parts ---
    engine::Ref<engine::SceneObject> panelCloudActivity;
    engine::Ref<engine::UiImage> imgCloudActivity;
    engine::Vector4 cloudActivitySaving{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Vector4 cloudActivitySuccess{0.3f, 0.9f, 0.3f, 1.0f};
    engine::Vector4 cloudActivityFailed{0.95f, 0.25f, 0.2f, 1.0f};
    engine::Ref<engine::SceneObject> panelScore;
    engine::Ref<engine::UiText> Score;
    engine::Ref<engine::UiText> Distance;
    engine::Ref<engine::SceneObject> panelEndlessChecks;
    engine::Ref<engine::UiText> txtLevel;
    engine::Ref<engine::UiText> txtTokens;
    engine::Ref<engine::UiText> txtCoins;
    engine::Ref<engine::UiText> txtDrinks;
    // Filled images: their fill amount is the portion.
    engine::Ref<engine::UiImage> CoinPalletPortion;
    engine::Ref<engine::UiImage> DrinkPalletPortion;
    engine::Ref<engine::UiImage> GemPortion;
    engine::Ref<engine::SceneObject> imgGems;
    engine::Ref<engine::UiText> txtGems;
    engine::Ref<engine::SceneObject> panelBack;
    engine::Ref<engine::SceneObject> panelBackPlay;
    engine::Ref<engine::SceneObject> panelPause;
    engine::Ref<engine::SceneObject> panelSettings;
    engine::Ref<engine::SceneObject> imgMenu;
    engine::Ref<engine::SceneObject> imgStreets;
    engine::Ref<engine::SceneObject> imgSubways;
    engine::Ref<engine::SceneObject> imgRooftops;
    engine::Ref<engine::UiText> txtMenuTitle;

    CGame* game = nullptr;
    engine::Ref<CMenuManager> menuManager;
    engine::Ref<CMenuFrontEnd> menuFrontEnd;
    engine::Ref<CMenuEntry> menuEntry;
    engine::Ref<CMenuHud> menuHud;
    engine::Ref<CMenuPause> menuPause;
    engine::Ref<CMenuEnd> menuEnd;
    bool showPause = false;
    bool showBack = false;

    // The footer is not kept. Leaves the header off.
    void Initialize(CGame& game, CMenuManager& menuManager, CMenuFrontEnd* menuFrontEnd,
                    CMenuEntry* menuEntry, CMenuHud* menuHud, CMenuPause* menuPause,
                    CMenuEnd* menuEnd, CMenuFooter* menuFooter);
    // Configures the bar for the page that is opening, before HEADER_OPENING.
    void Setup(const std::string& titleText, bool showPause, bool showBack);
    void SetState(eHeaderState state);
    eHeaderState HeaderState() const { return headerState; }
    eHeaderState HeaderStatePrevious() const { return headerStatePrevious; }
    // The location icon: the endless layer's during a run, else the menu's.
    void UpdateLocation();
    // The three portion bars from the save record.
    void UpdatePortions();
    // OFF hides the indicator; the others tint it with their colour and show it.
    void UpdateCloudActivity(eCloudActivity activity) override;
    eCloudActivity CloudActivity() const { return cloudActivity; }

    // The back button: the showing page's Back, by menu, switcher and crate state.
    void btnBack();
    void btnPause();
    void btnSettings();
    void btnShop() {}

private:
    eHeaderState headerState = HEADER_OFF;
    eHeaderState headerStatePrevious = HEADER_OFF;
    eCloudActivity cloudActivity = OFF;
};

}  // namespace zandrel
