#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// Per-area lighting, ambient colours, shadow distance, ambience sound and sky.
class CAmbienceManager : public engine::Component {
public:
    CGame* game = nullptr;
    // The active area profile; 0 is the skateshop's.
    int profileIndex = 0;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    void SetProfile(int index);
    // The endless layer the skater is on (a CEndlessManager::eLayer value).
    void SetLayer(int layer);
    int currentLayer = 3;
    // Post-processing is always off; kept for the settings that call it.
    void TogglePostProcessing(bool on);
};

}  // namespace zandrel
