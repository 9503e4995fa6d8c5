#include "screens/CMenuSettings.h"

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "presentation/camera/CCameraManager.h"

namespace zandrel {

void CMenuSettings::Initialize(CGame& g) {
    game = &g;
}

void CMenuSettings::btnSetQuality(int quality) {
    engine::TraceCall(*this, "CMenuSettings::btnSetQuality({})", quality);
    if (!game || !game->SaveManager || !game->SaveManager->Save) return;
    game->SaveManager->Save->Quality = quality;
    if (game->CameraManager) game->CameraManager->SetQualitySetting(quality);
    game->SaveManager->SaveGame();
}

}  // namespace zandrel
