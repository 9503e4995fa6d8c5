#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CGame;
class CMenuHeader;

// The menu state machine over every page.
class CMenuManager : public engine::Component {
public:
    CGame* game = nullptr;
    // The header page (cloud indicator, score and distance texts).
    engine::Ref<CMenuHeader> menuHeader;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
