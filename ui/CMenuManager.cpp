#include "ui/CMenuManager.h"

#include "core/CGame.h"

namespace zandrel {

void CMenuManager::Initialize(CGame& g) { game = &g; }

void CMenuManager::PostInitialize() {}

void CMenuManager::OnBeginRun() {}

void CMenuManager::OnEndRun() {}

void CMenuManager::SetState(eMenuState state) {
    menuStatePrevious = menuState;
    menuState = state;
}

}  // namespace zandrel
