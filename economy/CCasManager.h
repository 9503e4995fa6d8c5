#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CGame;
class CCasModel;

// The create-a-skater wardrobe, the skater model and pedestrian outfits.
class CCasManager : public engine::Component {
public:
    CGame* game = nullptr;
    // The shop's wardrobe model, shown on the main menu and the shop pages.
    engine::Ref<CCasModel> skateshopCasModel;
    bool pedestriansOn = true;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Switches pedestrian spawning and re-spawns the pedestrians.
    void TogglePedestrians(bool on);
    // Re-dresses every pooled pedestrian while pedestrians are on.
    void RandomizePedestrians();
};

}  // namespace zandrel
