#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "presentation/audio/CSoundManager.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPause.h"

namespace engine {
class UiText;
}

namespace zandrel {

class CGame;
class CMenuFooter;
class CMenuHeader;

// The steps every page shares (docs/architecture.md, "Writing a page"). A page holds one
// and calls it from its own SetState, one call per state of its own enum:
//
//   OPENING  Open(title, showPause, showBack), fill the page, then SetState(OPEN)
//   OPEN     Show()
//   CLOSING  CloseBars(), then SetState(CLOSED)
//   CLOSED   HandOver(): to the switcher's next state, else to nextMenuState
//   OFF      Hide()
//
// HandOver re-enters the switcher or the manager, which turns this page off
// inside the call: a page writes nothing of its own after it.
class CMenuPage {
public:
    CGame* game = nullptr;
    engine::Ref<engine::SceneObject> root;      // the page's object
    engine::Ref<engine::SceneObject> canvas;    // the page's own canvas; none for most
    engine::Ref<CMenuHeader> header;            // none: the page drives no header
    engine::Ref<CMenuFooter> footer;            // the perk upsell and crate pages only
    engine::Ref<engine::SceneObject> backdrop;  // shown behind the page when IncludeBackdrop
    bool IncludeBackdrop = false;               // template flag

    // Where the page goes when it has closed, set by the button that closes it.
    CMenuFrontEnd::eFrontEndState nextFrontEndState = CMenuFrontEnd::FRONTEND_OFF;
    CMenuEntry::eEntryState nextEntryState = CMenuEntry::ENTRY_OFF;
    CMenuPause::ePauseState nextPauseState = CMenuPause::PAUSE_OFF;
    CMenuEnd::eEndState nextEndState = CMenuEnd::END_OFF;
    CMenuManager::eMenuState nextMenuState = CMenuManager::MENU_OFF;

    void Bind(CGame& game, engine::SceneObject& root, CMenuHeader* header,
              engine::SceneObject* backdrop, CMenuFooter* footer = nullptr);
    // OPENING: the backdrop by IncludeBackdrop, the header set up and opened, the footer opened.
    void Open(const std::string& title, bool showPause, bool showBack);
    // OPEN: the page and its canvas show.
    void Show();
    // CLOSING: the header and the footer close.
    void CloseBars();
    // CLOSED: the switcher of the current menu state to its next state when
    // that is not its OFF member, else the manager to nextMenuState.
    void HandOver();
    // OFF: the page, its canvas and its backdrop hide.
    void Hide();
    // A button's first step; silent while the game loads.
    void PlayMenuSound(CSoundManager::eMenuSound sound) const;
    CMenuManager* manager() const;
    // A localisation term in the current language (the key without a game).
    std::string Term(std::string_view key) const;
    bool InLoad() const;

    // Shows or hides a part; a part the template left out is skipped.
    static void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown);
    // Whether a part is switched on; a part the template left out is not.
    static bool Shown(const engine::Ref<engine::SceneObject>& part) {
        return part && part->activeSelf();
    }
    // Writes a label; a label the template left out is skipped.
    static void SetText(const engine::Ref<engine::UiText>& label, std::string text);
    // Lays a list row made by CreateMenu into column `column` of `columns`
    // equal ones across its parent, `insetPx` in from either side.
    static void PlaceInColumn(engine::SceneObject& row, int column, int columns, float insetPx);
    // Calls `action` when the part's button is clicked; a part without one is skipped.
    static void Wire(const engine::Ref<engine::SceneObject>& part, std::function<void()> action) {
        engine::UiButton* button = part ? part->GetComponent<engine::UiButton>() : nullptr;
        if (button) button->AddListener(std::move(action));
    }
    // Calls `handler` on `owner` when the part's button is clicked, while the owner lives.
    template <class T>
    static void Wire(const engine::Ref<engine::SceneObject>& part, T& owner, void (T::*handler)()) {
        engine::UiButton* button = part ? part->GetComponent<engine::UiButton>() : nullptr;
        if (!button) return;
        button->AddListener([self = engine::Ref<T>(owner), handler] {
            if (T* o = self.get()) (o->*handler)();
        });
    }
};

}  // namespace zandrel
