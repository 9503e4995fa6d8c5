#include "skater/CSkater.h"

namespace zandrel {

// Minimal balance and charge bar: no meter is shown.
void CSkater::beginBalance() {}

void CSkater::endBalance() {}

void CSkater::updateBalance() {}

void CSkater::updateOllieUi() {}

bool CSkater::balanceSafeLeft() const { return true; }

bool CSkater::balanceSafeRight() const { return true; }

}  // namespace zandrel
