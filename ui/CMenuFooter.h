#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuEnd;
class CMenuEntry;
class CMenuManager;

// The bar at the bottom of the perk upsell and the crate pages: the OK
// (or GO) button and the upsell's respin panel.
class CMenuFooter : public engine::Component {
public:
    enum eFooterState : int {
        FOOTER_OPENING = 0,
        FOOTER_ON = 1,
        FOOTER_CLOSING = 2,
        FOOTER_OFF = 3
    };

    engine::Ref<engine::SceneObject> okButton;
    engine::Ref<engine::SceneObject> okButtonOkText;
    engine::Ref<engine::SceneObject> okButtonGoText;
    engine::Ref<engine::SceneObject> upsellPanel;
    engine::Ref<engine::UiText> upsellRespinCost;
    CGame* game = nullptr;
    engine::Ref<CMenuManager> menuManager;
    engine::Ref<CMenuEntry> menuEntry;

    // The end switcher is not kept.
    void Initialize(CGame& game, CMenuManager& menuManager, CMenuEntry* menuEntry,
                    CMenuEnd* menuEnd);
    // Shows the OK button when `showOk`; `showRetry` has no effect.
    void Setup(bool showRetry, bool showOk);
    void SetState(eFooterState state);
    eFooterState FooterState() const { return footerState; }
    eFooterState FooterStatePrevious() const { return footerStatePrevious; }

    // Only before a run: the perk upsell's or the run statistics page's OK.
    void btnOk();
    void btnRespin();

private:
    eFooterState footerState = FOOTER_OFF;
    eFooterState footerStatePrevious = FOOTER_OFF;
};

}  // namespace zandrel
