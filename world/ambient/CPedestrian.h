#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

class CBirdModel;
class CCasModel;
class CGame;
class CSkater;

// A pooled person or bird: stands on a spot or walks between two points;
// startled by a passing skater, it jumps (or flies) out of the skater's
// line, watches for a second and goes back to what it was doing.
class CPedestrian : public engine::Component {
public:
    // NONE       hidden, no update
    // ROTATING   turning on the spot towards targetVector
    // WALKING    moving along targetVector to targetPos
    // JUMPING    moving away from the skater at twice the walking speed
    // WATCHING   facing the skater until transitionTime
    // STANDING   waiting on the node
    enum eState : int {
        NONE = 0,
        ROTATING = 1,
        WALKING = 2,
        JUMPING = 3,
        WATCHING = 4,
        STANDING = 5
    };

    float Speed = 1.0f;          // world units per second of frame time, on working frames
    float RotationSpeed = 4.0f;  // turn blend factor per second
    eState State = NONE;
    engine::Ref<engine::Transform> xForm;
    // The current slot: the spot it stands on, or the two ends of a walk.
    engine::Ref<engine::SceneObject> node;
    std::vector<engine::Ref<engine::SceneObject>> waypoints;
    int waypointIndex = 0;
    int direction = 1;  // +1 or -1
    engine::Vector3 targetPos{0.0f};
    engine::Vector3 targetVector{0.0f, 0.0f, 1.0f};  // unit
    float baseSpeed = 1.0f;
    float baseRotationSpeed = 4.0f;
    // The skater of the pending or current reaction; none otherwise.
    engine::Ref<CSkater> skater;
    float transitionTime = 0.0f;  // level time (s) at which watching ends
    engine::Vector3 jumpPos{0.0f};
    bool reacting = false;
    bool returnedFromReacting = false;
    float currentWalkingDistance = 0.0f;  // squared
    float jumpDistance = 0.75f;           // units
    CGame* game = nullptr;
    engine::Ref<CCasModel> casModel;
    engine::Ref<CBirdModel> birdModel;
    int updateFrameDelay = 2;  // frames skipped between two working frames
    int currentFrame = 0;

    // Once, by the pool: binds the actor to the game and its model, hidden.
    void Initialize(CGame& game);
    // A person gets a random outfit from the wardrobe; a bird is left alone.
    void Randomize();
    // Places the actor on a slot: walking between the two waypoints when
    // given, else standing on the node, else hidden.
    void Reset(const std::vector<engine::Ref<engine::SceneObject>>* waypoints,
               engine::SceneObject* node);
    // Remembers the skater and reacts at the next update, unless already reacting.
    void React(CSkater& skater);
    // Enters a state with its entry actions; NONE hides the actor.
    void SetState(eState state);

    void Update() override;

private:
    bool isPerson() const { return static_cast<bool>(casModel); }
    bool isBird() const { return !casModel && birdModel; }
    float levelTime() const;
    bool startleDue() const { return skater && !reacting; }
    void moveTo(const engine::Vector3& target);
    void faceSkater();
    void enterJumping();
    void playPerson(const char* state);
    void playBird(bool flap);

    void updateRotating(float dt);
    void updateWalking(float dt);
    void arrive();
    void advanceWaypoint();
    void updateJumping(float dt);
    void updateWatching();
};

}  // namespace zandrel
