#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Plays and scores the actions of the trick table.
class CSkaterActionManager : public engine::Component {
public:
    // One value per row of the action table; the rows come with the trick table.
    enum eSkaterAction { ACTION_NONE = -1, ACTION_END = 118 };

    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
