#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Today's date and the loading tips.
class CNewsManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
