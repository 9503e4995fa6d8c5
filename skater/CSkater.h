#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The playable skater: its tuning, states and physics step.
class CSkater : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
