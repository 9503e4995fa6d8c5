#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The create-a-skater wardrobe, the skater model and pedestrian outfits.
class CCasManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
