/*
 * Shows the controls page: five categories of tricks with their lock marks, and the keys bound to
 * them. Initialize wires the buttons, and PostInitialize fills the trick names from the action
 * manager and then adds key names to the gesture labels. SetState passes through OPENING and
 * CLOSING at once, so the page comes to rest in CONTROLS_OPEN or CONTROLS_OFF.
 */
#include "screens/CMenuControls.h"

#include <fmt/format.h>

#include <functional>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/World.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputPlayer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "screens/CMenuShop.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "ui/CMenuHeader.h"

namespace zandrel {

void CMenuControls::Initialize(CGame& g) {
    page.Bind(g, gameObject(), nullptr, nullptr);
    for (int i = 0; i < kCategories; ++i) {
        const engine::Ref<engine::UiImage>& button = categories[i].button;
        engine::UiButton* clickable = button ? button->GetComponent<engine::UiButton>() : nullptr;
        if (!clickable) continue;
        // The index is copied into the listener, since the loop variable is gone by the time of a
        // click. The Ref is tested on each click in case the component no longer exists.
        clickable->AddListener([self = engine::Ref<CMenuControls>(this), i] {
            if (CMenuControls* c = self.get()) c->btnSelectCategory(i);
        });
    }
    CMenuPage::Wire(CloseButton, *this, &CMenuControls::btnCloseControls);
    SetState(CONTROLS_OFF);
}

void CMenuControls::showHeader(bool shown) {
    CMenuManager* menus = page.manager();
    if (menus && menus->menuHeader) menus->menuHeader->gameObject().SetActive(shown);
}

void CMenuControls::SetState(eControlsState state) {
    controlsStatePrevious = controlsState;
    controlsState = state;
    engine::TraceCall(*this, "CMenuControls::SetState({})", static_cast<int>(state));
    CMenuManager* menus = page.manager();
    switch (state) {
        case CONTROLS_OPENING:
            // Selected while the state is still CONTROLS_OPENING, so the page opens on the first
            // category without the click sound.
            btnSelectCategory(0);
            SetState(CONTROLS_OPEN);
            break;
        case CONTROLS_OPEN:
            page.Show();
            if (menus) CMenuPage::SetShown(menus->CanvasControls, true);
            showHeader(false);
            break;
        case CONTROLS_CLOSING:
            SetState(CONTROLS_CLOSED);
            break;
        case CONTROLS_CLOSED:
            SetState(CONTROLS_OFF);
            break;
        case CONTROLS_OFF:
            page.Hide();
            if (menus) CMenuPage::SetShown(menus->CanvasControls, false);
            break;
    }
}

// Position i links the action, its text and its lock. An entry that is not a row is passed over
// without shifting later ones, and its label keeps what it had. Surplus actions beyond the labels
// are ignored.
void CMenuControls::fill(Category& category, const std::vector<int>& actions) {
    const CSkaterActionManager* tricks = page.game ? page.game->SkaterActionManager.get() : nullptr;
    if (!tricks) return;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto action = static_cast<CSkaterActionManager::eSkaterAction>(actions[i]);
        if (!tricks->IsRow(action)) continue;
        const CSkaterAction& row = tricks->GetAction(action);
        if (i < category.texts.size() && category.texts[i])
            category.texts[i]->SetText(row.DisplayName);
        if (i < category.locks.size()) CMenuPage::SetShown(category.locks[i], !row.Purchased());
    }
}

void CMenuControls::PostInitialize() {
    const CSkaterActionManager* tricks = page.game ? page.game->SkaterActionManager.get() : nullptr;
    if (!tricks) return;
    using A = CSkaterActionManager;
    auto slots = [](const A::SlotTable& table) {
        return std::vector<int>(table.begin(), table.end());
    };
    fill(categories[0], slots(tricks->AssignedFlipTricks));
    fill(categories[1], slots(tricks->AssignedGrabTricks));
    fill(categories[2], slots(tricks->AssignedGrindTricks));
    fill(categories[3], slots(tricks->AssignedSlideTricks));
    // The order must match kFlips in showKeys, which pairs the same positions with their input
    // actions.
    fill(categories[4],
         {A::ACTION_BACKFLIP, A::ACTION_FRONTFLIP, A::ACTION_BACKROLL, A::ACTION_FRONTROLL});
    showKeys();
}

// Joins the keyboard keys bound to an action with slashes, leaving out controller bindings. Left
// Shift and Right Shift on one action give just "Shift", because keys mapped to an empty short
// name are dropped. Returns an empty string when nothing is bound or there is no input player.
std::string CMenuControls::keyOf(std::string_view action) const {
    auto* mapping = page.game ? page.game->world().GetSystem<engine::InputMapping>() : nullptr;
    engine::InputPlayer* player = mapping ? mapping->GetPlayer(0) : nullptr;
    if (!player) return "";
    static const std::map<std::string, std::string, std::less<>> kShort = {
        {"Left", "\u2190"},      {"Up", "\u2191"},  {"Right", "\u2192"}, {"Down", "\u2193"},
        {"Left Shift", "Shift"}, {"Escape", "Esc"}, {"AC Back", ""},     {"Right Shift", ""}};
    const int index = player->ActionIndex(action);
    std::string keys;
    for (const engine::InputPlayer::Binding& b : player->bindings()) {
        if (b.action != index || b.controller) continue;
        const auto shortName = kShort.find(b.key);
        const std::string name = shortName != kShort.end() ? shortName->second : b.key;
        if (name.empty()) continue;
        keys += (keys.empty() ? "" : "/") + name;
    }
    return keys;
}

// Each gesture's label gains its key; the words stay the template's.
void CMenuControls::showKeys() {
    static constexpr std::array<const char*, 8> kSlots = {
        "KeyTrickNorth", "KeyTrickNorthEast", "KeyTrickEast", "KeyTrickSouthEast",
        "KeyTrickSouth", "KeyTrickSouthWest", "KeyTrickWest", "KeyTrickNorthWest"};
    static constexpr std::array<const char*, 4> kFlips = {"BackFlip", "FrontFlip", "BackRoll",
                                                          "FrontRoll"};
    const std::string grab = keyOf("Grab");
    for (int c = 0; c < kCategories; ++c) {
        const Category& category = categories[c];
        for (std::size_t i = 0; i < category.texts.size(); ++i) {
            if (!category.texts[i]) continue;
            // The gesture label is not the trick text itself but an object named "Slot" under the
            // same parent row; rows without one are skipped.
            engine::Transform* row = category.texts[i]->transform().parent();
            engine::Transform* slot = row ? row->Find("Slot") : nullptr;
            auto* label = slot ? slot->gameObject().GetComponent<engine::UiText>() : nullptr;
            if (!label) continue;
            // The last category takes the four flip actions; the others take the eight directions
            // clockwise from north. Positions past either list get no key.
            std::string key = c == 4 ? (i < kFlips.size() ? keyOf(kFlips[i]) : "")
                                     : (i < kSlots.size() ? keyOf(kSlots[i]) : "");
            // Grabs need the grab key held with a direction, so a grab key "G" and a direction "X"
            // read "G+X".
            if (c == 1 && !key.empty() && !grab.empty()) key = grab + "+" + key;
            // Remembers the label's wording the first time it is met. Later calls build from that
            // copy, so keys are replaced and do not pile up behind each other.
            const std::string& words = gestures_.try_emplace(label, label->text()).first->second;
            label->SetText(key.empty() ? words : words + "  \u00B7  " + key);
        }
    }
    if (!KeysText) return;
    // The arguments follow the order of the placeholders. An action without a key leaves its place
    // blank.
    KeysText->SetText(fmt::format(
        "{} ollie (hold to crouch)   {} grab   {} spin   {} turn around   {} {} balance   {} pause",
        keyOf("Ollie"), grab, keyOf("Spin"), keyOf("Transfer"), keyOf("BalanceLeft"),
        keyOf("BalanceRight"), keyOf("Pause")));
}

// Shows the chosen panel and hides the others; a number outside the categories hides them all.
// Without the shop the panels still switch, but the buttons are not highlighted.
void CMenuControls::btnSelectCategory(int category) {
    if (controlsState == CONTROLS_OPEN) page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    const CMenuManager* menus = page.manager();
    const CMenuShop* shop = menus ? menus->menuShop.get() : nullptr;
    for (int i = 0; i < kCategories; ++i) {
        const bool chosen = i == category;
        if (shop && categories[i].button) shop->ShowSelected(*categories[i].button, chosen);
        CMenuPage::SetShown(categories[i].panel, chosen);
    }
}

void CMenuControls::btnCloseControls() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    // The header returns here and not in CONTROLS_OFF, a state Initialize enters too. Code that
    // closes the page through SetState has to bring the header back itself.
    showHeader(true);
    SetState(CONTROLS_CLOSING);
}

}  // namespace zandrel
