#include "economy/DPerks.h"

#include "economy/CPerk.h"

namespace zandrel {

DPerks::DPerks(CGame& game) {
    perks(game);
}

DPerks::~DPerks() = default;

void DPerks::perks(CGame& game) {
    using P = CPerksManager;
    // clang-format off
    Perks.push_back(std::make_unique<CPerk>(game, P::PERK_SCORE,      "Score Multiplier"));
    Perks.push_back(std::make_unique<CPerk>(game, P::PERK_MULTIPLIER, "Start Multiplier"));
    Perks.push_back(std::make_unique<CPerk>(game, P::PERK_OLLIE,      "Faster Ollie"));
    Perks.push_back(std::make_unique<CPerk>(game, P::PERK_ROTATION,   "Faster Rotation"));
    Perks.push_back(std::make_unique<CPerk>(game, P::PERK_COIN,       "Coin Multiplier"));
    Perks.push_back(std::make_unique<CPerk>(game, P::PERK_DRINK,      "Drink Chance"));
    Perks.push_back(std::make_unique<CPerk>(game, P::PERK_CRATE,      "Mo Crates n Coin"));
    Perks.push_back(std::make_unique<CPerk>(game, P::PERK_CONTINUE,   "Get Up Free"));
    // clang-format on
}

}  // namespace zandrel
