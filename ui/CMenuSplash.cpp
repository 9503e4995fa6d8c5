#include "ui/CMenuSplash.h"

#include "core/CGame.h"

namespace zandrel {

void CMenuSplash::Initialize(CGame& g) { game = &g; }

void CMenuSplash::ShowCloudLoadPopup() {}

void CMenuSplash::UpdateCloudLoadPopup(const std::string& /*status*/, bool /*showNew*/, bool /*showLoad*/) {}

void CMenuSplash::HideCloudLoadPopup() {}

void CMenuSplash::ShowPrivacyPopup() {}

void CMenuSplash::ShowRequirmentsPopup() {}

void CMenuSplash::btnCreateNewSave() {}

void CMenuSplash::btnLoadCloudSave() {}

}  // namespace zandrel
