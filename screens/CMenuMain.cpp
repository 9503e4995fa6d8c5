#include "screens/CMenuMain.h"

#include "engine/Format.h"
#include "engine/ui/UiText.h"

namespace zandrel {

void CMenuMain::UpdateOverallHighCombo(int highCombo) {
    if (OverallHighComboText) OverallHighComboText->SetText(engine::FormatCount(highCombo));
}

}  // namespace zandrel
