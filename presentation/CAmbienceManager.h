#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Lighting, ambient colours and ambience sound per area profile.
class CAmbienceManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
