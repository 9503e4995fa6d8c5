#include "core/CGame.h"

namespace zandrel {

CGame* CGame::Instance = nullptr;

CGame::~CGame() {
    if (Instance == this) Instance = nullptr;
}

void CGame::doInitContinue(bool /*forceGarbageCollect*/) {}

}  // namespace zandrel
