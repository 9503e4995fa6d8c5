/*
 * Keeps an item's unlocked and purchased flags the same in memory and in its save record.
 * Initialize binds the record and must run before the setters, which write through that binding.
 * SetPurchased also tells the wardrobe manager when an item becomes owned.
 */
#include "economy/CCasItem.h"

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"

namespace zandrel {

namespace {

// Covers both groups of StartsOwned, so an item that starts owned also starts unlocked.
bool StartsUnlocked(CProgressionManager::eUnlockGroup group) {
    return group == CProgressionManager::EQUIPPED || group == CProgressionManager::PURCHASED ||
           group == CProgressionManager::UNLOCKED;
}

bool StartsOwned(CProgressionManager::eUnlockGroup group) {
    return group == CProgressionManager::EQUIPPED || group == CProgressionManager::PURCHASED;
}

}  // namespace

void CCasItem::Initialize(CGame& g, int cost) {
    game = &g;
    CSave* record = g.SaveManager ? g.SaveManager->Save.get() : nullptr;
    const bool fresh = !g.SaveManager || g.SaveManager->DataState == CSaveManager::NEW_SAVEFILE;
    // Stays null when there is no save, and the setters then change memory only.
    saveCas = nullptr;
    if (record) {
        CSaveCas* existing = record->Cas.Find(id);
        // A new save starts every record afresh, as one made now.
        if (existing && fresh) *existing = CSaveCas{};
        saveCas = existing ? existing : &record->Cas.Set(id, CSaveCas{});
    }
    const bool savedUnlocked = saveCas && saveCas->Unlocked;
    const bool savedPurchased = saveCas && saveCas->Purchased;
    // The group can only add to the saved flags: a PURCHASED item whose record says false becomes
    // true, and that is written back below.
    unlocked = savedUnlocked || StartsUnlocked(unlockGroup);
    purchased = savedPurchased || StartsOwned(unlockGroup);
    if (saveCas) {
        saveCas->Unlocked = unlocked;
        saveCas->Purchased = purchased;
    }
    purchaseCost = cost;
}

void CCasItem::SetUnlocked(bool value) {
    unlocked = value;
    if (saveCas) saveCas->Unlocked = value;
}

void CCasItem::SetPurchased(bool value) {
    // Taken before the flag is overwritten, or the change could not be seen.
    const bool newlyOwned = value && !purchased;
    purchased = value;
    if (saveCas) saveCas->Purchased = value;
    // Counting or listing an item owned already would count it twice.
    if (!newlyOwned || !game || !game->CasManager) return;
    game->CasManager->IncrementPurchased();
    game->CasManager->AddItemToPurchased(*this);
}

}  // namespace zandrel
