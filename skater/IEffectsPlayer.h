#pragma once

#include <string_view>

#include "core/EnumNames.h"
#include "engine/Math.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"

namespace engine {
class ParticleSystem;
}

namespace zandrel {

// The effects' vocabularies, each name once with its number: the enums and
// NameOf() expand from these lists. The members of one enum carry its
// prefix where the other already has the name (NONE).
// clang-format off
// IEffectsPlayer::eEnvironmentEffect
#define ZANDREL_ENVIRONMENT_EFFECTS(X) \
    X(ENVIRONMENT_NONE,        -1) \
    X(OLLIE_CONCRETE,          0) \
    X(OLLIE_WOOD,              1) \
    X(LAND_CONCRETE,           2) \
    X(LAND_WOOD,               3) \
    X(LANDBIG_CONCRETE,        4) \
    X(LANDBIG_WOOD,            5) \
    X(CROSS_CHECKPOINT,        6) \
    X(NUM_ENVIRONMENT_EFFECTS, 7)
// IEffectsPlayer::eSkaterEffect
#define ZANDREL_SKATER_EFFECTS(X) \
    X(NONE,           -1) \
    X(SPEED_UP,       0) \
    X(SLOW_DOWN,      1) \
    X(MAX_OLLIEREADY, 2) \
    X(MAX_OLLIE,      3) \
    X(LAND_COMBO,     4) \
    X(LAND_BIGCOMBO,  5) \
    X(BAIL,           6) \
    X(NUM_EFFECTS,    7)
// clang-format on

// What the rules ask of the particle effects and trails: the skater's and
// the board's effects, a level's own particle systems, the trails by the
// skater's state. The effects manager implements it.
class IEffectsPlayer {
public:
    enum eEnvironmentEffect : int { ZANDREL_ENVIRONMENT_EFFECTS(ZANDREL_ENUMERATOR) };
    enum eSkaterEffect : int { ZANDREL_SKATER_EFFECTS(ZANDREL_ENUMERATOR) };

    // The enumerator's name for logs and the call record; "?" for a number without one.
    static std::string_view NameOf(eEnvironmentEffect effect);
    static std::string_view NameOf(eSkaterEffect effect);

    // Every play is ignored until the settings turn effects on.
    virtual bool EffectsOn() const = 0;
    // Skater trails are hidden in the menu state and shown in every other.
    virtual void SetTrailsForState(CSkater::eSkaterState state) = 0;
    // Stops the grind sparks, then starts those of a grind or slide action.
    virtual void SetBoardEffectsForAction(CSkaterActionManager::eSkaterAction action) = 0;
    virtual void StopBoardEffects() = 0;
    virtual void DoSkaterEffect(eSkaterEffect effect) = 0;
    virtual void StopSkaterEffect(eSkaterEffect effect) = 0;
    // At the skater's root bone, turned so that its up axis lies along
    // `groundNormal`; nothing while effects are off.
    virtual void DoEnvironmentEffect(eEnvironmentEffect effect,
                                     const engine::Vector3& groundNormal) = 0;
    // A level's own effect (stair planks, broken props, ramps), with its
    // children; nothing while effects are off or for none.
    virtual void PlayParticleSystem(engine::ParticleSystem* particles) = 0;

protected:
    ~IEffectsPlayer() = default;
};

}  // namespace zandrel
