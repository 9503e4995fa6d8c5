#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Touch gestures turned into named actions.
class CTouchController : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Releases every touch and the buttons they hold.
    void ClearAll();
};

}  // namespace zandrel
