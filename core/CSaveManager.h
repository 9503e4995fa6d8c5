#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The save record, its encrypted file and the cloud copy.
class CSaveManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
