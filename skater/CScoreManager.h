#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The run scorer: combos, multiplier, repetition penalty, gaps and records.
class CScoreManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // The pending combo's base points; 0 when no combo is pending.
    int BaseScore() const { return baseScore; }

    int baseScore = 0;
};

}  // namespace zandrel
