#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Camera states, follow profiles, transitions and quality.
class CCameraManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
