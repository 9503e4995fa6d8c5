/*
 * Applies the sound-effects switch to its object once at start, then makes the object's audio
 * sources spatial even if it was just switched off; without a game or sound manager neither
 * happens.
 */
#include "presentation/effects/CStaticSound.h"

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/CSoundManager.h"

namespace zandrel {

void CStaticSound::Start() {
    const CGame* game = GameOf(world());
    if (!game || !game->SoundManager) return;
    gameObject().SetActive(game->SoundManager->sfxOn);
    // An emitter is heard from where it stands.
    for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>())
        source->SetSpatial(true);
}

}  // namespace zandrel
