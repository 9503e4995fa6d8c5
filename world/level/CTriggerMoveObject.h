#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace zandrel {

class AirplanePath;
class CGame;

// A moving prop: its object travels from StartNode to EndNode once, in a
// loop, back and forth, or as a stream of its children, from the level's
// start or once the board enters the prop's own trigger volume; or it hands
// over to an aircraft path. It moves during play and under the career
// intro cameras.
class CTriggerMoveObject : public engine::Component {
public:
    enum eMoveType : int { ONCE = 0, ONCERESET = 1, LOOP = 2, PINGPONG = 3, SUBOBJECT_LOOP = 4 };

    engine::Ref<AirplanePath> AirplanePathScript;
    // The moving object, or the parent of the sub-objects.
    engine::Ref<engine::Transform> MoveObject;
    engine::Ref<engine::Transform> StartNode;
    engine::Ref<engine::Transform> EndNode;
    eMoveType MoveType = ONCE;
    float SubObjectSpawnDelay = 0.4f;  // s between two sub-objects, about
    float Speed = 0.0f;                // units per second
    bool MoveOnStart = false;
    // Hidden until the trigger starts it.
    bool CreateOnEnter = false;
    // Hidden when a one-way move ends.
    bool DestroyOnEnd = false;
    bool isMoving = false;
    engine::Vector3 direction{0.0f};  // unit
    engine::Vector3 startPos{0.0f};   // world
    engine::Vector3 endPos{0.0f};     // world
    std::vector<engine::Ref<engine::Transform>> movingSubObjects;
    float subObjectSpawnTime = 0.0f;  // game time of the next sub-object
    CGame* game = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The aircraft path it started has stopped.
    void OnAirplanePathStop() { isMoving = false; }

private:
    bool movesNow() const;
    void updateSubObjects();
    // One frame's move of `object` towards endPos; true when it arrived.
    bool step(engine::Transform& object);
    void arrive(engine::Transform& object);

    // Set up by Start; a prop that never started leaves its object alone.
    bool ready = false;
};

}  // namespace zandrel
