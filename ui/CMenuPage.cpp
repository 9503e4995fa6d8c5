/*
 * Carries a menu page through opening, showing, closing and hiding, and passes control on when it
 * has closed. The page's own state machine calls these steps in order, after Bind has supplied the
 * game, the root and the shared bars. Control leaves through HandOver, which reads the manager's
 * current menu state to choose who gets the next state. Optional parts are tested before use, so
 * one class serves pages with and without a header, footer or canvas.
 */
#include "ui/CMenuPage.h"

#include "core/CGame.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"

namespace zandrel {

// Leaves canvas and IncludeBackdrop untouched; until a canvas is set, Show and Hide simply skip
// it.
void CMenuPage::Bind(CGame& g, engine::SceneObject& pageRoot, CMenuHeader* menuHeader,
                     engine::SceneObject* backdropObject, CMenuFooter* menuFooter) {
    game = &g;
    root = &pageRoot;
    header = menuHeader;
    backdrop = backdropObject;
    footer = menuFooter;
}

CMenuManager* CMenuPage::manager() const {
    return game ? game->MenuManager.get() : nullptr;
}

std::string CMenuPage::Term(std::string_view key) const {
    if (!game) return std::string(key);
    return game->world().localization().GetTranslation(key);
}

// Having no game counts as loading. PlayMenuSound relies on this: once InLoad returns false, game
// can be dereferenced.
bool CMenuPage::InLoad() const {
    return !game || game->GameState() == CGame::GAME_LOAD;
}

void CMenuPage::Open(const std::string& title, bool showPause, bool showBack) {
    // Written both ways, so a page without the flag also switches off a backdrop that was still
    // showing.
    if (backdrop) SetShown(backdrop, IncludeBackdrop);
    if (CMenuHeader* h = header.get()) {
        h->Setup(title, showPause, showBack);
        h->SetState(CMenuHeader::HEADER_OPENING);
    }
    if (CMenuFooter* f = footer.get()) f->SetState(CMenuFooter::FOOTER_OPENING);
}

void CMenuPage::Show() {
    SetShown(root, true);
    SetShown(canvas, true);
}

void CMenuPage::CloseBars() {
    if (CMenuHeader* h = header.get()) h->SetState(CMenuHeader::HEADER_CLOSING);
    if (CMenuFooter* f = footer.get()) f->SetState(CMenuFooter::FOOTER_CLOSING);
}

void CMenuPage::HandOver() {
    CMenuManager* menus = manager();
    if (!menus) return;
    // Only the next state belonging to the current menu is looked at: in MENU_FRONTEND a set
    // nextEntryState is ignored and nextMenuState is used. Each branch returns at once because the
    // switcher may already have turned this page off. The next fields are not reset here, so a
    // value stays until it is written again.
    switch (menus->MenuState()) {
        case CMenuManager::MENU_FRONTEND:
            if (nextFrontEndState != CMenuFrontEnd::FRONTEND_OFF && menus->menuFrontEnd)
                return menus->menuFrontEnd->SetState(nextFrontEndState);
            break;
        case CMenuManager::MENU_ENTRY:
            if (nextEntryState != CMenuEntry::ENTRY_OFF && menus->menuEntry)
                return menus->menuEntry->SetState(nextEntryState);
            break;
        case CMenuManager::MENU_PAUSE:
            if (nextPauseState != CMenuPause::PAUSE_OFF && menus->menuPause)
                return menus->menuPause->SetState(nextPauseState);
            break;
        case CMenuManager::MENU_END:
            if (nextEndState != CMenuEnd::END_OFF && menus->menuEnd)
                return menus->menuEnd->SetState(nextEndState);
            break;
        default:
            break;
    }
    menus->SetState(nextMenuState);
}

void CMenuPage::SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void CMenuPage::SetText(const engine::Ref<engine::UiText>& label, std::string text) {
    if (engine::UiText* l = label.get()) l->SetText(std::move(text));
}

// Columns count from 0. Column 1 of 4 gives a width of 0.25 and anchors from 0.25 to 0.5; an inset
// of 10 then moves the left edge by 10 and the right by -10. The test on columns also prevents a
// division by zero.
void CMenuPage::PlaceInColumn(engine::SceneObject& row, int column, int columns, float insetPx) {
    auto* rect = row.GetComponent<engine::RectTransform>();
    if (!rect || columns <= 0) return;
    const float w = 1.0f / static_cast<float>(columns);
    rect->anchorMin = {w * static_cast<float>(column), 0.0f};
    rect->anchorMax = {w * static_cast<float>(column + 1), 1.0f};
    rect->SetOffsetMin({insetPx, 0.0f});
    rect->SetOffsetMax({-insetPx, 0.0f});
}

void CMenuPage::Hide() {
    SetShown(root, false);
    SetShown(canvas, false);
    // A page that shows no backdrop leaves it alone, so hiding that page cannot switch off a
    // backdrop another one is using.
    if (IncludeBackdrop) SetShown(backdrop, false);
}

void CMenuPage::PlayMenuSound(CSoundManager::eMenuSound sound) const {
    if (InLoad() || !game->SoundManager) return;
    game->SoundManager->PlayMenuSound(sound);
}

}  // namespace zandrel
