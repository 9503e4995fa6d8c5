#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "skater/CSkaterActionManager.h"

namespace engine {
class ParticleSystem;
}

namespace zandrel {

class CGame;

// Particle and trail effects on the skater and the board.
class CFxManager : public engine::Component {
public:
    enum eSkaterEffect : int {
        NONE = -1,
        SPEED_UP = 0,
        SLOW_DOWN = 1,
        MAX_OLLIEREADY = 2,
        MAX_OLLIE = 3,
        LAND_COMBO = 4,
        LAND_BIGCOMBO = 5,
        BAIL = 6,
        NUM_EFFECTS = 7
    };

    enum eEnvironmentEffect : int {
        ENVIRONMENT_NONE = -1,
        OLLIE_CONCRETE = 0,
        OLLIE_WOOD = 1,
        LAND_CONCRETE = 2,
        LAND_WOOD = 3,
        LANDBIG_CONCRETE = 4,
        LANDBIG_WOOD = 5,
        CROSS_CHECKPOINT = 6,
        NUM_ENVIRONMENT_EFFECTS = 7
    };

    CGame* game = nullptr;
    // Set by the game root before loadEffects.
    bool effectsEnabled = false;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Creates the skater, board and environment effects by resource path.
    void loadEffects();
    void ToggleEffects(bool on);
    // A level's own effect (stair planks, broken props, ramps), with its
    // children; nothing while effects are off or for none.
    void PlayParticleSystem(engine::ParticleSystem* particles);

    // Stops the grind sparks, then starts those of a grind or slide action.
    void SetBoardEffectsForAction(CSkaterActionManager::eSkaterAction action);
    void StopBoardEffects();
    void DoSkaterEffect(eSkaterEffect effect);
    void StopSkaterEffect(eSkaterEffect effect);
    // At the skater, turned so that its up axis lies along `normal`; nothing
    // while effects are off.
    void DoEnvironmentEffect(eEnvironmentEffect effect, const engine::Vector3& normal);
    // Trails are off in the skater's menu state (0) and on in every other.
    void SetTrailsForState(int skaterState);
    bool trailsOn = false;
};

}  // namespace zandrel
