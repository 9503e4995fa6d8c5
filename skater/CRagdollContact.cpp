/*
 * Turns a limb's collision into a sound trigger, for objects tagged "ground" or "wall" only.
 */
#include "skater/CRagdollContact.h"

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "engine/physics/Collision.h"

namespace zandrel {

void CRagdollContact::Awake() {
    game = GameOf(world());
}

void CRagdollContact::OnCollisionEnter(const engine::Collision& collision) {
    ISoundPlayer* sound = SoundPlayerOf(game);
    // A missing sound player or collider ends it before the other object is looked at.
    if (!sound || !collision.collider) return;
    const engine::SceneObject& other = collision.gameObject();
    if (!other.CompareTag("ground") && !other.CompareTag("wall")) return;
    sound->DoSoundTrigger(ISoundPlayer::LIMBIMPACT);
}

}  // namespace zandrel
