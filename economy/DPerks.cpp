/*
 * Holds the fixed table of perks and builds one CPerk from each row. The constructor creates them
 * under their table names, which tie them to the save, and UpdatePerkTexts later replaces only the
 * displayed texts. Both walk the same rows, and the rest of the economy code finds a perk by using
 * its type as an index, so row order and ePerkType order must stay the same.
 */
#include "economy/DPerks.h"

#include "core/CGame.h"
#include "engine/Localization.h"
#include "engine/World.h"

namespace zandrel {

namespace {

using P = CPerksManager;
using Costs = CPerk::Costs;
using Buffs = CPerk::Buffs;

// Every perk's upgrades cost the same: from level index i to i + 1.
constexpr CPerk::UpgradeCosts kUpgradeCosts = {200,  500,   1000,  2500, 5000,
                                               7500, 12000, 20000, 50000};

struct PerkRow {
    P::ePerkType type;
    // Changing this text for an existing perk makes the lookup in the save miss its old record,
    // and the perk starts again at its first level.
    const char* name;  // the table name, also the save key
    float weight;
    // Read with the bought level index, so a perk without upgrades costs the first entry.
    Costs useCost;  // coins per run, levels 1 to 10
    // The unit depends on the type, as ActivatePerk shows: PERK_OLLIE takes a fraction added to 1,
    // while PERK_MULTIPLIER and PERK_CONTINUE are cut to whole numbers.
    Buffs buff;     // levels 1 to 10
    // Both terms are keys for the localisation lookup, not text to display.
    const char* nameTerm;
    const char* descriptionTerm;
};

// clang-format off
const PerkRow kRows[] = {
    {P::PERK_SCORE,      "Score Multiplier", 1.0f, {50, 100, 150, 200, 250, 300, 350, 400, 450, 500},         {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f},      "Perks/Score Multiplier", "Perks/Score multiplied for every trick!"},
    {P::PERK_MULTIPLIER, "Start Multiplier", 1.0f, {50, 100, 150, 200, 250, 300, 350, 400, 450, 500},         {10.1f, 20, 30, 40, 50, 60, 70, 80, 90, 100},                      "Perks/Start Multiplier", "Perks/Start run with increased multiplier!"},
    {P::PERK_OLLIE,      "Faster Ollie",     1.0f, {50, 100, 150, 200, 250, 300, 350, 400, 450, 500},         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f},      "Perks/Faster Ollie",     "Perks/Get max ollie faster!"},
    {P::PERK_ROTATION,   "Faster Rotation",  1.0f, {50, 100, 150, 200, 250, 300, 350, 400, 450, 500},         {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f},      "Perks/Faster Rotation",  "Perks/Rotate faster!"},
    {P::PERK_COIN,       "Coin Multiplier",  0.9f, {100, 200, 300, 400, 500, 600, 750, 900, 1100, 1500},      {1.5f, 2, 3, 4, 5, 6, 7, 8, 9, 10},                                "Perks/Coin Multiplier",  "Perks/Get coins multiplied for every coin!"},
    {P::PERK_DRINK,      "Drink Chance",     0.8f, {100, 150, 200, 250, 300, 350, 400, 450, 500, 550},        {25, 35, 40, 45, 50, 60, 70, 80, 90, 100},                         "Perks/Drink Chance",     "Perks/Increased chance of drink pickup!"},
    {P::PERK_CRATE,      "Mo Crates n Coin", 0.7f, {200, 400, 600, 800, 1000, 1300, 1600, 1800, 2000, 2500},  {1.25f, 1.5f, 2, 2.5f, 2.75f, 3, 3.5f, 4, 4.5f, 5},                "Perks/More Crates Coins", "Perks/Increase max crates and coins in them!"},
    {P::PERK_CONTINUE,   "Get Up Free",      0.6f, {100, 200, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},                                  "Perks/Get Up Free",      "Perks/Get Up Free when you Bail!"},
};
// clang-format on
static_assert(std::size(kRows) == P::PERK_MAX, "one row per perk type, in ePerkType order");

}  // namespace

DPerks::DPerks(CGame& g) : game(&g) {
    perks(g);
}

void DPerks::perks(CGame& g) {
    // Destroys the perks of an earlier build, so pointers taken from GetPerk would not survive a
    // rebuild.
    Perks.clear();
    for (const PerkRow& row : kRows)
        Perks.push_back(std::make_unique<CPerk>(g, row.type, row.name, row.weight, row.useCost,
                                                row.buff, kUpgradeCosts));
}

void DPerks::UpdatePerkTexts() {
    engine::Localization& terms = game->world().localization();
    for (const PerkRow& row : kRows) {
        // Indexes by type, not by position in the loop. This holds because perks() adds the rows
        // in the same order as the enum; the static_assert checks only how many rows there are.
        CPerk& perk = *Perks[row.type];
        // Overwrites the table name the perk was built with. The save binding is unaffected, since
        // the perk keeps that name separately in saveKey.
        perk.Name = terms.GetTranslation(row.nameTerm);
        perk.Description = terms.GetTranslation(row.descriptionTerm);
    }
}

int DPerks::PermanentPerkUseCost(int index) const {
    // The bound comes from the array itself: index 3 gives 300, index 4 gives 500, and 5 or -1
    // gives 0.
    if (index < 0 || index >= static_cast<int>(permanentPerkUseCosts.size())) return 0;
    return permanentPerkUseCosts[static_cast<std::size_t>(index)];
}

}  // namespace zandrel
