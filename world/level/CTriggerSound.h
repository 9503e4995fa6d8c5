#pragma once

#include "core/ISoundPlayer.h"
#include "engine/Component.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

// A one-shot world sound volume (tag "sound"): plays on its layer (or on
// any with IgnoreLayer) in its direction of travel.
class CTriggerSound : public engine::Component {
public:
    enum eDirection : int { LEFT = -1, EITHER = 0, RIGHT = 1 };

    ISoundPlayer::eSoundTrigger sound = ISoundPlayer::GAPALARM;
    CEndlessManager::eLayer layer = CEndlessManager::SPACE;
    bool IgnoreLayer = false;
    eDirection direction = EITHER;

    // Heard by a skater travelling that way (+1 right) on that layer.
    bool PlaysFor(CEndlessManager::eLayer currentLayer, int horizontalDirection) const {
        const bool onLayer = IgnoreLayer || layer == currentLayer;
        return onLayer &&
               (direction == EITHER || static_cast<int>(direction) == horizontalDirection);
    }
};

}  // namespace zandrel
