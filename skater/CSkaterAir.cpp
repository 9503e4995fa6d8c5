#include "skater/CSkater.h"

namespace zandrel {

// Minimal flight until the air step lands: the skater keeps its state.
bool CSkater::updateAir() { return true; }

bool CSkater::updateFinish() { return true; }

}  // namespace zandrel
