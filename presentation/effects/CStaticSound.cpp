#include "presentation/effects/CStaticSound.h"

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "presentation/audio/CSoundManager.h"

namespace zandrel {

void CStaticSound::Start() {
    const CGame* game = CGame::Instance;
    if (!game || !game->SoundManager) return;
    gameObject().SetActive(game->SoundManager->sfxOn);
}

}  // namespace zandrel
