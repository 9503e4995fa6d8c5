#include "core/CGame.h"

#include "skater/CSkater.h"

namespace zandrel {

CGame* CGame::Instance = nullptr;

CGame::~CGame() {
    if (Instance == this) Instance = nullptr;
}

void CGame::doInitContinue(bool /*forceGarbageCollect*/) {}

void CGame::OutOfTime() {
    if (!skater) return;
    skater->RestoreTime();
    skater->SetState(CSkater::SKATER_FINISH);
}

}  // namespace zandrel
