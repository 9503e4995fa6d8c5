#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Perks with levels and run slots.
class CPerksManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
