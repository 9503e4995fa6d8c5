/*
 * Keeps the game pointer, the camera state and the shadow switch; the other hooks and UpdateCamera
 * do nothing.
 */
#include "presentation/CCameraManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CCameraManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CCameraManager::Initialize");
}

void CCameraManager::PostInitialize() {}

void CCameraManager::OnBeginRun() {}

void CCameraManager::OnEndRun() {}

void CCameraManager::UpdateCamera() {}

// The state changes at once; the transition time is not used.
void CCameraManager::MenuCamera(eCameraState state, float /*transitionTime*/) { CameraState = state; }

void CCameraManager::ToggleShadows(bool on) { shadowsOn = on; }

}  // namespace zandrel
