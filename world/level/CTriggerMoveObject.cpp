/*
 * Moves a prop between two nodes frame by frame. Start checks the references, caches the end
 * points and unit direction and sets `ready`; Update then steps either the object or its stream of
 * children, and what happens at the end node depends on MoveType. The board entering the volume
 * sets isMoving for props that did not start moving by themselves. With an aircraft path set,
 * Start and Update do nothing and the trigger only starts that path.
 */
#include "world/level/CTriggerMoveObject.h"

#include <utility>

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "skater/CSkaterColliderBoard.h"
#include "world/ambient/AirplanePath.h"
#include "world/level/ILevelView.h"

namespace zandrel {

void CTriggerMoveObject::Start() {
    game = GameOf(world());
    if (!game || game->GameState() == CGame::GAME_LOAD || AirplanePathScript) return;
    if (!MoveObject || !StartNode || !EndNode) {
        engine::Log::Warningf("CTriggerMoveObject on {}: MoveObject, StartNode or EndNode missing",
                              gameObject().Path());
        return;
    }
    isMoving = MoveOnStart;
    if (!isMoving && CreateOnEnter) MoveObject->gameObject().SetActive(false);
    if (MoveType == SUBOBJECT_LOOP) {
        movingSubObjects.clear();
        subObjectSpawnTime = 0.0f;
    } else {
        MoveObject->SetPosition(StartNode->position());
    }
    // Cached here, so nodes that move later do not bend the path.
    startPos = StartNode->position();
    endPos = EndNode->position();
    direction = engine::math::SafeNormalize(endPos - startPos);
    ready = true;
}

bool CTriggerMoveObject::movesNow() const {
    if (!game) return false;
    if (game->GameState() == CGame::GAME_PLAY) return true;
    const ILevelView* view = LevelViewOf(game);
    return view && view->InCareerCameras();
}

void CTriggerMoveObject::Update() {
    if (!ready || AirplanePathScript || !movesNow()) return;
    if (MoveType == SUBOBJECT_LOOP) {
        updateSubObjects();
    } else if (isMoving) {
        step(*MoveObject);
    }
}

void CTriggerMoveObject::updateSubObjects() {
    // The children are gathered on the first update and parked hidden at the start, even while the
    // stream is not moving yet.
    if (movingSubObjects.empty()) {
        for (int i = 0; i < MoveObject->childCount(); ++i) {
            engine::Transform& child = MoveObject->GetChild(i);
            child.SetPosition(startPos);
            child.gameObject().SetActive(false);
            movingSubObjects.emplace_back(&child);
        }
    }
    if (!isMoving) return;
    const float now = world().clock().time();
    const bool due = now > subObjectSpawnTime;
    bool hiddenMet = false;
    for (const auto& sub : movingSubObjects) {
        if (!sub) continue;
        if (sub->gameObject().activeSelf()) {
            step(*sub);
            continue;
        }
        // Only the first hidden child may appear in a frame, so children come out one at a time, a
        // delay apart.
        if (hiddenMet) continue;
        hiddenMet = true;
        if (!due) continue;
        sub->gameObject().SetActive(true);
        const float spread = world().random().Range(-0.1f, 0.2f);
        // The spread varies the gap from 10% shorter to 20% longer: a delay of 0.4 gives 0.36 to
        // 0.48 s.
        subObjectSpawnTime = now + SubObjectSpawnDelay + SubObjectSpawnDelay * spread;
    }
}

bool CTriggerMoveObject::step(engine::Transform& object) {
    const engine::Vector3 move = direction * Speed * world().clock().deltaTime();
    const engine::Vector3 remaining = endPos - object.position();
    const float left = glm::dot(remaining, remaining);
    // Coinciding nodes leave nothing to travel: arrived, not stuck.
    if (left > 0.0f && glm::dot(move, move) <= left) {
        object.SetPosition(object.position() + move);
        return false;
    }
    object.SetPosition(endPos);
    arrive(object);
    return true;
}

void CTriggerMoveObject::arrive(engine::Transform& object) {
    switch (MoveType) {
        case ONCE:
        case ONCERESET:
            isMoving = false;
            if (DestroyOnEnd) object.gameObject().SetActive(false);
            break;
        case LOOP:
            object.SetPosition(startPos);
            break;
        case PINGPONG:
            // Ends and direction must turn together, or the next step would measure towards one
            // node while moving to the other.
            std::swap(startPos, endPos);
            direction = -direction;
            break;
        case SUBOBJECT_LOOP:
            object.SetPosition(startPos);
            object.gameObject().SetActive(false);
            break;
    }
}

void CTriggerMoveObject::OnTriggerEnter(engine::Collider& other) {
    if (isMoving || !other.gameObject().GetComponent<CSkaterColliderBoard>()) return;
    if (AirplanePathScript) {
        // Set before StartPath, so a stop reported during that call still clears it.
        isMoving = true;
        AirplanePathScript->StartPath(*this);
        return;
    }
    if (!ready) return;
    if (MoveType == ONCERESET) MoveObject->SetPosition(StartNode->position());
    if ((MoveType == ONCE || MoveType == ONCERESET) && CreateOnEnter)
        MoveObject->gameObject().SetActive(true);
    isMoving = true;
}

}  // namespace zandrel
