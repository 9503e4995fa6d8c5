#pragma once

#include "engine/Component.h"

namespace engine {

// Marks an element, with everything under it, as meant to sit over other
// elements: a badge on a tab, a pop over a card, a decoration. Pages are
// checked for elements that overlap by accident; these are let be.
class UiOverlay : public Component {};

}  // namespace engine
