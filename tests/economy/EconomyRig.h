/*
 * Boots the full game for each test and gives short access to its purse, perks, shop and save.
 * Helpers set the bank and read back the two things tests cannot see in the balances: recorded
 * calls and the reveal lines of a run. Accessors return references into the booted game, so a
 * change made through them is a change to the live state.
 */
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerk.h"
#include "economy/CPerksManager.h"
#include "economy/CShopManager.h"
#include "economy/DPerks.h"
#include "presentation/audio/CSoundManager.h"
#include "support/GameWorld.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel::testing {

// The booted game with its purse, perks and catalogue.
class EconomyRig : public ::testing::Test {
protected:
    // When the boot fails, the fatal assertion here keeps the test body from running, so the
    // accessors can dereference the managers unchecked.
    void SetUp() override { ASSERT_TRUE(g.Boot()); }

    CGame& game() { return g.game(); }
    CInventoryManager& inventory() { return *g.game().InventoryManager; }
    CPerksManager& perks() { return *g.game().PerksManager; }
    CPerk& perk(CPerksManager::ePerkType type) { return *perks().data->Perks.at(type); }
    CShopManager& shop() { return *g.game().ShopManager; }
    CSave& save() { return *g.game().SaveManager->Save; }

    // The banked balances, as the purse and its save mirror hold them.
    void Bank(int coins, int drinks, int gems) {
        // Writes the manager and the save together, so that a later difference between them comes
        // from the code under test. Coins and drinks of a run in progress are left alone.
        inventory().coins = save().Coins = coins;
        inventory().drinks = save().Drinks = drinks;
        inventory().gems = save().Gems = gems;
    }
    // Matches the whole recorded text of a call, arguments included. A test interested in one step
    // takes the count before and after it and compares the difference.
    int Count(const std::string& call) {
        const auto& calls = g.trace().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    static std::string MenuSound(CSoundManager::eMenuSound sound) {
        // Has to spell the call exactly as the trace records it, or Count would find nothing and
        // report 0.
        return "CSoundManager::PlayMenuSound(" + std::string(CSoundManager::NameOf(sound)) + ")";
    }
    // The texts of the endless run's reveal lines of one type.
    std::vector<std::string> Lines(CUnlock::eUnlockType type) {
        std::vector<std::string> texts;
        // Keeps the order in which the lines were added, so tests can compare whole lists.
        for (const auto& u : game().EndlessManager->UnlocksUnlockedThisRun())
            if (u->UnlockType == type) texts.push_back(u->Text);
        return texts;
    }

    GameWorld g;
};

}  // namespace zandrel::testing
