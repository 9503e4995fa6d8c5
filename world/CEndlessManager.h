#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The endless catalogue and the streaming of its pieces.
class CEndlessManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
