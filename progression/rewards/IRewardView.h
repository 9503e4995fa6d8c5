#pragma once

#include <string>

#include "skater/CSkaterActionManager.h"

namespace zandrel {

class CCasItem;
class CPerk;
class CUnlock;

// What the rewards show and ask of the pages: the HUD's letters and crates,
// the records' gaps and achievements, the shop's unlocked items, the counts
// to the next crate, and the unlock the end reveal shows. The menus
// implement it.
class IRewardView {
public:
    virtual void GotLetter() = 0;
    virtual void GotCrate(int crateType) = 0;
    virtual void ClearCrate() = 0;
    virtual void UpdateCrateAmount() = 0;
    // The shop opens on its consumables after a career run.
    virtual void ResetShopCategory() = 0;
    virtual void OutfitsItemUnlocked(const CCasItem& item) = 0;
    virtual void PerksUnlockedPerk(const CPerk& perk) = 0;
    virtual void TricksUnlockedTrick(CSkaterActionManager::eSkaterAction action) = 0;
    // False when there is no records page to write to.
    virtual bool HasRecords() const = 0;
    // A gap the records know is updated, one they do not is made.
    virtual void ShowGap(const std::string& name, int landed, bool known) = 0;
    virtual void SortGaps(bool descending) = 0;
    virtual void UpdateAchievements() = 0;
    virtual void ShowTokensToNextCrate(const std::string& text) = 0;
    virtual void ShowGlobalProgression(const std::string& text) = 0;
    virtual bool ShowsGlobalProgression() const = 0;
    // The unlock the end or pause reveal shows now; none elsewhere.
    virtual const CUnlock* RevealedUnlock() const = 0;

protected:
    ~IRewardView() = default;
};

}  // namespace zandrel
