#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The menu state machine over every page.
class CMenuManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
