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

std::string TextOf(const engine::Ref<engine::UiText>& label) {
    return label ? label->text() : std::string();
}

bool Shown(const engine::Ref<engine::SceneObject>& part) {
    return part && part->activeInHierarchy();
}

// The letters as drawn: a lit one by its text, an unlit one as '-'.
std::string Letters(const CMenuHud& hud) {
    std::string out;
    for (const auto& label : hud.DailyChallengeLetters()) {
        const bool lit = label && label->color == CRewardManager::kLetterLit;
        out += lit && !label->text().empty() ? label->text() : "-";
    }
    return out;
}

const char* CrateIcon(const CMenuHud& hud) {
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
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    for (const auto& row : hud->GoalItems) {
        if (!row || !row->gameObject().activeInHierarchy()) continue;
        const bool counted = row->Progress && row->Progress->gameObject().activeInHierarchy();
        goals.push_back({{"text", TextOf(row->Description)},
                         {"count", counted ? TextOf(row->Progress) : ""},
                         {"ticked", Shown(row->CareerCheckMark) || Shown(row->EndlessCheckMark)}});
    }
    last_ = {{"title", header ? TextOf(header->txtMenuTitle) : ""},
             {"letters", Letters(*hud)},
             {"crates", TextOf(hud->CratePickupAmount)},
             {"crateIcon", CrateIcon(*hud)},
             {"drinks", TextOf(hud->DrinkPickupAmount)},
             {"tokens", header ? TextOf(header->txtTokens) : ""},
             {"gotGoal", TextOf(hud->GotGoalText)},
             {"goals", goals}};
}

}  // namespace zandrel
