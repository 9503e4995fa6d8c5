#pragma once

#include <deque>

#include "engine/Component.h"
#include "presentation/effects/CAreaProfile.h"
#include "world/endless/IAmbience.h"

namespace zandrel {

class CGame;

// Applies the area profile of where the skater is: its sun, shadow distance,
// ambient colours, ambience bed and sky.
class CAmbienceManager : public engine::Component, public IAmbience {
public:
    // 0 skate shop, 1 streets, 2 subways, 3 rooftops, 4 clouds (scene data).
    // A deque, so a profile's light reference, resolved after loading, stays in place.
    std::deque<CAreaProfile> AreaProfiles;
    CGame* game = nullptr;
    int profileIndex = -1;  // the profile applied last; -1 before the first

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    void SetLayer(CEndlessManager::eLayer layer) override;
    void SetProfile(int profileIndex);
    // Post-processing is always off; kept for the settings that call it.
    void TogglePostProcessing(bool on);

private:
    void applyShadowDistance(const CAreaProfile& profile);
};

}  // namespace zandrel
