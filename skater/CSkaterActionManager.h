#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Plays and scores the actions of the trick table.
class CSkaterActionManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
