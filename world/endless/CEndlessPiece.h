#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// One level piece of the endless mode, or the skateshop scenery.
class CEndlessPiece : public engine::Component {
public:
    CGame* game = nullptr;
    // This piece is the STREETS skateshop.
    bool isStreetsSkateshop = false;
    bool isTierTransition = false;

    void Initialize(CGame& game);
    // Destroys the checkpoint objects the piece spawned.
    void Unload();
};

}  // namespace zandrel
