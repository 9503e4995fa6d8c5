#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;
class CTriggerSkybox;

// The sky of the current area.
class CSkyboxManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // --- world markers ---
    void TriggeredChangeSkybox(CTriggerSkybox& trigger);
};

}  // namespace zandrel
