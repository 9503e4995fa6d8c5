/*
 * Keeps the game's date and draws loading tips. Initialize reads the device clock, then builds the
 * tip data.
 */
#include "core/CNewsManager.h"

#include "core/CGame.h"
#include "engine/World.h"

namespace zandrel {

void CNewsManager::Initialize(CGame& g) {
    game = &g;
    GetDate();
    Data = std::make_unique<DNews>();
    Data->UpdateLoadingTips();
}

void CNewsManager::PostInitialize() {}

void CNewsManager::OnBeginRun() {}

void CNewsManager::OnEndRun() {}

void CNewsManager::GetDate() {
    todaysDate = world().device().Now();
}

std::string CNewsManager::GetLoadingTip() {
    if (!Data || Data->LoadingTips.empty()) return {};
    const int count = static_cast<int>(Data->LoadingTips.size());
    // Range must stay below count, or the index would pass the last tip.
    return Data->LoadingTips[static_cast<std::size_t>(world().random().Range(0, count))];
}

}  // namespace zandrel
