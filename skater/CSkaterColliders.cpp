#include "skater/CSkater.h"

namespace zandrel {

// Minimal until the board collider keeps state of its own.
void CSkater::resetBoardCollider() {}

}  // namespace zandrel
