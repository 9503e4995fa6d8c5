/*
 * Holds the game root and the unlocks gained in one run: OnBeginRun empties the list, and a null
 * unlock is not added.
 */
#include "world/CEndlessManager.h"

#include <utility>

#include "core/CGame.h"

namespace zandrel {

void CEndlessManager::Initialize(CGame& g) { game = &g; }

void CEndlessManager::PostInitialize() {}

void CEndlessManager::OnBeginRun() { ResetUnlocksUnlockedThisRun(); }

void CEndlessManager::OnEndRun() {}

void CEndlessManager::AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock) {
    if (unlock) unlocksUnlockedThisRun.push_back(std::move(unlock));
}

}  // namespace zandrel
