#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Particle and trail effects on the skater and the board.
class CFxManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
