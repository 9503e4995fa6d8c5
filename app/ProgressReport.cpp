/*
 * Flattens the save record into one JSON object whose keys keep the order they are written in.
 * Tricks, perks, spots and owned outfits are gathered first, with untouched tricks and spots left
 * out, then joined with the balances and crate stock. The record is only read.
 */
#include "app/ProgressReport.h"

#include "core/CSave.h"

namespace zandrel {

nlohmann::ordered_json ProgressReport(const CSave& save) {
    nlohmann::ordered_json tricks = nlohmann::ordered_json::object();
    for (const auto& [name, trick] : save.Tricks) {
        // Skipped only when both are untouched; an upgrade on a trick not marked purchased is
        // still listed.
        if (!trick.Purchased && trick.UpgradePurchasedIndex == CSaveTrick::kNoUpgrade) continue;
        tricks[name] = {{"purchased", trick.Purchased}, {"upgrade", trick.UpgradePurchasedIndex}};
    }
    nlohmann::ordered_json perks = nlohmann::ordered_json::object();
    // Unlike tricks, perks are not filtered, so one without an upgrade appears with its stored
    // index.
    for (const auto& [name, perk] : save.Perks)
        perks[name] = perk.UpgradePurchasedIndex;
    nlohmann::ordered_json spots = nlohmann::ordered_json::object();
    for (const auto& [name, spot] : save.Spots) {
        // A locked spot that has a score stays in, and so does an unlocked one at 0.
        if (!spot.Unlocked && spot.RecordScore == 0) continue;
        spots[name] = {{"purchased", spot.Purchased},
                       {"beaten", spot.Beaten},
                       {"goalTier", spot.GoalTier},
                       {"recordScore", spot.RecordScore},
                       {"recordCombo", spot.RecordCombo}};
    }
    nlohmann::ordered_json owned = nlohmann::ordered_json::array();
    for (const auto& [id, item] : save.Cas) {
        if (item.Purchased) owned.push_back(id);
    }
    // Under crates, unpaidRewards is the number of rewards waiting, not their contents.
    return {{"coins", save.Coins},
            {"drinks", save.Drinks},
            {"gems", save.Gems},
            {"outfit", save.CasEquipped},
            {"outfitsOwned", owned},
            {"tricks", tricks},
            {"perks", perks},
            {"crates",
             {{"CratepacksEpic", save.CratepacksEpic},
              {"CratepacksRare", save.CratepacksRare},
              {"CratepacksCommon", save.CratepacksCommon},
              {"CratesEpic", save.CratesEpic},
              {"CratesRare", save.CratesRare},
              {"CratesCommon", save.CratesCommon},
              {"unpaidRewards", save.CrateRewards.size()}}},
            {"spots", spots},
            {"recordTier", save.RecordTier},
            {"endlessRuns", save.EndlessRuns},
            {"quality", save.Quality}};
}

}  // namespace zandrel
