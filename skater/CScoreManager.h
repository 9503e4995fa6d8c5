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
};

}  // namespace zandrel
