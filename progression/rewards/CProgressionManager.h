#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "economy/CCasManager.h"
#include "engine/Component.h"
#include "progression/rewards/CCrateUnlock.h"

namespace zandrel {

class CGame;

// The pools a special crate reward draws from: locked wardrobe items, locked
// tricks and the trick and perk levels still to come. An epic special drains
// the early pool before the mass pool; rare and common specials take
// wardrobe items of their class. Rebuilt from the save at every start-up.
class CProgressionManager : public engine::Component {
public:
    // The start state of a crate-unlockable item such as a trick row: unlocked
    // from the start in EQUIPPED, PURCHASED and UNLOCKED, owned in EQUIPPED and
    // PURCHASED; NONE rows have no save entry.
    enum eUnlockGroup : int {
        NONE = 0,
        EQUIPPED = 1,
        PURCHASED = 2,
        UNLOCKED = 3,
        EARLY = 4,
        MASS = 5
    };
    // The outer index of EpicCrateUnlocks (scoped: its names are eUnlockGroup's too).
    enum class eEpicItemPool : int { EARLY = 0, MASS = 1 };
    // The inner index of EpicCrateUnlocks and of the category weights.
    enum eEpicItemType : int { CLOTHING = 0, TRICKS = 1, TRICKUPGRADES = 2, PERKUPGRADES = 3 };
    static constexpr int kPools = 2;
    static constexpr int kCategories = 4;

    using UnlockList = std::vector<CCrateUnlock>;

    CGame* game = nullptr;
    std::array<std::array<UnlockList, kCategories>, kPools> EpicCrateUnlocks;
    UnlockList RareCrateUnlocks;
    UnlockList CommonCrateUnlocks;
    std::array<float, kCategories> epicCrateUnlockTypesChances{};  // % weights

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // Builds the pools from the wardrobe, the trick table and the perks.
    void loadProgression();
    void parseCasList(const CCasManager::ItemList& partList);
    // One unlock for a special of that crate class, taken out of its pool;
    // none when nothing can be unlocked.
    std::optional<CCrateUnlock> GetCrateUnlock(CCasManager::eCasClass casClass);
    // The epic pool holding an open entry (early first), or -1.
    int getUnlockTierIndex() const;

    // The key a saved reward names its unlock by, and the unlock back from it
    // (none when the game no longer has that item, trick or perk).
    static std::string UnlockKey(const CCrateUnlock& unlock);
    std::optional<CCrateUnlock> FindUnlock(int type, const std::string& key) const;
    // Takes one entry for the same thing out of the pools, so an unlock that
    // waits in a saved crate is not drawn again.
    void RemoveFromPools(const CCrateUnlock& unlock);

private:
    static bool isOpen(const CCrateUnlock& unlock);
    static bool isEligible(const CCrateUnlock& unlock, bool epicList);
    static bool hasEligible(const UnlockList& list, bool epicList);
    std::optional<CCrateUnlock> draw(UnlockList& list, bool epicList);
    std::optional<CCrateUnlock> epicStep();
    std::optional<CCrateUnlock> plainStep(CCasManager::eCasClass casClass);
    UnlockList& epicList(eEpicItemPool pool, eEpicItemType type);
    void addTricks();
    void addPerks();
    float roll();
};

}  // namespace zandrel
