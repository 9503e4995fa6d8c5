#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The music player with bar-aligned crossfades.
class CMusicManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
