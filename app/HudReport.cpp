/*
 * Copies what the open in-run HUD shows into members, and turns the last copy into JSON on
 * request. Observe leaves the earlier reading alone while the HUD is not open, so ToJson still has
 * it afterwards. Small helpers absorb missing widgets, giving an empty text or false in their
 * place.
 */
#include "app/HudReport.h"

#include <string>

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiText.h"
#include "progression/rewards/CRewardManager.h"
#include "ui/CMenuGoalsItem.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"

namespace zandrel {

namespace {

const std::string kNone;

// Returns a reference, so the empty fallback has to outlive the call; kNone does, as a namespace
// constant.
const std::string& TextOf(const engine::Ref<engine::UiText>& label) {
    return label ? label->text() : kNone;
}

bool Shown(const engine::Ref<engine::SceneObject>& part) {
    return part && part->activeInHierarchy();
}

// The letters as drawn: a lit one by its text, an unlit one as '-'.
void Letters(const CMenuHud& hud, std::string& out) {
    out.clear();
    for (const auto& label : hud.DailyChallengeLetters()) {
        // Lit is judged by colour; a missing label, or a lit one with no text, gives '-' too, so
        // every label keeps its place in the string.
        const bool lit = label && label->color == CRewardManager::kLetterLit;
        out += lit && !label->text().empty() ? label->text() : "-";
    }
}

const char* CrateIcon(const CMenuHud& hud) {
    // The rarest wins if several icons are active.
    if (Shown(hud.CratePickupEpic)) return "epic";
    if (Shown(hud.CratePickupRare)) return "rare";
    if (Shown(hud.CratePickupCommon)) return "common";
    return "none";
}

}  // namespace

void HudReport::Observe(const CGame& game) {
    const CMenuManager* menus = game.MenuManager.get();
    const CMenuHud* hud = HudOf(&game);
    if (!menus || !hud || menus->MenuState() != CMenuManager::MENU_HUD ||
        hud->HudState != CMenuHud::HUD_OPEN)
        return;
    const CMenuHeader* header = HeaderOf(&game);
    seen_ = true;
    std::size_t rows = 0;
    for (const auto& row : hud->GoalItems) {
        if (!row || !row->gameObject().activeInHierarchy()) continue;
        // The vector grows only when the visible rows outnumber its entries, so earlier rows and
        // their strings are reused.
        if (rows == goals_.size()) goals_.emplace_back();
        GoalRow& out = goals_[rows++];
        // A hidden progress label may still hold text, so its count is reported as empty.
        const bool counted = row->Progress && row->Progress->gameObject().activeInHierarchy();
        out.text = TextOf(row->Description);
        out.count = counted ? TextOf(row->Progress) : kNone;
        out.ticked = Shown(row->CareerCheckMark) || Shown(row->EndlessCheckMark);
    }
    // Drops rows left from a reading that showed more.
    goals_.resize(rows);
    title_ = header ? TextOf(header->txtMenuTitle) : kNone;
    Letters(*hud, letters_);
    crates_ = TextOf(hud->CratePickupAmount);
    crateIcon_ = CrateIcon(*hud);
    drinks_ = TextOf(hud->DrinkPickupAmount);
    tokens_ = header ? TextOf(header->txtTokens) : kNone;
    gotGoal_ = TextOf(hud->GotGoalText);
}

nlohmann::ordered_json HudReport::ToJson() const {
    if (!seen_) return nullptr;
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    for (const GoalRow& row : goals_)
        goals.push_back({{"text", row.text}, {"count", row.count}, {"ticked", row.ticked}});
    return {{"title", title_},         {"letters", letters_}, {"crates", crates_},
            {"crateIcon", crateIcon_}, {"drinks", drinks_},   {"tokens", tokens_},
            {"gotGoal", gotGoal_},     {"goals", goals}};
}

}  // namespace zandrel
