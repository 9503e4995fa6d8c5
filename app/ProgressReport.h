#pragma once

#include <nlohmann/json.hpp>

namespace zandrel {

class CSave;

// What the player has made of the game, as the save record holds it: the
// balances, the outfit worn, the tricks bought and their upgrades, the perk
// levels bought, the crates and shipments in stock with the rewards of the
// one being opened still unpaid, each spot's records and the endless tier
// record. A relaunch must show the same.
nlohmann::ordered_json ProgressReport(const CSave& save);

}  // namespace zandrel
