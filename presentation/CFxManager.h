#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Particle and trail effects on the skater and the board.
class CFxManager : public engine::Component {
public:
    // Set by the game root before loadEffects.
    CGame* game = nullptr;
    bool effectsEnabled = false;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Creates the skater, board and environment effects by resource path.
    void loadEffects();
    void ToggleEffects(bool on);
};

}  // namespace zandrel
