/*
 * Reads the records screen's widgets back into JSON: gap rows first, then one entry per
 * achievement type. Texts come from labels, and a missing label gives an empty string.
 */
#include "app/RecordsReport.h"

#include "core/CGame.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/CMenuRecords.h"

namespace zandrel {

nlohmann::ordered_json RecordsReport::ToJson(const CGame& game) {
    const CMenuRecords* records = RecordsOf(&game);
    if (!records) return nullptr;
    nlohmann::ordered_json gaps = nlohmann::ordered_json::array();
    for (const auto& row : records->GapItems()) {
        // Empty slots are left out, so an index here need not match the screen's row.
        if (!row) continue;
        gaps.push_back({{"name", row->GapText ? row->GapText->text() : ""},
                        {"times", row->TimesText ? row->TimesText->text() : ""}});
    }
    nlohmann::ordered_json achievements = nlohmann::ordered_json::array();
    for (int i = 0; i < CAchievement::NUM_ACHIEVEMENTS; ++i) {
        const auto type = static_cast<CAchievement::eType>(i);
        int lit = 0;
        // A pip counts as lit only when its colour equals PipFull; two such among three give 2.
        for (const auto& pip : records->AchievementPips(type))
            lit += pip && pip->color == records->PipFull ? 1 : 0;
        const auto& label = records->achievementTexts[i];
        achievements.push_back({{"text", label ? label->text() : ""}, {"pips", lit}});
    }
    return {{"gaps", gaps}, {"achievements", achievements}};
}

}  // namespace zandrel
