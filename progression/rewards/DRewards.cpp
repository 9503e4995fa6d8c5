#include "progression/rewards/DRewards.h"

#include "engine/Localization.h"
#include "engine/World.h"

namespace zandrel {

namespace {
// clang-format off
constexpr std::array<const char*, CAchievement::NUM_ACHIEVEMENTS> kAchievementTerms = {
    "Achievements/Goals",                "Achievements/Daily Challenges",
    "Gaps",                              "Achievements/Ramps Thrashed",
    "Achievements/Cameras Smashed",      "Achievements/Donuts Popped",
    "Achievements/Grates Crashed",       "Achievements/Pedestrians Stoked",
    "Achievements/Birds Startled",       "Achievements/Ollies",
    "Achievements/Wallplants",           "Achievements/Vert Airs",
    "Achievements/Transfers",            "Achievements/Spins",
    "Flips",                             "Achievements/Rolls",
    "Achievements/Fliptricks",           "Achievements/Manuals",
    "Achievements/Manual Distance",      "Achievements/Nose Manuals",
    "Achievements/Nose Manual Distance", "Grinds",
    "Achievements/Grind Distance",       "Slides",
    "Achievements/Slide Distance",       "Grabs",
    "Achievements/Bails",                "Achievements/Epic Crates",
    "Achievements/Rare Crates",          "Achievements/Common Crates",
    "Achievements/Drinks",               "Achievements/Coins",
};
// clang-format on
}  // namespace

void DRewards::UpdateAchievementNames(engine::Localization& localization) {
    for (std::size_t i = 0; i < Achievements.size(); ++i)
        Achievements[i].DisplayName = localization.GetTranslation(kAchievementTerms[i]);
}

void DRewards::loadAdSettings(CGame& game) const {
    game.SetAdSettings(adSettings, game.world().settings().GetString("sponsor.contactUsLink"));
}

}  // namespace zandrel
