#include "presentation/CCameraManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include <string>

namespace zandrel {

void CCameraManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CCameraManager::Initialize");
}

void CCameraManager::PostInitialize() {}

void CCameraManager::OnBeginRun() {}

void CCameraManager::OnEndRun() {}

void CCameraManager::UpdateCamera() {}

void CCameraManager::MenuCamera(eCameraState state, float /*transitionTime*/) { CameraState = state; }

void CCameraManager::ToggleShadows(bool on) { shadowsOn = on; }

}  // namespace zandrel

namespace zandrel {

void CCameraManager::SetState(eCameraState state, float /*transitionTime*/, bool /*lookAtSkater*/) {
    CameraState = state;
    engine::TraceCall(*this, "CCameraManager::SetState(" + std::to_string(state) + ")");
}

void CCameraManager::TriggeredCamera(eCameraProfile profile, const engine::Vector3& /*position*/,
                                     const engine::Quaternion& /*rotation*/, float /*transitionTime*/,
                                     bool /*lookAtSkater*/) {
    CameraProfile = profile;
    engine::TraceCall(*this, "CCameraManager::TriggeredCamera(" + std::to_string(profile) + ")");
}

}  // namespace zandrel
