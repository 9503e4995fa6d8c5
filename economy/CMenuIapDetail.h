#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The crate-pack detail popup over the shop. Until it is built it only
// shows and hides, so the back key finds it.
class CMenuIapDetail : public engine::Component {
public:
    CGame* game = nullptr;

    // Keeps the game and hides the popup.
    void Initialize(CGame& game);
    bool Showing() const;
    // The popup's close button and the back key.
    void btnHide();
};

}  // namespace zandrel
