/*
 * Routes the board's three trigger callbacks through hear into the shared tag table, and counts
 * down a timed slow motion in Update. Initialize must run before EndSlomoAfter, which reads the
 * skater's slow-time scale.
 */
#include "skater/CSkaterColliderBoard.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "skater/CSkater.h"

namespace zandrel {

void CSkaterColliderBoard::Initialize(CSkater& s) {
    skater = &s;
}

// At a scale of 0.2, 2 real seconds become 0.4 of game time. A further call replaces the pending
// end.
void CSkaterColliderBoard::EndSlomoAfter(float realSeconds) {
    endSlomo = true;
    // Game time runs slowed too, so the end lies that much nearer in game time.
    endSlomoTime = world().clock().time() + realSeconds * skater->def.slowTimeScale;
}

void CSkaterColliderBoard::OnTriggerEnter(engine::Collider& other) {
    hear(other.gameObject(), DTriggerTags::ENTER);
}

void CSkaterColliderBoard::OnTriggerStay(engine::Collider& other) {
    hear(other.gameObject(), DTriggerTags::STAY);
}

void CSkaterColliderBoard::OnTriggerExit(engine::Collider& other) {
    hear(other.gameObject(), DTriggerTags::EXIT);
}

void CSkaterColliderBoard::hear(engine::SceneObject& volume, DTriggerTags::eEvent event) {
    if (!skater || !skater->game) return;
    const bool bailing = skater->SkaterState == CSkater::SKATER_BAIL;
    if (bailing && (event != DTriggerTags::ENTER || !volume.CompareTag("failsafe"))) return;
    DTriggerTags::Table().Dispatch(DTriggerTags::BOARD, event,
                                   {*skater->game, *skater, volume, this});
}

void CSkaterColliderBoard::Update() {
    // A bail holds the countdown back without clearing it, so an overdue end is carried out on the
    // first update after the bail, unless OnBeginRun cancels it.
    if (!skater || skater->SkaterState == CSkater::SKATER_BAIL || !endSlomo) return;
    if (world().clock().time() <= endSlomoTime) return;
    endSlomo = false;
    skater->RestoreTime();
}

}  // namespace zandrel
