#include "core/CXmlManager.h"

#include "core/CGame.h"

namespace zandrel {

void CXmlManager::Initialize(CGame& g) { game = &g; }

void CXmlManager::PostInitialize() {}

void CXmlManager::OnBeginRun() {}

void CXmlManager::OnEndRun() {}

}  // namespace zandrel
