#pragma once

#include <cstddef>
#include <vector>

#include "core/ISoundPlayer.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "world/level/CTriggerEffectElement.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

class CContainer;
class CGame;

// A breakable prop (tag "shatter", or on a bail volume): the board's hit
// hides it, plays particles on the side of travel and shows its debris; a
// chain of pieces then breaks outwards from the one nearest the skater, one
// ring every chainDelay. With AutoReset it is whole again three real
// seconds later. Cameras, doughnuts and grates count for their achievement
// and score interaction points.
class CTriggerShatter : public engine::Component {
public:
    enum eTrackedObjectType : int { NONE = 0, CAMERA = 1, DONUT = 2, GRATE = 3 };

    // --- tuning ---
    float resetSeconds = 3.0f;  // real s from breaking to the reset

    engine::Ref<engine::ParticleSystem> particlesLeft;   // hit moving left
    engine::Ref<engine::ParticleSystem> particlesRight;  // hit moving right
    // The intact prop.
    engine::Ref<engine::SceneObject> ObjectToHide;
    // The debris, loaded hidden at start.
    engine::Ref<CContainer> containerToLoad;
    ISoundPlayer::eSoundTrigger triggerSound = ISoundPlayer::GAPALARM;
    bool AutoReset = false;
    // Parents of the chain: the pieces to hide, and the effects to play, in child order.
    engine::Ref<engine::Transform> ObjectsToHide;
    engine::Ref<engine::Transform> EffectsToPlay;
    eTrackedObjectType TrackedObjectType = NONE;
    // Broken and not yet reset.
    bool HasShattered = false;
    engine::RoutineHandle resetRoutine;
    bool hasAdditionalElements = false;
    bool hasAdditionalElementsToHide = false;
    std::vector<CTriggerEffectElement> orderedElements;
    std::vector<engine::RoutineHandle> triggerElementRoutines;  // one per element
    float chainDelay = 0.1f;  // real s between two rings of the chain
    CGame* game = nullptr;

    void Start() override;
    // The board hit the prop.
    void DoShatter();
    // Marks it broken and, with AutoReset, (re)starts the reset.
    void SetShattered();

private:
    void buildChain();
    void breakChain();
    // The element nearest the skater among those with a piece to hide; the
    // first element when none has one.
    std::size_t nearestElement() const;
    void startElement(std::size_t index, float delay);
    engine::Routine shatterElement(float delay, std::size_t index);
    engine::Routine autoResetAfterDelay(float delay);
    void trackInteraction();
    // Plays while effects are on.
    void playEffect(engine::ParticleSystem* particles) const;
    float timeScale() const;
    void playSound() const;
};

}  // namespace zandrel
