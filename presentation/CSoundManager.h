#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The pooled sound-effect player and its event vocabularies.
class CSoundManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
