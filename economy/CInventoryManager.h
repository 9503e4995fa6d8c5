#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Coins, drinks and gems with their run and end-of-run accounting.
class CInventoryManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Refreshes the header's drink count and the HUD's drink indicator.
    void updateDrinkHud();
};

}  // namespace zandrel
