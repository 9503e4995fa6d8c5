#include "skater/CRagdollContact.h"

#include "core/CGame.h"
#include "engine/physics/Collision.h"
#include "presentation/audio/CSoundManager.h"

namespace zandrel {

void CRagdollContact::Awake() {
    game = GameOf(world());
}

void CRagdollContact::OnCollisionEnter(const engine::Collision& collision) {
    if (!game || !game->SoundManager || !collision.collider) return;
    const engine::SceneObject& other = collision.gameObject();
    if (!other.CompareTag("ground") && !other.CompareTag("wall")) return;
    game->SoundManager->DoSoundTrigger(CSoundManager::LIMBIMPACT);
}

}  // namespace zandrel
