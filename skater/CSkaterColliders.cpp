#include "skater/CSkater.h"

#include "skater/CSkaterColliderBoard.h"

namespace zandrel {

// Every placement starts without a timed slow motion pending.
void CSkater::resetBoardCollider() {
    if (boardCollider) boardCollider->OnBeginRun();
}

}  // namespace zandrel
