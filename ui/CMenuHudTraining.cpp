#include "ui/CMenuHudTraining.h"

namespace zandrel {

void CMenuHudTraining::TrackAction(eState action) {
    if (action != state || state == DEFAULT) return;
    if (currentNumber < targetNumber) ++currentNumber;
}

void CMenuHudTraining::SetFlip(const std::string& flip) {
    didflip = flip;
    TrackAction(FLIP);
}

}  // namespace zandrel
