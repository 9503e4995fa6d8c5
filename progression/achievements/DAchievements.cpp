/*
 * Supplies the achievement table and the two steps that use it: one builds the counters, the other
 * renames them in the current language. A row joins a type, a built-in label, ten rising
 * thresholds, a save member and a translation term. Both steps go by position and do not read the
 * type, so the table's order has to match the enum. The counters built here hold no saved count
 * until CAchievement::Init binds each to the reward manager with its row number.
 */
#include "progression/achievements/DAchievements.h"

#include "engine/Localization.h"
#include "progression/rewards/DRewards.h"

namespace zandrel {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A row's position must equal its enum value, because CAchievement::Init takes the
// row number as the index and also decides from it whether the count is saved. The five rows from
// EPICCRATES, 27, to COINS, 31, must therefore stay last. Too many rows fail to compile, but too
// few can leave default rows at the end without an error. As an example of the steps, a Goals
// count of 250 has passed 10, 50, 100 and 200, so Pips gives 4.
const std::array<DAchievements::Row, CAchievement::NUM_ACHIEVEMENTS>& DAchievements::Rows() {
    using A = CAchievement;
    // clang-format off
    static const std::array<Row, A::NUM_ACHIEVEMENTS> rows = {{
        {A::GOALS,              "Goals: ",                {10, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000},                                &CSave::CompletedGoals,            "Achievements/Goals"},
        {A::DAILYCHALLENGES,    "Daily Challenges: ",     {5, 10, 20, 30, 50, 75, 100, 150, 300, 500},                                         &CSave::CompletedDailyChallenges,  "Achievements/Daily Challenges"},
        {A::GAPS,               "Gaps: ",                 {50, 100, 300, 500, 1000, 2000, 5000, 10000, 20000, 50000},                          &CSave::CompletedGaps,             "Gaps"},
        {A::RAMPSSMASHED,       "Ramps Thrashed: ",       {10, 25, 50, 100, 200, 300, 400, 500, 750, 1000},                                    &CSave::RampsSmashed,              "Achievements/Ramps Thrashed"},
        {A::CAMERASSMASHED,     "Cameras Smashed: ",      {10, 25, 75, 100, 200, 300, 500, 750, 1000, 2000},                                   &CSave::CamerasSmashed,            "Achievements/Cameras Smashed"},
        {A::DONUTSSMASHED,      "Donuts Popped: ",        {10, 25, 50, 75, 100, 200, 300, 400, 500, 750},                                      &CSave::DonutsSmashed,             "Achievements/Donuts Popped"},
        {A::GRATESSMASHED,      "Grates Crashed: ",       {10, 25, 50, 75, 100, 150, 200, 250, 300, 500},                                      &CSave::GratesSmashed,             "Achievements/Grates Crashed"},
        {A::PEDESTRIANSSTOKED,  "Pedestrians Stoked: ",   {50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000},                             &CSave::PedestriansStoked,         "Achievements/Pedestrians Stoked"},
        {A::BIRDSSTARTLED,      "Birds Startled: ",       {50, 100, 300, 500, 1000, 2000, 5000, 10000, 20000, 50000},                          &CSave::BirdsStartled,             "Achievements/Birds Startled"},
        {A::OLLIES,             "Ollies: ",               {50, 100, 300, 500, 1000, 2000, 3000, 5000, 10000, 15000},                           &CSave::Ollies,                    "Achievements/Ollies"},
        {A::WALLPLANTS,         "Wallplants: ",           {25, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000},                                &CSave::Wallplants,                "Achievements/Wallplants"},
        {A::VERTAIRS,           "Vert Airs: ",            {25, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000},                                &CSave::VertAirs,                  "Achievements/Vert Airs"},
        {A::TRANSFERS,          "Transfers: ",            {25, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000},                                &CSave::Transfers,                 "Achievements/Transfers"},
        {A::SPINS,              "Spins: ",                {50, 100, 300, 500, 1000, 2000, 3000, 5000, 10000, 15000},                           &CSave::Spins,                     "Achievements/Spins"},
        {A::FLIPS,              "Flips: ",                {25, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000},                                &CSave::Flips,                     "Flips"},
        {A::ROLLS,              "Rolls: ",                {25, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000},                                &CSave::Rolls,                     "Achievements/Rolls"},
        {A::FLIPTRICKS,         "Fliptricks: ",           {50, 100, 500, 1000, 2000, 5000, 7500, 10000, 20000, 50000},                         &CSave::Fliptricks,                "Achievements/Fliptricks"},
        {A::MANUALS,            "Manuals: ",              {50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000},                             &CSave::Manuals,                   "Achievements/Manuals"},
        {A::MANUALDISTANCE,     "Manual Distance: ",      {100, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 500000},                   &CSave::ManualDistance,            "Achievements/Manual Distance"},
        {A::NOSEMANUALS,        "Nose Manuals: ",         {50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000},                             &CSave::NoseManuals,               "Achievements/Nose Manuals"},
        {A::NOSEMANUALDISTANCE, "Nose Manual Distance: ", {100, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 500000},                   &CSave::NoseManualDistance,        "Achievements/Nose Manual Distance"},
        {A::GRINDS,             "Grinds: ",               {50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000},                             &CSave::Grinds,                    "Grinds"},
        {A::GRINDDISTANCE,      "Grind Distance: ",       {100, 500, 1000, 2500, 5000, 7500, 10000, 20000, 50000, 100000},                     &CSave::GrindDistance,             "Achievements/Grind Distance"},
        {A::SLIDES,             "Slides: ",               {50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000},                             &CSave::Slides,                    "Slides"},
        {A::SLIDEDISTANCE,      "Slide Distance: ",       {100, 500, 1000, 2500, 5000, 7500, 10000, 20000, 50000, 100000},                     &CSave::SlideDistance,             "Achievements/Slide Distance"},
        {A::GRABS,              "Grabs: ",                {50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000},                             &CSave::Grabs,                     "Grabs"},
        {A::BAILS,              "Bails: ",                {50, 100, 300, 500, 1000, 2000, 3000, 5000, 10000, 30000},                           &CSave::Bails,                     "Achievements/Bails"},
        {A::EPICCRATES,         "Epic Crates: ",          {10, 25, 50, 100, 200, 300, 500, 750, 1000, 3000},                                   &CSave::EarnedEpicCrates,          "Achievements/Epic Crates"},
        {A::RARECRATES,         "Rare Crates: ",          {10, 25, 50, 100, 200, 300, 500, 750, 1000, 2000},                                   &CSave::EarnedRareCrates,          "Achievements/Rare Crates"},
        {A::COMMONCRATES,       "Common Crates: ",        {10, 25, 50, 100, 200, 300, 500, 750, 1000, 2000},                                   &CSave::EarnedCommonCrates,        "Achievements/Common Crates"},
        {A::DRINKS,             "Drinks: ",               {10, 25, 50, 75, 100, 200, 300, 400, 500, 1000},                                     &CSave::EarnedDrinks,              "Achievements/Drinks"},
        {A::COINS,              "Coins: ",                {1000, 5000, 10000, 50000, 100000, 200000, 300000, 500000, 1000000, 2000000},        &CSave::EarnedCoins,               "Achievements/Coins"},
    }};
    // clang-format on
    return rows;
}

// Builds the counters in table order, so the one at position 9 is OLLIES. They start at 0 with no
// reward manager, and until Init has run on a counter its Update does nothing and its count leaves
// out the saved history. The built-in English labels stay in use until UpdateAchievementNames
// replaces them.
std::vector<CAchievement> DRewards::loadAchievements() {
    std::vector<CAchievement> out;
    // The label and the thresholds are copied into each counter, so a later change to a counter's
    // name or steps leaves the shared table as it was.
    for (const DAchievements::Row& row : DAchievements::Rows())
        out.emplace_back(row.text, row.steps);
    return out;
}

// Replaces the whole label with the translation and adds nothing to it, not even the colon and
// space that end the built-in labels. The terms come from the table and not from the current
// names, so this can be repeated after each change of language. They are written out in full
// because they follow no single pattern: Gaps, Flips, Grinds, Slides and Grabs have no
// "Achievements/" prefix, while the other terms do.
void DRewards::UpdateAchievementNames(engine::Localization& localization) {
    const auto& rows = DAchievements::Rows();
    // Both sizes limit the index. If the counters have not been loaded the list is empty and
    // nothing happens, so loading has to come first; counters beyond the table would keep their
    // names. Matching is by position: counter 3 is RAMPSSMASHED and takes the term
    // "Achievements/Ramps Thrashed".
    for (std::size_t i = 0; i < Achievements.size() && i < rows.size(); ++i)
        Achievements[i].DisplayName = localization.GetTranslation(rows[i].term);
}

}  // namespace zandrel
