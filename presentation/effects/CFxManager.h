#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "skater/IEffectsPlayer.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class TrailRenderer;
}  // namespace engine

namespace zandrel {

class CGame;

// Particle effects and trails on the skater and the board. Every effect is
// loaded once at start-up from "Prefabs/Effects/" and reused; linking puts
// them on the skater's and the board's bones. A slot whose resource did not
// load stays empty: its plays are logged once and skipped.
class CFxManager : public engine::Component, public IEffectsPlayer {
public:
    // The board's enums carry their prefix where the skater's already have the name.
    enum eBoardEffect : int {
        BOARD_NONE = -1,
        GRIND_FRONT = 0,
        GRIND_BACK = 1,
        GRIND_CENTER = 2,
        NUM_BOARD_EFFECTS = 3
    };

    enum eSkaterBone : int {
        BONE_NONE = -1,
        ROOT = 0,
        HEAD = 1,
        HIPS = 2,
        LEFT_HAND = 3,
        RIGHT_HAND = 4,
        LEFT_FOOT = 5,
        RIGHT_FOOT = 6,
        NUM_BONES = 7
    };

    enum eSkaterTrailProfile : int { MENU = 0, SKATING = 1 };

    // --- effect resources under "Prefabs/Effects/", in enum order ---
    std::string OllieConcrete = "OllieConcrete";
    std::string OllieWood = "OllieWood";
    std::string LandConcrete = "LandConcrete";
    std::string LandWood = "LandWood";
    std::string LandBigConcrete = "LandBigConcrete";
    std::string LandBigWood = "LandBigWood";
    std::string CrossCheckpoint = "CrossCheckpoint";
    std::string SpeedUp = "SpeedUp";
    std::string SlowDown = "SlowDown";
    std::string MaxOllieReady = "MaxOllieReady";
    std::string MaxOllie = "MaxOllie";
    std::string LandCombo = "LandCombo";
    std::string LandBigCombo = "LandBigCombo";
    std::string Bail = "Bail";
    std::string Grind = "Grind";  // the sparks of all three board effects

    // --- trail resources, skater bones in eSkaterBone order, then the board ---
    std::string SkaterRootTrail = "SkaterRootTrail";
    std::string HeadTrail = "HeadTrail";
    std::string HipsTrail = "HipsTrail";
    std::string LeftHandTrail = "LeftHandTrail";
    std::string RightHandTrail = "RightHandTrail";
    std::string LeftFootTrail = "LeftFootTrail";
    std::string RightFootTrail = "RightFootTrail";
    std::string BoardRootTrail = "BoardRootTrail";
    std::string DeckTrail = "DeckTrail";
    std::string FrontTruckTrail = "FrontTruckTrail";
    std::string BackTruckTrail = "BackTruckTrail";

    // --- bone names searched under "Skater_Reference" and the board ---
    std::string SkaterRootBone = "Root";
    std::string HeadBone = "Head";
    std::string HipsBone = "Hips";
    std::string LeftHandBone = "LeftHand";
    std::string RightHandBone = "RightHand";
    std::string LeftFootBone = "LeftFoot";
    std::string RightFootBone = "RightFoot";
    std::string BoardRootBone = "BoardRoot";
    std::string DeckBone = "Deck";
    std::string FrontTruckBone = "FrontTruck";
    std::string BackTruckBone = "BackTruck";

    // --- loaded instances; an empty slot failed to load ---
    std::array<engine::Ref<engine::Transform>, NUM_ENVIRONMENT_EFFECTS>
        environmentParticleTransforms;
    std::array<engine::Ref<engine::ParticleSystem>, NUM_ENVIRONMENT_EFFECTS>
        environmentParticleSystems;
    std::array<engine::Ref<engine::ParticleSystem>, NUM_EFFECTS> skaterParticleSystems;
    std::array<engine::Ref<engine::ParticleSystem>, NUM_BOARD_EFFECTS> boardParticleSystems;
    std::array<engine::Ref<engine::TrailRenderer>, NUM_BONES> skaterTrailRenderers;
    engine::Ref<engine::TrailRenderer> boardRootTrail;
    engine::Ref<engine::TrailRenderer> deckTrail;
    engine::Ref<engine::TrailRenderer> frontTruckTrail;
    engine::Ref<engine::TrailRenderer> backTruckTrail;

    // --- bones found by linking ---
    engine::Ref<engine::Transform> skaterRootXform;
    engine::Ref<engine::Transform> hipsXform;
    engine::Ref<engine::Transform> boardRootXform;
    engine::Ref<engine::Transform> deckXform;
    engine::Ref<engine::Transform> frontTruckXform;
    engine::Ref<engine::Transform> backTruckXform;

    CGame* game = nullptr;
    bool effectsEnabled = false;  // every play is ignored until the settings step turns it on
    engine::Ref<CSkaterActionManager> actionManager;
    engine::Ref<engine::Transform> ES_Board;  // the parent of the board's root bone
    eSkaterTrailProfile trailProfile = MENU;
    engine::Ref<engine::SceneObject> maxOllieReadyParticleSystem;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
    // Creates every effect and trail once (start-up step EFFECTS).
    void loadEffects();
    // A copy of "Prefabs/Effects/<name>" under `parent` (none: the scene's
    // top); none, logged, when the resource is missing or cannot be made.
    engine::SceneObject* loadEffect(const std::string& name, engine::Transform* parent);
    // Puts the trails and effects on the skater's and the board's bones.
    void linkEffects();
    void ToggleEffects(bool on);
    bool EffectsOn() const override { return effectsEnabled; }
    void SetTrailsForState(CSkater::eSkaterState state) override;

    void SetBoardEffectsForAction(CSkaterActionManager::eSkaterAction action) override;
    void StopBoardEffects() override;
    void DoBoardEffect(eBoardEffect effect);
    // Works whether or not effects are on.
    void StopBoardEffect(eBoardEffect effect);
    void DoSkaterEffect(eSkaterEffect effect) override;
    void StopSkaterEffect(eSkaterEffect effect) override;
    void DoEnvironmentEffect(eEnvironmentEffect effect,
                             const engine::Vector3& groundNormal) override;
    void PlayParticleSystem(engine::ParticleSystem* particles) override;

    // The board effects an action shows (BOARD_NONE where there is none).
    static std::array<eBoardEffect, 2> BoardEffectsFor(CSkaterActionManager::eSkaterAction action);

private:
    // Depth-first, parent before children: the first node named `searchName`
    // gets `trailToAttach` (may be none) and is returned.
    engine::Transform* findTrailTransform(engine::Transform& current, const std::string& searchName,
                                          engine::TrailRenderer* trailToAttach);
    engine::Transform* findBone(engine::Transform* root, const std::string& searchName,
                                engine::TrailRenderer* trailToAttach);
    void setEffectParent(engine::ParticleSystem* effect, const std::string& name,
                         engine::Transform* parent);
    engine::ParticleSystem* loadParticleSystem(const std::string& name, engine::Transform* parent);
    engine::TrailRenderer* loadTrail(const std::string& name);
    // The slot's system, or none after logging the empty slot once.
    engine::ParticleSystem* usable(const engine::Ref<engine::ParticleSystem>& slot,
                                   const std::string& name);
    float boardHeading() const;
    std::array<const std::string*, NUM_ENVIRONMENT_EFFECTS> environmentNames() const;
    std::array<const std::string*, NUM_EFFECTS> skaterNames() const;

    std::set<std::string> reportedEmpty_;
};

}  // namespace zandrel
