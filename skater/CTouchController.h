#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Touch gestures turned into the input map's touch buttons.
class CTouchController : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
