#pragma once

#include "engine/Component.h"

namespace zandrel {

// A checkpoint of an endless piece or a career level; the game root keeps
// the last one crossed as the respawn point.
class CCheckpoint : public engine::Component {};

}  // namespace zandrel
